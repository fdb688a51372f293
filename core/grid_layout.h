// The grid set-up the tabs' pages share.
#pragma once

#include <initializer_list>

#include "ui/controls.h"
#include "ui/grid.h"

namespace tavrin {

// Design of a grid as the tabs use it: one fixed header row, no fixed column,
// whole-row selection, the given column widths (their number is the column
// count), row count and row height.
void LayOutGrid(ui::TStringGrid& grid, std::initializer_list<int> colWidths, int rowCount,
                int rowHeight = 15);
// Writes the header row, column 0 first.
void SetGridHeader(ui::TStringGrid& grid, std::initializer_list<const char*> captions);

// A vertical scroll bar for the grid's scrolling rows, standing at the
// grid's right edge: moved by the user it scrolls the grid, and it follows
// the grid when the grid scrolls (wheel, keys, a row chosen). Both must
// outlive the link. Call SyncGridScrollBar after the row count changes.
void AttachGridScrollBar(ui::TStringGrid& grid, ui::TScrollBar& bar);
// The bar's range, page and place from the grid; disabled while every row
// is in view.
void SyncGridScrollBar(const ui::TStringGrid& grid, ui::TScrollBar& bar);

}  // namespace tavrin
