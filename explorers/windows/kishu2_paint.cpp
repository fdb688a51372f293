/*
 * Paints the ten list rows and the lit row onto the canvas of the list image. Each row takes two
 * passes, first the coloured slot and then its text, and both ask Kishu2RowRide which ride belongs
 * there, so paging and the trainer choice need no state here. Kishu2Hover must be set before a row
 * is painted, since both passes take the lit colour from it.
 */
#include "explorers/windows/kishu2_paint.h"

#include <algorithm>

#include "core/career_row_painter.h"
#include "explorers/windows/kishu2_form.h"
#include "explorers/windows/kishu2_rides.h"
#include "explorers/results_stats.h"

namespace tavrin {
namespace {

// Row r's ride and its colours; 0 when the row has none.
std::int32_t RowColors(int r, ui::TColor& body, ui::TColor& head) {
  const std::int32_t i = Kishu2RideCount > 0 ? Kishu2RowRide(r) : 0;
  ResultsRunColors(i == 0 ? nullptr : &Kishu2Rides[i], body, head);
  return i;
}

ui::TCanvas* ListCanvas() { return Kishu2Form ? &Kishu2Form->KSeisekiImg.Canvas() : nullptr; }

void Flush() {
  if (Kishu2Form) Kishu2Form->KSeisekiImg.Invalidate();
}

// True for calendar-year periods: every item after the first for a retired jockey, otherwise items
// from 4 on, after the four weeks and the last one to three years.
bool SenmeMode() {
  const bool retired = Kishu2Form && RetiredHomePerson(Kishu2Form->From.intaiYear, Kishu2Form->From.shozoku);
  return (retired && Kishu2Kikan != 0) || Kishu2Kikan > 3;
}

}  // namespace

void PaintKishu2Slot(int r) {
  ui::TCanvas* canvas = ListCanvas();
  if (!canvas) return;
  ui::TColor body, head;
  const bool ride = RowColors(r, body, head) != 0;
  // The plain colour is stored before the hover colour replaces it.
  Kishu2RowColor[r] = body;
  Kishu2HeadColor[r] = head;
  if (ride && r == Kishu2Hover) body = CareerHoverColor(body);
  DrawResultsSlot(*canvas, r, head, body);
}

void PaintKishu2RowText(int r) {
  ui::TCanvas* canvas = ListCanvas();
  if (!canvas || Kishu2RideCount == 0) return;
  ui::TColor body, head;
  const std::int32_t i = RowColors(r, body, head);
  if (i == 0) return;
  if (r == Kishu2Hover) body = CareerHoverColor(body);
  const Kishu2RowTexts x = MakeKishu2RowTexts(Kishu2Rides[i], i, Kishu2RideCount, SenmeMode());
  DrawResultsRowText(*canvas, r, x, head, body, true);
}

void PaintKishu2List() {
  for (int r = 0; r < 10; ++r) PaintKishu2Slot(r);
  if (Kishu2RideCount > 0) {
    for (int r = 0; r < 10 && Kishu2Pos + r <= Kishu2RideCount; ++r) PaintKishu2RowText(r);
  }
  Flush();
}

void ClearKishu2Hover() {
  if (Kishu2Hover >= 0) {
    const int r = Kishu2Hover;
    // Reset first, so that the repaint draws the row unlit.
    Kishu2Hover = -1;
    PaintKishu2Slot(r);
    PaintKishu2RowText(r);
  }
  Flush();
}

void PaintKishu2Hover() {
  if (Kishu2Hover < 0) return;
  PaintKishu2Slot(Kishu2Hover);
  PaintKishu2RowText(Kishu2Hover);
  Flush();
}

// Rows count upwards from the bottom: y 100 gives 9 - 48 / 44 = 8.
void SetKishu2Hover() {
  // Slot 9 spans y 52..95 of the window, slot 0 y 448..491.
  const int row = std::clamp(9 - (Kishu2MouseY - 52) / kCareerRowHeight, 0, 9);
  if (row == Kishu2Hover) return;
  ClearKishu2Hover();
  Kishu2Hover = row;
  PaintKishu2Hover();
  if (Kishu2Form) Kishu2Form->KSeisekiImg.Cursor = ui::crHandPoint;
}

}  // namespace tavrin
