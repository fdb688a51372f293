// The one-day prediction table: for each venue of the loaded day (1..3),
// each of its 25 columns and each race (1..12) one text of at most 6 bytes,
// and what the current one-day run works on. A fourth venue of the day and
// races past the twelfth have no part in it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tavrin {

inline constexpr int kDayTableVenues = 3;
inline constexpr int kDayTableColumns = 25;
inline constexpr int kDayTableRaces = 12;
inline constexpr std::size_t kDayTableCellBytes = 6;

// IchinichiTbl[venue][column][race]; index 0 of each is unused.
using DayTable = std::array<std::array<std::array<std::string, kDayTableRaces + 1>, kDayTableColumns + 1>,
                            kDayTableVenues + 1>;
inline DayTable IchinichiTbl{};

// The races the current one-day run has taken up ("予想中" at its start):
// only their rows follow later predictions of the race.
inline std::array<std::array<bool, kDayTableRaces + 1>, kDayTableVenues + 1> IchinichiInRun{};

// The venues the run is still to predict (1..3).
inline std::array<bool, kDayTableVenues + 1> IchinichiTarget{};
// The run predicts again races whose saved prediction is current, and also
// recomputes their indices.
inline bool IchinichiRepredict = false;
inline bool IchinichiRecompute = false;

// Shows the row of venue and race on the one-day page's grid. The table
// knows no grid: the program hands over the page's routine at start-up;
// unset, nothing is shown.
inline std::function<void(std::int32_t venue, std::int32_t race)> ShowDayTableRow;

// True when venue and race have a row in the table.
inline bool InDayTable(std::int32_t venue, std::int32_t race) {
  return venue >= 1 && venue <= kDayTableVenues && race >= 1 && race <= kDayTableRaces;
}

// Every cell one space and no race in a run, as a newly loaded day has them.
inline void ClearDayTable() {
  for (auto& venue : IchinichiTbl)
    for (auto& column : venue) column.fill(" ");
  for (auto& venue : IchinichiInRun) venue.fill(false);
  IchinichiTarget.fill(false);
  IchinichiRepredict = IchinichiRecompute = false;
}

}  // namespace tavrin
