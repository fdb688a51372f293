// The scroll bar that stands beside a grid and keeps in step with it.
#include <memory>

#include "core/grid_layout.h"
#include "tests/ui/headless_fixture.h"
#include "ui/form.h"

namespace tavrin {
namespace {

class TListForm : public ui::TForm {
 public:
  TListForm() : ui::TForm("TListForm") {
    LayOutGrid(Grid, {40, 80}, 40);  // 15-pixel rows: ten below the header fit
    Grid.SetBounds(0, 0, 140, 176);
    Bar.SetBounds(140, 0, 17, 176);
    AttachGridScrollBar(Grid, Bar);
  }
  ui::TStringGrid Grid{this, "Grid"};
  ui::TScrollBar Bar{this, "Bar"};
};

class GridScrollBarTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    form = std::make_unique<TListForm>();
    form->Show();
  }
  void TearDown() override {
    form.reset();
    HeadlessTest::TearDown();
  }
  std::unique_ptr<TListForm> form;
};

TEST_F(GridScrollBarTest, TheBarAndTheGridScrollTogether) {
  ui::TStringGrid& g = form->Grid;
  ui::TScrollBar& bar = form->Bar;
  ASSERT_EQ(g.VisibleRowCount(), 10);
  EXPECT_EQ(bar.Kind, ui::sbVertical);
  EXPECT_TRUE(bar.Enabled);
  EXPECT_EQ(bar.Min, 1);
  EXPECT_EQ(bar.Max, 39);
  EXPECT_EQ(bar.PageSize, 10);
  EXPECT_EQ(bar.Position(), 1);
  // The user drags the bar: the grid follows, at most to its last page.
  bar.UserScroll(20);
  EXPECT_EQ(g.TopRow(), 20);
  bar.UserScroll(99);
  EXPECT_EQ(bar.Position(), 30);
  EXPECT_EQ(g.TopRow(), 30);
  // The grid scrolls by itself (a row chosen, the wheel): the bar follows.
  g.SetRow(2);
  EXPECT_EQ(g.TopRow(), 2);
  EXPECT_EQ(bar.Position(), 2);
  g.UserScrollTo(12);
  EXPECT_EQ(bar.Position(), 12);
  // Fewer rows than fit: nothing to scroll.
  g.SetRowCount(8);
  g.SetTopRow(1);
  SyncGridScrollBar(g, bar);
  EXPECT_FALSE(bar.Enabled);
  EXPECT_EQ(bar.Position(), 1);
}

}  // namespace
}  // namespace tavrin
