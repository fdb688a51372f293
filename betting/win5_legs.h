// The legs of the WIN5 planner, from the loaded race day: which races they
// are (the day's WIN5 record, else the day's main races), their captions,
// marks, scratches and odds, and the post-time texts. Touches no control.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "betting/win5_state.h"
#include "store/store_faults.h"

namespace tavrin {

// A leg's race in the loaded day's tables; venue 0 for none.
struct Win5LegPlace {
  std::int32_t venue = 0;
  std::int32_t race = 0;
};
using Win5LegPlaces = std::array<Win5LegPlace, kWin5Legs + 1>;

// The race index of race number num at venue v of the loaded day; 0 when the
// venue or race is not there.
std::int32_t Win5RaceIndex(std::int32_t venue, std::int32_t num);
// The legs the WIN5 record names; a leg whose racecourse or race the loaded
// day does not hold has no race.
Win5LegPlaces Win5LegsFromRecord(std::string_view wf);
// Without a WIN5 record: leg 5 the main race whose scheduled post time is
// the latest, the other legs around the main races of one to three venues.
// A leg whose race falls outside its venue has no race; with no or four
// venues only leg 5 is set.
Win5LegPlaces Win5LegsByFallback();
// The legs of the day of date: from its WIN5 day file when it exists (none
// when it is damaged or cannot be read, noted in faults).
Win5LegPlaces ChooseWin5Legs(const std::string& date, StoreFaults& faults);

// "東京10R 天皇賞秋", "東京１０R"; at most 66 bytes, whole characters.
std::string Win5LegCaption(std::string_view ra);
// Sets leg n (1..5) to place: record positions, runners (at most 18), caption.
void SetWin5Leg(std::int32_t leg, Win5LegPlace place);

// The leg's going letter: 良, 稍, 重 or 不.
std::string Win5LegGoing(std::string_view ra);
// The marks line of a prediction file for a leg going under the open race's
// going boundary: 11 or 12 (1-based), 0 for none.
int Win5MarksLine(const std::string& babaKijun, const std::string& going);
// Marks, scratches and odds of leg n from the day's records, the leg's
// prediction file and, where odds are missing, the odds day file or the
// KOL odds file (not where a damaged odds day file lost them: that is noted
// in faults).
void LoadWin5LegData(std::int32_t leg, const std::string& date, StoreFaults& faults);
// A 2-byte mark at 1-based character pos of line; empty past its end.
std::string Win5MarkAt(const std::string& line, std::size_t pos);
// The KOL win value of one horse in tenths: a first "*" counts as 500.
std::int64_t Win5KolOdds(std::string_view field);
// Forgets what the legs' rows show for odds that are no figure ("50～").
void ForgetWin5OddsShownAs();

// The runner rows of leg n: program mark (unless hideOwn), user mark (when
// the leg has any), horse number, 18 bytes of name and the odds (as the
// race card shows a capped KOL value) or "取消".
std::vector<std::string> Win5UmaRows(std::int32_t leg, bool hideOwn);
// " 1.2", "12.3", " 150".
std::string Win5OddsText(std::int64_t odds);
// The venue (1..4) of the loaded day that holds leg n's race; 0 for none.
std::int32_t Win5JumpVenue(std::int32_t leg);
// "WIN5《2024年05月26日 日曜日》".
std::string Win5WindowCaption(const std::string& date);

// Leg 1's post time "14：50", and the post times of the legs as
// "10:05→11:30→..." for the hint.
std::string Win5FirstPostText();
std::string Win5PostTimesHint();

}  // namespace tavrin
