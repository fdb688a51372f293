/*
 * Drives the one-day prediction tab: it sets the page up for the loaded day, starts runs and leads
 * from a grid row to the race card. The buttons and going boxes reach the prediction through
 * PredictDayOnPage or PredictAllRaces, which write to the screen through the callbacks of
 * DayPageRunView. Handlers give up while UIReady is off, and work that changes controls holds it
 * off, so that one action does not set off another. AYosouRow remembers each grid's row between
 * clicks.
 */
#include "home/windows/day_prediction_page.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/keibajou_codes.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/wait_form.h"
#include "exchange/windows/entry.h"
#include "home/day_prediction_scope.h"
#include "home/windows/day_prediction_boxes.h"
#include "home/windows/day_prediction_tab.h"
#include "prediction/day_table.h"
#include "prediction/race_prediction.h"
#include "racecard/card_building.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/shutsuba_form.h"
#include "racecard_view/entry.h"
#include "store/windows/store_faults_run.h"

namespace tavrin {
namespace {

TAllYosouTab* Tab() { return MainForm ? MainForm->AllYosouTab : nullptr; }

void Repaint() {
  if (MainForm) MainForm->Repaint();
}

// The main window shows the race-card tab, refreshed.
void ShowRaceCardTab() {
  if (!MainForm) return;
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  if (MainFormEvents.PageChange) MainFormEvents.PageChange();
}

ui::TLabel* VenueLabel(std::int32_t venue) {
  TAllYosouTab* tab = Tab();
  if (!tab || venue < 1 || venue > kDayTableVenues) return nullptr;
  ui::TLabel* labels[] = {&tab->AYJouLbl1, &tab->AYJouLbl2, &tab->AYJouLbl3};
  return labels[venue - 1];
}

// AYLastBtn is set by the button handlers before their work starts, so it names the right button
// even when the run was cancelled.
void FocusLastButton() {
  TAllYosouTab* tab = Tab();
  if (!tab) return;
  switch (AYLastBtn) {
    case kAYKenkyuBtn: FocusIfVisible(tab->AYKenkyuBtn); break;
    case kAYOutputBtn: FocusIfVisible(tab->AYOutputBtn); break;
    case kAYIPatYosouBtn: FocusIfVisible(tab->IPatYosouBtn); break;
    default: FocusIfVisible(tab->AllYosouBtn); break;
  }
}

void FocusTabs() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
}

// The main window back in its normal state, shown, and UIReady set, however
// the scope is left.
class NormalWindowAtEnd {
 public:
  NormalWindowAtEnd() = default;
  NormalWindowAtEnd(const NormalWindowAtEnd&) = delete;
  NormalWindowAtEnd& operator=(const NormalWindowAtEnd&) = delete;
  // Runs on an early return or an exception too. UIReady comes back last, after the window is
  // shown, so handlers fired by showing it still find it off if the caller left it off.
  ~NormalWindowAtEnd() {
    if (MainForm) {
      MainForm->SetWindowState(ui::wsNormal);
      MainForm->Show();
    }
    UIReady = true;
  }
};

void WriteHeaders(ui::TStringGrid& grid) {
  for (int c = 0; c <= kDayTableColumns; ++c) grid.SetCells(c, 0, kDayGridHeadings[static_cast<std::size_t>(c)]);
}

}  // namespace

// The callbacks look the grid up anew at each call and hold no pointer to it, so they do nothing
// once the tab is gone.
DayRunView DayPageRunView() {
  DayRunView view;
  view.park = ParkDayGrids;
  view.clearVenue = [](std::int32_t venue) {
    if (ui::TStringGrid* grid = DayGrid(venue))
      for (std::int32_t r = 1; r <= kDayTableRaces; ++r)
        for (int c = 1; c <= kDayTableColumns; ++c) grid->SetCells(c, r, "  ");
  };
  view.showRow = ShowDayGridRow;
  view.paintVenue = [](std::int32_t venue) {
    if (ui::TStringGrid* grid = DayGrid(venue)) grid->Invalidate();
  };
  view.going = [](std::int32_t venue) {
    return DayGoing{DayPredictionGoing(venue, false), DayPredictionGoing(venue, true)};
  };
  return view;
}

void PredictDayOnPage(bool refreshFirst) {
  std::vector<std::string> leftOut;
  bool again = false;
  DoAndTellStoreFaults([&] {
    // Once more on the mended store: every race predicted again, without
    // the question of the first run.
    if (std::exchange(again, true)) {
      WaitScope wait("予想を更新しています");
      return PredictAllRaces(false, DayPageRunView());
    }
    DayRunResult result = PredictAllRacesCached(refreshFirst, DayPageRunView());
    // When the user closed the question, nothing ran and the list stays empty, so no message
    // follows.
    leftOut = result.ran ? std::move(result.leftOut) : std::vector<std::string>{};
    return std::move(result.faults);
  });
  if (!leftOut.empty()) ShowMessage(leftOut);
}

// Works in stages: get a card, empty the whole page, refuse an unsuitable card, then fill the page
// from the day's tables. IchinichiShown is set at the very end, so a call that stopped early
// starts over the next time.
void ShowDayPredictionGrids() {
  TAllYosouTab* tab = Tab();
  if (!tab) return;
  UIReadyGuard ready;
  FocusLastButton();
  if (!CardOpen) {
    // The picker needs a working user interface, while the guard above holds UIReady off; it goes
    // off again for the rest of the setup.
    UIReady = true;
    OpenShutsubaDialog(0);
    UIReady = false;
    if (!CardOpen) {
      ShowRaceCardTab();
      return;
    }
  }
  // The page already shows this day; going on would wipe the predicted rows and the chosen goings.
  if (IchinichiShown) return;

  tab->AYHidukeLbl.SetCaption("");
  // Back to the first entry, so a going chosen for the previous day does not carry over.
  for (ui::TComboBox* box :
       {&tab->AYBabaBox1, &tab->AYBabaBox2, &tab->AYBabaBox3, &tab->AYBabaBox1D, &tab->AYBabaBox2D, &tab->AYBabaBox3D})
    box->SetItemIndex(0);
  ParkDayGrids();
  for (std::int32_t v = 1; v <= kDayTableVenues; ++v) {
    VenueLabel(v)->SetCaption("");
    ui::TStringGrid& grid = *DayGrid(v);
    // Row 0 and column 0 are emptied too, so a venue the new day lacks keeps no headings or
    // labels.
    for (int r = 0; r <= kDayTableRaces; ++r)
      for (int c = 0; c <= kDayTableColumns; ++c) grid.SetCells(c, r, "  ");
  }
  Repaint();

  if (CardKind == kCardExpected) {
    ShowMessage({"現在、週初めの特別登録出馬表を開いています。", "出走馬が確定した出馬表で、１日予想がおこなえます。"});
    ShowRaceCardTab();
    return;
  }
  // With four venues loaded, the first three are shown; with two, the third grid stays empty.
  const std::int32_t venues = std::min<std::int32_t>(KaisaiCount, kDayTableVenues);
  tab->AYHidukeLbl.SetCaption(DayDateLabel(RaceHiduke, RaceYear, RaceYoubi));
  for (std::int32_t v = 1; v <= venues; ++v) {
    ui::TStringGrid& grid = *DayGrid(v);
    WriteHeaders(grid);
    VenueLabel(v)->SetCaption(GetKeibajouName(KaisaiJyoCD[v]));
    const std::int32_t races = std::min<std::int32_t>(KaisaiRaceCount[v], kDayTableRaces);
    for (std::int32_t r = 1; r <= races; ++r) grid.SetCells(0, r, RaceLabelTbl[v][r]);
  }
  Repaint();
  IchinichiShown = true;
}

void AllYosouBtnClick() {
  if (!UIReady) return;
  AYLastBtn = kAYAllYosouBtn;
  PredictDayOnPage(false);
}

void IPatYosouBtnClick() {
  if (!UIReady) return;
  AYLastBtn = kAYIPatYosouBtn;
  PredictDayOnPage(true);
}

// A new going touches one venue, so that venue alone is marked for the run. Both repredict flags
// go off, as they do when the user answers "はい" in the full run.
void AYBabaBoxSelect(std::int32_t venue) {
  if (!UIReady || !CardOpen || venue < 1 || venue > std::min<std::int32_t>(KaisaiCount, kDayTableVenues)) return;
  UIReadyGuard ready;
  DoAndTellStoreFaults([venue] {
    WaitScope wait("予想を更新しています");
    IchinichiRepredict = IchinichiRecompute = false;
    // PredictAllRaces skips unmarked venues and clears this mark when the venue is done.
    IchinichiTarget[venue] = true;
    return PredictAllRaces(false, DayPageRunView());
  });
}

void AYBabaBoxCloseUp() { FocusTabs(); }

void AYYosouBoxCloseUp() {
  if (TAllYosouTab* tab = Tab()) FocusIfVisible(tab->AllYosouBtn);
}

void AYOutputBtnClick() {
  FocusTabs();
  if (!UIReady) return;
  AYLastBtn = kAYOutputBtn;
  if (!IchinichiZumi) {
    PredictDayOnPage(false);
    // Still unset means that the user closed the question or no run took place, so there is
    // nothing to export.
    if (!IchinichiZumi) return;
  }
  CallLink(ExchangeEntry.ShowOutputForm, std::string("１日全レース予想の出力"));
  Repaint();
}

void AYHirakuBtnClick() {
  if (TAllYosouTab* tab = Tab()) FocusIfVisible(tab->AllYosouBtn);
  if (!UIReady) return;
  // Declared before the picker opens, so the window and UIReady come back even if the picker or
  // the page setup throws.
  NormalWindowAtEnd normalAtEnd;
  OpenShutsubaDialog(kCardForDisplay);
  UIReady = false;
  ShowDayPredictionGrids();
}

// A second click on the same row opens the race. From parking row 13, a click on row 5 stores 5
// and parks the other grids; the next click finds 5 again and goes to AYosouGridDblClick.
void AYosouGridClick(std::int32_t venue) {
  ui::TStringGrid* grid = DayGrid(venue);
  if (!grid) return;
  if (UIReady && grid->Row() == AYosouRow[venue]) {
    AYosouGridDblClick(venue);
    return;
  }
  // Noted even while UIReady is off, so the stored row follows moves made by code.
  AYosouRow[venue] = grid->Row();
  if (!UIReady) return;
  // Parking the other grids can fire their click handlers; with UIReady off these stop after
  // noting the row.
  UIReadyGuard ready;
  for (std::int32_t v = 1; v <= kDayTableVenues; ++v) {
    if (v == venue) continue;
    DayGrid(v)->SetRow(kDayGridNoRow);
    AYosouRow[v] = kDayGridNoRow;
  }
  Repaint();
}

void AYosouGridDblClick(std::int32_t venue) {
  if (!UIReady || !CardOpen || venue < 1 || venue > std::min<std::int32_t>(KaisaiCount, kDayTableVenues)) return;
  const std::int32_t race = AYosouRow[venue];
  // Headings, the parking row and rows past the venue's races open nothing: with 11 races, row 12
  // is refused.
  if (race < 1 || race > std::min<std::int32_t>(KaisaiRaceCount[venue], kDayTableRaces)) return;
  UIReadyGuard ready;
  // The selection has to be in place before the calls below, which take no venue or race.
  SelKeibajou = venue;
  SelRace = race;
  CallLink(RaceCardViewEntry.ShowDayBoxes);
  ShowRaceCardTab();
  CallLink(RaceCardViewEntry.OpenRaceCard, kYosouModeCard);
}

void AllYosouShtMouseDown() {
  if (TAllYosouTab* tab = Tab()) FocusIfVisible(tab->AllYosouBtn);
  // Not during a run or a setup, which park the grids themselves.
  if (UIReady) ParkDayGrids();
}

// Resets the remembered rows and button alone; the grids' own selection is moved by ParkDayGrids.
void ResetDayPredictionPage() {
  AYosouRow = {0, kDayGridNoRow, kDayGridNoRow, kDayGridNoRow};
  AYLastBtn = kAYAllYosouBtn;
}

}  // namespace tavrin
