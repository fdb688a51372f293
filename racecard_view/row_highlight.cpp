/*
 * Repaints one card row in place: the left columns common to the pages come first, then the target
 * image decides which further columns follow. Rows outside the card, or no open card, paint
 * nothing.
 */
#include "racecard_view/row_highlight.h"

#include "racecard/race_card_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_cells.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/shisu_cells.h"
#include "racecard_view/yosou_rows.h"

namespace tavrin {
namespace {

// Every cell of one row, on the page of the target image.
void PaintRow(int row) {
  if (!CardOpen || !IsCardRow(row)) return;
  PaintCellFrame(BameiPnl, row);
  PaintBameiText(row);
  PaintKishuCell(row);
  PaintKishuText(row);
  PaintChouCell(row);
  PaintChouText(row);
  PaintShisuRowCells(row);
  if (TargetImage() == YosouImage()) PaintYosouRow(row);
  if (TargetImage() != GosouImage()) return;
  PaintCellFrame(YosouPnl, row);
  PaintYosouMarkCell(row);
  PaintGosouCells(row);
  PaintGosouText(row);
  PaintCellFrame(RotationPnl, row);
  PaintRotationText(row);
}

}  // namespace

void HighlightRow() { PaintRow(SelUma); }

void ClearRowHighlight() {
  // The row is remembered and SelUma cleared before painting, because a row still equal to SelUma
  // would come out in its hovered colours again.
  const int row = SelUma;
  SelUma = 0;
  HoverCol = kHoverNone;
  if (row > 0) PaintRow(row);
}

}  // namespace tavrin
