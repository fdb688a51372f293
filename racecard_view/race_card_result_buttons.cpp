// The race-card tab's buttons that open the race-result window: the result
// ("レース結果", after fetching the results of a race not yet final) and the
// race memo ("レースメモ").
#include <cstdint>
#include <string>

#include "core/main_form.h"
#include "core/links.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "prediction/race_prediction.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "store/day_files.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/windows/entry.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

bool FocusAndReady() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  return UIReady;
}

bool NotYetRun() { return RaceDataKubun == "1" || RaceDataKubun == "2"; }

bool BeforeFinal() { return RaceDataKubun >= "1" && RaceDataKubun <= "5"; }

// The data kind of the open race's record in the store; unchanged when the
// record is not there or a damaged race file touches it (the result window
// tells that when it reads the race).
void RereadRaceDataKubun() {
  const RaceDayFiles day = ReadRaceDayFilesOf(OpenRaceKey, kRaceFile);
  if (!day.RaceWhole(OpenRaceKey)) return;
  const std::string_view record = RaceRecordIn(day.Records(kRaceFile), RA::kLength, OpenRaceKey);
  if (!record.empty()) RaceDataKubun = std::string(1, DataKind(record));
}

// The final odds of race day are loaded from the service's odds record.
bool FinalOddsLoaded() {
  return OddsKakutei && BataijuuAri && OddsSource == 1 && OddsTimeCode.size() >= 6 && OddsTimeCode[0] == '0' &&
         OddsTimeCode[5] >= '3';
}

// The going box's item of a going; -1 for none.
int GoingIndex(const std::string& going) {
  for (int i = 0; i < static_cast<int>(kGoings.size()); ++i)
    if (going == kGoings[i]) return i;
  return -1;
}

}  // namespace

void KekkaBtnClick() {
  if (!FocusAndReady()) return;
  if (!CardOpen) {
    ShowMessage({"出馬表を読み込んだ後", "このボタンを押すと、レース結果を表示できます。"});
    return;
  }
  if (MokuyouCard) {
    ShowMessage({"枠順が確定した出馬表を読み込んで、レース終了以後に", "このボタンを押すと、レース結果を表示できます。"});
    return;
  }
  if (BeforeFinal()) {
    RereadRaceDataKubun();
    // A failed probe or download has been reported; the race is not
    // called unfinished on the strength of it.
    if (BeforeFinal() && CallLink(StoreWindowsEntry.FetchRaceResult, !FinalOddsLoaded()) != ui::mrOk) return;
  }
  if (NotYetRun()) {
    ShowMessage({"このレースは、まだ確定していないようです。"});
    return;
  }
  SaveRacePrediction();
  const std::string seisekiBaba = CallLink(ViewsEntry.ShowRaceResult, OpenRaceKey);
  TRaceCardHeader* header = MainForm ? MainForm->CardHeader : nullptr;
  const int going = GoingIndex(seisekiBaba);
  if (header && going >= 0 && seisekiBaba != RaceBaba) {
    UIReadyGuard busy;
    header->BabaBox.SetItemIndex(going);
    if (MainForm) MainForm->Update();
    DoAndTellStoreFaultsLinked([] { return ApplyBabaSelection(); });
  }
  if (MainForm) MainForm->Repaint();
  StoreRaceMarks(kYosouModeCard);
}

void MemoBtnClick() {
  if (!FocusAndReady()) return;
  if (!CardOpen) {
    ShowMessage({"出馬表を読み込んだ後、このボタンを押すと", "レースについてのメモを入力することができます。"});
    return;
  }
  if (CardKind == kCardExpected) {
    ShowMessage({"出走馬が確定した出馬表(木曜以降の出馬表)を", "読み込んでこのボタンを押すと、レースについての",
                 "メモを入力することができます。"});
    return;
  }
  SaveRacePrediction();
  CallLink(ViewsEntry.ShowRaceMemo, OpenRaceKey, static_cast<std::uint8_t>(NotYetRun() ? 1 : 2));
}

}  // namespace tavrin
