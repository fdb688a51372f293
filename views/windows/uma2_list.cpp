// The race list of the horse explorer: eleven painted rows, the newest run
// of a page in the bottom row, the highlight, a race opened from a row and
// the paging buttons that repeat while held.
#include "core/button_hold.h"
#include "core/career_row_painter.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "ui/application.h"
#include "views/windows/seiseki_open.h"
#include "views/windows/uma2_form.h"
#include "views/uma_career.h"
#include "views/windows/uma_form.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

constexpr int kRows = 11;
constexpr int kListLeft = 400;  // client x of the number boxes
constexpr int kListTop = 57;
constexpr int kBodyLeft = kCareerHeadWidth;  // on the list image
constexpr std::uint32_t kFirstRepeatMs = 400;
constexpr std::uint32_t kRepeatMs = 100;

// Any value but 2 counts as pane 1, so the result is a valid pane number.
int Side() { return UmaTansakuSide == 2 ? 2 : 1; }
// Row 0 is the bottom one: i = 10 gives y = 0, and i = 0 lies ten row heights further down.
int RowY(int i) { return (kRows - 1 - i) * kCareerRowHeight; }

// Career rows count from 1. The test against kSenrekiMax comes before the array access, and an
// empty SenrekiKeibajou marks a row without data.
bool RowExists(std::int32_t e) {
  const UmaPane& p = UmaPanes[Side()];
  return p.UmaPaneSenrekiCount > 0 && e >= 1 && e <= p.UmaPaneSenrekiCount && e <= kSenrekiMax &&
         !p.Senreki[e].SenrekiKeibajou.empty();
}

void RowColors(int i, ui::TColor& body, ui::TColor& head) {
  body = head = kCareerWhite;
  const std::int32_t e = Uma2Top + i;
  if (!RowExists(e)) return;
  const SenrekiRow& row = UmaPanes[Side()].Senreki[e];
  // Mode 0 colours by SenrekiNyuusen, the other modes by SenrekiChakujun.
  const std::string& result = UmaMode != 0 ? row.SenrekiChakujun : row.SenrekiNyuusen;
  if (result == "01") body = kCareerWin;
  if (result == "02") body = kCareerSecond;
  // Stands last on purpose: a row without SenrekiChakujun gets the pending colour even if the
  // result above was "01" or "02".
  if (row.SenrekiChakujun.empty()) body = kCareerPending;
  head = kCareerHeadData;
}

bool Hovered(int i) { return i == Uma2Hover && RowExists(Uma2Top + i); }

// Paints the empty frame with its background; PaintRow puts the texts on top, so it has to run
// afterwards.
void PaintSlot(ui::TCanvas& canvas, int i) {
  ui::TColor body, head;
  RowColors(i, body, head);
  DrawCareerFrame(canvas, 0, kBodyLeft, RowY(i), head, Hovered(i) ? CareerHoverColor(body) : body);
}

void PaintRow(ui::TCanvas& canvas, int i) {
  const UmaPane& p = UmaPanes[Side()];
  const std::int32_t e = Uma2Top + i;
  if (p.UmaPaneSenrekiCount <= 0 || p.UmaPaneName.empty()) return;
  // The place just past the last career row carries the note: with 5 rows and Uma2Top = 1, that is
  // i = 5.
  if (e == p.UmaPaneSenrekiCount + 1 && p.UmaPaneFusoku > 0) {
    DrawSenrekiNote(canvas, kBodyLeft, RowY(i), p.UmaPaneFusoku);
    return;
  }
  if (!RowExists(e)) return;
  ui::TColor body, head;
  RowColors(i, body, head);
  if (Hovered(i)) body = CareerHoverColor(body);
  DrawSenrekiTexts(canvas, 0, kBodyLeft, RowY(i), SenrekiRowTexts(Side(), e), head, body);
}

void PaintOne(int i) {
  if (!Uma2Form || i < 0 || i >= kRows) return;
  ui::TCanvas& canvas = Uma2Form->ListImg.Canvas();
  PaintSlot(canvas, i);
  PaintRow(canvas, i);
  Uma2Form->ListImg.Invalidate();
}

void StepPage(PageButton button) {
  const UmaPane& p = UmaPanes[Side()];
  const std::int32_t top = PageTopAfter(button, p.UmaPaneSenrekiCount, Uma2Top, p.UmaPaneFusoku, kRows);
  // At either end of the list a held button changes nothing, so nothing is repainted.
  if (top == Uma2Top) return;
  Uma2Top = top;
  RefreshUma2List();
}

}  // namespace

void RefreshUma2List() {
  if (!Uma2Form) return;
  ui::TCanvas& canvas = Uma2Form->ListImg.Canvas();
  for (int i = 0; i < kRows; ++i) PaintSlot(canvas, i);
  const UmaPane& p = UmaPanes[Side()];
  if (!p.UmaPaneName.empty() && p.UmaPaneSenrekiCount > 0) {
    for (int i = 0; i < kRows; ++i) {
      // Past the last career row just the note can follow, so the loop ends here; the frames of
      // the remaining rows are already painted.
      if (Uma2Top + i > p.UmaPaneSenrekiCount) {
        if (p.UmaPaneFusoku > 0) PaintRow(canvas, i);
        break;
      }
      PaintRow(canvas, i);
    }
  }
  Uma2Form->ListImg.Invalidate();
}

bool InUma2List(int x, int y) {
  return x >= kListLeft + kBodyLeft && x < kListLeft + kBodyLeft + kCareerBodyWidth && y >= kListTop &&
         y < kListTop + kRows * kCareerRowHeight;
}

void UnhoverUma2Row() {
  const int row = Uma2Hover;
  // Cleared before the repaint, since PaintSlot and PaintRow read Uma2Hover to choose the colour.
  Uma2Hover = -1;
  if (row >= 0) PaintOne(row);
}

void HoverUma2At(int, int y) {
  // The count runs upward from the bottom: y = 57 is the top row, 10. The clamp keeps positions
  // outside the list on an existing row.
  const int row = std::clamp(kRows - 1 - (y - kListTop) / kCareerRowHeight, 0, kRows - 1);
  if (row == Uma2Hover) return;
  UnhoverUma2Row();
  Uma2Hover = row;
  PaintOne(row);
}

void OpenUma2HoveredRace() {
  if (Uma2Hover < 0 || !RowExists(Uma2Top + Uma2Hover)) return;
  const UmaPane& p = UmaPanes[Side()];
  const std::string raceKey = p.Senreki[Uma2Top + Uma2Hover].SenrekiRaceKey;
  if (ActiveDetailWin == 2 && SeisekiHistPos > 0) --SeisekiHistPos;
  ShowSeisekiForm(raceKey, p.UmaPaneName, "", 0, 0);
  UnhoverUma2Row();
}

// The first step comes at once; with repeating set, the next follows after 400 ms and further ones
// every 100 ms, until WaitHeld returns false.
void PressUma2Button(PageButton button, bool repeating) {
  if (!UIReady) return;
  StepPage(button);
  if (!repeating) return;
  // Other handlers stay out while the held button pumps messages.
  UIReadyGuard repeat;
  Uma2RepeatHeld = true;
  std::uint32_t wait = kFirstRepeatMs;
  while (WaitHeld(Uma2RepeatHeld, wait)) {
    StepPage(button);
    wait = kRepeatMs;
  }
  Uma2RepeatHeld = false;
}

void TUma2Form::FormMouseMove(int x, int y) {
  if (!UIReady) {
    Cursor = ui::crDefault;
    return;
  }
  if (InUma2List(x, y)) {
    HoverUma2At(x, y);
    ListImg.Cursor = ui::crHandPoint;
  } else {
    UnhoverUma2Row();
    ListImg.Cursor = ui::crDefault;
  }
  // FormClick gets no coordinates and relies on this position. It is not updated while UIReady is
  // false.
  Uma2MouseX = x;
  Uma2MouseY = y;
}

void TUma2Form::FormClick() {
  if (!UIReady) return;
  // A click beside the rows opens nothing and just moves the focus to the close button.
  if (!InUma2List(Uma2MouseX, Uma2MouseY)) {
    FocusIfVisible(TojiruBtn);
    return;
  }
  // Keeps handlers that test UIReady out while the race is being opened.
  UIReadyGuard opening;
  OpenUma2HoveredRace();
}

}  // namespace tavrin
