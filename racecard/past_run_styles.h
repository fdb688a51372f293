// Running styles of the past runs of the race card's rows (race_card_state.h),
// read from each run's corner positions: "逃" leader, "先" front-runner, "好"
// stalker, "差" closer, "追" deep closer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "racecard/race_card_state.h"

namespace tavrin {

inline constexpr int kRunningStyleKinds = 5;
// The styles in the order of every style table.
inline constexpr std::array<const char*, kRunningStyleKinds> kRunningStyles = {"逃", "先", "好", "差", "追"};
// Counted runs by style, in kRunningStyles order.
using StyleCounts = std::array<std::int32_t, kRunningStyleKinds>;

// The place of style in kRunningStyles; -1 for any other text.
int RunningStyleIndex(const std::string& style);

// The style of past run slot of card row by its corner positions and field
// size; empty when they give none.
std::string RunStyle(std::int32_t row, std::int32_t slot);

// The style that the counted runs give; "好" when nothing was counted.
std::string MajorityStyle(const StyleCounts& counts);

// Counts the styles of the first three runs of row that take(slot) accepts
// and that give a style, the most recent first.
template <class Take>
StyleCounts CountRunStyles(std::int32_t row, Take take) {
  constexpr int kCountedRuns = 3;
  StyleCounts counts{};
  int counted = 0;
  for (std::int32_t slot = 1; slot <= kGosouRuns && counted < kCountedRuns; ++slot) {
    if (GosouKeibajou[row][slot].empty() || !take(slot)) continue;
    const int style = RunningStyleIndex(RunStyle(row, slot));
    if (style < 0) continue;
    ++counts[style];
    ++counted;
  }
  return counts;
}

// The style of card row from its recent runs: the majority over the first
// three runs (of five) that give a style by their corner positions; "好"
// when none does. REQUIRES: 1 <= row <= kMaxCardRows.
std::string GetRunningStyle(std::int32_t row);

}  // namespace tavrin
