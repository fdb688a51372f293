/*
 * Checks how runners get their marks: who is marked, in which order, and how scores and
 * eligibility rules decide it. A test lays out a small card with MakeCard, overrides some index
 * tables through SetIndex, then calls AssignMarks, ScoreForMark or IsMarkEligible and reads the
 * result from global arrays. MakeCard rewrites every index table and the styles, so a test's own
 * values have to come after it. Tests that never call UseUserSetting cover the standard procedure;
 * the others install a slot first. Rows, ranks and order positions count from 1.
 */
#include "prediction/mark_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/core/engine_reset.h"
#include "tests/prediction/mark_fixture.h"

namespace tavrin::test {
namespace {

using Rows = std::vector<std::int32_t>;

// One flag per running style; the fourth is 差, as the eligibility test below shows by clearing it.
constexpr KyakushitsuFlags kAllStyles = {true, true, true, true, true};

// A user setting whose groups accept every style and have no other rule; ×
// and 注 boxes empty, ▲ and △ by スピード then 末脚.
YosouSlot OpenSlot() {
  YosouSlot slot;
  slot.NKyakushitsu = slot.MKyakushitsu = slot.KKyakushitsu = slot.SKyakushitsu = slot.BKyakushitsu = kAllStyles;
  // 1 scores a group by its ranks in the chosen indices, 2 by the weighted index values.
  slot.NJuniAtai = slot.MJuniAtai = 1;
  slot.NShisu[kShisuSueashi] = true;
  slot.MShisu[kShisuSpeed] = true;
  slot.KSanshou1 = slot.SSanshou1 = kShisuSpeed;
  slot.KSanshou2 = slot.SSanshou2 = kShisuSueashi;
  return slot;
}

class MarkEngine : public MarkTest {
 protected:
  // Puts the slot in Slot[0] with STMode 0. A test that wants another mode or a second slot must
  // set them after this call, and later edits have to go to YosouSetteiCur, not to the local slot.
  static void UseUserSetting(const YosouSlot& slot) {
    YosouSetteiNo = 1;
    YosouSetteiCur.STMode = 0;
    YosouSetteiCur.Slot[0] = slot;
  }
};

// ---- The standard procedure ----

TEST_F(MarkEngine, StandardFirstPicksFollowThePaceIndexAndSkipLongLayoffsForHonmeiOnly) {
  // The two indices rank the runners in opposite directions, so the first pick tells which index
  // was used. By 末脚 the order is 1, 2, 3; row 1 is passed over for ◎ because of its layoff but
  // still gets ○, which gives 2, 1.
  MakeCard(5);
  SetIndex(kShisuSueashi, {600, 580, 560, 540, 520});
  SetIndex(kShisuSpeed, {10, 20, 30, 40, 50});
  KankakuTsukiArr[1] = 8;  // the best closer returns from a long layoff
  StyleGroupArr[3] = 0;
  YosouPace = "Ｍ";  // a closing race: ◎ and ○ come from the 末脚 order
  AssignMarks();
  ASSERT_GE(ShirushiCount, 2);
  EXPECT_EQ(ShirushiOrder[1], 2);
  EXPECT_EQ(ShirushiOrder[2], 1);

  YosouPace = "Ｓ";  // short of 3000 m: the スピード order
  AssignMarks();
  EXPECT_EQ(ShirushiOrder[1], 5);
  EXPECT_EQ(ShirushiOrder[2], 4);

  // YosouPace is still Ｓ from the step before, so only the distance can bring the 末脚 order back.
  RaceKyori = 3000;  // a stayers' race is a closing race whatever the pace
  AssignMarks();
  EXPECT_EQ(ShirushiOrder[1], 2);
}

// The swap needs ◎ to be strictly heavier than every other starter, with females counted above
// their carried weight: 1 kg more at two years, 2 kg at four. A filly's 55.0 counts as 56.0 and
// ties with 56.0, so nothing moves; a mare's 56.0 counts as 58.0 and beats 57.5. A scratched
// runner's 59.0 is left out of the comparison.
TEST_F(MarkEngine, StandardSprintSwapsFirstTwoWhenHonmeiCarriesTheTopWeight) {
  struct Case {
    const char* name;
    std::int32_t kyori;
    const char* honmei;
    const char* other;
    const char* otherSeirei;
    std::uint8_t otherIjou;
    bool swapped;
  };
  const Case cases[] = {
      {"top weight alone", 1200, "58.0", "57.0", "牡４", 0, true},
      {"equal weight", 1200, "57.0", "57.0", "牡４", 0, false},
      {"longer race", 1400, "58.0", "57.0", "牡４", 0, false},
      {"young filly 55 counts 56", 1200, "56.0", "55.0", "牝２", 0, false},
      {"young filly 54 counts 55", 1200, "56.0", "54.0", "牝２", 0, true},
      {"older mare 56 counts 58", 1200, "57.5", "56.0", "牝４", 0, false},
      {"half kilogram above", 1200, "55.5", "55.0", "牡４", 0, true},
      {"half kilogram below", 1200, "55.0", "55.5", "牡４", 0, false},
      {"heavier runner scratched", 1200, "57.0", "59.0", "牡４", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset goes first, so that the race conditions and the pace written next hold for this
    // case whatever it clears.
    ResetEngineState();
    RaceShibaDa = "芝";
    RaceKyori = c.kyori;
    YosouPace = "Ｓ";
    MakeCard(3);
    // With pace Ｓ the スピード order makes row 1 ◎ and row 2 ○ before any swap.
    SetIndex(kShisuSpeed, {50, 40, 30});
    FutanArr[1] = c.honmei;
    // Row 2 is kept far too light to matter, which leaves row 3 as the only rival for the top
    // weight.
    FutanArr[2] = "50.0";
    FutanArr[3] = c.other;
    SeireiArr[3] = c.otherSeirei;
    IjouArr[3] = c.otherIjou;
    AssignMarks();
    ASSERT_GE(ShirushiCount, 2);
    EXPECT_EQ(ShirushiOrder[1], c.swapped ? 2 : 1);
    EXPECT_EQ(ShirushiOrder[2], c.swapped ? 1 : 2);
  }
}

TEST_F(MarkEngine, ScratchedRunnerIsNeverMarkedButCompletesTheOrder) {
  MakeCard(4);
  // Rows 3 and 4 hold the no-evidence values 500 and 0, so once row 1 is scratched only row 2 can
  // be marked.
  SetIndex(kShisuSueashi, {700, 600, 500, 500});
  SetIndex(kShisuSpeed, {90, 80, 0, 0});
  SetIndex(kShisuSouSueashi, {700, 600, 400, 450});
  IjouArr[1] = 1;
  AssignMarks();
  EXPECT_EQ(Marked(), (Rows{2}));
  EXPECT_EQ(ShirushiMainCount, 1);
  // Every other runner follows in 総合末脚 order, the scratched one included.
  EXPECT_EQ(ShirushiOrder[2], 1);
  // Row 4 has 450 in 総合末脚 against 400 for row 3, so it comes first although its row number is
  // higher.
  EXPECT_EQ(ShirushiOrder[3], 4);
  EXPECT_EQ(ShirushiOrder[4], 3);
}

TEST_F(MarkEngine, NoIndicesMarkNobodyAndLeaveTheOrderEmpty) {
  MakeCard(6);
  AssignMarks();
  EXPECT_EQ(ShirushiCount, 0);
  EXPECT_EQ(ShirushiMainCount, 0);
  // The tail of unmarked runners is added only when somebody is marked; here even the first place
  // stays 0.
  EXPECT_EQ(ShirushiOrder[1], 0);
}

TEST_F(MarkEngine, StandardMarksSpeedLeadersAsMainAndFrontRunnersAsChuu) {
  MakeCard(8);
  SetIndex(kShisuSueashi, {560, 550, 540, 530, 500, 500, 500, 500});
  SetIndex(kShisuSpeed, {80, 70, 60, 50, 0, 0, 0, 10});
  SetIndex(kShisuSenkouSS, {0, 0, 0, 0, 0, 0, 0, 40});
  StyleGroupArr[8] = 2;
  AssignMarks();
  // Rows 1-3 lead 末脚 and スピード; row 8, favoured by the pace, is the
  // first 注 and row 4 follows as a スピード leader.
  EXPECT_EQ(Marked(), (Rows{1, 2, 3, 8, 4}));
  EXPECT_EQ(ShirushiMainCount, 3);
  // Rows 5 to 7 all keep the 500 that MakeCard gave them in 総合末脚, so the tail falls back to row
  // order.
  EXPECT_EQ(ShirushiOrder[6], 5);
  EXPECT_EQ(ShirushiOrder[7], 6);
  EXPECT_EQ(ShirushiOrder[8], 7);
}

// ---- A user setting ----

TEST_F(MarkEngine, UserHonmeiWithoutCandidateAndFallbackZeroTakesTheTaikouPick) {
  MakeCard(4);
  SetIndex(kShisuSueashi, {600, 590, 580, 570});
  SetIndex(kShisuSpeed, {10, 20, 40, 30});
  YosouSlot slot = OpenSlot();
  // No style is accepted for ◎, so the group has no candidate. ○ then picks by スピード, where row 3
  // leads with 40, and that runner moves up to first place.
  slot.NKyakushitsu = {};
  slot.KSanshou1 = slot.KSanshou2 = slot.SSanshou1 = slot.SSanshou2 = kShisuPower;  // no 底力 values
  UseUserSetting(slot);
  AssignMarks();
  EXPECT_EQ(Marked(), (Rows{3}));
  EXPECT_EQ(ShirushiOrder[1], 3);
}

TEST_F(MarkEngine, UserTaikouWithoutCandidateLeavesSecondAndThirdToTanana) {
  MakeCard(5);
  SetIndex(kShisuSueashi, {600, 590, 580, 570, 560});
  SetIndex(kShisuSpeed, {10, 20, 50, 40, 30});
  YosouSlot slot = OpenSlot();
  slot.MKyakushitsu = {};
  // A fallback field holds the index number plus one, which leaves 0 free to mean no fallback.
  slot.MYobi = kShisuSpeed + 1;  // must not run: ◎ is marked
  slot.SSanshou1 = slot.SSanshou2 = kShisuPower;
  UseUserSetting(slot);
  AssignMarks();
  // Row 1 is ◎ by 末脚; with ○ empty, the next two places go to rows 3 and 4, the best in スピード with
  // 50 and 40.
  EXPECT_EQ(Marked(), (Rows{1, 3, 4}));
  EXPECT_EQ(ShirushiMainCount, 3);
}

TEST_F(MarkEngine, UserScoreWalkSkipsClosingIndexOf500ButTheFallbackTakesIt) {
  MakeCard(3);
  // A 末脚 of 500 means no evidence. The score walk passes over such runners even when the group
  // scores by スピード alone, so neither ◎ nor ○ finds anyone.
  SetIndex(kShisuSueashi, {500, 500, 500});
  SetIndex(kShisuSpeed, {60, 50, 0});
  YosouSlot slot = OpenSlot();
  slot.NShisu = {};
  slot.NShisu[kShisuSpeed] = true;
  slot.KSanshou1 = slot.KSanshou2 = slot.SSanshou1 = slot.SSanshou2 = kShisuPower;
  UseUserSetting(slot);
  AssignMarks();
  EXPECT_EQ(ShirushiCount, 0);

  // Changed in the installed setting, because the local slot has already been assigned. The
  // fallback ignores the 500 and takes row 1, the スピード leader with 60.
  YosouSetteiCur.Slot[0].NYobi = kShisuSpeed + 1;
  AssignMarks();
  EXPECT_EQ(Marked(), (Rows{1}));
}

TEST_F(MarkEngine, UserBatsuAndChuuBoxes) {
  struct Case {
    const char* name;
    std::uint8_t otherLeaderIjou;
    Rows marked;
  };
  const Case cases[] = {
      {"the only leader is 注", 1, {1, 2, 3, 4, 6}},
      {"two leaders: none is 注", 0, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCard(6);
    // Row 1 becomes ◎ by 末脚 and row 2 ○ by スピード. Row 3 is 10 behind the second 末脚 value and row 4
    // is 10 behind the second スピード value; the tables hold tenths, so both are within 1.5 and get
    // ×.
    SetIndex(kShisuSueashi, {600, 590, 580, 500, 500, 500});
    SetIndex(kShisuSpeed, {50, 60, 45, 40, 0, 0});
    KyakushitsuArr[5] = KyakushitsuArr[6] = "逃";
    // Written in every case because MakeCard leaves IjouArr alone. Scratching row 5 makes row 6
    // the only 逃 runner and so 注; with both running, neither qualifies.
    IjouArr[5] = c.otherLeaderIjou;
    YosouSlot slot = OpenSlot();
    slot.KSanshou1 = slot.KSanshou2 = slot.SSanshou1 = slot.SSanshou2 = kShisuPower;
    slot.BJouken1 = 1;     // within 1.5 of the second in an index without 総合
    slot.CJouken[2] = 3;   // the only leader
    UseUserSetting(slot);
    AssignMarks();
    EXPECT_EQ(Marked(), c.marked);
    // 注 does not count as a main mark, so the number is 4 in both cases.
    EXPECT_EQ(ShirushiMainCount, 4);
  }
}

TEST_F(MarkEngine, UserSlotFromTheSettingsScenarioTable) {
  struct Case {
    const char* name;
    const char* baba;
    std::int32_t entry;
    std::int32_t honmei;
  };
  const Case cases[] = {
      {"heavy going selects slot 3", "重", 2, 2},
      {"good-to-soft stays on the good half", "稍重", 2, 1},
      {"an entry outside the slots gives slot 1", "重", 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCard(2);
    SetIndex(kShisuSueashi, {600, 590});
    SetIndex(kShisuSpeed, {10, 20});
    UseUserSetting(OpenSlot());
    // Slot[0] favours row 1 by 末脚 and Slot[2] favours row 2 by スピード, so the first mark reveals
    // which slot was used.
    YosouSlot bySpeed = OpenSlot();
    bySpeed.NShisu = {};
    bySpeed.NShisu[kShisuSpeed] = true;
    YosouSetteiCur.Slot[2] = bySpeed;
    // Has to follow UseUserSetting, which sets the mode to 0.
    YosouSetteiCur.STMode = 2;
    YosouSetteiCur.STShiba = 2;
    YosouSetteiCur.STSKyori = 1600;
    YosouSetteiCur.STPace = {};
    // Entries count slots from 0, so 2 means Slot[2]. The other cells are 0 and lead to Slot[0],
    // which is what 稍重 reads.
    YosouSetteiCur.STPace[1][0][0][3] = c.entry;
    RaceBaba = c.baba;
    YosouPace = "Ｈ";
    AssignMarks();
    EXPECT_EQ(ShirushiOrder[1], c.honmei);
  }
}

// ---- ScoreForMark ----

TEST_F(MarkEngine, ScoreTiesBreakByPowerThenStayInRowOrder) {
  MakeCard(4);
  SetIndex(kShisuSueashi, {600, 600, 600, 600});
  SetIndex(kShisuSpeed, {50, 50, 50, 50});
  SetIndex(kShisuPower, {510, 520, 510, 510});
  IjouArr[1] = 2;
  ScoreForMark(kScoreOrder, 0);
  // 1 + (18-1) + (18-1): two indices in which row 2 holds rank 1. Rows 3 and 4 share its score and
  // rank; 底力 only settles the order among them.
  EXPECT_EQ(MarkScoreArr[2], 35);
  EXPECT_EQ(MarkScoreJuniArr[1], 4);  // scratched: the last rank
  EXPECT_EQ(MarkScoreJuniArr[2], 1);
  EXPECT_EQ(MarkScoreJuniArr[3], 1);
  // MarkScoreJuniArr gives the rank of a row, MarkScoreJunbanArr the row at a position. Scratched
  // row 1 therefore has rank 4 and also stands at position 4.
  EXPECT_EQ(MarkScoreJunbanArr[1], 2);
  EXPECT_EQ(MarkScoreJunbanArr[2], 3);
  EXPECT_EQ(MarkScoreJunbanArr[3], 4);
  EXPECT_EQ(MarkScoreJunbanArr[4], 1);
}

TEST_F(MarkEngine, ScoreByRanksOrByWeightedValues) {
  MakeCard(3);
  SetIndex(kShisuSpeed, {30, 20, 10});
  SetIndex(kShisuBestSP, {10, 20, 40});
  YosouSlot slot = OpenSlot();
  slot.NShisu = {};
  slot.NShisu[kShisuSpeed] = slot.NShisu[kShisuBestSP] = true;
  // The weights count only when scoring by values; by ranks row 1 would otherwise get 1 + 17*3 +
  // 15 = 67 instead of 33.
  slot.NOmomi[kShisuSpeed] = 3;
  slot.NOmomi[kShisuBestSP] = 1;
  UseUserSetting(slot);
  ScoreForMark(kScoreHonmei, 1);  // by ranks: 1 + (18-1) + (18-3) for row 1
  EXPECT_EQ(MarkScoreArr[1], 33);
  EXPECT_EQ(MarkScoreArr[3], 33);
  // All three tie; 底力 and 末脚 are equal, so スピード orders them.
  EXPECT_EQ(MarkScoreArr[2], 33);
  EXPECT_EQ(MarkScoreJunbanArr[1], 1);
  EXPECT_EQ(MarkScoreJunbanArr[3], 3);
  YosouSetteiCur.Slot[0].NJuniAtai = 2;
  ScoreForMark(kScoreHonmei, 1);  // by values: 1 + 30*3 + 10
  EXPECT_EQ(MarkScoreArr[1], 101);
  EXPECT_EQ(MarkScoreArr[3], 71);
  // Row 2 scores 1 + 20*3 + 20 = 81, which puts it between 101 and 71.
  EXPECT_EQ(MarkScoreJunbanArr[1], 1);
  EXPECT_EQ(MarkScoreJunbanArr[3], 3);
}

// ---- IsMarkEligible ----

TEST_F(MarkEngine, EligibilityRules) {
  struct Case {
    const char* name;
    std::int32_t zensou;
    std::int32_t zenzensou;
    std::int32_t rotation;
    const char* lastPlace;
    const char* lastCorners;
    std::int32_t months;
    std::int32_t weeks;
    bool eligible;
  };
  // Rules are numbered and 0 means none. For the last race 3 asks for a place within the third and
  // 11 for a better place than at the fourth corner: fifth there and third at the finish passes,
  // second there and third fails. A number past the end of a list refuses the runner instead of
  // being ignored.
  const Case cases[] = {
      {"no rules", 0, 0, 0, "00", "", 0, 0, true},
      {"last race within 3rd", 3, 0, 0, "03", "", 0, 0, true},
      {"last race 4th", 3, 0, 0, "04", "", 0, 0, false},
      {"last race without a place", 3, 0, 0, "", "", 0, 0, false},
      {"gained from the fourth corner", 11, 0, 0, "03", " 9 8 7 5", 0, 0, true},
      {"lost from the fourth corner", 11, 0, 0, "03", " 1 1 1 2", 0, 0, false},
      {"last race rule past the list", 12, 0, 0, "01", "", 0, 0, false},
      {"second-last rule 12", 0, 12, 0, "01", "", 0, 0, false},
      {"back to back", 0, 0, 1, "01", "", -1, 0, true},
      {"back to back wanted", 0, 0, 1, "01", "", 0, 1, false},
      {"中１週以内 first start", 0, 0, 2, "01", "", 0, 0, true},
      {"中１週以内 one week", 0, 0, 2, "01", "", 0, 1, true},
      {"中１週以内 two weeks", 0, 0, 2, "01", "", 0, 2, false},
      {"２ヶ月以内 two months", 0, 0, 10, "01", "", 2, 9, true},
      {"２ヶ月以内 three months", 0, 0, 10, "01", "", 3, 13, false},
      {"24ヶ月以内", 0, 0, 21, "01", "", 24, 99, true},
      {"24ヶ月以内 exceeded", 0, 0, 21, "01", "", 25, 99, false},
      {"rotation rule past the list", 0, 0, 23, "01", "", -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCard(2);
    GosouChakujun[1][1] = c.lastPlace;
    GosouCorner[1][1] = c.lastCorners;
    // The second-last race is always a win, so the case with rule 12 can fail only because of the
    // rule number.
    GosouChakujun[1][2] = "01";
    KankakuTsukiArr[1] = c.months;
    ChuuShuuArr[1] = c.weeks;
    // Every style is accepted here, so a refusal comes from one of the three rules set below.
    YosouSlot slot = OpenSlot();
    slot.KZensou = c.zensou;
    slot.KZenzensou = c.zenzensou;
    slot.KRotation = c.rotation;
    UseUserSetting(slot);
    EXPECT_EQ(IsMarkEligible(kGroupTanana, 1, 1), c.eligible);
  }
}

TEST_F(MarkEngine, EligibilityNeedsAFlaggedStyleAndAKnownGroup) {
  MakeCard(2);
  KyakushitsuArr[1] = "差";
  KyakushitsuArr[2] = "";
  YosouSlot slot = OpenSlot();
  slot.NKyakushitsu = {true, true, true, false, true};
  UseUserSetting(slot);
  EXPECT_FALSE(IsMarkEligible(kGroupHonmei, 1, 1));
  EXPECT_TRUE(IsMarkEligible(kGroupTaikou, 1, 1));
  // The arguments are group, slot and row. A runner without a style is refused even when all five
  // flags are set.
  EXPECT_FALSE(IsMarkEligible(kGroupTaikou, 1, 2));  // a runner without a style
  EXPECT_FALSE(IsMarkEligible(6, 1, 1));
  EXPECT_FALSE(IsMarkEligible(kGroupTaikou, 6, 1));
}

}  // namespace
}  // namespace tavrin::test
