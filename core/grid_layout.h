// The grid set-up the tabs' pages share.
#pragma once

#include <initializer_list>

#include "ui/grid.h"

namespace tavrin {

// Design of a grid as the tabs use it: one fixed header row, no fixed column,
// whole-row selection, the given column widths (their number is the column
// count), row count and row height.
void LayOutGrid(ui::TStringGrid& grid, std::initializer_list<int> colWidths, int rowCount,
                int rowHeight = 15);
// Writes the header row, column 0 first.
void SetGridHeader(ui::TStringGrid& grid, std::initializer_list<const char*> captions);

}  // namespace tavrin
