// The mouse on the past-ten-years page: a found year's row lights up under
// the mouse and a click opens that race's result.
#include <algorithm>
#include <string>

#include "core/main_form.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "racecard/kako_trend.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/kako_page.h"
#include "views/windows/entry.h"

namespace tavrin {

namespace {

// These repeat the painter's layout: an 18 pixel header, ten rows of 45, and the cells from x 50
// up to 760, so the year cell on the left takes no hover.
constexpr int kRowsTop = 18, kRowHeight = 45, kRowsLeft = 50, kRowsRight = 760;

ui::TImage* KakoImage() { return MainForm && MainForm->KakoPage ? &MainForm->KakoPage->KakoImg : nullptr; }

void SetKakoCursor(ui::TCursor cursor) {
  if (ui::TImage* image = KakoImage()) image->Cursor = cursor;
}

bool InRows(int x, int y) {
  return x >= kRowsLeft && x < kRowsRight && y >= kRowsTop && y < kRowsTop + 10 * kRowHeight;
}

void Repaint() {
  if (MainForm) MainForm->Repaint();
}

void PaintRow(int row) {
  PaintKakoRow(row);
  PaintKakoRowText(row);
}

}  // namespace

void ClearKakoHover() {
  if (KakoHoverRow >= 0) {
    const int row = KakoHoverRow;
    // The hover is dropped before the row is painted, because the painter takes its ground from
    // KakoHoverRow and would light the row again.
    KakoHoverRow = -1;
    PaintRow(row);
  }
  Repaint();
}

void KakoImgMouseMove(int x, int y) {
  if (!UIReady) {
    SetKakoCursor(ui::crDefault);
    return;
  }
  MouseX = x;
  MouseY = y;
  if (!InRows(x, y)) {
    ClearKakoHover();
    SetKakoCursor(ui::crDefault);
    return;
  }
  // Row 9 is at the top: y 18 gives 9 - 0 = 9, and y 467 gives 9 - 449 / 45 = 0.
  const int row = std::clamp(9 - (y - kRowsTop) / kRowHeight, 0, 9);
  if (row == KakoHoverRow) return;
  ClearKakoHover();
  KakoHoverRow = row;
  if (row >= KakoRowCount) {
    SetKakoCursor(ui::crDefault);
    return;
  }
  PaintRow(row);
  SetKakoCursor(ui::crHandPoint);
  Repaint();
}

void KakoImgClick() {
  if (!UIReady) return;
  // The click brings no position of its own, so the point and row kept by the last mouse move
  // decide.
  const int row = KakoHoverRow;
  if (!InRows(MouseX, MouseY) || row < 0 || row > 9 || !KakoRows[row].HasData()) {
    if (MainForm) FocusIfVisible(MainForm->MainPage);
    return;
  }
  CallLink(ViewsEntry.ShowPastRaceResult, KakoRows[row].raceKey, std::string());
  ClearKakoHover();
}

}  // namespace tavrin
