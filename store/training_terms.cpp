/*
 * Ranks a phrase by its place in a fixed table, so the order of the entries is the result.
 */
#include "store/training_terms.h"

#include <array>
#include <string_view>

namespace tavrin {

std::int32_t ChoukyouTermRank(const std::string& phrase) {
  static constexpr std::array<std::string_view, 16> kTerms = {
      "　　　", "向正面", "バカ付", "楽走　", "馬なり", "バテる", "余力　", "稍強め",
      "末強め", "直強め", "強め　", "稍一杯", "末一杯", "直一杯", "一杯　", "叩一杯"};
  for (size_t i = 0; i < kTerms.size(); ++i) {
    if (phrase == kTerms[i]) return static_cast<std::int32_t>(i);
  }
  return 99;
}

}  // namespace tavrin
