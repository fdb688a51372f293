/*
 * Turns the main window's events into work on the tab that is showing. A tab change passes through
 * AllowTabChange before it and RefreshActivePage after it, and both first save an edited
 * prediction setting. The active sheet is compared by address with the form's own sheets to choose
 * the routine to run. Keys and timer ticks are dropped while shared state such as UIReady or
 * WaitDepth says the program is busy.
 */
#include "app/main_pages.h"

#include "analysis/windows/analysis_tab.h"
#include "betting/windows/balance_page.h"
#include "core/dates.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/wait_form.h"
#include "games/windows/game_page.h"
#include "home/windows/day_prediction_page.h"
#include "home/windows/leading_pages.h"
#include "prediction/race_prediction.h"
#include "racecard/windows/command_dispatch.h"
#include "racecard/windows/race_day_tick.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/course_list_view.h"
#include "racecard_view/gosou_cells.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/kako_page.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/race_card_tab.h"
#include "racecard_view/shisu_cells.h"
#include "racecard_view/yosou_rows.h"
#include "settings_editor/settings_editor.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/setup.h"
#include "ui/application.h"

namespace tavrin {

namespace {

// Does nothing while YosouSetteiHenkou is clear. Otherwise both Ichinichi flags are dropped before
// the save, so nothing keeps counting as shown or done under the old settings.
void SaveEditedSetting() {
  if (!YosouSetteiHenkou) return;
  IchinichiShown = false;
  IchinichiZumi = false;
  SaveYosouSettings();
}

}  // namespace

// The save comes before the answer, so an edited setting is written even when the change is then
// refused.
bool AllowTabChange() {
  SaveEditedSetting();
  return UIReady;
}

void RefreshActivePage() {
  if (!MainForm) return;
  TMainForm& f = *MainForm;
  // Stands before the save and the page routines so that its scope covers them all.
  UIReadyGuard ready;
  SaveEditedSetting();
  ui::TTabSheet* page = f.MainPage.ActivePage();
  if (page == &f.HomeSht) {
    FocusIfVisible(f.MainPage);
  } else if (page == &f.ShutsuSht) {
    FocusIfVisible(f.MainPage);
    UpdateShimekiriLabel();
    f.Update();
    ShowShutsuSubPage();
  } else if (page == &f.AllYosouSht) {
    ShowDayPredictionGrids();
  } else if (page == &f.YosouSakuseiSht) {
    ReloadSettingsPage();
  } else if (page == &f.ShuushiSht) {
    OpenShuushiPage();
  } else if (page == &f.SeisekiSht) {
    OpenSeisekiPage();
  } else if (page == &f.UmaSht) {
    OpenUmaRankPage();
  } else if (page == &f.KishuSht) {
    OpenKishuPage();
  } else if (page == &f.ChouSht) {
    OpenChouPage();
  } else if (page == &f.GameSht) {
    GamePageChanged();
  } else if (page == &f.BunsekiSht) {
    ShowBunsekiPage();
  } else if (page == &f.SetteiSht) {
    OpenSetteiPage();
  }
}

// MainForm is tested here too because this is also callable on its own, not just from
// RefreshActivePage.
void OpenSetteiPage() {
  if (MainForm) MainForm->SetFocus();
  ShowSetupState();
}

void MainFormKeyDown(TMainForm& form, ui::Word& key, ui::TShiftState shift) {
  if (!UIReady) return;
  // Recorded before the branches below set key to 0, which marks the key as used up.
  LastKeyCode = key;
  LastKeyShift = static_cast<std::uint8_t>(shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl));
  if (key == ui::VK_ESCAPE) {
    key = 0;
    ui::Application->RemoveKeyboardMessages();
    ShowCommandMenu();
    return;
  }
  // Esc works on every tab; the stepping keys below go no further unless the race card is showing.
  // F12 alone moves to the next race, Ctrl+F12 to the next venue.
  if (form.MainPage.ActivePage() != &form.ShutsuSht) return;
  bool ctrl = (shift & ui::ssCtrl) != 0;
  if (key == ui::VK_F11) {
    key = 0;
    FocusIfVisible(form.MainPage);
    if (ctrl)
      SelectPrevKeibajou();
    else
      SelectPrevRace();
  } else if (key == ui::VK_F12) {
    key = 0;
    FocusIfVisible(form.MainPage);
    if (ctrl)
      SelectNextKeibajou();
    else
      SelectNextRace();
  }
}

void PaintMainWindowPages(TMainForm& form) {
  // Runs before the tab test, so the clock stays current whichever tab is painted.
  UpdateNowStamp();
  if (form.MainPage.ActivePage() != &form.ShutsuSht) return;
  bool liveActive = JikkyouOpen && JikkyouForm && JikkyouForm->Active();
  ui::TTabSheet* sub = form.ShutsuPage.ActivePage();
  // Painting the page clears the boxes; the prize box that was up comes back.
  const bool raceShown = MicroRaceShown;
  // Puts back the box that belongs to the hovered column, and leaves the boxes alone while the
  // live window is active. The order of tests matters: kHoverHorse gives ShowMicroKettou with
  // withRunner true but ShowMicroGraph with it false, and HoverCol > 0 takes only what the named
  // columns above it left.
  auto hoverBox = [&](bool withRunner) {
    if (liveActive) return;
    if (withRunner && HoverCol == kHoverRecord)
      ShowMicroUma();
    else if (withRunner && HoverCol == kHoverHorse)
      ShowMicroKettou();
    else if (HoverCol == kHoverHorse)
      ShowMicroGraph();
    else if (HoverCol > 0)
      ShowMicroSeiseki();
    else if (HoverCol == kHoverNone && raceShown)
      ShowMicroRace();
    else
      ClearMicroPanels();
  };
  if (sub == &form.GosouSht) {
    PaintGosouPage();
    hoverBox(true);
  } else if (sub == &form.YosouSht) {
    PaintYosouPage();
  } else if (sub == &form.ShisuSht) {
    PaintShisuPage();
    hoverBox(false);
  } else if (sub == &form.CourseSht) {
    PaintCourseRaceList();
  } else if (sub == &form.KakoSht) {
    PaintKakoPage();
  }
}

void MainTimerTick() {
  // A tick skipped here is not made up later; the next one simply tests again.
  if (WaitDepth > 0) return;
  if (JVDownloadForm && JVDownloadForm->Visible) return;
  if (ui::Screen->Cursor() == ui::crHourGlass) return;
  RaceDayTick(false);
}

}  // namespace tavrin
