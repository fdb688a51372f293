/*
 * Turns mouse events on the past-runs page into hover changes, window openings and marking of past
 * races. A move stores its position in MouseX and MouseY and picks the hover routine by column;
 * the click and double-click handlers receive no coordinates and work from that stored position.
 * Outside the runner rows a move clears the detail boxes and the highlight.
 */
#include "racecard_view/card_mouse.h"

#include "core/main_form.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_detail_windows.h"
#include "racecard_view/card_hover.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_cells.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/name_column_windows.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/past_race_marking.h"
#include "racecard_view/race_card_header.h"
#include "racecard_view/row_highlight.h"
#include "ui/pictures.h"

namespace tavrin {
namespace {

bool InPastRaces(int x, int y) { return InRunnerRows(SeisekiPnl, kSeisekiWidth, x, y); }

void SetGosouCursor(ui::TCursor cursor) {
  if (ui::TImage* image = GosouImage()) image->Cursor = cursor;
}

// A click outside the past-race cells and the name, jockey and trainer
// cells ends the marking of past races.
void ClickOutsideCells() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  ClearMarkingAndRepaint();
}

}  // namespace

// The area is half-open and its height follows RunnerCount, so with no runners no point is inside
// and adjoining columns do not overlap.
bool InRunnerRows(const PagePanel& panel, int width, int x, int y) {
  return x >= panel.Left && x < panel.Left + width && y >= panel.Top &&
         y < panel.Top + PagePanel::kRowPitch * RunnerCount;
}

void GosouImgMouseMove(int x, int y) {
  // While the window is busy the stored position is left as it was.
  if (!UIReady) {
    SetGosouCursor(ui::crDefault);
    return;
  }
  MouseX = x;
  MouseY = y;
  if (InPastRaces(x, y)) {
    HoverPastRace();
  } else if (InRunnerRows(YosouPnl, YosouPnl.Width, x, y)) {
    HoverRunnerRecord();
  } else if (InRunnerRows(BameiPnl, ChouPnl.Right() - BameiPnl.Left, x, y)) {
    // One block runs from the left of the name column to the right edge of the trainer column, so
    // the columns between hover alike.
    HoverHorseName();
  } else if (InRunnerRows(RotationPnl, RotationPnl.Width, x, y)) {
    HoverRunnerRecord();
  } else {
    // The race prize box can be up without a hovered row, so SelUma alone would not tell that
    // there is something to clear.
    if (SelUma > 0 || MicroRaceShown) {
      if (MicroRaceShown) RepaintMainWindow();
      ClearMicroPanels();
      ClearRowHighlight();
    }
    SetGosouCursor(ui::crDefault);
    RepaintMainWindow();
  }
}

void GosouImgMouseDown(ui::TMouseButton button, int, int) {
  if (button == ui::mbRight && UIReady && RunnerCount > 0) ToggleGosouMode();
}

bool OpenNameColumnWindow(int x, int y) {
  if (InRunnerRows(ChouPnl, ChouPnl.Width, x, y))
    OpenCardChouWindow();
  else if (InRunnerRows(KishuPnl, KishuPnl.Width, x, y))
    OpenCardKishuWindow();
  else if (InRunnerRows(BameiPnl, BameiPnl.Width, x, y))
    OpenHoveredUmaWindow();
  else
    return false;
  return true;
}

void GosouImgClick() {
  if (!UIReady) return;
  const int x = MouseX, y = MouseY;
  if (InPastRaces(x, y))
    MarkSameCourseRaces();
  else if (!OpenNameColumnWindow(x, y))
    ClickOutsideCells();
}

void GosouImgDblClick() {
  if (UIReady && InPastRaces(MouseX, MouseY)) OpenPastRaceResult();
}

void ZensouMidashiPnlMouseDown(ui::TMouseButton button) {
  if (button == ui::mbRight && UIReady && RunnerCount > 0) ToggleGosouMode();
}

void FormClick() { ClickOutsideCells(); }

void ShoukinPnlMouseMove() {
  // Once the prize box is up, further moves over the panel stop here, so it is not redrawn each
  // time.
  if (!CardOpen || !UIReady || MicroRaceShown || TargetImage() != GosouImage()) return;
  if (SelUma > 0) ClearRowHighlight();
  ShowMicroRace();
  RepaintMainWindow();
}

}  // namespace tavrin
