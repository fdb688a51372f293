/*
 * Turns mouse moves and clicks on the index image into hover states and windows. A move stores its
 * position and picks the zone: disregard column, past runs, or the columns from the name to the
 * overall indices. A click has no position of its own and uses the stored one, and the windows
 * open on SelUma and HoverCol as the hover left them.
 */
#include "racecard_view/shisu_mouse.h"

#include "core/main_form.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "prediction/windows/dogaishi_in_form.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_detail_windows.h"
#include "racecard_view/card_hover.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/card_mouse.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/row_highlight.h"
#include "racecard_view/shisu_templates.h"
#include "ui/pictures.h"

namespace tavrin {
namespace {

bool InDogaishi(int x, int y) { return InRunnerRows(SSDogaishiPnl, SSDogaishiPnl.Width, x, y); }
bool InPastRuns(int x, int y) { return InRunnerRows(SSSeisekiPnl, 5 * kShisuCellWidth, x, y); }

void SetShisuCursor(ui::TCursor cursor) {
  if (ui::TImage* image = ShisuImage()) image->Cursor = cursor;
}

void FocusPageControl() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
}

}  // namespace

void ShisuImgMouseMove(int x, int y) {
  if (!UIReady) {
    SetShisuCursor(ui::crDefault);
    return;
  }
  MouseX = x;
  MouseY = y;
  if (InDogaishi(x, y)) {
    HoverShisuRow();
  } else if (InPastRuns(x, y)) {
    HoverShisuCell();
  } else if (InRunnerRows(BameiPnl, SSSougouPnl.Right() - BameiPnl.Left, x, y)) {
    HoverShisuRow();
  } else {
    // Clears only when a row is lit or a race box is shown, so moving over empty ground does not
    // repeat the work.
    if (SelUma > 0 || MicroRaceShown) {
      if (MicroRaceShown) RepaintMainWindow();
      ClearMicroPanels();
      ClearRowHighlight();
    }
    SetShisuCursor(ui::crDefault);
    RepaintMainWindow();
  }
}

void ShisuImgClick() {
  if (!UIReady) return;
  const int x = MouseX, y = MouseY;
  if (InDogaishi(x, y))
    ShowDogaishiIn();
  else if (InPastRuns(x, y))
    OpenShisuGosouRace();
  else if (!OpenNameColumnWindow(x, y))
    FocusPageControl();
}

void ShowDogaishiIn() {
  // The focus moves before the tests, so it does so even when no dialog opens.
  FocusPageControl();
  if (RunnerCount <= 0 || SelUma <= 0 || SelUma > RunnerCount) return;
  // Calls the overload that takes a row, declared with the dialog, not this function again.
  ShowDogaishiIn(SelUma);
}

void OpenShisuGosouRace() {
  FocusPageControl();
  if (RunnerCount <= 0 || HoverCol <= 0 || SelUma <= 0) return;
  OpenPastRaceResult();
}

}  // namespace tavrin
