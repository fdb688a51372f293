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

namespace tavrin {

inline std::int32_t SeisekiRaceCol = 1;  // chosen venue column, 1..3
inline std::int32_t SeisekiRaceRow = 1;  // chosen race number, 1..12
// Per venue column 1..3: racecourse code, name and race key with race "00".
inline std::array<std::string, 4> SeisekiVenueCode, SeisekiVenueName, SeisekiRaceKeyBase;

void FillSeisekiDays();
// The races of the chosen day, and the summary of its chosen race; what
// they met of damaged store files told, each file once while the tab
// shows the day.
void ShowDayRaces();
// The summary of the chosen race, and what it met of damaged store files
// told (the race's own damage, then the damaged days of the meeting its
// speed figure's standard time met), each file once while the tab shows
// the day.
void ShowSeisekiSummary();
void OpenSeisekiRace();
void OpenDayMainRace();

// The page's state back to its start values.
void ResetSeisekiPage();

}  // namespace tavrin
