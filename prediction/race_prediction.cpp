/*
 * Predicts the open race through shared global state. PredictAndSave is the outer step: it does
 * the work while YosouZumi is clear, then stamps, saves and sorts. PredictRace assigns marks
 * twice, first under a neutral scenario and then under the chosen one, and compares the two first
 * picks to set the confidence. The mark order is in places, the mark symbols are in card rows, and
 * GiveMarkSymbols translates one into the other.
 */
#include "prediction/race_prediction.h"

#include <algorithm>
#include <string>

#include "core/dates.h"
#include "core/program_tables.h"
#include "prediction/index_state.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_engine.h"
#include "prediction/mark_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/pace_scenario.h"
#include "prediction/pick_standout.h"
#include "prediction/prediction_file_state.h"
#include "prediction/prediction_state.h"
#include "prediction/running_styles.h"
#include "prediction/yosou_row_order.h"
#include "racecard/race_card_state.h"

namespace tavrin {

namespace {

void ClearMarks() {
  for (std::int32_t row = 1; row <= kMaxCardRows; ++row) ShirushiArr[row].clear();
}

}  // namespace

void GiveMarkSymbols() {
  const std::int32_t count = std::min<std::int32_t>(ShirushiCount, kMaxCardRows);
  const auto give = [&](std::int32_t place, std::int32_t symbol) {
    const std::int32_t row = ShirushiOrder[place];
    if (row >= 1 && row <= kMaxCardRows) ShirushiArr[row] = ShirushiKigouTbl[symbol];
  };
  // With ShirushiMainCount 6 and count 8, places 1 to 3 take symbols 1 to 3, places 4 and 5 symbol
  // 4, place 6 symbol 5 and places 7 and 8 symbol 6.
  for (std::int32_t place = 1; place <= count; ++place) {
    if (place <= 3) {
      give(place, place);
    } else if (place <= 5) {
      give(place, 4);
    } else if (place <= ShirushiMainCount) {
      give(place, 5);
    }
  }
  // Must run after the loop above, because it overwrites: with ShirushiMainCount 3, places 4 and 5
  // first get symbol 4 and end with 6.
  for (std::int32_t place = ShirushiMainCount + 1; place <= count; ++place) give(place, 6);
}

namespace {

// Rows without usable indices get "？" when unmarked; when they make up half
// the field, nothing stays marked.
void MarkRowsWithoutData() {
  NoDataCount = 0;
  const bool jump = RaceShibaDa == "障";
  for (std::int32_t row = 1; row <= RunnerCount && row <= kMaxCardRows; ++row) {
    // On jump races an index of exactly 500 alone means no data; elsewhere the SP index must be 0
    // as well.
    const bool noData = jump ? SouSueShisuArr[row] == 500 : SouSPShisuArr[row] == 0 && SouSueShisuArr[row] >= 500;
    if (!noData) continue;
    ++NoDataCount;
    if (ShirushiArr[row].empty()) ShirushiArr[row] = "？";
  }
  // Rounds half the field up: 9 and 10 runners both need 5 such rows. ClearMarks also removes the
  // "？" set above.
  if (NoDataCount >= (RunnerCount + 1) / 2) {
    ClearMarks();
    ShirushiCount = 0;
    ShirushiMainCount = 0;
  }
}

bool HasClosingAndSpeed(std::int32_t row) {
  return row >= 1 && row <= kMaxCardRows && SueShisuArr[row] > 500 && SPShisuArr[row] > 0;
}

}  // namespace

void PredictRace(std::int32_t mode) {
  DetermineRunningStyles();

  // The marks the indices give without any pace scenario.
  PaceScenario = "展開不問";
  ClassifyStylesForScenario();
  YosouPace = "Ｍ";
  AssignMarks();
  // Taken now because the second AssignMarks replaces the order; 0 stands for no pick.
  const std::int32_t neutralFirst = ShirushiCount > 0 ? ShirushiOrder[1] : 0;

  PredictPace();
  DetermineRunningStyles();
  PaceScenario = ChoosePaceScenario(mode);
  ClassifyStylesForScenario();

  // The neutral pass counts only through neutralFirst, so marks and flags start afresh here.
  ClearMarks();
  Shinraido = 70;
  WPickFlag = 0;
  HonmeiLevel = 0;
  TwoPickFlag = 0;
  for (std::int32_t k = 1; k <= 6; ++k) TokushutsuArr[k] = 0;

  AssignMarks();
  GiveMarkSymbols();
  MarkRowsWithoutData();

  const std::int32_t r = ShirushiOrder[1];
  const std::int32_t s = ShirushiOrder[2];
  JudgeFirstPick(r);
  JudgeSecondPick(r, s);
  JudgeFrontRunner(r);
  if (ShirushiCount >= 2 && HasClosingAndSpeed(r) && HasClosingAndSpeed(s)) TwoPickFlag = 1;
  // Comes last so that a changed first pick overrides both the confidence and the flag set above.
  if (r != neutralFirst) {
    Shinraido = 50;
    TwoPickFlag = 0;
  }

  YosouZumi = true;
  StoreRaceMarks(mode);
}

void PredictAndSave(std::int32_t mode) {
  if (!YosouZumi) {
    ClearMarks();
    Shinraido = 0;
    WPickFlag = 0;
    HonmeiLevel = 0;
    TwoPickFlag = 0;
    if (ShisuZumi) {
      PredictRace(mode);
    } else {
      // Leaves no first pick of an earlier race behind when there are no indices.
      ShirushiCount = 0;
      ShirushiMainCount = 0;
      ShirushiOrder[1] = 0;
      DetermineRunningStyles();
      PaceScenario = ChoosePaceScenario(mode);
      ClassifyStylesForScenario();
    }
    UpdateNowStamp();
    YosouStamp = NowStamp;
    // Set before saving, since SaveRacePrediction does nothing while it is clear.
    YosouSaveOK = true;
    SaveRacePrediction();
    SortYosouRows();
  }
  // Done outside the block above, so a prediction already held gets the flag too. A full-width
  // blank counts as no mark.
  UserShirushiExists = false;
  for (std::int32_t row = 1; row <= RunnerCount && row <= kMaxCardRows; ++row) {
    const std::int32_t entry = CardOrder[row];
    if (entry < 0 || static_cast<std::size_t>(entry) >= UserShirushiArr.size()) continue;
    const std::string& mark = UserShirushiArr[entry];
    if (!mark.empty() && mark != "　") UserShirushiExists = true;
  }
}

}  // namespace tavrin
