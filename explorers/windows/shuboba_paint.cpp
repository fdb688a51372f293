// The progeny explorer's list: ten slots painted on the list image, the row
// ShubobaTop in the bottom slot; the slot under the mouse is lit.
#include <algorithm>

#include "core/career_row_painter.h"
#include "explorers/windows/results_list_paint.h"
#include "explorers/windows/shuboba_form.h"
#include "explorers/windows/shuboba_rows.h"

namespace tavrin {
namespace {

// The row of slot s; 0 when the slot has none.
std::int32_t SlotRow(int s) {
  const std::int32_t n = ShubobaTop + s;
  return ShubobaRowCount > 0 && n >= 1 && n <= ShubobaRowCount && !ShubobaRows[n].JyoName.empty() ? n : 0;
}

ui::TCanvas* ListCanvas() { return ShubobaForm ? &ShubobaForm->SeisekiImg.Canvas() : nullptr; }

void Flush() {
  if (ShubobaForm) ShubobaForm->SeisekiImg.Invalidate();
}

std::int32_t Colors(int s, ui::TColor& body, ui::TColor& head) {
  const std::int32_t n = SlotRow(s);
  ResultsRunColors(n == 0 ? nullptr : &ShubobaRows[n], body, head);
  if (n != 0 && s == ShubobaHover) body = CareerHoverColor(body);
  return n;
}

}  // namespace

void PaintShubobaSlot(int s) {
  ui::TCanvas* canvas = ListCanvas();
  if (!canvas || s < 0 || s > 9) return;
  ui::TColor body, head;
  Colors(s, body, head);
  ShubobaRowColor[s] = body;
  ShubobaBoxColor[s] = head;
  DrawResultsSlot(*canvas, s, head, body);
}

void PaintShubobaRow(int s) {
  ui::TCanvas* canvas = ListCanvas();
  if (!canvas || s < 0 || s > 9) return;
  ui::TColor body, head;
  const std::int32_t n = Colors(s, body, head);
  if (n == 0) return;
  // The year periods count from the oldest run.
  Kishu2RowTexts x = MakeKishu2RowTexts(ShubobaRows[n], n, ShubobaRowCount, ShubobaKikan > 3);
  x.senme2 = "頭目";
  DrawResultsRowText(*canvas, s, x, head, body, false);
}

void RefreshShubobaList() {
  for (int s = 0; s < 10; ++s) {
    PaintShubobaSlot(s);
    PaintShubobaRow(s);
  }
  Flush();
}

void ClearShubobaHover() {
  if (ShubobaHover >= 0) {
    const int s = ShubobaHover;
    ShubobaHover = -1;
    PaintShubobaSlot(s);
    PaintShubobaRow(s);
  }
  ShubobaHover = -1;
  Flush();
}

void UpdateShubobaHover() {
  // Slot 9 spans y 52..95 of the window, slot 0 y 448..491.
  const int s = std::clamp(9 - (ShubobaMouseY - 52) / kCareerRowHeight, 0, 9);
  if (s == ShubobaHover) return;
  ClearShubobaHover();
  ShubobaHover = s;
  PaintShubobaSlot(ShubobaHover);
  PaintShubobaRow(ShubobaHover);
  Flush();
  if (ShubobaForm) ShubobaForm->SeisekiImg.Cursor = ui::crHandPoint;
}

}  // namespace tavrin
