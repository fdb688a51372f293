/*
 * Sets up string grids and couples a grid to a separate scroll bar. The coupling runs both ways
 * through two callbacks: a change of the bar sets the grid's top row, and a scroll of the grid
 * sets the bar's position.
 */
#include "core/grid_layout.h"

#include <algorithm>

namespace tavrin {

void LayOutGrid(ui::TStringGrid& grid, std::initializer_list<int> colWidths, int rowCount, int rowHeight) {
  grid.SetFixedCols(0);
  grid.SetFixedRows(1);
  grid.Options |= ui::goRowSelect;
  grid.SetColCount(static_cast<int>(colWidths.size()));
  grid.SetRowCount(rowCount);
  grid.SetDefaultRowHeight(rowHeight);
  int col = 0;
  for (int width : colWidths) grid.SetColWidths(col++, width);
}

void SetGridHeader(ui::TStringGrid& grid, std::initializer_list<const char*> captions) {
  int col = 0;
  for (const char* caption : captions) grid.SetCells(col++, 0, caption);
}

void AttachGridScrollBar(ui::TStringGrid& grid, ui::TScrollBar& bar) {
  bar.Kind = ui::sbVertical;
  bar.SmallChange = 1;
  bar.OnChange = [&grid, &bar] { grid.SetTopRow(bar.Position()); };
  grid.OnTopLeftChanged = [&grid, &bar] { bar.SetPosition(grid.TopRow()); };
  SyncGridScrollBar(grid, bar);
}

void SyncGridScrollBar(const ui::TStringGrid& grid, ui::TScrollBar& bar) {
  const int visible = std::max(grid.VisibleRowCount(), 1);
  bar.Min = grid.FixedRows();
  // A grid of the header alone gives 1 - 1 = 0, below Min 1, so Max is held at Min.
  bar.Max = std::max(grid.RowCount() - 1, bar.Min);
  bar.PageSize = visible;
  bar.LargeChange = visible;
  // With 21 rows, 1 of them fixed, and 20 visible, 20 > 20 is false and the bar is disabled.
  bar.Enabled = grid.RowCount() - grid.FixedRows() > visible;
  bar.SetPosition(grid.TopRow());
  bar.Invalidate();
}

}  // namespace tavrin
