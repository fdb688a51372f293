// WIN5 combinations: the odds product and its payout text, the listing in
// enumeration order page by page and as the 50 highest or lowest.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "betting/win5_kaime.h"

namespace tavrin {
namespace {

using Odds5 = std::array<std::int64_t, kWin5Legs>;

// Odds are held in tenths, so a product of five carries a factor of 10^5, and the payout of a 100
// yen ticket in 万 is the product / 10^7: 12 × 123 × 25 × 109 × 50 = 201105000 gives 20.1, hence
// 20. Halves go up: 20.5 becomes 21, 20.49 stays 20.
TEST(Win5Estimate, ProductRoundsToTenThousandsAndCaps) {
  const struct {
    const char* name;
    Odds5 odds;
    std::int64_t man;
    const char* text;
  } cases[] = {
      {"1.2 12.3 2.5 10.9 5.0", {12, 123, 25, 109, 50}, 20, "      20万"},
      {"multiple 2050 rounds up", {100, 10, 10, 2050, 10}, 21, "      21万"},
      {"multiple 2049 rounds down", {100, 10, 10, 2049, 10}, 20, "      20万"},
      {"hundreds", {10, 100, 100, 211, 100}, 211, "     211万"},
      {"one 億 and a rest", {100, 100, 190, 607, 100}, 11533, " 1億1533万"},
      {"odds above 999.9 count as 999.9", {100, 100, 100, 10005, 100}, 99990, " 9億9990万"},
      {"whole 億", {100, 100, 100, 2000, 100}, 20000, "       2億"},
      {"no odds", {0, 123, 25, 109, 50}, 0, "       0万"},
      {"five 999.9: far past 64 bits, capped", {9999, 9999, 9999, 9999, 9999}, 9995000999900, " 9億9999万"},
      {"just past 2^64", {9999, 9999, 9999, 9999, 1846}, 1845261710753, " 9億9999万"},
      {"negative odds count as none", {-5, 10, 10, 10, 10}, 0, "       0万"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The amount is not capped, only its text is: five odds of 999.9 give 9995000999900 here and
    // read 9億9999万 in the next check.
    EXPECT_EQ(Win5Man(Win5OddsProduct(c.odds)), c.man);
    EXPECT_EQ(Win5AmountText(c.man), c.text);
  }
}

// The text is right-aligned to ten columns, with 億 and 万 taking two each. The part below 1億 is
// left out when it is zero and otherwise padded to four digits, so 10005 reads 1億0005万.
TEST(Win5Estimate, AmountTextAtItsBounds) {
  const struct {
    std::int64_t man;
    const char* text;
  } cases[] = {
      {9999, "    9999万"},     {10000, "       1億"},   {10005, " 1億0005万"},
      {99999, " 9億9999万"},    {100000, " 9億9999万"},  {123456789, " 9億9999万"},
  };
  for (const auto& c : cases) EXPECT_EQ(Win5AmountText(c.man), c.text) << c.man;
}

TEST(Win5Estimate, ProductIsExactForEveryOddsTheServiceSends) {
  const Win5Product p = Win5OddsProduct({9999, 9999, 9999, 9999, 9999});
  // 9999^5 = 99950009999000049999 = 5 * 2^64 + 7716289630452291919.
  EXPECT_EQ(static_cast<std::uint64_t>(p >> 64), 5u);
  EXPECT_EQ(static_cast<std::uint64_t>(p), 7716289630452291919u);
}

// Numbers below 10 are written full width and the others in two half-width digits, so both take
// two columns. Yen are the product / 1000: 10 × 28 × 20 × 31 × 17 = 2951200 gives 2951円. The
// switch to yen goes by the unrounded amount: 9999円 would round to 1万 but stays in yen, while a
// product of 0 reads 0万.
TEST(Win5Line, NumbersJoinedThenTheEstimate) {
  const struct {
    std::array<std::int32_t, kWin5Legs> horses;
    Odds5 odds;
    const char* line;
  } cases[] = {
      {{1, 2, 3, 4, 15}, {10, 100, 100, 211, 100}, "１－２－３－４－15 →      211万"},
      {{1, 2, 10, 4, 15}, {100, 100, 190, 607, 100}, "１－２－10－４－15 →  1億1533万"},
      {{18, 9, 10, 1, 1}, {0, 0, 0, 0, 0}, "18－９－10－１－１ →        0万"},
      // Favourites in every leg pay less than 1万: shown in yen, not as 0万.
      {{1, 11, 1, 5, 2}, {10, 28, 20, 31, 17}, "１－11－１－５－２ →     2951円"},
      {{1, 1, 1, 1, 1}, {10, 10, 10, 10, 10}, "１－１－１－１－１ →      100円"},
      {{2, 2, 2, 2, 2}, {10, 10, 10, 9999, 1}, "２－２－２－２－２ →     9999円"},
      {{3, 3, 3, 3, 3}, {10, 10, 100, 1000, 1}, "３－３－３－３－３ →        1万"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatWin5Line(c.horses, c.odds), c.line);
}

// Odds of every horse of every leg from a function of leg and horse.
template <class F>
Win5HorseTable<std::int64_t> OddsBy(F f) {
  Win5HorseTable<std::int64_t> odds{};
  for (int n = 1; n <= kWin5Legs; ++n)
    for (int h = 1; h <= kWin5Horses; ++h) odds[n][h] = f(n, h);
  return odds;
}

// Picks count legs from 0 but hold horse numbers from 1, unlike the odds table, where both count
// from 1. The number of combinations is the product of the sizes.
Win5Picks Range(std::array<int, kWin5Legs> sizes) {
  Win5Picks picks;
  for (int n = 0; n < kWin5Legs; ++n)
    for (int h = 1; h <= sizes[n]; ++h) picks[n].push_back(h);
  return picks;
}

using Horses = std::array<std::int32_t, kWin5Legs>;

std::vector<Horses> HorsesOf(const Win5Listing& l) {
  std::vector<Horses> out;
  for (const Win5Kaime& k : l.lines) out.push_back(k.horses);
  return out;
}

// Every combination in enumeration order, the slow way.
std::vector<Win5Kaime> AllKaime(const Win5Picks& picks, const Win5HorseTable<std::int64_t>& odds) {
  // Leg 5 is the innermost loop and changes fastest. Ties in the sorted listings have to keep this
  // order.
  std::vector<Win5Kaime> all;
  for (int a : picks[0])
    for (int b : picks[1])
      for (int c : picks[2])
        for (int d : picks[3])
          for (int e : picks[4]) {
            Win5Kaime k;
            k.horses = {a, b, c, d, e};
            k.product = Win5OddsProduct({odds[1][a], odds[2][b], odds[3][c], odds[4][d], odds[5][e]});
            all.push_back(k);
          }
  return all;
}

TEST(Win5Listing, SortedOrdersMatchAStableSortOfAll) {
  // Few distinct odds, so that many products tie; zeros in legs 2 and 4.
  const auto odds = OddsBy([](int n, int h) -> std::int64_t { return (h * 7 + n * 3) % 4 == 0 ? 0 : 10 * ((h + n) % 3 + 1); });
  // These sizes make 4 × 3 × 5 × 2 × 4 = 480 combinations. Odds are 0 where leg + horse is a
  // multiple of 4, such as horse 3 of leg 1, which leaves 3 × 2 × 3 × 2 × 3 = 108 products above
  // zero, still more than a page.
  const Win5Picks picks = Range({4, 3, 5, 2, 4});
  std::vector<Win5Kaime> all = AllKaime(picks, odds);
  for (const bool highest : {true, false}) {
    SCOPED_TRACE(highest ? "highest" : "lowest");
    std::vector<Win5Kaime> want = all;
    // Zero products drop out before the sort because the highest order does not list them; the
    // count checked below still includes them.
    if (highest) std::erase_if(want, [](const Win5Kaime& k) { return k.product == 0; });
    std::stable_sort(want.begin(), want.end(), [&](const Win5Kaime& a, const Win5Kaime& b) {
      return highest ? a.product > b.product : a.product < b.product;
    });
    want.resize(std::min<std::size_t>(want.size(), kWin5PageLines));
    const Win5Listing got = ListWin5Kaime(picks, odds, highest ? kWin5Koujun : kWin5Teijun, 1);
    EXPECT_EQ(got.count, 480);
    ASSERT_EQ(got.lines.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(got.lines[i].horses, want[i].horses) << i;
      EXPECT_TRUE(got.lines[i].product == want[i].product) << i;
    }
  }
}

TEST(Win5Listing, SmallSelectionsInEachOrder) {
  // Leg 5's horses 1..3 at 2.0, 1.0, 2.0; every other leg horse 1 at 1.0.
  const auto odds = OddsBy([](int n, int h) -> std::int64_t {
    if (n == 5) return h == 2 ? 10 : 20;
    return h == 3 ? 0 : 10;
  });
  Win5Picks one = {{{1}, {1}, {1}, {1}, {1, 2, 3}}};
  Win5Picks withZero = {{{1, 3}, {1}, {1}, {1}, {1, 2}}};
  const struct {
    const char* name;
    Win5Picks picks;
    std::int32_t narabi;
    std::vector<Horses> lines;
    std::int64_t count;
  } cases[] = {
      {"normal keeps enumeration order", one, kWin5Tsuujou, {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 2}, {1, 1, 1, 1, 3}}, 3},
      {"highest: ties keep enumeration order", one, kWin5Koujun, {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 3}, {1, 1, 1, 1, 2}}, 3},
      {"lowest: ties keep enumeration order", one, kWin5Teijun, {{1, 1, 1, 1, 2}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 3}}, 3},
      {"highest leaves the zero estimates out", withZero, kWin5Koujun, {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 2}}, 4},
      {"lowest puts the zero estimates first", withZero, kWin5Teijun,
       {{3, 1, 1, 1, 1}, {3, 1, 1, 1, 2}, {1, 1, 1, 1, 2}, {1, 1, 1, 1, 1}}, 4},
      {"a leg without picks: nothing", {{{1}, {}, {1}, {1}, {1}}}, kWin5Tsuujou, {}, 0},
      {"a leg without picks, sorted: nothing", {{{1}, {}, {1}, {1}, {1}}}, kWin5Teijun, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Win5Listing l = ListWin5Kaime(c.picks, odds, c.narabi, 1);
    EXPECT_EQ(HorsesOf(l), c.lines);
    EXPECT_EQ(l.count, c.count);
  }
}

// All 2 × 2 × 3 × 2 × 2 = 48 products are 0. The page label goes by the count and not by the lines
// listed, so it reads 1/1 over an empty list.
TEST(Win5Listing, HighestWithOneLegAllZeroListsNothingButCountsAll) {
  const auto odds = OddsBy([](int n, int) -> std::int64_t { return n == 3 ? 0 : 25; });
  const Win5Listing high = ListWin5Kaime(Range({2, 2, 3, 2, 2}), odds, kWin5Koujun, 1);
  EXPECT_TRUE(high.lines.empty());
  EXPECT_EQ(high.count, 48);
  EXPECT_EQ(Win5PageText(1, high.count), "1/1");
  const Win5Listing low = ListWin5Kaime(Range({2, 2, 3, 2, 2}), odds, kWin5Teijun, 1);
  EXPECT_EQ(low.lines.size(), 48u);
}

TEST(Win5Listing, ProductsBeyond64BitsSortByTheirTrueSize) {
  // Horse 1 of leg 5 makes 9999^4 * 1846, just past 2^64; horse 2 makes
  // 9999^4, a sixth of 10^16 short of it at 64 bits once wrapped.
  const auto odds = OddsBy([](int n, int h) -> std::int64_t {
    if (n == 5) return h == 1 ? 1846 : 1;
    return 9999;
  });
  // Cut to 64 bits, the product with horse 1 would shrink to 5873033816610230, below the
  // 9996000599960001 of horse 2, and both orders would come out reversed.
  const Win5Picks picks = {{{1}, {1}, {1}, {1}, {1, 2}}};
  EXPECT_EQ(HorsesOf(ListWin5Kaime(picks, odds, kWin5Koujun, 1)), (std::vector<Horses>{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 2}}));
  EXPECT_EQ(HorsesOf(ListWin5Kaime(picks, odds, kWin5Teijun, 1)), (std::vector<Horses>{{1, 1, 1, 1, 2}, {1, 1, 1, 1, 1}}));
}

TEST(Win5Listing, PagesOfFiftyFromTheirFirstNumber) {
  const auto odds = OddsBy([](int, int h) -> std::int64_t { return 10 * h; });
  const Win5Picks picks = Range({1, 2, 3, 4, 5});  // 120 combinations
  const struct {
    std::int64_t top;
    std::size_t lines;
    Horses first, last;
  } cases[] = {
      {1, 50, {1, 1, 1, 1, 1}, {1, 1, 3, 2, 5}},
      {51, 50, {1, 1, 3, 3, 1}, {1, 2, 2, 4, 5}},
      {101, 20, {1, 2, 3, 1, 1}, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.top);
    const Win5Listing l = ListWin5Kaime(picks, odds, kWin5Tsuujou, c.top);
    EXPECT_EQ(l.count, 120);
    ASSERT_EQ(l.lines.size(), c.lines);
    EXPECT_EQ(l.lines.front().horses, c.first);
    EXPECT_EQ(l.lines.back().horses, c.last);
    // The product is compared on the last page only, where the last line is horses 1 to 5 at odds
    // 10 to 50; for the other tops the second condition holds.
    EXPECT_TRUE(l.lines.back().product == Win5OddsProduct({10, 20, 30, 40, 50}) || c.top != 101);
  }
}

TEST(Win5Paging, ArrowsStopAtTheEnds) {
  const struct {
    const char* name;
    std::int64_t count;
    std::vector<std::string> labels;  // page after page, pressing ↓
    std::int64_t lastTop;
  } cases[] = {
      {"120 combinations", 120, {"1/3", "2/3", "3/3", "3/3"}, 101},
      {"exactly 100", 100, {"1/2", "2/2", "2/2"}, 51},
      {"101 give a third page", 101, {"1/3", "2/3", "3/3", "3/3"}, 101},
      {"fewer than a page", 7, {"1/1", "1/1"}, 1},
      {"none", 0, {"0/0", "0/0"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::int64_t top = 1;
    std::vector<std::string> labels;
    // Each label is read before the press, so a repeated last label means that a press on the last
    // page changes nothing. The top is the number of the page's first line: with 101 combinations
    // the third page starts at 101 and holds one line.
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      labels.push_back(Win5PageText(top, c.count));
      top = Win5NextTop(top, c.count);
    }
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(top, c.lastTop);
    EXPECT_EQ(Win5LastTop(c.count), c.lastTop);
    // Two presses lead from 101 back to 1; the surplus ones must leave the top there.
    for (int up = 0; up < 4; ++up) top = Win5PrevTop(top);
    EXPECT_EQ(top, 1);
  }
}

}  // namespace
}  // namespace tavrin
