// What the results tab "成績" shows of a year's race days, computed from
// the race-day list (racecard/race_day_list.h): the years to choose from,
// the rows of the day list and which of a venue's races is its main race.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "racecard/race_day_list.h"

namespace tavrin {

// The year of a year box item (its 2nd to 5th characters).
std::string SeisekiItemYear(const std::string& item);

// The cells of a row of the day list: date "MM/DD", weekday, race count
// " 12R" and the three venues' main races; none for a line that is no race
// day (it keeps its row, blank).
using SeisekiDayCells = std::optional<std::array<std::string, 6>>;
std::vector<SeisekiDayCells> SeisekiDayRows(const RaceDayList& list);

// The position, in race-number order (1 its first race), of the main race
// of the venue whose race key with race "00" is keyBase; 0 when the day's
// list line names none.
std::int32_t DayMainRacePosition(const std::string& keyBase);

}  // namespace tavrin
