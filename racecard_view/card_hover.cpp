#include "racecard_view/card_hover.h"

#include <algorithm>

#include "core/main_form.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/row_highlight.h"
#include "racecard_view/shisu_templates.h"
#include "ui/pictures.h"
#include "ui/types.h"

namespace tavrin {
namespace {

// A hovered row kept within the card's rows while a card is open.
int KeptRow(int row) {
  if (!CardOpen || RunnerCount < 1) return row;
  return std::clamp(row, 1, RunnerCount);
}

void ShowHandCursor() {
  if (ui::TImage* image = TargetImage()) image->Cursor = ui::crHandPoint;
}

// A past-race cell at (MouseX, MouseY) of the columns of width-pixel cells
// from panel's left.
void HoverCell(const PagePanel& panel, int width) {
  const int col = 5 - (MouseX - panel.Left) / width;
  const int row = (MouseY - panel.Top) / PagePanel::kRowPitch + 1;
  if (col == HoverCol && row == SelUma) return;
  MicroUmaRedraw = !(row == SelUma && HoverCol != kHoverRecord);
  ClearRowHighlight();
  HoverCol = std::clamp(col, 1, kGosouRuns);
  SelUma = KeptRow(row);
  HighlightRow();
  ShowMicroSeiseki();
  ShowHandCursor();
  RepaintMainWindow();
}

// The rows' name block at MouseY: HoverCol kHoverHorse and, off the
// prediction page, the box show draws; only cleared boxes for a horse
// without a record.
void HoverRow(void (*show)()) {
  const int row = (MouseY - KishuPnl.Top) / PagePanel::kRowPitch + 1;
  if (row == SelUma && HoverCol == kHoverHorse) return;
  ClearRowHighlight();
  HoverCol = kHoverHorse;
  SelUma = KeptRow(row);
  HighlightRow();
  if (!PredictionPageIsTarget()) {
    if (SelUma >= 1 && SelUma <= kMaxCardRows && CardUMOffset[SelUma] != -1)
      show();
    else
      ClearMicroPanels();
  }
  ShowHandCursor();
  RepaintMainWindow();
}

}  // namespace

bool PredictionPageIsTarget() { return PaintTargetImg && PaintTargetImg == YosouImage(); }

void HoverPastRace() { HoverCell(SeisekiPnl, kSeisekiCellWidth); }

void HoverShisuCell() { HoverCell(SSSeisekiPnl, kShisuCellWidth); }

void HoverRunnerRecord() {
  const int row = (MouseY - BameiPnl.Top) / PagePanel::kRowPitch + 1;
  if (row == SelUma && HoverCol == kHoverRecord) return;
  ClearRowHighlight();
  HoverCol = kHoverRecord;
  SelUma = KeptRow(row);
  HighlightRow();
  ShowMicroUma();
  ShowHandCursor();
  RepaintMainWindow();
}

void HoverHorseName() { HoverRow(ShowMicroKettou); }

void HoverShisuRow() { HoverRow(ShowMicroGraph); }

}  // namespace tavrin
