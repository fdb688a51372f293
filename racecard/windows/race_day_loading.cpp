#include "racecard/windows/race_day_loading.h"

#include "betting/windows/entry.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/wait_form.h"
#include "home/windows/entry.h"
#include "prediction/day_table.h"
#include "prediction/race_prediction.h"
#include "prediction/yosou_row_order.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_loading.h"
#include "racecard/race_day_state.h"
#include "racecard/recent_cards.h"
#include "racecard_view/entry.h"
#include "store/windows/entry.h"
#include "racecard/windows/card_making.h"

namespace tavrin {
namespace {

// True when the load goes on after step; a step that ended it clears the
// card, and one that found no card tells the user (a stopped step has shown
// its error).
bool GoesOn(DayLoadStep step) {
  if (step == DayLoadStep::kDone) return true;
  // The day's tables may hold part of the day now: no card of them stays.
  CallLink(RaceCardViewEntry.ClearCardView);
  ClearOpenRace();
  if (step != DayLoadStep::kStopped) ShowMessage(NoCardMessage(step));
  return false;
}

// The load under the busy window; what it met of damaged store files in
// faults.
void LoadDay(std::int32_t openMode, bool recordRecent, StoreFaults& faults) {
  CallLink(RaceCardViewEntry.ClearRowHighlight);
  if (MainForm) MainForm->Repaint();
  WaitScope wait("データを読み込んでいます");
  SaveRacePrediction();
  YosouCardKind = CardKind;
  IchinichiShown = IchinichiZumi = false;
  IchinichiScope = kIchinichiLoadingDay;
  ClearDayTable();
  YosouSorted = kSortCardOrder;
  CardOpen = false;

  if (!GoesOn(ReadDayRaces(faults))) return;
  CallLink(RaceCardViewEntry.ClearKeibajouBox);
  if (!GoesOn(PlaceDayRaces())) return;
  if (CardKind != kCardExpected && !GoesOn(ReadDayRunners(faults))) return;
  LabelDayRaces();
  CallLink(HomeEntry.BlankDayPredictionRaces);
  ChooseDayRace();
  CallLink(RaceCardViewEntry.ShowDayBoxes);
  CallLink(RaceCardViewEntry.OpenRaceCardUntold, openMode, faults);
  CallLink(BettingEntry.ClearWin5Selection);
  if (recordRecent && RecordRecentCard(faults)) CallLink(HomeEntry.FillRirekiBox);
}

}  // namespace

StoreFaults LoadWeekRacesUntold(std::int32_t openMode, bool recordRecent) {
  UIReadyGuard ready;
  StoreFaults faults;
  LoadDay(openMode, recordRecent, faults);
  return faults;
}

void LoadWeekRaces(std::int32_t openMode, bool recordRecent) {
  UIReadyGuard ready;
  // Once for the day and its card, after the busy window: the whole races
  // stay open. A mend loads the day once more.
  DoAndTellStoreFaultsLinked([=] { return LoadWeekRacesUntold(openMode, recordRecent); });
}

}  // namespace tavrin
