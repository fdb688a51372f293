/*
 * Opens the card of the selected race and shows the right sub-page for it. OpenRaceCard wraps
 * OpenRaceCardUntold, which saves the old card's prediction, builds the new card, resets the state
 * tied to the old one and repaints the active sub-page. ShowShutsuSubPage handles a change of
 * sub-page and asks for a race day first when no card is open. Both paths fall back to the Gosou
 * page when the wanted page cannot be shown. UIReady is held down during the work, and store
 * faults are collected and told at the end.
 */
#include "racecard_view/race_card_tab.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "core/hour_glass.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/wait_form.h"
#include "prediction/prediction_file_name.h"
#include "prediction/prediction_file_state.h"
#include "prediction/race_prediction.h"
#include "prediction/yosou_row_order.h"
#include "racecard/card_building.h"
#include "racecard/kako_trend.h"
#include "racecard/windows/card_making.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_services.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/runner_comments.h"
#include "racecard/windows/shutsuba_form.h"
#include "racecard_view/card_header.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/course_page.h"
#include "racecard_view/course_page_fill.h"
#include "racecard_view/gosou_cells.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/jikkyou_panel.h"
#include "racecard_view/kako_page.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/odds_page_fill.h"
#include "racecard_view/pace_page.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/past_race_marking.h"
#include "racecard_view/prediction_info.h"
#include "racecard_view/row_highlight.h"
#include "racecard_view/saved_kaime_memo.h"
#include "racecard_view/shisu_cells.h"
#include "racecard_view/taisen_page.h"
#include "racecard_view/yosou_rows.h"
#include "store/windows/entry.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "ui/application.h"

namespace tavrin {
namespace {

ui::TTabSheet* ActiveSubPage() { return MainForm ? MainForm->ShutsuPage.ActivePage() : nullptr; }

// Without a main window the active page is null, which equals no sheet, so the answer is false.
bool SubPageIs(const ui::TTabSheet& sheet) { return ActiveSubPage() == &sheet; }

void MakeGosouPageActive() {
  if (MainForm) MainForm->ShutsuPage.SetActivePage(&MainForm->GosouSht);
}

void PaintNow() {
  if (MainForm) MainForm->Update();
}

// The card of the chosen race, built in its order; false when building
// failed (reported). A failed card shows no runners and is never saved.
// What the build met of damaged store files goes into faults.
bool BuildCard(std::int32_t mode, StoreFaults& faults) {
  try {
    faults.Add(MakeShutsuba(mode));
    return true;
  } catch (const std::exception& e) {
    RunnerCount = 0;
    YosouSaveOK = false;
    ShowMessage({"出馬表を作成できませんでした。", e.what()});
    return false;
  }
}

// Repaints what the active sub-page shows after the card changed; what its
// fill met of damaged store files comes back.
StoreFaults RepaintActiveSubPage() {
  StoreFaults faults;
  if (!MainForm) return faults;
  if (SubPageIs(MainForm->GosouSht)) {
    PaintGosouPage();
    ClearMicroPanels();
    PaintNow();
  }
  if (SubPageIs(MainForm->YosouSht)) {
    // After a refusal the Gosou page is in front, but its test above has already been passed, so
    // ShowShutsuSubPage has to show it. The tests below read the active page afresh and no longer
    // match.
    if (ConfirmedPredictionRefused()) {
      MakeGosouPageActive();
      ShowShutsuSubPage();
    } else {
      PaintYosouPage();
      RefreshKaimePanel();
    }
  }
  if (SubPageIs(MainForm->ShisuSht)) {
    PaintShisuPage();
    ClearMicroPanels();
    PaintNow();
  }
  if (SubPageIs(MainForm->TaisenSht)) faults.Add(BuildTaisenPage());
  if (SubPageIs(MainForm->TenkaiSht)) faults.Add(ShowPaceTab());
  if (SubPageIs(MainForm->OddsSht)) LoadOddsTab();
  return faults;
}

}  // namespace

bool ConfirmedPredictionRefused() {
  if (CardKind != kCardExpected) return false;
  const std::string path = YosouFilePath();
  if (!sys::FileExists(path)) return false;
  const std::optional<std::vector<std::string>> lines = sys::ReadLines(path);
  // "特" in the first line marks a prediction made for an expected card, which may be used. An
  // empty or unreadable file counts as confirmed data and is refused too.
  if (lines && !lines->empty() && (*lines)[0] == "特") return false;
  ShowMessage({"すでに、出走馬確定後の予想データがあります。", "確定した出馬表を開いて予想してください。"});
  return true;
}

StoreFaults OpenRaceCardUntold(std::int32_t mode) {
  StoreFaults faults;
  UIReadyGuard ready;
  {
    WaitScope wait("ただいま新聞を作成しています");
    if (MainForm && (SubPageIs(MainForm->GosouSht) || SubPageIs(MainForm->ShisuSht)) &&
        (SelUma > 0 || MicroRaceShown)) {
      ClearMicroPanels();
      ClearRowHighlight();
      PaintNow();
    }
    // Must come before CardKeibajou, CardRace and the runners change, while the shared state still
    // describes the card being left.
    SaveRacePrediction();
    if (JikkyouOpen && mode != kOpenKeepingLivePanel && JikkyouForm) JikkyouForm->Close();
    // Replaced only after the panel test above, which needs the original value; the build then
    // gets an ordinary mode.
    if (mode == kOpenKeepingLivePanel) mode = kCardForDisplay;
    CallLink(BettingEntry.CloseKaime);
    ForgetOpenRaceKaime();
    CommentLoaded = false;
    KakoLoaded = false;
    CardKeibajou = SelKeibajou;
    CardRace = SelRace;
    const bool built = BuildCard(mode, faults);
    // These resets also run after a failed build, so no selection, mark or hover of the old card
    // carries over to the new one.
    ResetCardImages();
    OddsSelUma = 1;
    HoverCol = kHoverNone;
    SelUma = 0;
    GosouMarked = false;
    CoursePageBuilt = false;
    SortYosouRows();
    if (built) LoadOpenRaceKaime();
    // Set before the sub-page switch below: ShowShutsuSubPage would otherwise open the race-day
    // picker.
    CardOpen = true;
    if (JikkyouOpen) RefreshJikkyouPanel();
    if (MainForm && (SubPageIs(MainForm->CourseSht) || SubPageIs(MainForm->KakoSht))) {
      MakeGosouPageActive();
      ShowShutsuSubPage();
    }
    if (built && MainForm && MainForm->MainPage.ActivePage() == &MainForm->ShutsuSht)
      faults.Add(RepaintActiveSubPage());
  }
  // Stands outside the block so that the wait display is gone before the window is shown.
  if (!JikkyouOpen && MainForm) MainForm->Show();
  return faults;
}

void OpenRaceCard(std::int32_t mode) {
  UIReadyGuard ready;
  // Once for the build, after the busy window; a mended file (an index
  // built again, the day fetched again) gives the card once more.
  DoAndTellStoreFaultsLinked([mode] { return OpenRaceCardUntold(mode); });
}

// Marks are taken off before the page is shown again. PaintTargetImg keeps its former image when
// the page has none.
void SelectGosouImage() {
  if (GosouMarked) {
    ClearMarkedCells();
    RepaintGosouCells();
    PaintNow();
  }
  MicroUmaRedraw = true;
  if (ui::TImage* image = GosouImage()) PaintTargetImg = image;
}

void ShowShutsuSubPage() {
  UIReadyGuard pause;
  if (!MainForm) return;
  if (!CardOpen) {
    PaintNow();
    // Raised while the picker runs and lowered again once a card is open. If the user leaves
    // without one, the home tab comes to the front.
    UIReady = true;
    OpenShutsubaDialog(0);
    if (!CardOpen) {
      MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
      if (MainFormEvents.PageChange) MainFormEvents.PageChange();
      return;
    }
    UIReady = false;
  }
  TMainForm& f = *MainForm;
  if (SubPageIs(f.GosouSht)) {
    SelectGosouImage();
  } else if (SubPageIs(f.YosouSht)) {
    RefreshKaimePanel();
    if (ConfirmedPredictionRefused()) {
      MakeGosouPageActive();
      SelectGosouImage();
      return;
    }
    if (ui::TImage* image = YosouImage()) PaintTargetImg = image;
  } else if (SubPageIs(f.ShisuSht)) {
    if (ui::TImage* image = ShisuImage()) PaintTargetImg = image;
  } else if (SubPageIs(f.TaisenSht)) {
    DoAndTellStoreFaultsLinked([] {
      // Lives inside the lambda so that the hourglass ends with the fill, before any fault is
      // told.
      HourGlassCursor wait;
      return BuildTaisenPage();
    });
  } else if (SubPageIs(f.TenkaiSht)) {
    DoAndTellStoreFaultsLinked([] {
      HourGlassCursor wait;
      return ShowPaceTab();
    });
  } else if (SubPageIs(f.CourseSht)) {
    HourGlassCursor wait;
    ShowCoursePage();
  } else if (SubPageIs(f.OddsSht)) {
    LoadOddsTab();
  } else if (SubPageIs(f.KakoSht)) {
    // Three full-width spaces mean the race has no name, and the ten-year trend exists only for
    // named races. The ten rows are painted first, then the call repeats itself once: by then the
    // Gosou page is active, so this branch is not reached again.
    if (RaceRyaku3 == "　　　") {
      for (int row = 0; row <= 9; ++row) PaintKakoRow(row);
      ShowMessage({"過去10年の傾向は、特別レース（名前の付いたレース）", "のみ、見られます。"});
      MakeGosouPageActive();
      ShowShutsuSubPage();
      return;
    }
    HourGlassCursor wait;
    LoadKakoTrend();
  }
  f.Repaint();
}

void ShutsuPageChange() {
  UIReadyGuard busy;
  ShowShutsuSubPage();
}

// Returns false while work is running, to keep the sub-page from changing under it; the focus
// moves to the tabs either way.
bool ShutsuPageChanging() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  return UIReady;
}


}  // namespace tavrin
