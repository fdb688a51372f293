// The pace code of a runner, the predicted pace of small hand-built cards
// and the pace comment lines.
#include "prediction/pace_prediction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/settings.h"
#include "prediction/running_styles.h"
#include "prediction/setting_values.h"
#include "prediction/yosou_settei.h"
#include "tests/core/engine_reset.h"
#include "tests/prediction/card_fixture.h"

namespace tavrin {
namespace {

using test::kFront;
using test::kLed;
using test::kLedLate;
using test::Row;
using test::PastRun;

class PacePredictionTest : public test::CardTest {};

// One runner's led runs by pace class and the code expected from them: ? for no led run, otherwise
// C, S, M or H. The two flags settle mixed or in-between records. For instance, a short-race
// runner that led only at 遅Ｍ is M when Ｍ is preferred over Ｓ, and S when it is not.
struct RunnerCodeCase {
  const char* name;
  std::array<std::uint8_t, 6> counts;  // 超Ｓ, Ｓ, 遅Ｍ, Ｍ, 速Ｍ, Ｈ
  bool longRace;
  bool preferMOverS;
  bool preferMOverH;
  const char* code;
};

TEST_F(PacePredictionTest, RunnerCodeFromItsLedRunsByPaceClass) {
  // The flags do not override a clear record: only Ｈ stays H even when Ｍ is preferred, and only Ｍ
  // stays M when Ｓ is. The same counts can differ by distance: Ｍ with 速Ｍ gives H in a long race,
  // while 速Ｍ with Ｈ in a short one follows the preference for Ｍ.
  const RunnerCodeCase cases[] = {
      {"long, nothing led", {0, 0, 0, 0, 0, 0}, true, true, true, "?"},
      {"long, only 超Ｓ", {2, 0, 0, 0, 0, 0}, true, true, true, "C"},
      {"long, 超Ｓ and Ｓ", {1, 1, 0, 0, 0, 0}, true, true, true, "S"},
      {"long, Ｓ and 遅Ｍ preferring Ｍ", {0, 1, 1, 0, 0, 0}, true, true, true, "M"},
      {"long, Ｓ and 遅Ｍ preferring Ｓ", {0, 1, 1, 0, 0, 0}, true, false, true, "S"},
      {"long, only Ｍ", {0, 0, 0, 2, 0, 0}, true, true, true, "M"},
      {"long, only Ｈ", {0, 0, 0, 0, 0, 1}, true, true, true, "H"},
      {"long, Ｓ and Ｈ preferring Ｍ", {0, 1, 0, 0, 0, 1}, true, true, true, "M"},
      {"long, Ｓ and Ｈ preferring Ｈ", {0, 1, 0, 0, 0, 1}, true, true, false, "H"},
      {"long, Ｍ and 速Ｍ preferring Ｍ", {0, 0, 0, 1, 1, 0}, true, true, true, "H"},
      {"short, nothing led", {0, 0, 0, 0, 0, 0}, false, true, true, "?"},
      {"short, only Ｈ preferring Ｍ", {0, 0, 0, 0, 0, 2}, false, true, true, "H"},
      {"short, Ｈ and 速Ｍ preferring Ｍ", {0, 0, 0, 0, 1, 1}, false, true, true, "M"},
      {"short, only 速Ｍ preferring Ｈ", {0, 0, 0, 0, 1, 0}, false, true, false, "H"},
      {"short, Ｍ and Ｈ preferring Ｈ", {0, 0, 0, 1, 0, 1}, false, true, false, "H"},
      {"short, Ｍ and Ｈ preferring Ｍ", {0, 0, 0, 1, 0, 1}, false, true, true, "M"},
      {"short, only Ｍ preferring Ｓ", {0, 0, 0, 1, 0, 0}, false, false, true, "M"},
      {"short, only 遅Ｍ preferring Ｍ", {0, 0, 1, 0, 0, 0}, false, true, true, "M"},
      {"short, only 遅Ｍ preferring Ｓ", {0, 0, 1, 0, 0, 0}, false, false, true, "S"},
      {"short, only 超Ｓ", {1, 0, 0, 0, 0, 0}, false, true, true, "C"},
      // Runs led at Ｓ in a short race.
      {"short, only Ｓ", {0, 2, 0, 0, 0, 0}, false, true, true, "S"},
      {"short, 超Ｓ and Ｓ", {1, 1, 0, 0, 0, 0}, false, true, true, "S"},
      {"short, Ｓ and Ｍ", {0, 1, 0, 1, 0, 0}, false, false, true, "M"},
      {"short, Ｓ and 遅Ｍ preferring Ｍ", {0, 1, 1, 0, 0, 0}, false, true, true, "M"},
      {"short, Ｓ and 遅Ｍ preferring Ｓ", {0, 1, 1, 0, 0, 0}, false, false, true, "S"},
      {"short, Ｓ and Ｈ", {0, 1, 0, 0, 0, 1}, false, true, true, "M"},
  };
  for (const RunnerCodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The threshold passed below is 1500, so 2000 falls on the long side and 1200 on the short
    // one.
    RaceKyori = c.longRace ? 2000 : 1200;
    // Fills the count table directly, so no past runs are needed. Each class is overwritten, and
    // nothing carries over from the case before.
    for (int k = 0; k < kPaceClassCount; ++k) PaceCountTbl[k][1] = c.counts[k];
    EXPECT_EQ(GetRunnerPaceCode(1, 1500, c.preferMOverS, c.preferMOverH), c.code);
  }
}

// Rows by their style for the race and runs led at one pace.
Row Leader(std::vector<const char*> paces, std::uint8_t ijou = 0) {
  // A leader is styled 逃 in both fields and led each of its runs on turf, one run per pace given.
  // An empty list makes a leader with no led run, and a nonzero ijou scratches it.
  Row row{.base = "逃", .style = "逃", .ijou = ijou};
  for (const char* pace : paces) row.runs.push_back({kLed, "01", "芝", pace});
  return row;
}
// A runner that is no leader but may have led before; its runs are given whole, so a test can
// choose the corners as well as the pace.
Row Chaser(std::vector<PastRun> runs = {}) { return {.base = "先", .style = "先", .runs = runs}; }

struct CardCase {
  const char* name;
  int kyori;
  std::vector<Row> rows;
  const char* pace;
};

TEST_F(PacePredictionTest, PredictedPaceOfSmallCards) {
  // These runs finish third while those from Leader finish first: having led is what counts, not
  // winning.
  const PastRun ledS{kLed, "03", "芝", "Ｓ"};
  const PastRun ledChouS{kLed, "03", "芝", "超Ｓ"};
  const PastRun ledM{kLed, "03", "芝", "Ｍ"};
  const PastRun ledH{kLed, "03", "芝", "Ｈ"};
  // Led twice at Ｈ, yet styled 好, which leaves it out of the prediction altogether.
  const Row stalker{.base = "好", .style = "好", .runs = {ledH, ledH}};
  // One leader at Ｈ gives only Ｍ; two that are not scratched are needed for Ｈ. A leader without a
  // usable led run makes the pace ？, even beside a leader at 超Ｓ. Without any leader the led runs
  // of the others decide, and if there are none the answer is 超Ｓ in a long race and Ｓ in a short
  // one.
  const CardCase cases[] = {
      {"no rows", 2000, {}, "？"},
      {"every row 好, whatever it led", 2000, {stalker, stalker}, "？"},
      {"long, a leader at 超Ｓ", 2000, {Leader({"超Ｓ", "超Ｓ"}), Chaser()}, "超Ｓ"},
      {"long, a leader at Ｓ", 2000, {Leader({"Ｓ"}), Chaser()}, "Ｓ"},
      {"long, a leader without led runs and a runner that led at Ｓ", 2000,
       {Leader({}), Chaser({ledS})}, "？"},
      {"long, a leader at 超Ｓ and a runner that led at Ｍ", 2000,
       {Leader({"超Ｓ"}), Chaser({ledM})}, "Ｍ"},
      {"long, a leader at 超Ｓ and a leader without led runs", 2000,
       {Leader({"超Ｓ"}), Leader({})}, "？"},
      {"long, one leader at Ｈ", 2000, {Leader({"Ｈ"}), Chaser()}, "Ｍ"},
      {"long, two leaders at Ｈ", 2000, {Leader({"Ｈ"}), Leader({"Ｈ", "Ｈ"})}, "Ｈ"},
      {"long, a scratched leader is left out", 2000, {Leader({"Ｈ"}, 1), Leader({"Ｈ"})}, "Ｍ"},
      {"long, runs of unknown pace count nothing", 2000, {Leader({"", "不明"}), Chaser()}, "？"},
      {"long, no leader and no led run", 2000, {Chaser()}, "超Ｓ"},
      {"long, no leader, a runner that led at Ｓ", 2000, {Chaser({ledS})}, "Ｓ"},
      {"long, no leader, 超Ｓ counts as Ｓ for a runner that is no leader", 2000,
       {Chaser({ledChouS})}, "Ｓ"},
      {"long, no leader, led at corners 3 and 4 of a two-corner race", 2000,
       {Chaser({{kLedLate, "01", "芝", "Ｍ"}})}, "Ｍ"},
      {"long, no leader, a run in front is not led", 2000,
       {Chaser({{kFront, "01", "芝", "Ｍ"}})}, "超Ｓ"},
      {"short, no leader and no led run", 1200, {Chaser()}, "Ｓ"},
      {"short, no leader, a runner that led at Ｍ", 1200, {Chaser({ledM})}, "Ｍ"},
      {"short, a leader at 超Ｓ", 1200, {Leader({"超Ｓ"}), Chaser()}, "超Ｓ"},
      {"short, a leader at Ｓ", 1200, {Leader({"Ｓ", "Ｓ"}), Chaser()}, "Ｓ"},
      {"short, a leader at 超Ｓ and a runner that led at Ｈ", 1200,
       {Leader({"超Ｓ"}), Chaser({ledH})}, "Ｍ"},
      {"short, two leaders at Ｈ", 1200, {Leader({"Ｈ"}), Leader({"Ｈ"})}, "Ｈ"},
      {"1500 m on turf is long", 1500, {Chaser()}, "超Ｓ"},
      {"1499 m on turf is short", 1499, {Chaser()}, "Ｓ"},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Runners, past runs and settings of the last case must not leak into this one, so the race is
    // set up anew after the reset.
    ResetEngineState();
    RaceShibaDa = "芝";
    RaceKyori = c.kyori;
    SetCard(c.rows);
    PredictPace();
    EXPECT_EQ(YosouPace, c.pace);
  }
}

TEST_F(PacePredictionTest, DirtAndJumpRacesAreLongFrom1400Metres) {
  for (const char* surface : {"ダ", "障"}) {
    SCOPED_TRACE(surface);
    RaceShibaDa = surface;
    RaceKyori = 1400;
    // AddRow appends, so the count goes back to 0 to keep a single runner on the card for each
    // surface.
    RunnerCount = 0;
    AddRow(Chaser());
    PredictPace();
    EXPECT_EQ(YosouPace, "超Ｓ");
    // The card stays as it is and one metre less turns the race short: the default without a
    // leader changes from 超Ｓ to Ｓ, which shows that 1400 itself is long.
    RaceKyori = 1399;
    PredictPace();
    EXPECT_EQ(YosouPace, "Ｓ");
  }
}

// settingNo 0 is the standard setting. For a user setting tenkaiMode 2 applies its own threshold
// and preferences, while 1 leaves the pace to the program. preferSBox is 1 for Ｓ and 0 for Ｍ.
struct SettingCase {
  const char* name;
  std::int32_t settingNo;
  std::int32_t tenkaiMode;
  std::int32_t turfThreshold;
  std::int32_t preferSBox;  // STPYuusen of turf, long band, pair Ｍ/Ｓ
  const char* pace;
};

TEST_F(PacePredictionTest, UserSettingsOwnThresholdAndPreferences) {
  // A 1600 m turf race; a leader that led at Ｓ and at 遅Ｍ.
  const SettingCase cases[] = {
      {"standard setting", 0, 0, 1500, 0, "Ｍ"},
      {"standard setting ignores the setting's fields", 0, 2, 1800, 1, "Ｍ"},
      {"user setting leaving the pace to the program", 3, 1, 1800, 1, "Ｍ"},
      {"own pace setting preferring Ｓ", 3, 2, 1500, 1, "Ｓ"},
      {"own pace setting preferring Ｍ", 3, 2, 1500, 0, "Ｍ"},
      // Short by its threshold: the standard short side prefers Ｓ (1, 0).
      {"own pace setting with a longer threshold", 3, 2, 1800, 0, "Ｓ"},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEngineState();
    RaceKyori = 1600;
    YosouSetteiNo = c.settingNo;
    YosouSetteiCur.STMode = c.tenkaiMode;
    YosouSetteiCur.STSKyori = c.turfThreshold;
    // Only the cell for turf, long races and the pair Ｍ/Ｓ is written; the short band keeps its
    // values from the reset.
    YosouSetteiCur.STPYuusen[kSettingShiba][kSettingLong][kSettingPairMS] = c.preferSBox;
    SetCard({Leader({"Ｓ", "遅Ｍ"}), Chaser()});
    PredictPace();
    EXPECT_EQ(YosouPace, c.pace);
  }
}

TEST_F(PacePredictionTest, LedRunsAreCountedByPaceClass) {
  SetCard({
      Leader({"超Ｓ", "Ｈ", "Ｈ", "不明"}),
      Chaser({{kLed, "01", "芝", "超Ｓ"}, {kFront, "01", "芝", "Ｍ"}, {kLed, "01", "芝", "速Ｍ"}}),
      Leader({"Ｍ"}, 1),
  });
  PaceCountTbl[kPaceM][3] = 9;  // a scratched row is zeroed, not counted
  PredictPace();
  // The table is indexed by class first and row second, so this gathers one runner's column across
  // the classes.
  const auto counts = [](std::int32_t row) {
    std::array<int, kPaceClassCount> c{};
    for (int k = 0; k < kPaceClassCount; ++k) c[k] = PaceCountTbl[k][row];
    return c;
  };
  // The run of unknown pace is left out: four runs, but only three counted.
  EXPECT_EQ(counts(1), (std::array<int, 6>{1, 0, 0, 0, 0, 2}));
  // Row 2 is no leader, so its 超Ｓ run is counted as Ｓ. The Ｍ run was in front without leading and
  // is not counted.
  EXPECT_EQ(counts(2), (std::array<int, 6>{0, 1, 0, 0, 1, 0}));
  EXPECT_EQ(counts(3), (std::array<int, 6>{}));
}

// The comment lines replace those of the last prediction.
class PaceCommentTest : public test::CardTest {
 protected:
  static const std::vector<std::string>& Lines() { return PaceCommentLines; }
  // Writes a runner straight into the card arrays at the row asked for, so a test can leave gaps
  // between rows. Only the style and each run's corners and pace are taken from the Row; base,
  // ijou, finish and surface are ignored.
  static void SetRow(std::int32_t r, const std::string& name, const Row& row) {
    // Raises the count to cover the highest row used, whatever order the rows are set in.
    RunnerCount = std::max(RunnerCount, r);
    UmaNameArr[r] = name;
    KyakushitsuArr[r] = row.style;
    for (std::size_t i = 0; i < row.runs.size(); ++i) {
      // Columns count from 1, so the first run listed lands in the column of the last race.
      GosouKeibajou[r][i + 1] = "中山";
      GosouCorner[r][i + 1] = row.runs[i].corners;
      GosouPace[r][i + 1] = row.runs[i].pace;
    }
  }
};

TEST_F(PaceCommentTest, LeaderLinesWithTheirLedPacesAndThePrediction) {
  // A leftover line, which would break the exact comparison below if the new prediction only
  // appended.
  PaceCommentLines = {"old line"};
  // Names padded to 36 bytes with full-width spaces, as the card holds them.
  SetRow(3, "サクラテスト　　　　　　　　　　　　", Leader({"Ｍ", "Ｈ", "Ｍ", "超Ｓ"}));
  SetRow(5, "アイウエオカキクケコ", Chaser());
  SetRow(12, "ナガイナマエノウマ　　　　　　　　　", Leader({}));
  // Set by hand; the line with the number of 先行馬 is expected to show it.
  SenkouCount = 1;
  PredictPace();
  // Only 逃 runners are listed, so row 5 is absent. One-digit rows are written full width and
  // two-digit rows half width. The name loses its long padding and is filled to nine characters
  // before the bracket, which lists paces from fast to slow with their counts: Ｍ was led twice,
  // hence Ｍ2. A leader without led runs has no bracket.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "",
                         "　今回逃げそうな馬",
                         "　　３サクラテスト　　　［Ｈ1，Ｍ2，超Ｓ1］",
                         "　　12ナガイナマエノウマ",
                         "　　先行馬の頭数…1頭",
                         "",
                         "　今回の予想ペース",
                         "　　Ｍペース",
                     }));
}

TEST_F(PaceCommentTest, NoLeaderLine) {
  SetRow(1, "テスト", Chaser());
  SenkouCount = 1;
  PredictPace();
  // One sentence takes the place of the list of leaders, while the count and the prediction still
  // follow. With no led run on the card, the pace is the long-race default.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "",
                         "　今回逃げそうな馬",
                         "　　率先して逃げそうな馬はいません。",
                         "　　先行馬の頭数…1頭",
                         "",
                         "　今回の予想ペース",
                         "　　超Ｓペース",
                     }));
}

}  // namespace
}  // namespace tavrin
