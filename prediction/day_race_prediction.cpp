/*
 * Predicts single races of the loaded day, and whole stored days, through the shared state of the
 * open race. PredictStoredDay loads a day, sets the flags for predicting again and runs
 * PredictDayRace for each venue and race until cancelled.
 */
#include "prediction/day_race_prediction.h"

#include <utility>

#include "core/wait.h"
#include "prediction/card_prediction.h"
#include "prediction/day_table.h"
#include "prediction/index_computation.h"
#include "prediction/pace_scenario.h"
#include "prediction/prediction_file_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_loading.h"
#include "racecard/race_day_state.h"

namespace tavrin {

StoreFaults PredictDayRace(std::int32_t venue, std::int32_t race, std::int32_t mode, const DayGoing& going,
                           const std::function<void()>& noRunners) {
  CardKeibajou = venue;
  CardRace = race;
  YosouBaba = "良";
  BuiltCard card = MakePredictedCard(mode, going);
  if (!card.rows && noRunners) noRunners();
  // Cleared only after the card has restored the saved prediction, so that the branch below runs.
  if (IchinichiRepredict) YosouZumi = false;
  std::string chosen;
  StoreFaults faults = std::move(card.faults);
  if (!YosouZumi) {
    chosen = RaceShibaDa == "ダ" ? going.dirt : going.turf;
    // The expected going stands in for the race's own while scenario and indices are worked out;
    // the end of the function puts YosouBaba back and saves again.
    if (!chosen.empty()) RaceBaba = chosen;
    PaceScenario = ChoosePaceScenario(mode);
    ClassifyStylesForScenario();
    if (IchinichiRecompute) ShisuZumi = ShisuZumiPart = false;
    faults.Add(ComputeIndices(mode));
  }
  WaitPump();
  StoreRaceMarks(kYosouModeCard);
  if (!chosen.empty()) {
    RaceBaba = YosouBaba;
    YosouSaveOK = true;
    SaveRacePrediction();
  }
  return faults;
}

bool LoadStoredDay(const std::string& date, StoreFaults& faults) {
  CardHiduke = date;
  CardKind = kCardRegular;
  CardZenjitsu = 0;
  SelKeibajou = 1;
  SelRace = 0;
  YosouCardKind = CardKind;
  IchinichiShown = IchinichiZumi = false;
  IchinichiScope = kIchinichiLoadingDay;
  ClearDayTable();
  CardOpen = false;
  // Each step runs only if the one before it succeeded; a failure clears whatever was loaded so
  // far.
  if (ReadDayRaces(faults) != DayLoadStep::kDone || PlaceDayRaces() != DayLoadStep::kDone ||
      ReadDayRunners(faults) != DayLoadStep::kDone) {
    ResetRaceDayState();
    ClearOpenRace();
    return false;
  }
  LabelDayRaces();
  ChooseDayRace();
  return true;
}

bool PredictStoredDay(const std::string& date, StoreFaults& faults) {
  // Has to come before the load, which replaces the open race.
  SaveRacePrediction();
  if (!LoadStoredDay(date, faults)) return false;
  IchinichiRepredict = true;
  IchinichiRecompute = false;
  // Each race is the open race while it is predicted, so that it is saved.
  CardOpen = true;
  for (std::int32_t v = 1; v <= KaisaiCount && !WaitCancel; ++v) {
    for (std::int32_t r = 1; r <= KaisaiRaceCount[v] && !WaitCancel; ++r) {
      WaitPump();
      // Checked again because a cancel can arrive during WaitPump.
      if (WaitCancel) break;
      faults.Add(PredictDayRace(v, r, kCardForDayVenue1, DayGoing{}));
    }
  }
  CardOpen = false;
  IchinichiRepredict = false;
  IchinichiShown = IchinichiZumi = false;
  return true;
}

}  // namespace tavrin
