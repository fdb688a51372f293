// The payout totals of the user's saved tickets. They come with the tickets'
// evaluation; until then nothing is totalled.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

struct KaimeTotals {
  std::int64_t Stake = 0;
  std::int64_t Payout = 0;
};

// Totals the saved tickets of the races whose key begins with pattern
// (withUnsettled: races without a result counted); false when there are none.
bool CalcKaimeShuushi(const std::string& pattern, bool withUnsettled);
// The totals of the last CalcKaimeShuushi.
KaimeTotals ShuushiTotals();

}  // namespace tavrin
