// The results tab "成績": a year's race days, a day's races venue by venue
// and the summary of the chosen race, which opens in the race-result
// window. Its state lives for the whole run; the balance tab opens it on
// one of its days through SeisekiYearIndex and SeisekiDayRow
// (core/seiseki_position.h; the chosen day is SeisekiDayRow, the day list's
// row minus 1).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

inline std::int32_t SeisekiRaceCol = 1;  // chosen venue column, 1..3
inline std::int32_t SeisekiRaceRow = 1;  // chosen race number, 1..12
// Per venue column 1..3: racecourse code, name and race key with race "00".
inline std::array<std::string, 4> SeisekiVenueCode, SeisekiVenueName, SeisekiRaceKeyBase;

void FillSeisekiDays();
void ShowDayRaces();
// The summary of the chosen race, and what it met of damaged store files
// told: the race's own damage in the error box (unless the tab told its
// day's damage while it shows the day), then the damaged days of the
// meeting its speed figure's standard time met. tellDamage false tells
// neither: the race's own damage is the caller's (the day's box, or the
// result window), and those days go to untold (when given) for the caller
// to tell with it.
void ShowSeisekiSummary(bool tellDamage = true, StoreFaults* untold = nullptr);
void OpenSeisekiRace();
void OpenDayMainRace();

// The page's state back to its start values.
void ResetSeisekiPage();

}  // namespace tavrin
