// The string grid. It is drawn by the layer on its own bitmap: for every
// visible cell the default drawing (when DefaultDrawing), then OnDrawCell,
// then the grid lines; so an owner-drawn grid looks the same in tests and on
// screen.
#pragma once

#include <vector>

#include "ui/control.h"

namespace ui {

using TGridDrawState = unsigned;
constexpr TGridDrawState gdSelected = 1, gdFocused = 2, gdFixed = 4;

using TGridOptions = unsigned;
constexpr TGridOptions goFixedVertLine = 1, goFixedHorzLine = 2, goVertLine = 4,
                       goHorzLine = 8, goRangeSelect = 16, goDrawFocusSelected = 32,
                       goRowSelect = 64, goEditing = 128, goThumbTracking = 256,
                       goColSizing = 512;

struct TGridRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TGridRect&) const = default;
};

class TStringGrid : public TControl {
 public:
  TStringGrid(TControl* parent, std::string name);
  const char* KindName() const override { return "TStringGrid"; }

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // Resizing keeps the cells that stay; new columns/rows get the defaults.
  void SetColCount(int n);
  void SetRowCount(int n);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  // Changing the fixed columns (rows) shows the grid from its first scrolling
  // column (row) and keeps the current cell out of the fixed ones.
  void SetFixedCols(int n);
  void SetFixedRows(int n);
  int DefaultColWidth = 64, DefaultRowHeight = 24;
  int GridLineWidth = 1;
  TGridOptions Options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine |
                         goRangeSelect;
  bool DefaultDrawing = true;
  TColor FixedColor = clBtnFace;

  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);
  // Sets every column's (row's) size to the default.
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);

  const std::string& Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);
  // Empties every cell.
  void ClearCells();

  int Col() const { return col_; }
  int Row() const { return row_; }
  // Setting Col or Row from code asks OnSelectCell, then fires OnClick.
  void SetCol(int col);
  void SetRow(int row);
  TGridRect Selection() const { return selection_; }
  void SetSelection(const TGridRect& r);
  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  int LeftCol() const { return leftCol_; }
  void SetLeftCol(int col);
  int VisibleRowCount() const;  // fully visible scrolling rows
  int VisibleColCount() const;

  // Cell rectangle in client pixels; empty when the cell is scrolled away.
  TRect CellRect(int col, int row) const;
  // Cell under a client point; false outside the cells.
  bool MouseToCell(int x, int y, int& col, int& row) const;

  TCanvas& Canvas() { return bitmap_.Canvas(); }
  const TBitmap& Picture() const { return bitmap_; }
  void PaintNow() override;

  std::function<void(int col, int row, const TRect&, TGridDrawState)> OnDrawCell;
  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
  std::function<void()> OnTopLeftChanged;

  // The user clicks a cell: OnMouseDown, the selection (OnSelectCell, OnClick)
  // unless the cell is fixed. A cell scrolled out of view is scrolled into
  // view first (OnTopLeftChanged), as the user would before clicking it.
  void UserClickCell(int col, int row, TMouseButton button = mbLeft, TShiftState shift = 0);
  void UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool UserKey(Word key, TShiftState shift) override;
  void UserScrollTo(int topRow) { SetTopRow(topRow); }

 private:
  bool MoveTo(int col, int row);
  void ResizeCells();
  int colCount_ = 5, rowCount_ = 5;
  int fixedCols_ = 1, fixedRows_ = 1;
  std::vector<int> colWidths_, rowHeights_;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
  int col_ = 1, row_ = 1, topRow_ = 1, leftCol_ = 1;
  TGridRect selection_{1, 1, 1, 1};
  TBitmap bitmap_;
};

}  // namespace ui
