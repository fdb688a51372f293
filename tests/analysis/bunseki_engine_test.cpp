// The analysis query engine over the small hand-counted store of
// bunseki_world.h: which races and runners each condition keeps, the date
// window and its day counting, the totals, the stored predictions, and the
// ways a run ends.
#include "analysis/bunseki_engine.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/bunseki_store.h"
#include "analysis/bunseki_yosou.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/wait.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/analysis/bunseki_conditions.h"
#include "tests/analysis/bunseki_world.h"
#include "tests/core/core_fixture.h"
#include "tests/core/open_faults.h"
#include "tests/store/damaged_files.h"

namespace tavrin {
namespace {

using test::BJouken;
using test::BPick;

constexpr char kToday[] = "20260110";

// Every race the store holds from 2025 on: the start of last year.
const BPick kAllDays = {"BDaysBox", "１年前の始め"};
// Jump races too: the panel starts on flat races ("平").
const BPick kAllCourses = {"BCourseBox", "全"};

// The runners a run matched, race by race in the order found ("A1:3" for
// horse number 3 of A1).
std::vector<std::string> Matched(const BunsekiResult& result) {
  std::vector<std::string> matched;
  for (const BunsekiMatch& race : result.races)
    for (int i = 0; i < kBUmaFlags; ++i)
      if (race.flags[static_cast<std::size_t>(i)]) matched.push_back(test::BRaceName(race.key) + ":" + std::to_string(i + 1));
  return matched;
}

std::vector<std::string> Races(const BunsekiResult& result) {
  std::vector<std::string> races;
  for (const BunsekiMatch& race : result.races) races.push_back(test::BRaceName(race.key));
  return races;
}

class BunsekiEngineTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    test::StoreBWorld();
  }

  static BunsekiResult Run(const BunsekiJouken& j, const std::string& today = kToday, const BunsekiHooks& hooks = {},
                           std::int32_t limit = kBMaxMatchedRaces) {
    return RunBunseki(j, today, 0, hooks, limit);
  }
};

struct ConditionCase {
  const char* name;
  std::vector<BPick> picks;
  std::vector<std::string> matched;
};

void RunConditionCases(const std::vector<ConditionCase>& cases) {
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BPick> picks = {kAllDays, kAllCourses};
    picks.insert(picks.end(), c.picks.begin(), c.picks.end());
    const BunsekiResult result = RunBunseki(BJouken(picks), kToday, 0, {}, kBMaxMatchedRaces);
    EXPECT_EQ(result.outcome, BunsekiOutcome::kDone);
    EXPECT_EQ(Matched(result), c.matched);
  }
}

const std::vector<std::string> kEveryStarter = {"A3:1", "A3:2", "A2:1", "A2:2", "A1:1", "A1:2", "A1:3", "A1:4",
                                                "B1:1", "B1:2", "B1:3", "C2:1", "C2:2", "D1:1", "D1:2"};

TEST_F(BunsekiEngineTest, RaceConditionsKeepTheirRaces) {
  RunConditionCases({
      {"every condition neutral: every starter of a result race", {}, kEveryStarter},
      {"the panel's own course, flat: no jump race", {{"BCourseBox", "平"}},
       {"A2:1", "A2:2", "A1:1", "A1:2", "A1:3", "A1:4", "B1:1", "B1:2", "B1:3", "C2:1", "C2:2", "D1:1", "D1:2"}},
      {"racecourse", {{"BKeibajouBox", "東京"}},
       {"A2:1", "A2:2", "A1:1", "A1:2", "A1:3", "A1:4", "B1:1", "B1:2", "B1:3", "C2:1", "C2:2"}},
      {"turf", {{"BCourseBox", "芝"}}, {"A1:1", "A1:2", "A1:3", "A1:4", "B1:1", "B1:2", "B1:3", "C2:1", "C2:2"}},
      {"dirt, 23 to 29", {{"BCourseBox", "ダ"}}, {"A2:1", "A2:2", "D1:1", "D1:2"}},
      {"jump", {{"BCourseBox", "障"}}, {"A3:1", "A3:2"}},
      {"one distance", {{"BKyoriBoxA", "1600m"}, {"BKyoriBoxB", "1600m"}},
       {"A1:1", "A1:2", "A1:3", "A1:4", "C2:1", "C2:2"}},
      {"from a distance", {{"BKyoriBoxA", "1800m"}}, {"A3:1", "A3:2", "B1:1", "B1:2", "B1:3", "D1:1", "D1:2"}},
      {"inner course", {{"BMawariBox", "内回"}}, {"A1:1", "A1:2", "A1:3", "A1:4", "C2:1", "C2:2"}},
      {"outer course", {{"BMawariBox", "外回"}}, {"A3:1", "A3:2", "A2:1", "A2:2", "B1:1", "B1:2", "B1:3", "D1:1", "D1:2"}},
      {"going 稍重", {{"BBabaBox", "稍重"}}, {"A2:1", "A2:2"}},
      {"going 重 or 不良", {{"BBabaBox", "重不"}}, {"A3:1", "A3:2", "D1:1", "D1:2"}},
      {"fillies of three", {{"BBareiBox", "牝３歳"}}, {"A2:1", "A2:2"}},
      {"older horses", {{"BBareiBox", "古馬"}},
       {"A3:1", "A3:2", "A1:1", "A1:2", "A1:3", "A1:4", "B1:1", "B1:2", "B1:3", "C2:1", "C2:2", "D1:1", "D1:2"}},
      {"mixed sexes", {{"BBareiBox", "牡牝混"}},
       {"A3:1", "A3:2", "A1:1", "A1:2", "A1:3", "A1:4", "B1:1", "B1:2", "B1:3", "C2:1", "C2:2", "D1:1", "D1:2"}},
      {"class １勝", {{"BClassBox", "１勝"}}, {"A1:1", "A1:2", "A1:3", "A1:4", "C2:1", "C2:2"}},
      {"class ２勝", {{"BClassBox", "２勝"}}, {"D1:1", "D1:2"}},
      {"class 未勝利", {{"BClassBox", "未勝利"}}, {"A2:1", "A2:2"}},
      {"class OP特別", {{"BClassBox", "OP特別"}}, {"A3:1", "A3:2"}},
      {"class Ｇ３", {{"BClassBox", "Ｇ３"}}, {"B1:1", "B1:2", "B1:3"}},
      {"class オープン", {{"BClassBox", "オープン"}}, {"A3:1", "A3:2", "B1:1", "B1:2", "B1:3"}},
      {"slow pace", {{"BPaceBox", "Ｓ"}}, {"B1:1", "B1:2", "B1:3", "D1:1", "D1:2"}},
      {"medium pace: a race of no known pace fails", {{"BPaceBox", "Ｍ"}}, {"A1:1", "A1:2", "A1:3", "A1:4"}},
      {"high pace", {{"BPaceBox", "Ｈ"}}, {"A2:1", "A2:2"}},
      {"two runners", {{"BTousuuBoxA", "２頭"}, {"BTousuuBoxB", "２頭"}},
       {"A3:1", "A3:2", "A2:1", "A2:2", "C2:1", "C2:2", "D1:1", "D1:2"}},
      {"winter takes December and January", {{"BKisetsuBox", "冬(12-2月)"}}, kEveryStarter},
      {"December", {{"BKisetsuBox", "12月"}}, {"C2:1", "C2:2", "D1:1", "D1:2"}},
      {"autumn", {{"BKisetsuBox", "秋(9-11月)"}}, {}},
  });
}

TEST_F(BunsekiEngineTest, RaceNameIsFoundByWholeCharacters) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> races;
  } cases[] = {
      {"in the title", "記念", {"B1"}},
      {"in the short name", "初春特", {"A1"}},
      // "ｃア" holds the bytes of "ャ" across its two characters.
      {"not across two characters", "ャ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BunsekiJouken j = BJouken({kAllDays, kAllCourses});
    j.RaceName = c.text;
    EXPECT_EQ(Races(Run(j)), c.races);
  }
}

TEST_F(BunsekiEngineTest, RunnerConditionsKeepTheirRunners) {
  RunConditionCases({
      {"fillies", {{"BUSeibetsuBox", "牝馬"}}, {"A2:1", "A2:2", "A1:2", "B1:1", "B1:2"}},
      {"geldings", {{"BUSeibetsuBox", "ｾﾝ馬"}}, {"A1:3", "C2:1"}},
      // The horse's age in the race's year: born 2022, three in 2025.
      {"three years old", {{"BUBareiBox", "３歳"}}, {"A2:1", "A2:2", "B1:2", "C2:1", "C2:2", "D1:2"}},
      {"four years old", {{"BUBareiBox", "４歳"}}, {"A1:1", "A1:2", "A1:3", "A1:4", "B1:1", "B1:3", "D1:1"}},
      {"horse numbers 2 to 3", {{"BUmabanBoxA", "２"}, {"BUmabanBoxB", "３"}},
       {"A3:2", "A2:2", "A1:2", "A1:3", "B1:2", "B1:3", "C2:2", "D1:2"}},
      {"favourites", {{"BNinkiBoxA", "１"}, {"BNinkiBoxB", "１"}}, {"A3:1", "A2:1", "A1:1", "B1:3", "C2:1", "D1:1"}},
      {"win odds 2.0 to 4.9", {{"BOddsBoxA", "2.0倍"}, {"BOddsBoxB", "4.9倍"}},
       {"A3:1", "A2:1", "A1:1", "B1:3", "C2:1", "D1:1", "D1:2"}},
      {"running style 逃げ", {{"BKyakuBox", "逃げ"}}, {"A3:1", "A2:1", "A1:1", "B1:3", "C2:1", "D1:1"}},
      {"running style 差or追", {{"BKyakuBox", "差or追"}}, {"A1:3", "A1:4"}},
      // A runner without corner positions passes a corner limit.
      {"first at the 3rd corner", {{"BKyakuBox", "３角先頭"}},
       {"A3:1", "A2:1", "A1:1", "B1:3", "C2:1", "C2:2", "D1:1"}},
      {"carried weight up a kilogram", {{"BKinryouBoxA", "＋１㌔"}, {"BKinryouBoxB", "＋１㌔"}}, {"A1:1", "A1:3"}},
      {"carried weight down a kilogram", {{"BKinryouBoxA", "－１㌔"}, {"BKinryouBoxB", "－１㌔"}}, {"B1:3"}},
      {"body weight down 6 kg", {{"BTaijuuBoxA", "－６㌔"}, {"BTaijuuBoxB", "－６㌔"}}, {"A1:2"}},
      // Back after seven months: counted in months, past every count of weeks.
      {"from 2 weeks between runs", {{"BRotationBoxA", "中２週"}}, {"A2:2"}},
      {"first start", {{"BRotationBoxB", "初出走"}}, {"A3:1", "A3:2", "B1:1", "C2:1", "C2:2", "D1:1", "D1:2"}},
      {"first start on both sides", {{"BRotationBoxA", "初出走"}, {"BRotationBoxB", "初出走"}},
       {"A3:1", "A3:2", "B1:1", "C2:1", "C2:2", "D1:1", "D1:2"}},
      {"previous finish 1st to 3rd", {{"BZChakuBoxA", "１着"}, {"BZChakuBoxB", "３着"}},
       {"A2:1", "A2:2", "A1:1", "A1:2", "A1:3", "B1:2", "B1:3"}},
      {"previous 中止", {{"BZChakuBoxA", "中止"}, {"BZChakuBoxB", "中止"}}, {"A1:4"}},
      // No previous finish (0) passes an upper bound alone.
      {"previous finish up to 1st", {{"BZChakuBoxB", "１着"}},
       {"A3:1", "A3:2", "A1:2", "A1:3", "A1:4", "B1:1", "B1:2", "C2:1", "C2:2", "D1:1", "D1:2"}},
      {"previous favourite", {{"BZNinkiBoxA", "１"}, {"BZNinkiBoxB", "１"}}, {"A1:1", "A1:3", "B1:2"}},
      {"previous style 逃げ", {{"BZKyakuBox", "逃げ"}}, {"A1:1", "A1:3", "B1:2"}},
      {"first at the previous 4th corner", {{"BZKyakuBox", "４角先頭"}}, {"A1:1", "A1:2", "A1:3", "B1:2"}},
      {"previous race on dirt", {{"BZCourseBox", "ダ"}}, {"B1:2", "B1:3"}},
      {"previous distance", {{"BZKyoriBoxA", "2000m"}, {"BZKyoriBoxB", "2000m"}}, {"A2:1", "A2:2", "A1:1", "A1:2"}},
      {"previous going 重", {{"BZBabaBox", "重"}}, {"A2:2"}},
      {"previous class Ｇ３", {{"BZClassBox", "Ｇ３"}}, {"A2:1", "A1:1", "A1:2"}},
  });
}

TEST_F(BunsekiEngineTest, PickedPeopleAndBloodlinesKeepTheirRunners) {
  test::StoreBPedigree("H1", {"1000000001", "2000000001", "0000000000", "0000000000", "1000000002"});
  test::StoreBPedigree("H2", {"1000000002"});
  struct Case {
    const char* name;
    std::vector<BPick> picks;
    BunsekiPicks codes;
    std::vector<std::string> matched;
  } cases[] = {
      {"the jockey rides", {{"BKishuBox", "が騎乗"}}, {.KishuCode = "00001"}, {"A1:1", "B1:1"}},
      // B1 is H2's first run: no previous jockey.
      {"changes to the jockey", {{"BKishuBox", "へ乗替"}}, {.KishuCode = "00001"}, {"A1:1", "B1:1"}},
      {"changes from the jockey", {{"BKishuBox", "から乗替"}}, {.KishuCode = "00001"}, {"A1:2"}},
      {"the trainer", {}, {.ChouCode = "01001"}, {"A1:1", "B1:3", "D1:2"}},
      {"the previous jockey", {}, {.ZKishuCode = "00001"}, {"A1:2"}},
      {"a sire", {{"BKettouBox", "父馬"}}, {.KettouCode = "1000000002"}, {"A1:2", "B1:1"}},
      {"a broodmare sire", {{"BKettouBox", "母父"}}, {.KettouCode = "1000000002"}, {"A1:1", "B1:3", "D1:2"}},
      {"anywhere in three generations", {{"BKettouBox", "全３代"}}, {.KettouCode = "1000000002"},
       {"A1:1", "A1:2", "B1:1", "B1:3", "D1:2"}},
      {"a dam", {{"BKettouBox", "母馬"}}, {.KettouCode = "2000000001"}, {"A1:1", "B1:3", "D1:2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BPick> picks = {kAllDays, kAllCourses};
    picks.insert(picks.end(), c.picks.begin(), c.picks.end());
    BunsekiJouken j = BJouken(picks);
    j.Picks = c.codes;
    EXPECT_EQ(Matched(Run(j)), c.matched);
  }
}

TEST_F(BunsekiEngineTest, CustomBoundsCountOnTheirLastItemAndBelowOneAreOpen) {
  struct Case {
    const char* name;
    std::vector<BPick> picks;
    BunsekiPicks bounds;
    std::vector<std::string> matched;
  } cases[] = {
      {"carried weight 55.0 to 57.0 kg", {{"BKinryouBoxA", "55.0㌔"}, {"BKinryouBoxB", "57.0㌔"}},
       {.KinryouLow = 550, .KinryouHigh = 570},
       {"A1:1", "A1:2", "A1:3", "B1:1", "B1:3", "C2:1", "D1:1", "D1:2"}},
      // Never a runner without a body weight.
      {"body weight from 480 kg", {{"BTaijuuBoxA", "480㌔"}, {"BTaijuuBoxB", "全て"}}, {.TaijuuLow = 4800},
       {"A3:1", "A3:2", "A1:1", "A1:4", "C2:2", "D1:1"}},
      {"win odds up to 3.0", {{"BOddsBoxA", "全て"}, {"BOddsBoxB", "3.0倍"}}, {.OddsHigh = 30},
       {"A2:1", "A1:1", "B1:3", "C2:1"}},
      {"a bound of a combo not on its custom item counts for nothing", {{"BKinryouBoxA", "全て"}},
       {.KinryouLow = 600}, kEveryStarter},
      {"a bound below 1 is open", {{"BKinryouBoxA", "-1㌔"}, {"BKinryouBoxB", "全て"}}, {.KinryouLow = -10},
       kEveryStarter},
      {"an upper bound below 1 is open too", {{"BOddsBoxA", "全て"}, {"BOddsBoxB", "-1倍"}}, {.OddsHigh = -10},
       kEveryStarter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BPick> picks = {kAllDays, kAllCourses};
    picks.insert(picks.end(), c.picks.begin(), c.picks.end());
    BunsekiJouken j = BJouken(picks);
    j.Picks = c.bounds;
    EXPECT_EQ(Matched(Run(j)), c.matched);
  }
}

TEST_F(BunsekiEngineTest, DateWindowAndItsSpan) {
  struct Case {
    const char* name;
    std::string today;
    std::vector<BPick> picks;
    std::string hiduke;
    std::vector<std::string> races;
    std::int32_t days;
  } cases[] = {
      {"two race days", kToday, {{"BDaysBox", "前２日開催"}}, "", {"A3", "A2", "A1", "B1"}, 2},
      // E1's day has no payout file: passed over, not counted.
      {"eight race days reach back to the gap", kToday, {{"BDaysBox", "前８日開催"}}, "",
       {"A3", "A2", "A1", "B1", "C2", "D1"}, 4},
      {"to the meeting's start", kToday, {{"BKeibajouBox", "東京"}, {"BDaysBox", "開催始めまで"}}, "",
       {"A2", "A1", "B1"}, 2},
      // Days without a race of the racecourse are not counted.
      {"two race days of one racecourse", kToday, {{"BKeibajouBox", "中山"}, {"BDaysBox", "前２日開催"}}, "",
       {"A3", "D1"}, 2},
      {"to the start of the year", kToday, {{"BDaysBox", "年の始めまで"}}, "", {"A3", "A2", "A1", "B1"}, 2},
      {"to the start of the year on 31 December", "20251231", {{"BDaysBox", "年の始めまで"}}, "", {"C2", "D1"}, 2},
      {"the end of last year", kToday, {{"BYearBox", "昨年末"}, {"BDaysBox", "年の始めまで"}}, "", {"C2", "D1"}, 2},
      {"an entered date", kToday, {{"BYearBox", "[日付を入力]"}, {"BDaysBox", "前８日開催"}}, "20260103",
       {"B1", "C2", "D1"}, 3},
      {"no race of the racecourse", kToday, {{"BKeibajouBox", "函館"}, {"BDaysBox", "前２日開催"}}, "", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BPick> picks = {kAllCourses};
    picks.insert(picks.end(), c.picks.begin(), c.picks.end());
    BunsekiJouken j = BJouken(picks);
    j.Picks.HidukeDate = c.hiduke;
    const BunsekiResult result = Run(j, c.today);
    EXPECT_EQ(result.outcome, BunsekiOutcome::kDone);
    EXPECT_EQ(Races(result), c.races);
    EXPECT_EQ(result.totals.days, c.days);
  }
}

TEST_F(BunsekiEngineTest, TotalsCountTheMatchedRacesAndRunners) {
  BunsekiJouken j = BJouken({kAllDays, kAllCourses, {"BSubBox", "枠順別"}, {"BSubChakuBox", "勝馬"}});
  const BunsekiResult result = Run(j);
  const BunsekiTotals& t = result.totals;
  EXPECT_EQ(t.races, (std::array<std::int32_t, 6>{6, 0, 0, 0, 0, 0}));
  EXPECT_EQ(t.runners, (std::array<std::int32_t, 6>{6, 4, 2, 1, 0, 2}));
  EXPECT_EQ(t.matched, 15);
  EXPECT_EQ(t.matchedRaces, 6);
  EXPECT_EQ(t.starters, 15);
  EXPECT_EQ(t.winSum, 1980);
  // A2's runner without a finish stands among its place entries: no payout.
  EXPECT_EQ(t.placeSum, 1940);
  EXPECT_EQ(t.byUmaban[1], 6);
  EXPECT_EQ(t.byUmaban[2], 6);
  EXPECT_EQ(t.byUmaban[3], 2);
  EXPECT_EQ(t.byUmaban[4], 1);
  // Winners only; the two runners without a finish are not "within".
  EXPECT_EQ(t.byUmabanWithin[1], 6);
  EXPECT_EQ(t.byUmabanWithin[2], 0);
  EXPECT_EQ(t.days, 4);
  EXPECT_EQ(t.newestDay, "20260104");
  EXPECT_EQ(t.oldestDay, "20251221");
  EXPECT_EQ(sys::SjisToUtf8(result.races.front().line), sys::SjisToUtf8("2026/01/04 中山１Ｒ(２/２頭)"));
  EXPECT_EQ(sys::SjisToUtf8(result.races[3].line), sys::SjisToUtf8("2026/01/03 東京11Ｒ(３/３頭)"));
  EXPECT_EQ(sys::SjisToUtf8(result.races[1].line), sys::SjisToUtf8("2026/01/04 東京２Ｒ(２/３頭)"));
}

TEST_F(BunsekiEngineTest, StyleBreakdownCountsPlacedRunnersByPace) {
  const BunsekiResult result = Run(BJouken({kAllDays, kAllCourses, {"BSubBox", "脚質別"}, {"BSubChakuBox", "３着"}}));
  const BunsekiTotals& t = result.totals;
  // A1's third of four starters, third at the third corner, counts as 差.
  EXPECT_EQ(t.byStyle, (std::array<std::int32_t, 5>{6, 5, 0, 1, 0}));
  EXPECT_EQ(t.byStyleS, (std::array<std::int32_t, 5>{2, 3, 0, 0, 0}));
  EXPECT_EQ(t.byStyleH, (std::array<std::int32_t, 5>{1, 0, 0, 0, 0}));
}

TEST_F(BunsekiEngineTest, LimitEndsTheRunWithTheRacesCounted) {
  const BunsekiResult result = Run(BJouken({kAllDays, kAllCourses}), kToday, {}, 2);
  EXPECT_EQ(result.outcome, BunsekiOutcome::kLimit);
  EXPECT_EQ(Races(result), (std::vector<std::string>{"A3", "A2"}));
}

TEST_F(BunsekiEngineTest, CancelBeforeARaceEndsTheRunWithWhatWasFound) {
  int pumps = 0;
  BunsekiHooks hooks;
  hooks.pump = [&pumps] {
    if (++pumps == 3) WaitCancel = true;
  };
  const BunsekiResult result = Run(BJouken({kAllDays, kAllCourses}), kToday, hooks);
  WaitCancel = false;
  EXPECT_EQ(result.outcome, BunsekiOutcome::kCancelled);
  EXPECT_EQ(Races(result), (std::vector<std::string>{"A3", "A2"}));
  EXPECT_EQ(result.totals.days, 0);  // the day was not finished
}

TEST_F(BunsekiEngineTest, BrokenRecordFailsTheRun) {
  test::BRaceSpec broken = {.name = "A1"};
  std::string rec = test::BRecordOf(broken);
  rec.replace(RA::Kyori.pos - 1, 4, "16x0");
  const std::string path = DayFilePath(JraDataDir, "RA", "20260104", "05");
  ASSERT_TRUE(sys::WriteWholeFile(path, rec));
  ClearBunsekiStore();
  const BunsekiResult result = Run(BJouken({kAllDays, kAllCourses}));
  EXPECT_EQ(result.outcome, BunsekiOutcome::kFailed);
  EXPECT_EQ(result.failure.path, path);
  EXPECT_EQ(result.failure.error, 0);
}

// A damaged store file never gives a total as if it were whole: the races
// it touches are not counted, a runner whose horse index or previous race
// is damaged is left out, and the run goes on over the whole races with
// the damage in its result (the window tells it), the file kept as it is.
TEST_F(BunsekiEngineTest, DamagedFilesAreNotCountedAndComeBackWithTheResult) {
  TodayStr = kToday;
  const auto dayFile = [](const char* type, const char* date) { return DayFilePath(JraDataDir, type, date, "05"); };
  const std::string a1 = test::kBRaces.at("A1"), a3 = test::kBRaces.at("A3");
  const auto h1Index = [] { return RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, test::kBHorses.at("H1").id); };
  const std::vector<BPick> all = {kAllDays, kAllCourses};
  const std::vector<BPick> firstStart = {kAllDays, kAllCourses, {"BRotationBoxB", "初出走"}};
  const std::vector<std::string> withoutA3 = {"A2:1", "A2:2", "A1:1", "A1:2", "A1:3", "A1:4", "B1:1", "B1:2",
                                              "B1:3", "C2:1", "C2:2", "D1:1", "D1:2"};
  const std::vector<std::string> withoutDayA = {"B1:1", "B1:2", "B1:3", "C2:1", "C2:2", "D1:1", "D1:2"};
  struct Case {
    const char* name;
    std::function<void()> damage;
    std::vector<BPick> picks;
    std::vector<std::string> matched;
    std::int32_t days;
    std::function<std::string()> told;  // the file the result names; none: nothing told
  };
  const Case cases[] = {
      // Day A's runner file holds A1's four, A2's three and A3's two runners.
      {"runner file cut at a record's end: A3 lost a runner",
       [&] { test::CutFile(dayFile("SE", "20260104"), 8 * SE::kLength); }, all, withoutA3, 4,
       [&] { return dayFile("SE", "20260104"); }},
      {"runner file emptied", [&] { test::DamageFile(test::Damage::kEmptied, dayFile("SE", "20260104"), 0, a1); }, all,
       withoutDayA, 3, [&] { return dayFile("SE", "20260104"); }},
      {"a folder in the runner file's place",
       [&] { test::DamageFile(test::Damage::kFolder, dayFile("SE", "20260104"), 0, a1); }, all, withoutDayA, 3,
       [&] { return dayFile("SE", "20260104"); }},
      {"race file cut at a record's end: A3 lost",
       [&] { test::DamageFile(test::Damage::kCutAtRecord, dayFile("RA", "20260104"), RA::kLength, a3); }, all,
       withoutA3, 4, [&] { return dayFile("RA", "20260104"); }},
      // The race-day search takes a day by its race file's races: a day
      // whose race file holds none is passed over, and still told.
      {"race file emptied beside its runners: day A is passed over and told",
       [&] { test::DamageFile(test::Damage::kEmptied, dayFile("RA", "20260104"), 0, a1); }, all, withoutDayA, 3,
       [&] { return dayFile("RA", "20260104"); }},
      {"a folder in the race file's place: day A is passed over and told",
       [&] { test::DamageFile(test::Damage::kFolder, dayFile("RA", "20260104"), 0, a1); }, all, withoutDayA, 3,
       [&] { return dayFile("RA", "20260104"); }},
      {"payout file cut before A3: A3 is not counted without its payouts",
       [&] { test::DamageFile(test::Damage::kCutAtRecord, dayFile("HR", "20260104"), HR::kLength, a3); }, all,
       withoutA3, 4, [&] { return dayFile("HR", "20260104"); }},
      {"the damage at another racecourse is not the run's",
       [&] { test::DamageFile(test::Damage::kCutAtRecord, dayFile("HR", "20260104"), HR::kLength, a3); },
       {kAllDays, kAllCourses, {"BKeibajouBox", "東京"}},
       {"A2:1", "A2:2", "A1:1", "A1:2", "A1:3", "A1:4", "B1:1", "B1:2", "B1:3", "C2:1", "C2:2"}, 3, nullptr},
      // H1 ran D1, B1 and A1: A1 is lost from its index.
      {"a horse index cut at an entry's end: H1 is left out where its previous run is asked",
       [&] { test::CutFile(h1Index(), 2 * kRaceIndexEntrySize); }, firstStart,
       {"A3:1", "A3:2", "B1:1", "C2:1", "C2:2", "D1:1"}, 4, h1Index},
      {"the previous race's race file emptied: H6's previous run in P1 is not taken for none",
       [&] { test::DamageFile(test::Damage::kEmptied, DayFilePath(JraDataDir, "RA", "20250601", "06"), 0, a1); },
       firstStart, {"A3:1", "A3:2", "B1:1", "C2:1", "C2:2", "D1:1", "D1:2"}, 4,
       [] { return DayFilePath(JraDataDir, "RA", "20250601", "06"); }},
  };
  const std::string home = JraDataDir;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::UseFreshStore(home, ++n);
    test::StoreBWorld();
    c.damage();
    ClearBunsekiStore();
    const BunsekiResult result = Run(BJouken(c.picks));
    EXPECT_EQ(result.outcome, BunsekiOutcome::kDone);
    EXPECT_EQ(Matched(result), c.matched);
    EXPECT_EQ(result.totals.days, c.days);
    if (!c.told) {
      EXPECT_EQ(result.faults.Text(), "");
    } else {
      EXPECT_NE(result.faults.Text().find(c.told()), std::string::npos) << result.faults.Text();
    }
  }
}

TEST_F(BunsekiEngineTest, StoredDaysAreReadOnceWhileTheStoreStaysTheSame) {
  const BunsekiResult first = Run(BJouken({kAllDays, kAllCourses}));
  const std::string runners = DayFilePath(JraDataDir, "SE", "20260104", "05");
  test::OpenFault fault(test::ReadingFrom(runners), EIO);
  EXPECT_EQ(Matched(Run(BJouken({kAllDays, kAllCourses}))), Matched(first));
  EXPECT_EQ(fault.Failed(), 0);
  // A store file that changed: the days are read again, and the file that
  // cannot be read now is told.
  ForgetStoreFile(runners);
  EXPECT_NE(Run(BJouken({kAllDays, kAllCourses})).faults.Text().find(runners), std::string::npos);
}

TEST_F(BunsekiEngineTest, RunnerRecordApartFromItsRaceStaysWithIt) {
  const BunsekiJouken j = BJouken({kAllDays, kAllCourses, {"BSubBox", "脚質別"}, {"BSubChakuBox", "３着"}});
  const BunsekiResult before = Run(j);
  // A1's first runner record moved to the end of the day's file, behind
  // the other races' runners.
  const std::string path = DayFilePath(JraDataDir, "SE", "20260104", "05");
  std::string bytes = sys::ReadWholeFile(path).value_or("");
  std::size_t at = 0;
  while (at + SE::kLength <= bytes.size() &&
         FieldText(std::string_view(bytes).substr(at, SE::kLength), SE::RaceKey) != test::kBRaces.at("A1"))
    at += SE::kLength;
  ASSERT_LT(at + SE::kLength, bytes.size());
  const std::string moved = bytes.substr(at, SE::kLength);
  bytes.erase(at, SE::kLength);
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes + moved));
  ForgetStoreFile(path);

  const BunsekiResult after = Run(j);
  EXPECT_EQ(Matched(after), Matched(before));
  EXPECT_EQ(after.rows, before.rows);
  EXPECT_EQ(after.totals.runners, before.totals.runners);
  EXPECT_EQ(after.totals.placeSum, before.totals.placeSum);
  EXPECT_EQ(after.totals.byStyle, before.totals.byStyle);
}

TEST_F(BunsekiEngineTest, MissingFilesStayMissing) {
  Run(BJouken({kAllDays, kAllCourses, {"BNalYosouBox", "◎"}, {"BZChakuBoxA", "１着"}}));
  EXPECT_FALSE(sys::FileExists(DayFilePath(JraDataDir, "HR", "20251227", "06")));
  EXPECT_FALSE(sys::FileExists(BunsekiYosouPath(test::kBRaces.at("A1"))));
  EXPECT_FALSE(sys::DirectoryExists(YosouDir + "/2026"));
}

}  // namespace
}  // namespace tavrin
