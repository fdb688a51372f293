/*
 * Checks that a WIN5 planner can be opened, shows it modally and, when it closes with a chosen
 * race, opens that race on the race-card tab. The checks go from a loaded card to its kind and
 * then to the stored day data, and each can end the command. The day comes from the shared
 * RaceHiduke, and the planner's result is also left in DialogResult.
 */
#include "betting/windows/win5_command.h"

#include <string>

#include "betting/windows/win5_form.h"
#include "betting/win5_result.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "prediction/race_prediction.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/entry.h"
#include "store/windows/realtime_fetch.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

bool Win5DataStored() {
  const std::string path = Win5DayFile(RaceHiduke);
  return !path.empty() && sys::FileExists(path);
}

// The race the planner chose, on the race-card tab.
void OpenChosenRace(const Win5Choice& choice) {
  // The guard lives to the end of the function, so it covers the selection, the tab change and the
  // showing of the window.
  UIReadyGuard opening;
  SelKeibajou = choice.keibajou;
  SelRace = choice.race;
  CallLink(RaceCardViewEntry.ShowDayBoxes);
  CallLink(RaceCardViewEntry.ApplyKeibajouSelection);
  if (!MainForm) return;
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  CallLink(MainFormEvents.PageChange);
  MainForm->SetWindowState(ui::wsNormal);
  MainForm->Show();
}

}  // namespace

void OpenWin5Window() {
  if (!CardOpen) CallLink(RaceCardViewEntry.PickRaceDay);
  if (!CardOpen) {
    ShowMessage({"出馬表を読み込んだ後", "このメニューから、WIN5ウィンドウを開くことができます。"});
    return;
  }
  if (CardKind == kCardExpected) {
    ShowMessage({"出走馬が確定した出馬表を読み込んだ後", "このメニューから、WIN5ウィンドウを開くことができます。"});
    return;
  }
  // Looked up again after the fetch, so the question comes only when the fetch brought nothing;
  // any answer but 1 leaves.
  if (!Win5DataStored()) {
    FetchWin5Data();
    if (!Win5DataStored() &&
        AskYesNo({"開いている出馬表のWIN5データが見つかりません。", "過去、WIN5は「日曜のレースのみ」で発売されていました。",
                  RaceYoubi + "曜日の出馬表ですが、WIN5ウィンドウを開きますか？"}) != 1)
      return;
  }
  SaveRacePrediction();
  const Win5Choice choice = OpenWin5Form(RaceHiduke);
  DialogResult = choice.modalResult;
  if (choice.modalResult == 1) OpenChosenRace(choice);
  if (MainForm) MainForm->Repaint();
}

}  // namespace tavrin
