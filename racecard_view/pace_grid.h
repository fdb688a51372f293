// The rows of the pace page's grid: per runner why it is expected where it
// is (style, leading index, jockey change, shared trainer or owner,
// blinkers, and how often and how fast it led in its last five runs).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

inline constexpr int kPaceGridCols = 9;

// Early time of a led run in tenths of a second: the first three laps of
// raceRecord (a race record), plus half the fourth when distance in hundreds
// of metres is odd; 0 without laps or record.
std::int32_t EarlyTime(const std::string& raceRecord, std::int32_t distance);

// The nine cells of runner row; what the lookups of its led runs' race
// records met of damaged store files goes into faults.
// REQUIRES: 1 <= row <= RunnerCount.
std::array<std::string, kPaceGridCols> PaceGridCells(std::int32_t row, StoreFaults& faults);

}  // namespace tavrin
