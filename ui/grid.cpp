/*
 * Keeps a table of strings with a width per column and a height per row, and tracks the current
 * cell, the selection and the scroll position. Mouse, keyboard and the Col and Row setters lead to
 * MoveTo, which lets OnSelectCell refuse, then moves, scrolls and reports the click. CellRect
 * turns the scroll position into pixels for both hit testing and painting, so the two agree on
 * where a cell lies. Changes only call Invalidate; PaintNow redraws the bitmap.
 */
#include "ui/grid.h"

#include <algorithm>

namespace ui {

namespace {
// Cells returns a reference, so an index out of range needs a string that outlives the call.
const std::string kEmpty;
}

TStringGrid::TStringGrid(TControl* parent, std::string name) : TControl(parent, std::move(name)) {
  Width = 320;
  Height = 120;
  Color = clWindow;
  TabStop = true;
  ResizeCells();
}

// Brings the vectors in line with the counts; only new entries take the default sizes. The
// positions are then pulled back into range: with 1 fixed column and col_ at 4, cutting 5 columns
// to 3 gives clampTo(4, 1, 2), so col_ becomes 2.
void TStringGrid::ResizeCells() {
  colWidths_.resize(static_cast<size_t>(colCount_), DefaultColWidth);
  rowHeights_.resize(static_cast<size_t>(rowCount_), DefaultRowHeight);
  cells_.resize(static_cast<size_t>(rowCount_));
  for (auto& row : cells_) row.resize(static_cast<size_t>(colCount_));
  auto clampTo = [](int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); };
  col_ = clampTo(col_, fixedCols_, std::max(fixedCols_, colCount_ - 1));
  row_ = clampTo(row_, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
  topRow_ = clampTo(topRow_, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
  leftCol_ = clampTo(leftCol_, fixedCols_, std::max(fixedCols_, colCount_ - 1));
  Invalidate();
}

void TStringGrid::SetFixedCols(int n) {
  // At least one column stays outside the fixed ones: with 5 columns, a request for 7 gives 4.
  fixedCols_ = std::max(0, std::min(n, colCount_ - 1));
  leftCol_ = fixedCols_;
  col_ = std::max(col_, fixedCols_);
  selection_.Left = std::max(selection_.Left, fixedCols_);
  selection_.Right = std::max(selection_.Right, selection_.Left);
  Invalidate();
}

void TStringGrid::SetFixedRows(int n) {
  fixedRows_ = std::max(0, std::min(n, rowCount_ - 1));
  topRow_ = fixedRows_;
  row_ = std::max(row_, fixedRows_);
  selection_.Top = std::max(selection_.Top, fixedRows_);
  selection_.Bottom = std::max(selection_.Bottom, selection_.Top);
  Invalidate();
}

void TStringGrid::SetColCount(int n) {
  colCount_ = std::max(n, 1);
  ResizeCells();
}

void TStringGrid::SetRowCount(int n) {
  rowCount_ = std::max(n, 1);
  ResizeCells();
}

int TStringGrid::ColWidths(int col) const {
  return col >= 0 && col < colCount_ ? colWidths_[static_cast<size_t>(col)] : 0;
}

void TStringGrid::SetColWidths(int col, int width) {
  if (col < 0 || col >= colCount_) return;
  colWidths_[static_cast<size_t>(col)] = width;
  Invalidate();
}

int TStringGrid::RowHeights(int row) const {
  return row >= 0 && row < rowCount_ ? rowHeights_[static_cast<size_t>(row)] : 0;
}

void TStringGrid::SetRowHeights(int row, int height) {
  if (row < 0 || row >= rowCount_) return;
  rowHeights_[static_cast<size_t>(row)] = height;
  Invalidate();
}

// Assigning DefaultColWidth alone reaches only columns added later; this also overwrites the
// widths of existing columns, including those set one by one.
void TStringGrid::SetDefaultColWidth(int width) {
  DefaultColWidth = width;
  std::fill(colWidths_.begin(), colWidths_.end(), width);
  Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int height) {
  DefaultRowHeight = height;
  std::fill(rowHeights_.begin(), rowHeights_.end(), height);
  Invalidate();
}

const std::string& TStringGrid::Cells(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return kEmpty;
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void TStringGrid::SetCells(int col, int row, const std::string& text) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return;
  cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
  Invalidate();
}

void TStringGrid::ClearCells() {
  for (auto& row : cells_)
    for (auto& cell : row) cell.clear();
  Invalidate();
}

// Makes a scrolling cell current; false when the cell is fixed, out of range or refused by
// OnSelectCell. Position and selection are updated before OnTopLeftChanged and OnClick fire, so
// their handlers read the new cell.
bool TStringGrid::MoveTo(int col, int row) {
  if (col < fixedCols_ || col >= colCount_ || row < fixedRows_ || row >= rowCount_) return false;
  bool can = true;
  if (OnSelectCell) OnSelectCell(col, row, can);
  if (!can) return false;
  col_ = col;
  row_ = row;
  if (Options & goRowSelect)
    selection_ = TGridRect{fixedCols_, row, colCount_ - 1, row};
  else
    selection_ = TGridRect{col, row, col, row};
  if (row_ < topRow_) {
    SetTopRow(row_);
  } else {
    // With topRow_ 1 and 4 visible rows of equal height, moving to row 6 sets topRow_ to 3, which
    // shows rows 3 to 6. A count of 0 would scroll one row past the target, hence the minimum of
    // 1.
    int visible = std::max(VisibleRowCount(), 1);
    if (row_ >= topRow_ + visible) SetTopRow(row_ - visible + 1);
  }
  if (col_ < leftCol_) {
    SetLeftCol(col_);
  } else {
    int visible = std::max(VisibleColCount(), 1);
    if (col_ >= leftCol_ + visible) SetLeftCol(col_ - visible + 1);
  }
  Invalidate();
  if (OnClick) OnClick();
  return true;
}

void TStringGrid::SetCol(int col) { MoveTo(col, row_); }
void TStringGrid::SetRow(int row) { MoveTo(col_, row); }

// Takes r as given, without a range check, scrolling, OnSelectCell or OnClick; its top left corner
// becomes the current cell.
void TStringGrid::SetSelection(const TGridRect& r) {
  selection_ = r;
  col_ = r.Left;
  row_ = r.Top;
  Invalidate();
}

void TStringGrid::SetTopRow(int row) {
  row = std::max(fixedRows_, std::min(row, rowCount_ - 1));
  if (row == topRow_) return;
  topRow_ = row;
  Invalidate();
  if (OnTopLeftChanged) OnTopLeftChanged();
}

void TStringGrid::SetLeftCol(int col) {
  col = std::max(fixedCols_, std::min(col, colCount_ - 1));
  if (col == leftCol_) return;
  leftCol_ = col;
  Invalidate();
  if (OnTopLeftChanged) OnTopLeftChanged();
}

// With the default sizes the fixed row takes 25 of 120 pixels, rows 1 to 3 end at 49, 74 and 99,
// and row 4 would end at 124, so the result is 3. The height is tested before the grid line is
// added, so a row counts even when its line is cut off.
int TStringGrid::VisibleRowCount() const {
  int y = 0;
  for (int r = 0; r < std::min(fixedRows_, rowCount_); ++r) y += RowHeights(r) + GridLineWidth;
  int n = 0;
  for (int r = topRow_; r < rowCount_; ++r) {
    y += RowHeights(r);
    if (y > Height) break;
    y += GridLineWidth;
    ++n;
  }
  return n;
}

int TStringGrid::VisibleColCount() const {
  int x = 0;
  for (int c = 0; c < std::min(fixedCols_, colCount_); ++c) x += ColWidths(c) + GridLineWidth;
  int n = 0;
  for (int c = leftCol_; c < colCount_; ++c) {
    x += ColWidths(c);
    if (x > Width) break;
    x += GridLineWidth;
    ++n;
  }
  return n;
}

// Adds up the fixed columns before col, then the scrolling ones from leftCol_ on. With default
// widths, one fixed column and leftCol_ 3, column 4 starts at 65 + 65 = 130 and ends at 194. A
// cell cut by the edge still gets its full rectangle.
TRect TStringGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return {};
  if (col >= fixedCols_ && col < leftCol_) return {};
  if (row >= fixedRows_ && row < topRow_) return {};
  int x = 0;
  for (int c = 0; c < std::min(fixedCols_, col); ++c) x += ColWidths(c) + GridLineWidth;
  for (int c = leftCol_; c < col; ++c) x += ColWidths(c) + GridLineWidth;
  int y = 0;
  for (int r = 0; r < std::min(fixedRows_, row); ++r) y += RowHeights(r) + GridLineWidth;
  for (int r = topRow_; r < row; ++r) y += RowHeights(r) + GridLineWidth;
  if (x >= Width || y >= Height) return {};
  return TRect{x, y, x + ColWidths(col), y + RowHeights(row)};
}

// Grid lines belong to no cell: with the default width the first column covers x 0 to 63, so a
// point at x 64 gives false and leaves col and row untouched.
bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  for (int r = 0; r < rowCount_; ++r) {
    if (r >= fixedRows_ && r < topRow_) continue;
    for (int c = 0; c < colCount_; ++c) {
      if (c >= fixedCols_ && c < leftCol_) continue;
      TRect rc = CellRect(c, r);
      if (rc.Width() <= 0) continue;
      if (rc.Contains(x, y)) {
        col = c;
        row = r;
        return true;
      }
    }
  }
  return false;
}

void TStringGrid::PaintNow() {
  TControl::PaintNow();
  if (bitmap_.Width() != Width || bitmap_.Height() != Height) bitmap_.SetSize(Width, Height);
  TCanvas& c = bitmap_.Canvas();
  c.Brush.Style = bsSolid;
  c.Brush.Color = Color;
  c.FillRect(ClientRect());
  bool focused = Focused();
  for (int r = 0; r < rowCount_; ++r) {
    if (r >= fixedRows_ && r < topRow_) continue;
    for (int col = 0; col < colCount_; ++col) {
      if (col >= fixedCols_ && col < leftCol_) continue;
      TRect rect = CellRect(col, r);
      if (rect.Width() <= 0 || rect.Height() <= 0) continue;
      bool fixed = col < fixedCols_ || r < fixedRows_;
      TGridDrawState state = 0;
      if (fixed) state |= gdFixed;
      bool inSel = !fixed && col >= selection_.Left && col <= selection_.Right &&
                   r >= selection_.Top && r <= selection_.Bottom;
      bool isCurrent = col == col_ && r == row_;
      if (isCurrent && focused) state |= gdFocused;
      // The current cell is not highlighted within the selection unless goDrawFocusSelected or
      // goRowSelect is set.
      if (inSel && (!isCurrent || (Options & (goDrawFocusSelected | goRowSelect)))) state |= gdSelected;
      // Font and brush are set afresh for each cell, as the highlight colour or an OnDrawCell
      // handler may have changed them for the one before.
      c.Font = Font;
      c.Brush.Style = bsSolid;
      c.Brush.Color = fixed ? FixedColor : (state & gdSelected) ? clHighlight : Color;
      if (state & gdSelected) c.Font.Color = clHighlightText;
      if (DefaultDrawing) {
        c.FillRect(rect);
        c.TextRect(rect, rect.Left + 2, rect.Top + 2, Cells(col, r));
      }
      if (OnDrawCell) OnDrawCell(col, r, rect, state);
      if (GridLineWidth > 0) {
        // The lines lie outside rect, to its right and below, and come after OnDrawCell, so a
        // handler that paints over the edge does not erase this cell's lines.
        bool vert = fixed ? (Options & goFixedVertLine) : (Options & goVertLine);
        bool horz = fixed ? (Options & goFixedHorzLine) : (Options & goHorzLine);
        c.Brush.Style = bsSolid;
        c.Brush.Color = fixed ? clGray : clSilver;
        if (vert) c.FillRect(TRect{rect.Right, rect.Top, rect.Right + GridLineWidth, rect.Bottom + GridLineWidth});
        if (horz) c.FillRect(TRect{rect.Left, rect.Bottom, rect.Right + GridLineWidth, rect.Bottom + GridLineWidth});
      }
    }
  }
}

void TStringGrid::UserClickCell(int col, int row, TMouseButton button, TShiftState shift) {
  // The user scrolls a cell out of view into view first.
  if (row >= fixedRows_ && row < rowCount_) {
    const int visible = std::max(VisibleRowCount(), 1);
    if (row < topRow_) {
      UserScrollTo(row);
    } else if (row >= topRow_ + visible) {
      UserScrollTo(row - visible + 1);
    }
  }
  if (col >= fixedCols_ && col < colCount_) {
    const int visible = std::max(VisibleColCount(), 1);
    if (col < leftCol_) {
      SetLeftCol(col);
    } else if (col >= leftCol_ + visible) {
      SetLeftCol(col - visible + 1);
    }
  }
  // The rectangle is taken after the scrolling, which moves the cell; the click then goes to its
  // centre.
  TRect r = CellRect(col, row);
  if (r.Width() <= 0) return;
  UserMouseDown(button, shift, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
  UserMouseUp(button, shift, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
}

void TStringGrid::UserMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!Accepts()) return;
  SetFocus();
  TControl::UserMouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  int col = 0, row = 0;
  if (!MouseToCell(x, y, col, row)) return;
  if (col < fixedCols_ || row < fixedRows_) return;
  // MoveTo fires OnClick itself, so only a click on the cell that is already current needs it
  // here; OnSelectCell is not asked then.
  if (col == col_ && row == row_) {
    if (OnClick) OnClick();
  } else {
    MoveTo(col, row);
  }
}

bool TStringGrid::UserKey(Word key, TShiftState shift) {
  if (TControl::UserKey(key, shift)) return true;
  int col = col_, row = row_;
  int page = std::max(VisibleRowCount(), 1);
  switch (key) {
    case VK_UP: --row; break;
    case VK_DOWN: ++row; break;
    case VK_LEFT: --col; break;
    case VK_RIGHT: ++col; break;
    case VK_PRIOR: row -= page; break;
    case VK_NEXT: row += page; break;
    case VK_HOME: row = fixedRows_; break;
    case VK_END: row = rowCount_ - 1; break;
    default: return false;
  }
  // Keys may overshoot: from row 2 with 3 visible rows, VK_PRIOR gives -1, which becomes row 1
  // with one fixed row. A key that leads nowhere new still counts as handled but fires no OnClick.
  col = std::max(fixedCols_, std::min(col, colCount_ - 1));
  row = std::max(fixedRows_, std::min(row, rowCount_ - 1));
  if (col != col_ || row != row_) MoveTo(col, row);
  return true;
}

}  // namespace ui
