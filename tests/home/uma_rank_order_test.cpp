// The ranking value of a horse for a category, the ranking order with its
// tie-breaks, and one age's share of a combined ranking.
#include "home/uma_rank_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {
namespace {

struct RunSpec {
  const char* surface;
  std::int32_t distance;
  std::int32_t figure;
};

UmaRankEntry Entry(const std::string& id, std::vector<RunSpec> runs) {
  UmaRankEntry e;
  e.id = id;
  e.name = "ホース" + id.substr(8);
  for (std::size_t q = 0; q < runs.size(); ++q)
    e.runs[q] = {"2024030" + std::to_string(q + 1), runs[q].surface, runs[q].distance, runs[q].figure};
  return e;
}

TEST(UmaCategoryFigure, BestTwoFiguresOfTheCategoryAveragedRoundedHalfUp) {
  struct Case {
    const char* name;
    std::vector<RunSpec> runs;
    std::int32_t surface, distance;
    std::int32_t value, best;
  } cases[] = {
      {"two runs", {{"芝", 2000, 620}, {"芝", 1800, 580}}, 1, 1, 600, 620},
      {"an odd sum rounds up", {{"芝", 2000, 620}, {"芝", 1800, 581}}, 1, 1, 601, 620},
      {"one run above 500 pairs with 500", {{"芝", 2000, 720}}, 1, 1, 610, 720},
      {"one run of 500 or less pairs with itself", {{"芝", 2000, 400}}, 1, 1, 400, 400},
      {"the best two of three", {{"ダ", 1200, 300}, {"ダ", 1400, 900}, {"ダ", 1000, 300}}, 2, 2, 600, 900},
      {"two equal best runs", {{"ダ", 1200, 700}, {"ダ", 1400, 700}}, 2, 2, 700, 700},
      {"1600 m counts as middle distance", {{"芝", 1600, 640}}, 1, 1, 570, 640},
      {"1600 m counts as short distance", {{"芝", 1600, 640}}, 1, 2, 570, 640},
      {"1800 m is no short distance", {{"芝", 1800, 640}}, 1, 2, 0, 0},
      {"the other surface does not count", {{"ダ", 2000, 640}}, 1, 1, 0, 0},
      {"obstacle runs belong to no category", {{"障", 3000, 640}}, 1, 1, 0, 0},
      {"a run without a figure does not count", {{"芝", 2000, 0}, {"芝", 2000, 560}}, 1, 1, 530, 560},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UmaRankEntry e = Entry("2021100001", c.runs);
    EXPECT_EQ(UmaCategoryFigure(c.surface, c.distance, e), c.value);
    EXPECT_EQ(UmaBestFigure(c.surface, c.distance, e), c.best);
  }
}

TEST(UmaRankOrder, TiesGoByTotalPrizeEarnedPrizeWinsRunsThenTableOrder) {
  // All of the same value 600 on turf middle distance, except the first.
  auto entry = [](const char* id, std::int64_t total, std::int64_t earned, std::int32_t wins, std::int32_t runs) {
    UmaRankEntry e = Entry(id, {{"芝", 2000, 620}, {"芝", 2000, 580}});
    e.totalPrize = total;
    e.earnedPrize = earned;
    e.wins = {wins, 0, 0};
    e.starts = {runs, 0, 0};
    return e;
  };
  std::vector<UmaRankEntry> entries = {
      Entry("2021100000", {{"芝", 2000, 500}}),  // value 500: last
      entry("2021100001", 100, 50, 1, 5),
      entry("2021100002", 100, 50, 1, 6),        // more runs: before 01
      entry("2021100003", 100, 50, 2, 1),        // more wins: before 02
      entry("2021100004", 100, 60, 0, 0),        // more earned prize: before 03
      entry("2021100005", 200, 0, 0, 0),         // more total prize: first of the ties
      entry("2021100006", 100, 50, 1, 5),        // a complete tie with 01: after it
  };
  OrderUmaRanking(entries, 1, 1);
  std::vector<std::string> ids;
  for (const UmaRankEntry& e : entries) ids.push_back(e.id.substr(8));
  EXPECT_EQ(ids, (std::vector<std::string>{"05", "04", "03", "02", "01", "06", "00"}));
}

TEST(CombinedShare, TheFirstNOfEachCategoryMergedByRoundsEachHorseOnce) {
  // 01 best on turf at 1600 m (both turf classes), 02 second there, 03
  // best on dirt short, 04 the only one on dirt middle.
  const std::vector<UmaRankEntry> rows = {
      Entry("2021100004", {{"ダ", 1800, 520}}),
      Entry("2021100002", {{"芝", 1600, 600}}),
      Entry("2021100001", {{"芝", 1600, 700}}),
      Entry("2021100003", {{"ダ", 1200, 700}}),
  };
  const auto ids = [](const std::vector<UmaRankEntry>& share) {
    std::vector<std::string> out;
    for (const UmaRankEntry& e : share) out.push_back(e.id.substr(8));
    return out;
  };
  // The lists of two: 芝 middle and 芝 short 01, 02; ダ middle 04, then the
  // horses without a value in table order (02); ダ short 03, 04. Round 1
  // takes 01, skips 01 again, takes 04: two horses, done.
  EXPECT_EQ(ids(CombinedShare(rows, 2)), (std::vector<std::string>{"01", "04"}));
  EXPECT_EQ(ids(CombinedShare(rows, 4)), (std::vector<std::string>{"01", "04", "03", "02"}));
  // An age with no more rows than N gives all of them, each once.
  EXPECT_EQ(CombinedShare(rows, 500).size(), rows.size());
  // A single row is the share as it is.
  EXPECT_EQ(ids(CombinedShare({rows[0]}, 100)), (std::vector<std::string>{"04"}));
}

}  // namespace
}  // namespace tavrin
