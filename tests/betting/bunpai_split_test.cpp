#include "betting/bunpai_split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "racecard/odds_indexes.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"

namespace tavrin {
namespace {

using Horses = std::array<std::int32_t, 3>;
using Nums = std::vector<std::int32_t>;

// The open race's odds: every combination priced from its horse numbers.
class BunpaiSplitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetOddsState();
    RunnerCount = 18;
    for (int h = 1; h <= 18; ++h) {
      TanOddsArr[h] = std::to_string(10 * h + 10);
      FukuLowArr[h] = "0012";
      FukuHighArr[h] = "0017";
    }
    for (int a = 1; a <= 18; ++a) {
      for (int b = a + 1; b <= 18; ++b) {
        UmarenArr[UmarenIndex(a, b)] = std::to_string(a * 100 + b);
        WideLowArr[UmarenIndex(a, b)] = "20";
        WideHighArr[UmarenIndex(a, b)] = "41";
      }
    }
    for (int k = 1; k <= kSanrentanCount; ++k) SanrentanArr[k] = "1000";
  }
  void TearDown() override {
    ResetOddsState();
    RunnerCount = 0;
  }

  static BunpaiPick Pick(std::int32_t kind, Nums l1, Nums l2 = {}, Nums l3 = {}, bool box = false, bool multi = false) {
    BunpaiPick p;
    p.kind = kind;
    p.box = box;
    p.multi = multi;
    p.runners = 18;
    p.rows = {std::move(l1), std::move(l2), std::move(l3)};
    return p;
  }
  static std::vector<Horses> Combos(const BunpaiPlan& plan) {
    std::vector<Horses> out;
    for (const BunpaiCombo& c : plan.combos) out.push_back(c.horses);
    return out;
  }
  static std::vector<std::string> Memo(const BunpaiPlan& plan, std::int32_t budget) {
    return BunpaiMemoLines(plan, AllocateBunpai(BunpaiUnitPayouts(plan), budget), budget);
  }
};

TEST_F(BunpaiSplitTest, UnitsGoToTheLowestPlannedPayout) {
  const struct {
    const char* what;
    std::vector<std::int32_t> unit;
    std::int32_t budget;
    std::vector<std::int32_t> stakes;
    std::vector<std::int64_t> payouts;
    std::int64_t lowest;
  } cases[] = {
      {"two wins at 2.0 and 4.0", {200, 400}, 3, {2, 1}, {400, 400}, 400},
      {"equal payouts: the earlier first", {300, 300, 300}, 4, {2, 1, 1}, {600, 300, 300}, 300},
      {"payouts brought level", {150, 300, 600}, 7, {4, 2, 1}, {600, 600, 600}, 600},
      {"one unit a combination first", {900, 100, 500}, 3, {1, 1, 1}, {900, 100, 500}, 100},
      {"budget short of the plan", {350, 500, 800}, 2, {1, 1, 0}, {350, 500, 0}, 0},
      {"unreached missing odds go unreported", {350, 500, 0}, 2, {1, 1, 0}, {350, 500, 0}, 0},
  };
  for (const auto& c : cases) {
    const BunpaiAllocation a = AllocateBunpai(c.unit, c.budget);
    EXPECT_FALSE(a.refused) << c.what;
    EXPECT_EQ(a.stakes, c.stakes) << c.what;
    EXPECT_EQ(a.payouts, c.payouts) << c.what;
    EXPECT_EQ(a.lowest, c.lowest) << c.what;
  }
}

// Units handed out one at a time: the lowest planned payout, the earliest
// combination among equals.
std::vector<std::int32_t> OneByOne(const std::vector<std::int32_t>& unit, std::int32_t budget) {
  std::vector<std::int32_t> stakes(unit.size(), 0);
  std::vector<std::int64_t> paid(unit.size(), 0);
  for (std::int32_t u = 0; u < budget; ++u) {
    const std::size_t k = std::ranges::min_element(paid) - paid.begin();
    ++stakes[k];
    paid[k] += unit[k];
  }
  return stakes;
}

TEST_F(BunpaiSplitTest, TheSplitHandsOutUnitsAsOneAtATime) {
  const std::vector<std::vector<std::int32_t>> tables = {
      {200, 400},
      {150, 300, 600, 150},
      {1230, 450, 450, 99990, 780, 3000, 110},
      {350, 350, 350, 350, 350},
      {100, 120, 180, 240, 360, 720, 1440, 2880, 5760, 11520, 33330},
  };
  for (const auto& unit : tables) {
    for (std::int32_t budget : {1, 2, 5, 7, 11, 12, 100, 997, 5000}) {
      EXPECT_EQ(AllocateBunpai(unit, budget).stakes, OneByOne(unit, budget)) << unit.size() << " combos, " << budget;
    }
  }
}

TEST_F(BunpaiSplitTest, SplitsThatCannotBeMadeAreRefused) {
  const struct {
    const char* what;
    std::vector<std::int32_t> unit;
    std::int32_t budget;
    const char* first;
  } cases[] = {
      {"funded combination without odds", {350, 0}, 2, "オッズが取り込まれていないか、"},
      {"no budget", {350, 500}, 0, "資金が入力されていません。"},
      {"negative budget", {350, 500}, -5, "資金が入力されていません。"},
      {"lowest payout at the cap", {99990}, 99999, "予定配当が大きすぎるため、分配できません。"},
      {"every payout at the cap", {99990, 99990}, 99999, "予定配当が大きすぎるため、分配できません。"},
  };
  for (const auto& c : cases) {
    const BunpaiAllocation a = AllocateBunpai(c.unit, c.budget);
    EXPECT_TRUE(a.refused) << c.what;
    ASSERT_FALSE(a.refusal.empty()) << c.what;
    EXPECT_EQ(a.refusal[0], c.first) << c.what;
  }
  // Just below the cap the split goes through.
  EXPECT_FALSE(AllocateBunpai(std::vector<std::int32_t>{99990}, 10000).refused);
}

TEST_F(BunpaiSplitTest, BudgetFieldAndOddsTexts) {
  EXPECT_EQ(BunpaiBudget(""), kBunpaiDefaultBudget);
  EXPECT_EQ(BunpaiBudget("0"), kBunpaiDefaultBudget);
  EXPECT_EQ(BunpaiBudget("12"), 12);
  EXPECT_EQ(BunpaiBudget("-3"), std::nullopt);
  const std::pair<std::int64_t, const char*> texts[] = {{0, "0.0"},   {5, "0.5"},   {35, "3.5"},
                                                         {123, "12.3"}, {1234, "123"}, {12345, "1234"}};
  for (const auto& [tenths, text] : texts) EXPECT_EQ(BunpaiOddsText(tenths), text) << tenths;
}

TEST_F(BunpaiSplitTest, SelectionsExpandInPlanOrder) {
  const struct {
    const char* what;
    BunpaiPick pick;
    std::vector<Horses> combos;
  } cases[] = {
      {"quinella box", Pick(kUmaren, {1, 2, 3}, {}, {}, true), {{1, 2, 0}, {1, 3, 0}, {2, 3, 0}}},
      {"quinella wheel, two axes", Pick(kUmaren, {1, 4}, {2}), {{1, 2, 0}, {1, 4, 0}, {2, 4, 0}}},
      {"exacta box", Pick(kUmatan, {2, 5}, {}, {}, true), {{2, 5, 0}, {5, 2, 0}}},
      {"exacta: the single horse is the axis", Pick(kUmatan, {1, 2}, {3}), {{1, 3, 0}, {2, 3, 0}}},
      {"exacta multi", Pick(kUmatan, {1}, {2, 3}, {}, false, true),
       {{1, 2, 0}, {1, 3, 0}, {2, 1, 0}, {3, 1, 0}}},
      {"trio two axes", Pick(kSanrenpuku, {1, 4}, {2, 5}, {6, 7}), {{1, 2, 6}, {1, 2, 7}}},
      {"trio one axis", Pick(kSanrenpuku, {1, 3}, {}, {2}), {{1, 2, 3}}},
      {"trifecta, one horse for 1st and 2nd", Pick(kSanrentan, {1}, {1}, {2, 3}),
       {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {3, 1, 2}}},
      {"trifecta two axes multi", Pick(kSanrentan, {1}, {2}, {3}, false, true),
       {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {3, 1, 2}, {2, 3, 1}, {3, 2, 1}}},
      {"trifecta box ignores multi", Pick(kSanrentan, {1, 2, 3}, {}, {}, true, true),
       {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}}},
  };
  for (const auto& c : cases) {
    const BunpaiPlan plan = ExpandBunpai(c.pick, false, 1, [] { return 2; });
    EXPECT_FALSE(plan.refused) << c.what;
    EXPECT_EQ(Combos(plan), c.combos) << c.what;
  }
}

TEST_F(BunpaiSplitTest, SelectionsThatMakeNoPlanAreRefused) {
  const struct {
    const char* what;
    BunpaiPick pick;
    const char* first;
  } cases[] = {
      {"one win horse", Pick(kTansho, {1}), "馬名が選択されていません。"},
      {"win horse also in the second list", Pick(kTansho, {1, 2}, {1}), "無効な買い目（ゾロ目など）が選択されています。"},
      {"quinella formation", [] { auto p = Pick(kUmaren, {1}, {2}); p.formation = true; return p; }(),
       "フォーメーションの分配には現在対応していません。"},
      {"trio box of two", Pick(kSanrenpuku, {1, 2}, {}, {}, true), "馬名が選択されていません。"},
      {"quinella wheel without partner", Pick(kUmaren, {1}), "相手馬が選択されていません。"},
      {"exacta without 1st", Pick(kUmatan, {}, {2}), "１着馬が選択されていません。"},
      {"trio one axis, two horses", Pick(kSanrenpuku, {1}, {}, {2}), "軸馬と相手馬の頭数が足りません。"},
      {"trifecta axes in both lists", Pick(kSanrentan, {1, 2}, {3, 4}, {5}), "１着軸馬と２着軸馬が複数選択されています。"},
      {"trifecta without axis", Pick(kSanrentan, {}, {}, {5}), "軸馬が選択されていません。"},
  };
  for (const auto& c : cases) {
    const BunpaiPlan plan = ExpandBunpai(c.pick, false, 1, [] { return 2; });
    EXPECT_TRUE(plan.refused) << c.what;
    EXPECT_TRUE(plan.combos.empty()) << c.what;
    ASSERT_FALSE(plan.refusal.empty()) << c.what;
    EXPECT_EQ(plan.refusal[0], c.first) << c.what;
  }
}

// A horse that no longer runs: an axis one refuses the plan and names the
// horse (a two-axis trio or trifecta re-planned after its axis was
// scratched once read an empty axis list and crashed); any other is left
// out of the plan.
TEST_F(BunpaiSplitTest, HorsesThatNoLongerRunAreBoughtOnNowhere) {
  const auto out = [](BunpaiPick p, std::int32_t horse, std::uint8_t why) {
    p.out[static_cast<std::size_t>(horse)] = why;
    p.names[static_cast<std::size_t>(horse)] = "ウマ" + std::to_string(horse);
    return p;
  };
  struct Case {
    const char* what;
    BunpaiPick pick;
    bool refresh;
    std::int32_t lastAxis;
    const char* refusal;  // the first line; "" for a plan
    std::vector<Horses> combos;
  } cases[] = {
      {"two-axis trifecta, first axis scratched, re-planned", out(Pick(kSanrentan, {3}, {5}, {1, 2}), 3, 1), true, 2,
       "軸馬の３番 ウマ3 は出走取消となりました。", {}},
      {"two-axis trifecta, second axis excluded", out(Pick(kSanrentan, {3}, {5}, {1, 2}), 5, 2), false, 1,
       "軸馬の５番 ウマ5 は発走除外となりました。", {}},
      {"two-axis trio, second axis scratched, re-planned", out(Pick(kSanrenpuku, {3}, {5}, {1, 2}), 5, 1), true, 2,
       "軸馬の５番 ウマ5 は出走取消となりました。", {}},
      {"one-axis trio, an axis out of the race", out(Pick(kSanrenpuku, {3, 4}, {}, {1, 2}), 4, 3), false, 1,
       "軸馬の４番 ウマ4 は競走除外となりました。", {}},
      {"quinella wheel, axis scratched", out(Pick(kUmaren, {3}, {1, 2}), 3, 1), false, 1,
       "軸馬の３番 ウマ3 は出走取消となりました。", {}},
      {"exacta, the axis list's horse scratched", out(Pick(kUmatan, {3}, {1, 2}), 3, 1), false, 1,
       "軸馬の３番 ウマ3 は出走取消となりました。", {}},
      {"two-axis trifecta, a partner scratched", out(Pick(kSanrentan, {3}, {5}, {1, 2}), 2, 1), true, 2, "",
       {{3, 5, 1}}},
      {"two-axis trifecta, every partner scratched",
       out(out(Pick(kSanrentan, {3}, {5}, {1, 2}), 1, 1), 2, 1), true, 2, "相手馬が選択されていません。", {}},
      {"exacta, a second-place horse scratched", out(Pick(kUmatan, {3}, {1, 2}), 2, 1), false, 1, "",
       {{3, 1, 0}}},
      {"quinella box, one horse scratched", out(Pick(kUmaren, {1, 2, 3}, {}, {}, true), 2, 1), false, 1, "",
       {{1, 3, 0}}},
      {"win, one horse scratched", out(Pick(kTansho, {1, 2, 3}), 1, 1), false, 1, "", {{2, 0, 0}, {3, 0, 0}}},
      {"two-axis trifecta whose first axis list was emptied, re-planned", Pick(kSanrentan, {}, {5}, {1, 2}), true, 2,
       "軸馬が選択されていません。", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BunpaiPlan plan = ExpandBunpai(c.pick, c.refresh, c.lastAxis, [] { return 2; });
    EXPECT_EQ(plan.refused, std::string(c.refusal) != "");
    EXPECT_EQ(plan.refused ? plan.refusal.at(0) : std::string(), c.refusal);
    EXPECT_EQ(Combos(plan), c.combos);
  }
}

TEST_F(BunpaiSplitTest, TheExactaAxisIsAskedOnceAndKeptOnARePlan) {
  int asked = 0;
  const auto answer = [&](std::int32_t a) {
    return [&asked, a] {
      ++asked;
      return a;
    };
  };
  const BunpaiPick pick = Pick(kUmatan, {1, 2}, {3, 4});
  BunpaiPlan plan = ExpandBunpai(pick, false, 1, answer(1));  // "２着馬"
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(plan.axis, 2);
  EXPECT_EQ(Combos(plan).front(), (Horses{1, 3, 0}));
  plan = ExpandBunpai(pick, true, 2, answer(2));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(plan.axis, 2);
  plan = ExpandBunpai(pick, false, 1, answer(0));
  EXPECT_TRUE(plan.refused);
  EXPECT_TRUE(plan.refusal.empty());
}

// Axis lists that share horses once gave the same trifecta several times,
// past the size of the stake table.
TEST_F(BunpaiSplitTest, ATrifectaPlanHoldsEveryCombinationOnce) {
  Nums seventeen;
  for (int h = 1; h <= 17; ++h) seventeen.push_back(h);
  const struct {
    const char* what;
    BunpaiPick pick;
    std::size_t size;
  } cases[] = {
      {"17 axes, two also 2nd", Pick(kSanrentan, seventeen, {1, 2}, {18}), 4656},
      {"17 axes multi", Pick(kSanrentan, seventeen, {}, {18}, false, true), 4896},
      {"two axes multi", Pick(kSanrentan, {1, 2}, {}, {3}, false, true), 6},
      {"box of 18", [&] { auto s = seventeen; s.push_back(18); return Pick(kSanrentan, s, {}, {}, true); }(), 4896},
  };
  for (const auto& c : cases) {
    const BunpaiPlan plan = ExpandBunpai(c.pick, false, 1, {});
    ASSERT_FALSE(plan.refused) << c.what;
    const std::vector<Horses> combos = Combos(plan);
    EXPECT_EQ(std::set<Horses>(combos.begin(), combos.end()).size(), combos.size()) << c.what;
    EXPECT_EQ(combos.size(), c.size) << c.what;
    const BunpaiAllocation a = AllocateBunpai(BunpaiUnitPayouts(plan), 99999);
    EXPECT_FALSE(a.refused) << c.what;
  }
}

TEST_F(BunpaiSplitTest, ThePlanText) {
  TanOddsArr[1] = "20";
  TanOddsArr[2] = "40";
  EXPECT_EQ(Memo(ExpandBunpai(Pick(kTansho, {1, 2}), false, 1, {}), 3),
            (std::vector<std::string>{"資金 300円", "", "合成オッズ 1.3倍", "", "単勝１番に200円掛けて 400円の予定配当",
                                      "単勝２番に100円掛けて 400円の予定配当"}));
  EXPECT_EQ(Memo(ExpandBunpai(Pick(kUmaren, {1, 2, 3}, {}, {}, true), false, 1, {}), 2),
            (std::vector<std::string>{"資金 200円", "", "この資金では、全ての買い目に掛け金が掛けられません。",
                                      "「分配」ボタンの上にある金額欄に合計資金を入力なさるか、買い目数を減らしてください。",
                                      "", "馬連：軸馬１番から", "相手馬２番に100円掛けて 1020円の予定配当",
                                      "相手馬３番に100円掛けて 1030円の予定配当", "馬連：軸馬２番から",
                                      "相手馬３番に000円掛けて 0円の予定配当"}));
  // Place odds 1.2-1.7 pay 140 yen a unit; wide 2.0-4.1 pay 300.
  EXPECT_EQ(Memo(ExpandBunpai(Pick(kFukusho, {3, 12}), false, 1, {}), 4)[4], "複勝３番に200円掛けて 280円の予定配当");
  const struct {
    BunpaiPick pick;
    const char* line;
  } wide[] = {
      {Pick(kWide, {1}, {2, 3}), "合成オッズ 1.5倍 （２点的中 3.0倍）"},
      {Pick(kWide, {1, 2, 3}, {}, {}, true), "合成オッズ 0.9倍 （３点的中 2.7倍）"},
      {Pick(kWide, {1, 2}, {3, 4}), "合成オッズ 0.6倍 （２点的中 1.2倍）（３点的中 1.8倍）"},
  };
  for (const auto& c : wide) EXPECT_EQ(Memo(ExpandBunpai(c.pick, false, 1, {}), 10)[2], c.line);
}

TEST_F(BunpaiSplitTest, TwoAxisTrifectaMultiIsListedByPlaceAndEnteredByPartner) {
  const BunpaiPlan plan = ExpandBunpai(Pick(kSanrentan, {1}, {2}, {3, 4}, false, true), false, 1, {});
  const std::vector<std::string> memo = Memo(plan, 12);
  const std::vector<std::string> listing(memo.begin() + 4, memo.end());
  ASSERT_EQ(listing.size(), 18u);
  EXPECT_EQ(listing[0], "３連単：１着１番と２着２番から");
  EXPECT_EQ(listing[1], "相手馬３番に100円掛けて 10000円の予定配当");
  EXPECT_EQ(listing[2], "相手馬４番に100円掛けて 10000円の予定配当");
  EXPECT_EQ(listing[3], "３連単：１着１番と３着２番から");
  EXPECT_EQ(listing[15], "３連単：３着１番と２着２番から");
  std::vector<std::string> entered;
  for (std::int32_t k : BunpaiEnterOrder(plan)) entered.push_back(BunpaiTicket(plan.bet, plan.combos[k]));
  EXPECT_EQ(entered, (std::vector<std::string>{"３連単普010203", "３連単普010302", "３連単普020103", "３連単普030102",
                                               "３連単普020301", "３連単普030201", "３連単普010204", "３連単普010402",
                                               "３連単普020104", "３連単普040102", "３連単普020401", "３連単普040201"}));
}

TEST_F(BunpaiSplitTest, OneAxisTrifectaMultiIsEnteredOrderByOrder) {
  const BunpaiPlan plan = ExpandBunpai(Pick(kSanrentan, {1}, {}, {2, 3, 4}, false, true), false, 1, {});
  std::vector<std::string> planned, entered;
  for (const BunpaiCombo& c : plan.combos) planned.push_back(BunpaiTicket(plan.bet, c));
  for (std::int32_t k : BunpaiEnterOrder(plan)) entered.push_back(BunpaiTicket(plan.bet, plan.combos[k]));
  ASSERT_EQ(planned.size(), 18u);
  EXPECT_EQ(std::vector<std::string>(planned.begin(), planned.begin() + 6),
            (std::vector<std::string>{"３連単普010203", "３連単普010204", "３連単普020103", "３連単普020104",
                                      "３連単普020301", "３連単普020401"}));
  EXPECT_EQ(std::vector<std::string>(entered.begin(), entered.begin() + 6),
            (std::vector<std::string>{"３連単普010203", "３連単普020103", "３連単普020301", "３連単普010204",
                                      "３連単普020104", "３連単普020401"}));
}

}  // namespace
}  // namespace tavrin
