/*
 * Ranks horses within a category, a surface (1 or 2) joined with a distance class (1 or 2), by a
 * figure worked out from their stored runs. UmaCategoryFigure gives that figure, UmaRankOrder
 * sorts row indexes by it, and OrderUmaRanking applies the order to the rows themselves.
 * CombinedShare merges the orders of all four categories into one selection. Nothing is kept
 * between calls.
 */
#include "home/uma_rank_order.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

namespace tavrin {
namespace {

bool Qualifies(std::int32_t surface, std::int32_t distanceClass, const UmaRankRun& run) {
  if (run.figure == 0) return false;
  if (run.surface != (surface == 2 ? "ダ" : "芝")) return false;
  // A run over exactly 1600 belongs to both distance classes.
  return distanceClass == 2 ? run.distance <= 1600 : run.distance >= 1600;
}

std::int32_t Sum(const std::array<std::int32_t, 3>& n) { return n[0] + n[1] + n[2]; }

}  // namespace

// The figure is the mean of the two best qualifying runs. A single run above 500 is paired with
// 500, one of 500 or less with itself: 620 and 580 give 600, 620 alone gives 560, 480 alone gives
// 480. Without a qualifying run it is 0.
std::int32_t UmaCategoryFigure(std::int32_t surface, std::int32_t distanceClass, const UmaRankEntry& entry) {
  int bestSlot = -1;
  for (int q = 0; q < kRankRuns; ++q) {
    const UmaRankRun& run = entry.runs[q];
    if (Qualifies(surface, distanceClass, run) && (bestSlot < 0 || run.figure > entry.runs[bestSlot].figure))
      bestSlot = q;
  }
  if (bestSlot < 0) return 0;
  const std::int32_t best = entry.runs[bestSlot].figure;
  std::int32_t second = 0;
  for (int q = 0; q < kRankRuns; ++q) {
    const UmaRankRun& run = entry.runs[q];
    // The best run is left out by its slot, not its figure, so a second run with the same figure
    // still counts.
    if (q != bestSlot && Qualifies(surface, distanceClass, run)) second = std::max(second, run.figure);
  }
  if (second == 0) second = best <= 500 ? best : 500;
  // The average rounded half up.
  return (best + second + 1) / 2;
}

std::int32_t UmaBestFigure(std::int32_t surface, std::int32_t distanceClass, const UmaRankEntry& entry) {
  std::int32_t best = 0;
  for (const UmaRankRun& run : entry.runs)
    if (Qualifies(surface, distanceClass, run)) best = std::max(best, run.figure);
  return best;
}

std::vector<std::size_t> UmaRankOrder(const std::vector<UmaRankEntry>& entries, std::int32_t surface,
                                      std::int32_t distanceClass) {
  std::vector<std::int32_t> keys(entries.size());
  // Worked out once per row, because the comparison below needs the figures many times.
  for (std::size_t i = 0; i < entries.size(); ++i) keys[i] = UmaCategoryFigure(surface, distanceClass, entries[i]);
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  // Higher values come first at each step; rows equal in all of them keep their order in entries.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const UmaRankEntry& x = entries[a];
    const UmaRankEntry& y = entries[b];
    if (keys[a] != keys[b]) return keys[a] > keys[b];
    if (x.totalPrize != y.totalPrize) return x.totalPrize > y.totalPrize;
    if (x.earnedPrize != y.earnedPrize) return x.earnedPrize > y.earnedPrize;
    if (Sum(x.wins) != Sum(y.wins)) return Sum(x.wins) > Sum(y.wins);
    return Sum(x.starts) > Sum(y.starts);
  });
  return order;
}

void OrderUmaRanking(std::vector<UmaRankEntry>& entries, std::int32_t surface, std::int32_t distanceClass) {
  const std::vector<std::size_t> order = UmaRankOrder(entries, surface, distanceClass);
  std::vector<UmaRankEntry> sorted;
  sorted.reserve(entries.size());
  // Each index occurs once in order, so no entry is moved from twice.
  for (const std::size_t i : order) sorted.push_back(std::move(entries[i]));
  entries = std::move(sorted);
}

std::vector<UmaRankEntry> CombinedShare(const std::vector<UmaRankEntry>& rows, std::size_t n) {
  // A list of one row or none is returned as it is, whatever n is.
  if (rows.size() <= 1) return rows;
  static constexpr std::int32_t kCategories[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
  std::vector<std::vector<std::size_t>> lists;
  for (const auto& c : kCategories) {
    std::vector<std::size_t> order = UmaRankOrder(rows, c[0], c[1]);
    order.resize(std::min(order.size(), n));
    lists.push_back(std::move(order));
  }
  std::vector<UmaRankEntry> share;
  std::set<std::string> taken;
  // Takes the first of each category, then the second of each, until n horses are chosen. A horse
  // high in several lists is taken once: with first places A, A, B, C and n = 3, the share is A,
  // B, C. The result is therefore in order of choice, not in the order of one category.
  for (std::size_t h = 0; h < n && share.size() < n; ++h) {
    for (const std::vector<std::size_t>& list : lists) {
      if (h >= list.size() || share.size() >= n) continue;
      const UmaRankEntry& e = rows[list[h]];
      if (taken.insert(e.id).second) share.push_back(e);
    }
  }
  return share;
}

}  // namespace tavrin
