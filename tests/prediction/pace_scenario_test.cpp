// The pace scenario of a race, the style groups under it and the pace
// indicator of the race-card tab.
#include "prediction/pace_scenario.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/main_form.h"
#include "prediction/pace_prediction.h"
#include "racecard_view/race_card_header.h"
#include "tests/app/program_fixture.h"
#include "tests/prediction/card_fixture.h"

namespace tavrin {
namespace {

using test::kLed;
using test::Row;

class PaceScenarioTest : public test::CardTest {
 protected:
  // A 2000 m card whose predicted pace is pace.
  static void CardWithPace(const std::string& pace) {
    RunnerCount = 0;
    const auto leader = [](const char* led) {
      return Row{.base = "逃", .style = "逃", .runs = {{kLed, "01", "芝", led}}};
    };
    if (pace == "？") {
      AddRow({});
    } else if (pace == "Ｈ") {
      SetCard({leader("Ｈ"), leader("Ｈ")});
    } else {
      AddRow(leader(pace.c_str()));
    }
  }
};

struct ScenarioCase {
  const char* surface;
  const char* baba;
  const char* pace;
  const char* scenario;
};

TEST_F(PaceScenarioTest, ScenarioBySurfacePaceAndGoing) {
  const ScenarioCase cases[] = {
      {"芝", "良", "超Ｓ", "逃げ先行断然"},  {"芝", "良", "Ｓ", "逃げ先行断然"},
      {"芝", "良", "Ｍ", "展開不問"},        {"芝", "良", "Ｈ", "差し追込有利"},
      {"芝", "良", "？", "展開不問"},        {"芝", "重", "Ｈ", "差し追込有利"},
      {"芝", "不良", "Ｈ", "逃げ先行断然"},  {"芝", "不良", "？", "逃げ先行断然"},
      {"ダ", "良", "Ｓ", "逃げ先行断然"},    {"ダ", "良", "Ｈ", "差し追込有利"},
      {"ダ", "不良", "Ｍ", "展開不問"},      {"ダ", "不良", "Ｈ", "差し追込有利"},
      {"障", "良", "Ｓ", "展開不問"},        {"障", "不良", "Ｈ", "展開不問"},
  };
  for (const ScenarioCase& c : cases) {
    SCOPED_TRACE(std::string(c.surface) + " " + c.baba + " " + c.pace);
    RaceShibaDa = c.surface;
    RaceBaba = c.baba;
    CardWithPace(c.pace);
    EXPECT_EQ(ChoosePaceScenario(1), c.scenario);
    EXPECT_EQ(YosouPace, c.pace);
  }
}

struct GroupCase {
  const char* scenario;
  std::array<int, 6> groups;  // 逃, 先, 好, 差, 追, no style
};

TEST_F(PaceScenarioTest, StyleGroupsUnderEachScenario) {
  const GroupCase cases[] = {
      {"逃げ先行断然", {2, 2, 0, 0, 0, 1}}, {"逃げ先行有利", {2, 2, 1, 0, 0, 1}},
      {"差し追込有利", {0, 0, 1, 2, 2, 1}}, {"差し追込断然", {0, 0, 0, 2, 2, 1}},
      {"展開不問", {2, 2, 1, 1, 1, 1}},     {"", {2, 2, 1, 1, 1, 1}},
  };
  for (const char* style : {"逃", "先", "好", "差", "追", ""}) AddRow({.style = style});
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.scenario);
    PaceScenario = c.scenario;
    StyleGroupArr = {};
    ClassifyStylesForScenario();
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(StyleGroupArr[r], c.groups[r - 1]) << "row " << r;
  }
}

// The indicator on the started program's race-card tab.
class PaceIndicatorTest : public StartedProgramTest {
 protected:
  static TRaceCardHeader& Header() { return *MainForm->CardHeader; }
};

struct IndicatorCase {
  const char* pace;
  int left;
  const char* suffix;
};

TEST_F(PaceIndicatorTest, ClassAndSuffixPlacedByThePace) {
  const IndicatorCase cases[] = {
      {"超Ｓ", TRaceCardHeader::kPaceLeftChouS, ""},
      {"Ｓ", TRaceCardHeader::kPaceLeft, "ペース"},
      {"Ｍ", TRaceCardHeader::kPaceLeftM, "ペース"},
      {"Ｈ", TRaceCardHeader::kPaceLeft, "ペース"},
      {"？", TRaceCardHeader::kPaceLeft, "ペース"},
  };
  for (const IndicatorCase& c : cases) {
    SCOPED_TRACE(c.pace);
    YosouPace = c.pace;
    ShowPaceLabels();
    EXPECT_EQ(Header().PaceLbl2.Caption, "予想");
    EXPECT_EQ(Header().PaceLbl.Caption, c.pace);
    EXPECT_EQ(Header().PaceLbl.Left, c.left);
    EXPECT_EQ(Header().PaceLbl3.Caption, c.suffix);
    if (c.suffix[0] == '\0') {
      EXPECT_EQ(Header().PaceLbl3.Width, 0);
    }
  }
}

TEST_F(PaceIndicatorTest, OnlyTheOpenCardShowsItsPace) {
  RaceShibaDa = "芝";
  RaceKyori = 2000;
  RunnerCount = 1;
  KyakushitsuArr[1] = "先";
  ChoosePaceScenario(2);
  EXPECT_EQ(Header().PaceLbl.Caption, "");
  ChoosePaceScenario(0);
  EXPECT_EQ(Header().PaceLbl.Caption, "超Ｓ");
}

}  // namespace
}  // namespace tavrin
