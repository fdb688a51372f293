// The past-five-runs page of the race card: the image GosouImg on which the
// page is painted, one row per runner, below the visible header panels.
#pragma once

#include "ui/controls.h"
#include "ui/pages.h"
#include "ui/pictures.h"

namespace tavrin {

class TGosouPage {
  ui::TTabSheet* sheet_;

 public:
  explicit TGosouPage(ui::TTabSheet* sheet);

  ui::TImage GosouImg{sheet_, "GosouImg"};
};

// Paints the whole past-five-runs image (nothing without an open card).
void PaintGosouPage();
// Repaints every cell of row SelUma (hovered colours) on the page of
// PaintTargetImg; ClearRowHighlight repaints it in normal colours and sets
// SelUma and HoverCol to 0.
void HighlightRow();
void ClearRowHighlight();
// Repaints the past-race cells and their texts of every row.
void RepaintGosouCells();

}  // namespace tavrin
