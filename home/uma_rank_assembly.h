// Loading the ranking of an age-box item: a single birth year from its
// file (or computed when it has none, after asking), or a combined ranking
// over several ages assembled from the years' stored rankings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "home/uma_rank_table.h"
#include "home/uma_ranking.h"

namespace tavrin {

// The combined items ("2～6歳", "2～9歳", "全馬齢"): the highest age taken and
// how many horses each age gives. Empty highest (0) for a single-age item.
struct CombinedItem {
  std::int32_t highestAge = 0;
  std::size_t perAge = 0;
};
CombinedItem CombinedItemOf(const std::string& item);

// The age a single-age item names (its 2nd and 3rd bytes, full-width or
// half-width digits), and those bytes as the ranking shows the age.
std::int32_t RankItemAge(const std::string& item);
std::string RankItemAgeText(const std::string& item);

// The ranking of the single birth year: read from its file, or, when there
// is none (or it was of another version, which is deleted after a
// question), computed; empty after a cancel or a "no". latestDate is the
// stored as-of date of a read ranking, the newest result of a computed one.
// progress follows a computation (ComputeUmaRanking), whose damaged store
// files come back in the table's faults.
UmaRanking OpenSingleRanking(const std::string& year, const std::string& ageText, const RankProgress& progress = {});

// The combined ranking of a combined item over the single-age items of
// items (from index 3 on). ask: whether a missing age is asked for before
// it is computed (else it is computed). At most kRankMaxRows entries (cut
// set when an age's share did not fit). progress follows each computation;
// the damaged store files the computations met come back in its faults.
UmaRanking OpenCombinedRanking(const CombinedItem& combined, const std::vector<std::string>& items, bool ask,
                               const RankProgress& progress = {});

}  // namespace tavrin
