/*
 * Lists the floating windows that are open, changes their state, shows or hides them, places them
 * against the main window, and plugs these operations into core through the Companions table. The
 * windows' globals (open flags, history positions, form pointers) are read afresh on each call,
 * and OpenSubWindows turns them into the one ordered list that restoring, hiding and minimizing
 * walk. ApplicationDeactivated and RestoreModalWindows work as a pair through AppInactive: the
 * first sets it, and the second does nothing until it is cleared. LinkSubWindows has to run before
 * core calls through the table.
 */
#include "app/sub_windows.h"

#include "betting/windows/bunpai_form.h"
#include "betting/windows/kaime_form.h"
#include "core/companion_windows.h"
#include "core/help_forms.h"
#include "core/main_form.h"
#include "core/message_forms.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/sub_windows.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "exchange/windows/old_jravan_form.h"
#include "explorers/windows/banushi_form.h"
#include "explorers/windows/chou_form.h"
#include "explorers/windows/kettou_form.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/progeny_results.h"
#include "explorers/windows/results_form.h"
#include "prediction/windows/dogaishi_in_form.h"
#include "racecard/windows/odds_bunseki_form.h"
#include "racecard/windows/shutsuba_form.h"
#include "racecard_view/jikkyou_form.h"
#include "store/windows/jv_download_form.h"
#include "ui/application.h"
#include "views/windows/ay_kenkyu_form.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"

namespace tavrin {
namespace {

// A form that does not exist is skipped, so callers can pass the globals untested.
void SetState(ui::TForm* f, ui::TWindowState state) {
  if (f) f->SetWindowState(state);
}

void Restore(ui::TForm* f) {
  if (!f) return;
  f->SetWindowState(ui::wsNormal);
  f->Show();
}

// At most one window stands for the horse windows: KettouForm goes before Uma2Form, and Uma2Form
// before UmaForm. Position 0 in the history means none of them is in use.
ui::TForm* HorseFamily() {
  if (UmaHistPos == 0) return nullptr;
  if (KettouOpen) return KettouForm;
  if (Uma2Open) return Uma2Form;
  return UmaForm;
}

// 1 selects the first form, 2 the second, any other value none. The cast gives the two form types
// a common pointer type, which the conditional needs.
ui::TForm* JockeyInUse() { return KishuOpen == 1 ? static_cast<ui::TForm*>(KishuForm) : KishuOpen == 2 ? Kishu2Form : nullptr; }
ui::TForm* TrainerInUse() { return ChouOpen == 1 ? static_cast<ui::TForm*>(ChouForm) : ChouOpen == 2 ? Chou2Form : nullptr; }

void CenterIfSet(ui::TForm* f) {
  if (f && MainForm) CenterOnMainWindow(*f);
}

}  // namespace

// The floating-window manager's work on the windows, handed to core at
// start-up (LinkSubWindows).
namespace floating {

// The order matters: RestoreSubWindows shows the windows in it and MinimizeSubWindows goes through
// it backwards.
std::vector<ui::TForm*> OpenSubWindows() {
  std::vector<ui::TForm*> list;
  // Drops closed windows and null forms alike, so the list holds no null and its users dereference
  // without a test.
  auto add = [&list](bool open, ui::TForm* f) {
    if (open && f) list.push_back(f);
  };
  add(KaimeOpen, KaimeForm);
  ui::TForm* result = SeisekiHistPos > 0 ? SeisekiForm : nullptr;
  // The result window goes before the horse window when ActiveDetailWin is 1 and after it
  // otherwise. The two tests exclude each other, so it is added once.
  if (ActiveDetailWin == 1) add(true, result);
  add(true, HorseFamily());
  if (ActiveDetailWin != 1) add(true, result);
  add(ShubobaOpen, ShubobaForm);
  add(true, JockeyInUse());
  add(true, TrainerInUse());
  add(BanushiOpen, BanushiForm);
  add(HelpOpen, HelpForm);
  add(JikkyouOpen, JikkyouForm);
  return list;
}

void RestoreSubWindows() {
  for (ui::TForm* f : OpenSubWindows()) {
    // The list holds only the one of the pair that is in use. Both return to the normal state, but
    // only the listed one is shown below.
    if (f == KishuForm || f == Kishu2Form) {
      SetState(KishuForm, ui::wsNormal);
      SetState(Kishu2Form, ui::wsNormal);
    } else if (f == ChouForm || f == Chou2Form) {
      SetState(ChouForm, ui::wsNormal);
      SetState(Chou2Form, ui::wsNormal);
    }
    Restore(f);
  }
}

void HideSubWindows() {
  for (ui::TForm* f : OpenSubWindows()) {
    // With the second form in use the first is not in the list, so it has to be hidden here.
    if (f == Kishu2Form && KishuForm) KishuForm->Hide();
    if (f == Chou2Form && ChouForm) ChouForm->Hide();
    f->Hide();
  }
}

void MinimizeSubWindows() {
  auto list = OpenSubWindows();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    ui::TForm* f = *it;
    if (f == KishuForm || f == Kishu2Form) {
      SetState(KishuForm, ui::wsMinimized);
      SetState(Kishu2Form, ui::wsMinimized);
    } else if (f == ChouForm || f == Chou2Form) {
      SetState(ChouForm, ui::wsMinimized);
      SetState(Chou2Form, ui::wsMinimized);
    } else {
      f->SetWindowState(ui::wsMinimized);
    }
  }
}

// Moves only closed windows that still sit exactly at the centred place; one that was moved keeps
// its position. With the main window recorded at left 100, width 1000, and a form 400 wide,
// oldLeft is 100 + 500 - 200 = 400: a form at 400 follows the main window, one at 410 stays.
void ReanchorSubWindows() {
  if (!MainForm) return;
  struct Base {
    bool open;
    ui::TForm* form;
  };
  const Base bases[] = {
      {KaimeOpen != 0, KaimeForm},     {UmaHistPos != 0, UmaForm},   {SeisekiHistPos != 0, SeisekiForm},
      {ShubobaOpen != 0, ShubobaForm}, {KishuOpen != 0, KishuForm},  {ChouOpen != 0, ChouForm},
      {BanushiOpen != 0, BanushiForm}, {HelpOpen != 0, HelpForm},    {JikkyouOpen, JikkyouForm},
  };
  for (const Base& b : bases) {
    if (b.open || !b.form) continue;
    // Still where a main window at the recorded place would have centred it?
    int oldLeft = MainPosLeft + MainForm->Width / 2 - b.form->Width / 2;
    int oldTop = MainPosTop + MainForm->Height / 2 - b.form->Height / 2;
    if (b.form->Left == oldLeft && b.form->Top == oldTop) CenterOnMainWindow(*b.form);
  }
  // Recorded only after the loop, which needs the former place to recognise the centred windows.
  MainPosLeft = MainForm->Left;
  MainPosTop = MainForm->Top;
}

// Unlike ReanchorSubWindows, this centres windows whether or not they are open or were moved. The
// main window's place is recorded too, so that the next re-anchoring measures from here.
void ResetSubWindowPositions() {
  if (!MainForm) return;
  MainPosLeft = MainForm->Left;
  MainPosTop = MainForm->Top;
  CenterIfSet(KaimeForm);
  CenterIfSet(UmaForm);
  if (Uma2Open) CenterIfSet(Uma2Form);
  if (KettouOpen) CenterIfSet(KettouForm);
  CenterIfSet(ShubobaForm);
  CenterIfSet(SeisekiForm);
  CenterIfSet(KishuForm);
  if (KishuOpen == 2) CenterIfSet(Kishu2Form);
  CenterIfSet(ChouForm);
  CenterIfSet(HelpForm);
  CenterIfSet(JikkyouForm);
  ShowNormalSubWindows();
}

// In AYKenkyuMode its form takes the main window's part, and the main window is left as it is.
void ShowRaceCardWindow() {
  if (AYKenkyuMode && AYKenkyuForm) {
    AYKenkyuForm->Show();
    return;
  }
  if (!MainForm) return;
  MainForm->SetWindowState(ui::wsNormal);
  MainForm->Show();
}

void RestoreModalWindows() {
  if (AppInactive) return;
  // While the download window is up it is restored further down in place of the wait window.
  if (WaitDepth > 0 && !JVDownloadShown) Restore(WaitForm);
  if (ShutsubaOpen) Restore(ShutsubaForm);
  if (OldJravanOpen) Restore(OldJravanForm);
  if (DogaishiInOpen) Restore(DogaishiInForm);
  if (BunpaiOpen) Restore(BunpaiForm);
  if (OddsBunsekiOpen) Restore(OddsBunsekiForm);
  if (JVDownloadShown) Restore(JVDownloadForm);
  const std::pair<bool, ui::TForm*> dialogs[] = {
      {PrintShown, PrintForm}, {KakuninShown, KakuninForm}, {SelectShown, SelectForm}};
  for (const auto& [shown, form] : dialogs) {
    if (!shown) continue;
    Restore(form);
    // Replaces a cursor that running work may have set, since the dialog now waits for the user.
    ui::Screen->SetCursor(ui::crDefault);
  }
}

// What is minimized depends on what is up. With only BunpaiOpen set, the main window goes down and
// BunpaiForm stays; with KakuninShown set as well, BunpaiForm goes down too.
void ApplicationDeactivated() {
  bool dialogUp = WaitDepth > 0 || JVDownloadShown || PrintShown || KakuninShown || SelectShown;
  bool anyUp = dialogUp || ShutsubaOpen || OldJravanOpen || DogaishiInOpen || BunpaiOpen || OddsBunsekiOpen;
  if (anyUp) {
    SetState(MainForm, ui::wsMinimized);
    if (dialogUp) {
      if (ShutsubaOpen) SetState(ShutsubaForm, ui::wsMinimized);
      if (OldJravanOpen) SetState(OldJravanForm, ui::wsMinimized);
      if (BunpaiOpen) SetState(BunpaiForm, ui::wsMinimized);
      if (OddsBunsekiOpen) SetState(OddsBunsekiForm, ui::wsMinimized);
    }
    if (JVDownloadShown) {
      // Uma2Form is minimized instead of UmaForm, not along with it.
      if (Uma2Open)
        SetState(Uma2Form, ui::wsMinimized);
      else if (UmaHistPos != 0)
        SetState(UmaForm, ui::wsMinimized);
      if (KishuOpen == 2) SetState(Kishu2Form, ui::wsMinimized);
      if (ChouOpen == 2) SetState(Chou2Form, ui::wsMinimized);
      if (ShubobaOpen) SetState(ShubobaForm, ui::wsMinimized);
    }
  }
  if (WaitForm && WaitForm->Visible) {
    // Hidden for now without a cancel request; the next activation shows it again.
    bool armed = WaitCancelArmed;
    WaitCancelArmed = false;
    WaitForm->Close();
    // The saved value goes back rather than a plain true, so a wait that was not armed stays
    // unarmed.
    WaitCancelArmed = armed;
  }
  AppInactive = true;
}

}  // namespace floating

void LinkSubWindows() {
  Companions.OpenSubWindows = floating::OpenSubWindows;
  Companions.RestoreSubWindows = floating::RestoreSubWindows;
  Companions.HideSubWindows = floating::HideSubWindows;
  Companions.MinimizeSubWindows = floating::MinimizeSubWindows;
  Companions.ReanchorSubWindows = floating::ReanchorSubWindows;
  Companions.ResetSubWindowPositions = floating::ResetSubWindowPositions;
  Companions.ShowRaceCardWindow = floating::ShowRaceCardWindow;
  Companions.RestoreModalWindows = floating::RestoreModalWindows;
  Companions.ApplicationDeactivated = floating::ApplicationDeactivated;
}

}  // namespace tavrin
