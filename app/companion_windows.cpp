/*
 * Tells core which secondary windows are open and moves them together with the main window.
 * LinkCompanionWindows stores the routines in core's hooks, so core can call them without knowing
 * the window classes. The open flags, history positions and form pointers are read at each call,
 * so the answers follow the windows as they open and close.
 */
#include "app/companion_windows.h"

#include "betting/windows/kaime_form.h"
#include "core/companion_windows.h"
#include "core/help_forms.h"
#include "core/main_form.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/sub_windows.h"
#include "exchange/windows/old_jravan_form.h"
#include "explorers/windows/banushi_form.h"
#include "explorers/windows/chou_form.h"
#include "explorers/windows/kettou_form.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/progeny_results.h"
#include "explorers/windows/results_form.h"
#include "prediction/windows/dogaishi_in_form.h"
#include "racecard/windows/race_day_tick.h"
#include "racecard/windows/shutsuba_form.h"
#include "racecard_view/jikkyou_form.h"
#include "store/windows/jv_download_form.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/uma2_form.h"
#include "views/windows/uma_form.h"

namespace tavrin {
namespace {

void SetState(ui::TForm* form, ui::TWindowState state) {
  if (form) form->SetWindowState(state);
}

// The horse window group: the pedigree window, else the explorer, else the horse window.
ui::TForm* HorseGroupWindow() {
  // The order is a priority: an open pedigree window wins over the explorer, and the horse window
  // is the fallback even when nothing is open. Callers test UmaHistPos themselves.
  if (KettouOpen) return KettouForm;
  if (Uma2Open) return Uma2Form;
  return UmaForm;
}

std::vector<ui::TForm*> OpenCompanions() {
  std::vector<ui::TForm*> list;
  auto add = [&list](bool open, ui::TForm* form) {
    // A window needs both its open flag and an existing form to be listed, so the list holds no
    // null pointers.
    if (open && form) list.push_back(form);
  };
  add(JikkyouOpen, JikkyouForm);
  add(KaimeOpen, KaimeForm);
  add(ShutsubaOpen, ShutsubaForm);
  add(OldJravanOpen, OldJravanForm);
  add(DogaishiInOpen, DogaishiInForm);
  add(KettouOpen, KettouForm);
  // With KettouOpen set, HorseGroupWindow gives KettouForm again, so the list can hold that window
  // twice. Users of the list must bear a repeat.
  add(UmaHistPos > 0, HorseGroupWindow());
  add(SeisekiHistPos > 0, SeisekiForm);
  add(ShubobaOpen, ShubobaForm);
  // KishuOpen picks one window of the pair: 1 lists KishuForm, 2 lists Kishu2Form, and another
  // value lists neither. ChouOpen works the same way.
  add(KishuOpen == 1, KishuForm);
  add(KishuOpen == 2, Kishu2Form);
  add(ChouOpen == 1, ChouForm);
  add(ChouOpen == 2, Chou2Form);
  add(BanushiOpen == 1, BanushiForm);
  add(HelpOpen, HelpForm);
  return list;
}

// The download window minimised or restored by the group, not by the user:
// its own resize handler leaves the others alone then.
void SetDownloadState(ui::TWindowState state) {
  if (!JVDownloadForm) return;
  JVDownloadResizeGuard = true;
  JVDownloadForm->SetWindowState(state);
  JVDownloadResizeGuard = false;
}

void MinimizeAll(bool keepDownload) {
  SetState(MainForm, ui::wsMinimized);
  for (ui::TForm* form : OpenCompanions()) SetState(form, ui::wsMinimized);
  if (!keepDownload) SetDownloadState(ui::wsMinimized);
}

// Only three companions are restored directly here; RestoreSubWindows is called for the rest. This
// is not a walk over OpenCompanions as in MinimizeAll.
void RestoreAll(bool keepDownload) {
  SetState(MainForm, ui::wsNormal);
  if (ShutsubaOpen) SetState(ShutsubaForm, ui::wsNormal);
  if (OldJravanOpen) SetState(OldJravanForm, ui::wsNormal);
  if (DogaishiInOpen) SetState(DogaishiInForm, ui::wsNormal);
  RestoreSubWindows();
  if (!keepDownload) SetDownloadState(ui::wsNormal);
}

std::vector<LivePosition> FloatingWindowPositions() {
  std::vector<LivePosition> live;
  // The start positions come in by reference because their addresses go into the list. Taken by
  // value, the stored pointers would refer to parameters that are gone after the call.
  auto take = [&live](const ui::TForm* form, const std::int32_t& left, const std::int32_t& top) {
    if (!form) return;
    live.emplace_back(&left, form->Left);
    live.emplace_back(&top, form->Top);
  };
  // An existing form is enough here, open or not, since its Left and Top can be read either way.
  take(UmaForm, UmaStartLeft, UmaStartTop);
  take(SeisekiForm, SeisekiStartLeft, SeisekiStartTop);
  take(KishuForm, KishuStartLeft, KishuStartTop);
  take(ChouForm, ChouStartLeft, ChouStartTop);
  take(ShubobaForm, ShubobaStartLeft, ShubobaStartTop);
  take(KaimeForm, KaimeStartLeft, KaimeStartTop);
  take(BanushiForm, BanushiStartLeft, BanushiStartTop);
  take(JikkyouForm, JikkyouStartLeft, JikkyouStartTop);
  if (JikkyouForm) live.emplace_back(&JikkyouStartWidth, JikkyouForm->Width);
  return live;
}

}  // namespace

void LinkCompanionWindows() {
  Companions.OpenCompanions = OpenCompanions;
  Companions.MinimizeAll = MinimizeAll;
  Companions.RestoreAll = RestoreAll;
  Companions.RestorePickerWindows = [] {
    if (ShutsubaOpen) SetState(ShutsubaForm, ui::wsNormal);
    if (OldJravanOpen) SetState(OldJravanForm, ui::wsNormal);
  };
  Companions.ShownDownloadWindow = []() -> ui::TForm* { return JVDownloadShown ? JVDownloadForm : nullptr; };
  Companions.LowerLivePanel = [] {
    // fsNormal ends a stay-on-top style, so other windows can come in front of the live panel.
    if (JikkyouOpen && JikkyouForm) JikkyouForm->FormStyle = ui::fsNormal;
  };
  Companions.RaceDayTick = [] { RaceDayTick(true); };
  LiveWindowPositions = FloatingWindowPositions;
}

}  // namespace tavrin
