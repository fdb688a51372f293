// The record of the texts drawn on a bitmap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/graphics.h"

namespace ui {
namespace {

class TextRunsTest : public ::testing::Test {
 protected:
  void SetUp() override { RecordTextRuns(true); }
  void TearDown() override { RecordTextRuns(false); }

  static std::vector<std::string> Texts(const TBitmap& bitmap) {
    std::vector<std::string> texts;
    for (const TTextRun& run : bitmap.TextRuns()) texts.push_back(run.Text);
    return texts;
  }
};

TEST_F(TextRunsTest, TextsAreKeptWithTheBoxTheyCoverUntilPaintedOver) {
  TBitmap bitmap(200, 100);
  TCanvas& c = bitmap.Canvas();
  c.TextOut(10, 10, "first");
  const int width = c.TextWidth("first");
  const int height = c.TextHeight("first");
  ASSERT_EQ(bitmap.TextRuns().size(), 1u);
  EXPECT_EQ(bitmap.TextRuns()[0].Box, (TRect{10, 10, 10 + width, 10 + height}));
  // Clipped by its rectangle.
  c.TextRect(TRect{100, 10, 110, 30}, 100, 10, "clipped text");
  EXPECT_EQ(bitmap.TextRuns()[1].Box, (TRect{100, 10, 110, 10 + height}));
  // A fill over the first text's middle takes it away; a fill beside the
  // second, or a line through it, leaves it.
  c.FillRect(TRect{0, 0, 50, 50});
  c.FillRect(TRect{120, 0, 200, 100});
  c.MoveTo(100, 12);
  c.LineTo(110, 12);
  EXPECT_EQ(Texts(bitmap), (std::vector<std::string>{"clipped text"}));
  // A text drawn over another replaces it.
  c.TextRect(TRect{100, 10, 110, 30}, 100, 10, "new");
  EXPECT_EQ(Texts(bitmap), (std::vector<std::string>{"new"}));
  // A text clipped away is not there.
  c.TextRect(TRect{150, 50, 150, 60}, 150, 50, "nothing");
  EXPECT_EQ(Texts(bitmap), (std::vector<std::string>{"new"}));
}

TEST_F(TextRunsTest, APictureDrawnOrCopiedBringsItsTextsAlong) {
  TBitmap page(100, 40);
  page.Canvas().TextOut(0, 0, "row");
  const TRect box = page.TextRuns()[0].Box;
  TBitmap screen(300, 200);
  screen.Canvas().TextOut(60, 60, "under");
  screen.Canvas().Draw(50, 50, page);
  ASSERT_EQ(Texts(screen), (std::vector<std::string>{"row"}));
  EXPECT_EQ(screen.TextRuns()[0].Box, (TRect{50 + box.Left, 50 + box.Top, 50 + box.Right, 50 + box.Bottom}));
  // A part copied within the bitmap: the text in it goes along and stays.
  screen.Canvas().CopyRect(TRect{150, 100, 250, 140}, screen.Canvas(), TRect{50, 50, 150, 90});
  EXPECT_EQ(Texts(screen), (std::vector<std::string>{"row", "row"}));
  EXPECT_EQ(screen.TextRuns()[1].Box.Left, 150 + box.Left);
  // Cut off by a smaller size.
  screen.SetSize(120, 120);
  EXPECT_EQ(Texts(screen), (std::vector<std::string>{"row"}));
}

TEST_F(TextRunsTest, NothingIsKeptWhileRecordingIsOff) {
  RecordTextRuns(false);
  TBitmap bitmap(100, 40);
  bitmap.Canvas().TextOut(0, 0, "text");
  EXPECT_TRUE(bitmap.TextRuns().empty());
}

}  // namespace
}  // namespace ui
