// The hovered row of the race card's painted pages (past five runs,
// prediction, index), lit and put back.
#pragma once

namespace tavrin {

// Repaints every cell of row SelUma (hovered colours) on the page of
// PaintTargetImg; ClearRowHighlight repaints it in normal colours and sets
// SelUma and HoverCol to 0. The bracket column is not repainted; the
// prediction page repaints its own columns after the shared left ones, the
// index page only the shared left columns.
void HighlightRow();
void ClearRowHighlight();

}  // namespace tavrin
