#include "racecard_view/card_hover.h"

#include <algorithm>

#include "core/main_form.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_layout.h"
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

}  // namespace

bool PredictionPageIsTarget() { return PaintTargetImg && PaintTargetImg == YosouImage(); }

void HoverPastRace() {
  const int col = 5 - (MouseX - SeisekiPnl.Left) / kSeisekiCellWidth;
  const int row = (MouseY - SeisekiPnl.Top) / PagePanel::kRowPitch + 1;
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

void HoverHorseName() {
  const int row = (MouseY - KishuPnl.Top) / PagePanel::kRowPitch + 1;
  if (row == SelUma && HoverCol == kHoverHorse) return;
  ClearRowHighlight();
  HoverCol = kHoverHorse;
  SelUma = KeptRow(row);
  HighlightRow();
  if (!PredictionPageIsTarget()) {
    if (SelUma >= 1 && SelUma <= kMaxCardRows && CardUMOffset[SelUma] != -1)
      ShowMicroKettou();
    else
      ClearMicroPanels();
  }
  ShowHandCursor();
  RepaintMainWindow();
}

}  // namespace tavrin
