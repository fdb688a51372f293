// Painting the race card's prediction page on YosouImg: the shared left
// columns, the page's own columns (yosou_cells.h) row by row, and green
// below the rows. Row r shows runner YosouRowOrder[r].
#pragma once

namespace tavrin {

// Paints the whole prediction image (nothing without an open card): the
// shared left columns, the page's own columns and green below the rows; the
// headings show the sort column.
void PaintYosouPage();
// The page's own cells of one row, after the shared left columns.
void PaintYosouRow(int row);

}  // namespace tavrin
