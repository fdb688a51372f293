/*
 * Derives a run's style from its corner positions and weighs counted styles into one for the row.
 */
#include "racecard/past_run_styles.h"

#include "core/finishing_counts.h"

namespace tavrin {

int RunningStyleIndex(const std::string& style) {
  for (std::size_t i = 0; i < kRunningStyles.size(); ++i) {
    if (style == kRunningStyles[i]) return static_cast<int>(i);
  }
  return -1;
}

std::string RunStyle(std::int32_t row, std::int32_t slot) {
  return GetKyakushitsu(GosouCorner[row][slot], GosouTousuu[row][slot]);
}

std::string MajorityStyle(const StyleCounts& counts) {
  const auto [n, s, k, d, o] = counts;
  // Half the runs suffice: one 逃 and one 先 give 逃. Without n > 0, all-zero counts would pass here
  // instead of reaching 好.
  if (n >= s + k + d + o && n > 0) return "逃";
  if (n + s > k + d + o) return "先";
  if (d + o >= n + s + k && d + o > 0) return o >= n + s + k + d ? "追" : "差";
  return "好";
}

std::string GetRunningStyle(std::int32_t row) {
  return MajorityStyle(CountRunStyles(row, [](std::int32_t) { return true; }));
}

}  // namespace tavrin
