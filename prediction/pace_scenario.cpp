/*
 * Turns the predicted pace and the going into a scenario text, then that text into a favour group
 * per runner. ChoosePaceScenario returns its choice without storing it, while PaceScenarioSlot and
 * ClassifyStylesForScenario read PaceScenario, so the caller has to store the text there before
 * classifying. KyakushitsuArr must be filled by then as well.
 */
#include "prediction/pace_scenario.h"

#include <algorithm>
#include <array>

#include "prediction/pace_prediction.h"
#include "prediction/running_styles.h"
#include "prediction/yosou_mode.h"

namespace tavrin {

namespace {

// Groups of the styles (kRunningStyles order) under each scenario, in slot order.
constexpr std::array<std::uint8_t, kKyakushitsuKinds> kScenarioGroups[kScenarioSlots] = {
    {2, 2, 1, 1, 1},  // 展開不問
    {2, 2, 0, 0, 0},  // 逃げ先行断然
    {2, 2, 1, 0, 0},  // 逃げ先行有利
    {0, 0, 1, 2, 2},  // 差し追込有利
    {0, 0, 0, 2, 2},  // 差し追込断然
};

}  // namespace

std::string ChoosePaceScenario(std::int32_t mode) {
  PredictPace();
  if (mode <= kYosouModeCard) PaceToShow = YosouPace;
  if (RaceShibaDa != "芝" && RaceShibaDa != "ダ") return "展開不問";
  std::string scenario = "展開不問";
  if (YosouPace == "超Ｓ" || YosouPace == "Ｓ") scenario = "逃げ先行断然";
  if (YosouPace == "Ｈ") scenario = "差し追込有利";
  // Placed after the pace tests so that bad going on turf overrides even a predicted Ｈ.
  if (RaceShibaDa == "芝" && RaceBaba == "不良") scenario = "逃げ先行断然";
  return scenario;
}

std::int32_t PaceScenarioSlot() {
  for (std::size_t s = 0; s < kPaceScenarios.size(); ++s) {
    if (PaceScenario == kPaceScenarios[s]) return static_cast<std::int32_t>(s) + 1;
  }
  return 1;
}

void ClassifyStylesForScenario() {
  // An unknown or empty PaceScenario gives slot 1, so the index stays within the table.
  const auto& groups = kScenarioGroups[PaceScenarioSlot() - 1];
  const std::int32_t rows = std::clamp(RunnerCount, 0, kMaxCardRows);
  for (std::int32_t r = 1; r <= rows; ++r) {
    const int style = RunningStyleIndex(KyakushitsuArr[r]);
    StyleGroupArr[r] = style >= 0 ? groups[style] : 1;
  }
}

void ResetPaceScenario() {
  PaceScenario.clear();
  StyleGroupArr = {};
  PaceToShow.reset();
}

}  // namespace tavrin
