// The pace scenario of a race, the style groups under it and the pace
// chosen for the race card's indicator.
#include "prediction/pace_scenario.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "prediction/pace_prediction.h"
#include "prediction/race_prediction.h"
#include "tests/prediction/card_fixture.h"

namespace tavrin {
namespace {

using test::kLed;
using test::Row;

// Builds runners that make the predictor arrive at the wanted pace, rather than writing YosouPace,
// so prediction and scenario are tested together.
class PaceScenarioTest : public test::CardTest {
 protected:
  // A 2000 m card whose predicted pace is pace.
  static void CardWithPace(const std::string& pace) {
    // AddRow appends; without this the runners of the previous case would still be on the card.
    RunnerCount = 0;
    const auto leader = [](const char* led) {
      return Row{.base = "逃", .style = "逃", .runs = {{kLed, "01", "芝", led}}};
    };
    if (pace == "？") {
      // A row with neither style nor runs gives the predictor nothing to go on.
      AddRow({});
    } else if (pace == "Ｈ") {
      // Two leaders are needed, since a single one at Ｈ is predicted as Ｍ.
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
  // Going matters on turf only at 不良, where even Ｈ favours the front; 重 still leaves Ｈ to the
  // closers, and dirt at 不良 does too. The jump races stay 展開不問 at both paces tried.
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
    EXPECT_EQ(ChoosePaceScenario(kYosouModeForFile), c.scenario);
    // Confirms that the card really produced the pace this case is meant to test.
    EXPECT_EQ(YosouPace, c.pace);
  }
}

// Group 2 is favoured by the scenario, 0 is at a disadvantage and 1 is neutral; a runner without a
// style is 1 throughout.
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
  // One row per style in the order of the groups column, so row r is compared with groups[r - 1].
  for (const char* style : {"逃", "先", "好", "差", "追", ""}) AddRow({.style = style});
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.scenario);
    PaceScenario = c.scenario;
    // Cleared so that groups left by the previous scenario cannot satisfy the check.
    StyleGroupArr = {};
    ClassifyStylesForScenario();
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(StyleGroupArr[r], c.groups[r - 1]) << "row " << r;
  }
}

TEST_F(PaceScenarioTest, OnlyTheOpenCardChoosesThePaceForItsIndicator) {
  CardWithPace("超Ｓ");
  // The file mode runs first, while PaceToShow is still empty; after the card mode a value would
  // already be there and the check would prove nothing.
  ChoosePaceScenario(kYosouModeForFile);
  EXPECT_FALSE(PaceToShow.has_value());
  ChoosePaceScenario(kYosouModeCard);
  EXPECT_EQ(PaceToShow, "超Ｓ");
}

}  // namespace
}  // namespace tavrin
