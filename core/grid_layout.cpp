#include "core/grid_layout.h"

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

}  // namespace tavrin
