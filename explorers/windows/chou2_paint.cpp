// The trainer explorer's list: ten 44-pixel slots painted on the list
// image, the newest run of a page in the bottom slot (slot 0), each text at
// the place of a template label; the slot under the mouse is lit.
#include <algorithm>

#include "core/career_row_painter.h"
#include "core/code_tables.h"
#include "explorers/windows/chou2_form.h"
#include "explorers/windows/chou2_rows.h"
#include "explorers/chou2_stats.h"
#include "explorers/windows/results_list_paint.h"

namespace tavrin {
namespace {

std::int32_t SlotColours(int s, ui::TColor& body, ui::TColor& head) {
  const std::int32_t i = Chou2RowCount > 0 ? Chou2SlotRow(s) : 0;
  ResultsRunColors(i == 0 ? nullptr : &Chou2Rows[i], body, head);
  return i;
}

ui::TCanvas* ListCanvas() { return Chou2Form ? &Chou2Form->CSeisekiImg.Canvas() : nullptr; }

void Flush() {
  if (Chou2Form) Chou2Form->CSeisekiImg.Invalidate();
}

// Whole years count the runs from the oldest ("戦目"), the recent periods
// back from the newest ("鞍前").
bool SenmeMode() {
  const bool retired = Chou2Form && RetiredHomePerson(Chou2Form->From.intaiYear, Chou2Form->From.shozoku);
  return (retired && Chou2Kikan != 0) || Chou2Kikan > 3;
}

void PaintSlot(int s) {
  ui::TCanvas* canvas = ListCanvas();
  if (!canvas) return;
  ui::TColor body, head;
  const bool row = SlotColours(s, body, head) != 0;
  Chou2RowColour[s] = body;
  Chou2HeadColour[s] = head;
  if (row && s == Chou2HoverRow) body = CareerHoverColor(body);
  DrawResultsSlot(*canvas, s, head, body);
}

void PaintSlotText(int s) {
  ui::TCanvas* canvas = ListCanvas();
  if (!canvas || Chou2RowCount == 0) return;
  ui::TColor body, head;
  const std::int32_t i = SlotColours(s, body, head);
  if (i == 0) return;
  if (s == Chou2HoverRow) body = CareerHoverColor(body);
  const Kishu2Ride& row = Chou2Rows[i];
  Kishu2RowTexts x = MakeKishu2RowTexts(row, i, Chou2RowCount, SenmeMode());
  // The jockey takes the trainer's cell, the weeks between runs the style's.
  x.chou = JockeyShortName(row.KishuName);
  x.kyaku = Chou2RotationText(row.Rotation);
  DrawResultsRowText(*canvas, s, x, head, body, true);
}

}  // namespace

void PaintChou2List() {
  for (int s = 0; s < 10; ++s) PaintSlot(s);
  if (Chou2RowCount > 0) {
    for (int s = 0; s < 10 && Chou2TopRow + s <= Chou2RowCount; ++s) PaintSlotText(s);
  }
  Flush();
}

void ClearChou2Hover() {
  if (Chou2HoverRow >= 0) {
    const int s = Chou2HoverRow;
    Chou2HoverRow = -1;
    PaintSlot(s);
    PaintSlotText(s);
  }
  Flush();
}

void SetChou2Hover() {
  // Slot 9 spans y 52..95 of the window, slot 0 y 448..491.
  const int s = std::clamp(9 - (Chou2MouseY - 52) / kCareerRowHeight, 0, 9);
  if (s == Chou2HoverRow) return;
  ClearChou2Hover();
  Chou2HoverRow = s;
  PaintSlot(s);
  PaintSlotText(s);
  Flush();
  if (Chou2Form) Chou2Form->CSeisekiImg.Cursor = ui::crHandPoint;
}

}  // namespace tavrin
