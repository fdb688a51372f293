// The race-card tab's buttons that open the race-day picker, the graphic race
// picker, the newspaper and the scratches, and the home tab's recent cards.
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "racecard/windows/command_dispatch.h"
#include "racecard/windows/recent_cards.h"
#include "racecard/windows/shutsuba_form.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/race_select_form.h"

namespace tavrin {
namespace {

// Brings the race-card tab to the front with the card just loaded.
void ShowRaceCardPage() {
  if (MainForm->MainPage.ActivePage() != &MainForm->ShutsuSht) {
    MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
    if (MainFormEvents.PageChange) MainFormEvents.PageChange();
  }
  RestoreMainWindow();
}

}  // namespace

void HirakuBtnClick() {
  if (!MainForm) return;
  FocusIfVisible(MainForm->MainPage);
  if (!UIReady || !OpenShutsubaDialog(0)) return;
  ShowRaceCardPage();
}

void HirakuBtnMouseUp(ui::TMouseButton button) {
  if (button == ui::mbRight && UIReady) ShowRaceSelect();
}

void KeibajouBoxContextPopup(bool& handled) {
  handled = true;
  if (UIReady) ShowRaceSelect();
}

void RirekiBoxSelect(int item) {
  if (!MainForm || !UIReady || !OpenRecentCard(item)) return;
  ShowRaceCardPage();
}

void InsatsuBtnClick() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (UIReady) OpenShinbun();
}

void TorikeshiBtnClick() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (UIReady) ShowToriOrToku();
}

}  // namespace tavrin
