// The race-day changes the store received, taken into the loaded day and
// the open card: a cancelled meeting, course, post time, weather and going
// of the open race, its runners' scratches, weights, jockeys, body weights
// and results, and the races and runners of the rest of the day. Each step
// says what changed; racecard/windows/race_day_changes.h tells the user and
// refreshes the views.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/finders.h"
#include "store/store_faults.h"

namespace tavrin {

// The open race's stored race record (OpenRaceKey) into ra, read checked
// (store/day_files.h): kFailed, with the damage noted in faults, when a
// damaged race or runner file of its day touches the open race.
ReadResult ReadOpenRaceRecord(std::string& ra, StoreFaults& faults);

// Copies the changing fields of the stored race record ra into the day's
// copy of the open race.
void TakeOpenRaceRecord(std::string_view ra);

// ra's data kind becomes the open race's (RaceDataKubun); true when it
// changed.
bool TakeDataKind(std::string_view ra);

// The open race's course before a change.
struct CourseChange {
  std::string surface;
  std::int32_t kyori = 0;
};
// ra's distance and track become the open race's (with its surface and the
// distance windows); the course before when either changed.
std::optional<CourseChange> TakeCourse(std::string_view ra);

// ra's post time in full-width digits when it differs from the open race's
// (RaceHassou).
std::optional<std::string> ChangedPostTime(std::string_view ra);
// post (full-width) becomes the open race's post time, and ra's the day
// tables'.
void TakePostTime(const std::string& post, std::string_view ra);

// ra's weather becomes the open race's (RaceTenkou); true when it changed.
bool TakeWeather(std::string_view ra);

// ra's going for the race's surface (1..4, an unknown one as 1) becomes the
// open race's (RaceBaba) and, for a quiet refresh of a one-day venue mode,
// that venue's (KaisaiBaba[mode]). The going when RaceBaba changed, else 0.
std::int32_t TakeGoing(std::string_view ra, int mode);

// The runner changes of one refresh: scratched horse numbers and jockey
// changes as (old, new).
struct RunnerChanges {
  std::vector<std::int32_t> scratched;
  std::vector<std::pair<std::string, std::string>> jockeys;
  bool Any() const { return !scratched.empty() || !jockeys.empty(); }
};

// Brings the open card's rows in line with the stored runner records (body
// weights, results) and collects the scratches and jockey changes; a card
// without body weights shows none. False, with the damage noted in faults,
// when a damaged race or runner file of the day touches the open race.
bool RefreshOpenRunners(RunnerChanges& changes, StoreFaults& faults);

// Tells the user about the scratches and the jockey changes, at most nine
// of each.
void ShowRunnerChanges(const RunnerChanges& changes);

// Copies the changes of every other race of the day into the day's texts;
// a race that a damaged file of the day touches keeps what it had (noted in
// faults). A runner of another race is patched only through its known slot
// (SEOffsetTbl) holding that horse number.
void RefreshOtherRaces(StoreFaults& faults);

}  // namespace tavrin
