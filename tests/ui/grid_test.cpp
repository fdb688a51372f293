/*
 * Runs a string grid on a form under the headless host and checks what it draws, selects, scrolls
 * and stores. The fixture builds a new form for each test, with one fixed row and column and the
 * first cell after them selected. Tests set properties or simulate user clicks, then compare
 * handler calls and grid state. Expected numbers follow from the sizes set in the form.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "headless_fixture.h"
#include "ui/grid.h"

using namespace ui;

namespace {
class TGridForm : public TForm {
 public:
  TGridForm() : TForm("TGridForm") {
    // With their lines, columns start at x 0, 41, 82, 123 and 164, so the fifth is cut off at 200.
    Grid.SetBounds(0, 0, 200, 100);
    Grid.SetColCount(10);
    Grid.SetRowCount(20);
    Grid.SetDefaultColWidth(40);
    Grid.SetDefaultRowHeight(20);  // 20 + 1 line: below the fixed row 3 rows fit, the 4th partly
  }
  TStringGrid Grid{this, "Grid"};
};
}  // namespace

class GridTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The form needs the application that the base SetUp starts.
    form = std::make_unique<TGridForm>();
    form->Show();
  }
  void TearDown() override {
    // The form must go before Shutdown; as a plain member it would outlive it.
    form.reset();
    HeadlessTest::TearDown();
  }
  std::unique_ptr<TGridForm> form;
};

TEST_F(GridTest, DrawCellRunsOnceForEachVisibleCellWithItsRectAndState) {
  TStringGrid& g = form->Grid;
  g.SetTopRow(5);
  std::set<std::pair<int, int>> drawn;
  g.OnDrawCell = [&](int c, int r, const TRect& rect, TGridDrawState state) {
    // The set is never cleared, so a cell drawn twice fails here. That is why SetTopRow runs
    // before the handler is attached.
    EXPECT_TRUE(drawn.insert({c, r}).second) << c << "," << r;
    EXPECT_EQ(rect, g.CellRect(c, r));
    EXPECT_EQ((state & gdFixed) != 0, c == 0 || r == 0);
    g.Canvas().Brush.Color = clRed;
    g.Canvas().FillRect(rect);
  };
  g.Repaint();
  // Columns 0..4 (5th partly) and rows 0, 5..8 (9th partly).
  std::set<std::pair<int, int>> expected;
  for (int c = 0; c < 5; ++c)
    for (int r : {0, 5, 6, 7, 8}) expected.insert({c, r});
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(g.VisibleRowCount(), 3);
  EXPECT_EQ(g.Picture().Canvas().Pixel(g.CellRect(1, 5).Left + 3, g.CellRect(1, 5).Top + 3), clRed);
}

TEST_F(GridTest, RowFromCodeAsksSelectCellThenClicks) {
  TStringGrid& g = form->Grid;
  std::vector<std::string> log;
  bool allow = true;
  g.OnSelectCell = [&](int c, int r, bool& can) {
    log.push_back("select " + std::to_string(c) + "," + std::to_string(r));
    can = allow;
  };
  g.OnClick = [&] { log.push_back("click"); };
  g.SetRow(3);
  allow = false;
  // A refused move asks, but neither changes the row nor clicks.
  g.SetRow(4);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"select 1,3", "click", "select 1,4"}));
}

TEST_F(GridTest, MovingBelowTheVisibleRowsScrolls) {
  TStringGrid& g = form->Grid;
  // Row 10 becomes the last full row: 10 - 3 + 1 = 8.
  g.SetRow(10);
  EXPECT_EQ(g.TopRow(), 8);  // three rows fit below the fixed one
  g.SetRow(2);
  EXPECT_EQ(g.TopRow(), 2);
}

TEST_F(GridTest, MouseToCellAndUserClickOnFixedCellDoesNotSelect) {
  TStringGrid& g = form->Grid;
  int col = -1, row = -1;
  ASSERT_TRUE(g.MouseToCell(45, 25, col, row));
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 1);
  // Column 0 covers x 0 to 39 and its line is at 40, which belongs to no cell.
  EXPECT_FALSE(g.MouseToCell(40, 5, col, row));  // on the grid line
  int clicks = 0;
  g.OnClick = [&] { ++clicks; };
  ut::Select(g, 0, 3);
  EXPECT_EQ(clicks, 0);
  ut::Select(g, 2, 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_EQ(g.Row(), 3);
}

TEST_F(GridTest, AUserClickOnACellOutOfViewScrollsToItFirst) {
  TStringGrid& g = form->Grid;
  int clicks = 0, scrolls = 0;
  g.OnClick = [&] { ++clicks; };
  g.OnTopLeftChanged = [&] { ++scrolls; };
  // Row 15 lies below the three rows shown, column 8 right of the four.
  ut::Select(g, 8, 15);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(g.Row(), 15);
  EXPECT_EQ(g.Col(), 8);
  // Row 15 ends up as the last full row: 15 - 3 + 1 = 13.
  EXPECT_EQ(g.TopRow(), 13);
  EXPECT_GE(scrolls, 1);
  // Clicked again, the same cell clicks again without moving.
  ut::Select(g, 8, 15);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(g.TopRow(), 13);
  // Back above the rows shown.
  ut::Select(g, 2, 1);
  EXPECT_EQ(g.TopRow(), 1);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(clicks, 3);
}

TEST_F(GridTest, ResizingKeepsCells) {
  TStringGrid& g = form->Grid;
  g.SetCells(2, 3, "馬");
  // Cell (2, 3) is now the last one and keeps its text; reading column 5, outside the grid, gives
  // an empty string.
  g.SetColCount(3);
  g.SetRowCount(4);
  EXPECT_EQ(g.Cells(2, 3), "馬");
  EXPECT_EQ(g.Cells(5, 3), "");
  // Cutting row 3 off drops its text, so growing back shows a blank cell.
  g.SetRowCount(2);
  g.SetRowCount(4);
  EXPECT_EQ(g.Cells(2, 3), "");
}

TEST_F(GridTest, ChangingTheFixedColumnsShowsTheFirstScrollingColumn) {
  TStringGrid& g = form->Grid;
  g.SetFixedCols(0);
  // Row 1 was selected and is now fixed, so both the selection and the top row move to 2.
  g.SetFixedRows(2);
  EXPECT_EQ(g.LeftCol(), 0);
  EXPECT_EQ(g.TopRow(), 2);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.CellRect(0, 2).Left, 0);
  int col = -1, row = -1;
  // Two fixed rows take 42 pixels, so y 50 falls in row 2.
  ASSERT_TRUE(g.MouseToCell(5, 50, col, row));
  EXPECT_EQ(col, 0);
  EXPECT_EQ(row, 2);
}
