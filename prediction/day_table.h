// The one-day prediction table: for each venue of the loaded day (1..3),
// each of its 25 columns and each race (1..12) one text of at most 6 bytes.
#pragma once

#include <array>
#include <cstdint>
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

}  // namespace tavrin
