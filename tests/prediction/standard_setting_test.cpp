// The built-in standard setting "標準予想": the marks it gives and the program's reset.
#include "prediction/standard_setting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "prediction/mark_engine.h"
#include "prediction/yosou_settei.h"
#include "tests/core/engine_reset.h"
#include "tests/prediction/mark_fixture.h"

namespace tavrin {
namespace {

// The standard setting taken as the user's setting: each scenario picks its
// ◎ by its own index among its own running styles, and the scenario comes
// from the setting's mode and, by its own table, from the pace, the surface
// and the distance. Every field that the file holds is checked by
// SettingFile.StandardSettingLinesHoldEveryFieldAtItsPosition.
class StandardSettingMarks : public test::MarkTest {};

TEST_F(StandardSettingMarks, EachScenarioPicksItsHonmeiByItsIndexAndStyles) {
  struct Case {
    const char* name;
    std::int32_t mode;
    const char* scenario;  // PaceScenario, for kTenkaiMakase
    const char* surface;
    std::int32_t kyori;
    const char* pace;
    std::int32_t honmei;
  };
  // Rows 1..6 run 逃 先 好 差 追 好. By スピード: 3 (好), 2 (先), 1 (逃); by
  // 末脚: 1 (逃), 6 (好), 5 (追), 4 (差).
  // 展開不問: 末脚, every style → 1. 逃げ先行断然: スピード, 逃先 → 2.
  // 逃げ先行有利: スピード, 逃先好 → 3. 差し追込有利: 末脚, 好差追 → 6.
  // 差し追込断然: 末脚, 差追 → 5.
  const Case cases[] = {
      {"standard mode: always 展開不問", kTenkaiFumon, "差し追込断然", "芝", 2000, "Ｈ", 1},
      {"展開不問", kTenkaiMakase, "展開不問", "芝", 2000, "Ｍ", 1},
      {"逃げ先行断然", kTenkaiMakase, "逃げ先行断然", "芝", 2000, "Ｍ", 2},
      {"逃げ先行有利", kTenkaiMakase, "逃げ先行有利", "芝", 2000, "Ｍ", 3},
      {"差し追込有利", kTenkaiMakase, "差し追込有利", "芝", 2000, "Ｍ", 6},
      {"差し追込断然", kTenkaiMakase, "差し追込断然", "芝", 2000, "Ｍ", 5},
      // The table: at or above 1500 m on turf (1400 m on dirt) 超Ｓ 逃げ先行断然,
      // Ｓ 逃げ先行有利, Ｍ 展開不問, Ｈ 差し追込有利, ？ 展開不問; below it
      // 超Ｓ and Ｓ 逃げ先行断然, Ｍ and ？ 逃げ先行有利, Ｈ 展開不問.
      {"table, long: 超Ｓ", kTenkaiDokuji, "", "芝", 2000, "超Ｓ", 2},
      {"table, long: Ｓ", kTenkaiDokuji, "", "芝", 1500, "Ｓ", 3},
      {"table, long: Ｍ", kTenkaiDokuji, "", "芝", 2000, "Ｍ", 1},
      {"table, long: Ｈ", kTenkaiDokuji, "", "芝", 2000, "Ｈ", 6},
      {"table, long: ？", kTenkaiDokuji, "", "芝", 2000, "？", 1},
      {"table, short: 超Ｓ", kTenkaiDokuji, "", "芝", 1400, "超Ｓ", 2},
      {"table, short: Ｓ", kTenkaiDokuji, "", "芝", 1400, "Ｓ", 2},
      {"table, short: Ｍ", kTenkaiDokuji, "", "芝", 1400, "Ｍ", 3},
      {"table, short: Ｈ", kTenkaiDokuji, "", "芝", 1400, "Ｈ", 1},
      {"table, short: ？", kTenkaiDokuji, "", "芝", 1400, "？", 3},
      {"table, dirt 1400 is long: Ｈ", kTenkaiDokuji, "", "ダ", 1400, "Ｈ", 6},
      {"table, dirt 1300 is short: Ｈ", kTenkaiDokuji, "", "ダ", 1300, "Ｈ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEngineState();
    YosouSetteiNo = 1;
    YosouSetteiCur = StandardYosouSettei();
    YosouSetteiCur.STMode = c.mode;
    PaceScenario = c.scenario;
    RaceShibaDa = c.surface;
    RaceKyori = c.kyori;
    RaceBaba = "良";
    YosouPace = c.pace;
    MakeCard(6);
    const char* styles[] = {"逃", "先", "好", "差", "追", "好"};
    for (std::int32_t r = 1; r <= 6; ++r) KyakushitsuArr[r] = styles[r - 1];
    SetIndex(kShisuSpeed, {50, 55, 60, 40, 30, 20});
    SetIndex(kShisuSueashi, {650, 600, 610, 620, 630, 640});
    AssignMarks();
    ASSERT_GE(ShirushiCount, 1);
    EXPECT_EQ(ShirushiOrder[1], c.honmei);
  }
}

// The × boxes of the standard setting: a runner within 1.5 points of the
// second of an index without the 総合 ones, then one among the first three
// of such an index, then a front-runner while fewer than three marked
// runners are; any style. The 注 boxes: within 1.5 of the second of any
// index, and experience at the front.
TEST_F(StandardSettingMarks, CrossesGoToNearSecondsTheFirstThreesAndAFrontRunner) {
  ResetEngineState();
  YosouSetteiNo = 1;
  YosouSetteiCur = StandardYosouSettei();
  RaceShibaDa = "芝";
  RaceKyori = 2000;
  MakeCard(12);
  const char* styles[] = {"差", "追", "好", "先", "差", "追", "好", "差", "追", "逃", "好", "差"};
  for (std::int32_t r = 1; r <= 12; ++r) KyakushitsuArr[r] = styles[r - 1];
  SenkouKeikenArr[12] = "先";
  // ◎ and ○ by 末脚: rows 1 and 2.
  SetIndex(kShisuSueashi, {650, 640, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500});
  // Within 1.5 of the second (60.0): rows 3, 4, 5 and the fourth, 6.
  SetIndex(kShisuSpeed, {0, 0, 700, 600, 595, 590, 0, 0, 0, 0, 0, 0});
  // Near the second: 7 and 8; third, not near: 9; fourth: 11.
  SetIndex(kShisuBestSP, {0, 0, 0, 0, 0, 0, 700, 600, 500, 0, 400, 0});
  // A 総合 index alone: row 11 for 注 only.
  SetIndex(kShisuSouSpeed, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 700, 0});
  AssignMarks();
  ASSERT_GE(ShirushiCount, ShirushiMainCount);
  std::vector<std::int32_t> main(ShirushiOrder.begin() + 1, ShirushiOrder.begin() + 1 + ShirushiMainCount);
  std::vector<std::int32_t> chuu(ShirushiOrder.begin() + 1 + ShirushiMainCount,
                                 ShirushiOrder.begin() + 1 + ShirushiCount);
  EXPECT_EQ(std::vector<std::int32_t>(main.begin(), main.begin() + std::min<size_t>(2, main.size())),
            (std::vector<std::int32_t>{1, 2}));
  std::sort(main.begin(), main.end());
  std::sort(chuu.begin(), chuu.end());
  EXPECT_EQ(main, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(chuu, (std::vector<std::int32_t>{11, 12}));
}

TEST(StandardSetting, ProgramResetPutsTheStandardSettingBackAndEmptiesTheTable) {
  YosouSetteiCur.Slot[2].Kaikata = 1;
  YosouSetteiCur.STMode = 2;
  YosouSetteiSnap.Version = "9.99 ";
  YosouSetteiCount = 2;
  YosouSetteiName[2] = "逃げ重視    ";
  ResetEngineState();
  EXPECT_EQ(YosouSetteiCur, StandardYosouSettei());
  EXPECT_EQ(YosouSetteiSnap, StandardYosouSettei());
  EXPECT_EQ(YosouSetteiCount, 0);
  EXPECT_EQ(YosouSetteiName[2], "");
}

}  // namespace
}  // namespace tavrin
