#include "prediction/pace_scenario.h"

#include <algorithm>
#include <array>

#include "core/main_form.h"
#include "prediction/pace_prediction.h"
#include "racecard_view/race_card_header.h"

namespace tavrin {

namespace {

// Groups of the styles 逃, 先, 好, 差, 追 under one scenario.
struct ScenarioGroups {
  const char* scenario;
  std::array<std::uint8_t, 5> groups;
};

constexpr ScenarioGroups kScenarioGroups[] = {
    {"逃げ先行断然", {2, 2, 0, 0, 0}},
    {"逃げ先行有利", {2, 2, 1, 0, 0}},
    {"差し追込有利", {0, 0, 1, 2, 2}},
    {"差し追込断然", {0, 0, 0, 2, 2}},
};
// 展開不問 and any other scenario text.
constexpr std::array<std::uint8_t, 5> kNeutralGroups = {2, 2, 1, 1, 1};
constexpr std::array<const char*, 5> kStyles = {"逃", "先", "好", "差", "追"};

}  // namespace

void ShowPaceLabels() {
  if (!MainForm || !MainForm->CardHeader) return;
  TRaceCardHeader& h = *MainForm->CardHeader;
  h.PaceLbl2.SetCaption("予想");
  h.PaceLbl.SetCaption(YosouPace);
  if (YosouPace == "超Ｓ") {
    h.PaceLbl.Left = TRaceCardHeader::kPaceLeftChouS;
    h.PaceLbl3.SetCaption("");
  } else {
    h.PaceLbl.Left = YosouPace == "Ｍ" ? TRaceCardHeader::kPaceLeftM : TRaceCardHeader::kPaceLeft;
    h.PaceLbl3.SetCaption("ペース");
  }
}

std::string ChoosePaceScenario(std::int32_t mode) {
  PredictPace();
  if (mode <= 0) ShowPaceLabels();
  if (RaceShibaDa != "芝" && RaceShibaDa != "ダ") return "展開不問";
  std::string scenario = "展開不問";
  if (YosouPace == "超Ｓ" || YosouPace == "Ｓ") scenario = "逃げ先行断然";
  if (YosouPace == "Ｈ") scenario = "差し追込有利";
  if (RaceShibaDa == "芝" && RaceBaba == "不良") scenario = "逃げ先行断然";
  return scenario;
}

void ClassifyStylesForScenario() {
  const ScenarioGroups* match = nullptr;
  for (const ScenarioGroups& entry : kScenarioGroups) {
    if (PaceScenario == entry.scenario) match = &entry;
  }
  const std::array<std::uint8_t, 5>& groups = match ? match->groups : kNeutralGroups;
  const std::int32_t rows = std::clamp(RunnerCount, 0, kMaxCardRows);
  for (std::int32_t r = 1; r <= rows; ++r) {
    StyleGroupArr[r] = 1;
    for (std::size_t s = 0; s < kStyles.size(); ++s) {
      if (KyakushitsuArr[r] == kStyles[s]) StyleGroupArr[r] = groups[s];
    }
  }
}

void ResetPaceScenario() {
  PaceScenario.clear();
  StyleGroupArr = {};
}

}  // namespace tavrin
