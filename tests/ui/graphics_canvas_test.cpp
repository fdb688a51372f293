/*
 * Draws on bitmaps through their canvas and compares the pixels read back with the ones expected.
 * Small bitmaps are turned into rows of letters, so a failure prints the wrong picture, while
 * larger shapes are sampled at chosen points. Brush, pen and pen position stay on the canvas
 * between calls, so table cases get a bitmap of their own and rely on its starting state: white
 * pixels and a black pen one pixel wide. The later tests turn to the bitmap itself: resizing,
 * copying, the form that holds one colour without pixels, and the version count that drawing
 * raises.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/graphics.h"

namespace ui {
namespace {

// A small bitmap shown as rows of characters: '.' white, '#' black, 'r' red,
// 'b' blue, '?' anything else.
char Symbol(TColor c) {
  if (c == clWhite) return '.';
  if (c == clBlack) return '#';
  if (c == clRed) return 'r';
  if (c == clBlue) return 'b';
  return '?';
}

// Row y is string y and column x its character x. A blended or wrong colour becomes '?', so
// smoothing at an edge fails the comparison too. An empty bitmap gives no rows.
std::vector<std::string> Picture(const TBitmap& bitmap) {
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) row += Symbol(bitmap.Canvas().Pixel(x, y));
    rows.push_back(row);
  }
  return rows;
}

// One drawing and its result. The loop below draws on a 6 x 4 bitmap, so expected needs four
// strings of six characters.
struct ShapeCase {
  const char* name;
  std::function<void(TCanvas&)> draw;
  std::vector<std::string> expected;
};

TEST(GraphicsCanvas, ShapesCoverExactlyTheFrameworksPixels) {
  const ShapeCase cases[] = {
      {"FillRectExcludesRightAndBottom",
       [](TCanvas& c) {
         // Rect(1, 1, 4, 3) covers x 1 to 3 and y 1 to 2, six pixels; column 4 and row 3 stay
         // white.
         c.Brush.Color = clRed;
         c.FillRect(Rect(1, 1, 4, 3));
       },
       {"......", ".rrr..", ".rrr..", "......"}},
      {"FillRectWithClearBrushDrawsNothing",
       [](TCanvas& c) {
         c.Brush.Color = clRed;
         c.Brush.Style = bsClear;
         c.FillRect(Rect(1, 1, 4, 3));
       },
       {"......", "......", "......", "......"}},
      {"FrameRectIsOnePixelInBrushColour",
       [](TCanvas& c) {
         c.Brush.Color = clBlue;
         c.FrameRect(Rect(1, 0, 5, 4));
       },
       {".bbbb.", ".b..b.", ".b..b.", ".bbbb."}},
      {"RectangleOutlinesWithPenAndFillsWithBrush",
       [](TCanvas& c) {
         c.Brush.Color = clRed;
         // The outline takes x 0 to 4 and y 0 to 3 in the starting black pen, which leaves 3 x 2
         // pixels for the brush.
         c.Rectangle(0, 0, 5, 4);
       },
       {"#####.", "#rrr#.", "#rrr#.", "#####."}},
      {"RectangleWithClearBrushKeepsInside",
       [](TCanvas& c) {
         c.Brush.Color = clRed;
         // The red ground lets the picture tell an inside left alone from one painted white.
         c.FillRect(Rect(0, 0, 6, 4));
         c.Brush.Style = bsClear;
         c.Pen.Color = clBlue;
         c.Rectangle(1, 0, 5, 4);
       },
       {"rbbbbr", "rbrrbr", "rbrrbr", "rbbbbr"}},
      {"RectangleWithClearPenOnlyFills",
       [](TCanvas& c) {
         c.Brush.Color = clRed;
         c.Pen.Style = psClear;
         // The corners come in reverse order and still mean x 1 to 3, y 1 to 2. Without a pen the
         // fill covers the same pixels as FillRect(Rect(1, 1, 4, 3)).
         c.Rectangle(4, 3, 1, 1);
       },
       {"......", ".rrr..", ".rrr..", "......"}},
      {"HorizontalLineExcludesEndPoint",
       [](TCanvas& c) {
         c.MoveTo(1, 1);
         c.LineTo(5, 1);
       },
       {"......", ".####.", "......", "......"}},
      {"LinesRightToLeftAndUpExcludeEndPoint",
       [](TCanvas& c) {
         c.MoveTo(4, 0);
         // Going left, x 4 down to 1 are drawn and (0, 0) is left out; the line going up likewise
         // leaves out (5, 0).
         c.LineTo(0, 0);
         c.MoveTo(5, 3);
         c.LineTo(5, 0);
       },
       {".####.", ".....#", ".....#", ".....#"}},
      {"DiagonalLineExcludesEndPoint",
       [](TCanvas& c) {
         c.MoveTo(0, 0);
         c.LineTo(3, 3);
       },
       {"#.....", ".#....", "..#...", "......"}},
      {"ConnectedLinesDrawEachCorner",
       [](TCanvas& c) {
         c.MoveTo(1, 0);
         c.LineTo(4, 0);
         // Each line starts where the last one ended and so draws the corner that one left out:
         // (4, 0) comes from this line. The final end point (1, 0) was drawn by the first line.
         c.LineTo(4, 3);
         c.LineTo(1, 3);
         c.LineTo(1, 0);
       },
       {".####.", ".#..#.", ".#..#.", ".####."}},
      {"ClearPenDrawsNoLine",
       [](TCanvas& c) {
         c.Pen.Style = psClear;
         c.MoveTo(0, 0);
         c.LineTo(5, 0);
       },
       {"......", "......", "......", "......"}},
  };
  for (const ShapeCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    // A new bitmap for each case keeps one case's brush, pen and pixels out of the next.
    TBitmap bitmap(6, 4);
    tc.draw(bitmap.Canvas());
    EXPECT_EQ(Picture(bitmap), tc.expected);
  }
}

TEST(GraphicsCanvas, DashedLineLeavesGaps) {
  TBitmap bitmap(40, 1);
  bitmap.Canvas().Pen.Style = psDash;
  bitmap.Canvas().MoveTo(0, 0);
  bitmap.Canvas().LineTo(40, 0);
  const std::string row = Picture(bitmap)[0];
  // A dash is 18 pixels and its gap 6, starting at x 0. Only this first period of 24 is compared.
  EXPECT_EQ(row.substr(0, 24), std::string(18, '#') + std::string(6, '.'));
}

TEST(GraphicsCanvas, LineToMovesPenAndWidePenCoversItsWidth) {
  TBitmap bitmap(10, 7);
  TCanvas& c = bitmap.Canvas();
  c.Pen.Width = 3;
  c.MoveTo(2, 3);
  c.LineTo(7, 3);
  EXPECT_EQ(c.PenPos, (TPoint{7, 3}));
  // A pen 3 wide is centred on y 3 and covers rows 2 to 4. Column 4 lies away from both ends, so
  // the shape of the line's ends does not matter here.
  for (int y = 2; y <= 4; ++y) EXPECT_EQ(c.Pixel(4, y), clBlack) << "y=" << y;
  EXPECT_EQ(c.Pixel(4, 0), clWhite);
  EXPECT_EQ(c.Pixel(4, 6), clWhite);
}

TEST(GraphicsCanvas, EllipseAndPolygonFillWithBrushAndOutlineWithPen) {
  TBitmap bitmap(21, 21);
  TCanvas& c = bitmap.Canvas();
  c.Brush.Color = clRed;
  c.Pen.Color = clBlue;
  // Right and bottom are excluded, so the outline touches 0 and 20 on both axes, with the centre
  // at 10.
  c.Ellipse(0, 0, 21, 21);
  EXPECT_EQ(c.Pixel(10, 10), clRed);
  EXPECT_EQ(c.Pixel(0, 10), clBlue);
  EXPECT_EQ(c.Pixel(20, 10), clBlue);
  EXPECT_EQ(c.Pixel(10, 0), clBlue);
  EXPECT_EQ(c.Pixel(10, 20), clBlue);
  EXPECT_EQ(c.Pixel(1, 1), clWhite);
  EXPECT_EQ(c.Pixel(19, 19), clWhite);

  TBitmap triangle(11, 11);
  TCanvas& t = triangle.Canvas();
  t.Brush.Color = clRed;
  // The first point is not repeated: the polygon closes itself, and (0, 5) below lies on that
  // closing side. The slanted side runs along x + y = 10, so (2, 2) is inside and (9, 9) outside.
  t.Polygon({{0, 0}, {10, 0}, {0, 10}});
  EXPECT_EQ(t.Pixel(0, 0), clBlack);
  EXPECT_EQ(t.Pixel(5, 0), clBlack);
  EXPECT_EQ(t.Pixel(0, 5), clBlack);
  EXPECT_EQ(t.Pixel(2, 2), clRed);
  EXPECT_EQ(t.Pixel(9, 9), clWhite);
}

// A 2 x 2 bitmap: red, blue / black, white.
void PaintQuarters(TBitmap& bitmap) {
  bitmap.SetSize(2, 2);
  bitmap.Canvas().SetPixel(0, 0, clRed);
  bitmap.Canvas().SetPixel(1, 0, clBlue);
  bitmap.Canvas().SetPixel(0, 1, clBlack);
  bitmap.Canvas().SetPixel(1, 1, clWhite);
}

TEST(GraphicsCanvas, DrawStretchDrawAndCopyRectPlacePixels) {
  TBitmap source;
  PaintQuarters(source);

  TBitmap drawn(4, 3);
  drawn.Canvas().Draw(1, 1, source);
  EXPECT_EQ(Picture(drawn), (std::vector<std::string>{"....", ".rb.", ".#.."}));

  TBitmap stretched(5, 4);
  // Doubled in both directions, a source pixel becomes a 2 x 2 block with hard edges; blending
  // would show as '?'. Column 4 lies outside the target and stays white.
  stretched.Canvas().StretchDraw(Rect(0, 0, 4, 4), source);
  EXPECT_EQ(Picture(stretched), (std::vector<std::string>{"rrbb.", "rrbb.", "##...", "##..."}));

  TBitmap copied(3, 2);
  copied.Canvas().CopyRect(Rect(1, 0, 2, 2), source.Canvas(), Rect(1, 0, 2, 2));
  EXPECT_EQ(Picture(copied), (std::vector<std::string>{".b.", "..."}));
}

TEST(GraphicsCanvas, CopyRectWithinOneCanvasReadsTheOldPixels) {
  TBitmap bitmap(4, 1);
  TCanvas& c = bitmap.Canvas();
  c.SetPixel(0, 0, clRed);
  c.SetPixel(1, 0, clBlue);
  c.SetPixel(2, 0, clBlack);
  // Source columns 0 to 2 overlap target columns 1 to 3. Copying in place from left to right would
  // read pixels already overwritten and give "rrrr".
  c.CopyRect(Rect(1, 0, 4, 1), c, Rect(0, 0, 3, 1));
  EXPECT_EQ(Picture(bitmap)[0], "rrb#");
}

TEST(GraphicsCanvas, PixelOutsideIsNoneAndSetPixelOutsideIsIgnored) {
  TBitmap bitmap(2, 2);
  bitmap.Canvas().SetPixel(2, 0, clRed);
  bitmap.Canvas().SetPixel(-1, 1, clRed);
  EXPECT_EQ(bitmap.Canvas().Pixel(2, 0), clNone);
  EXPECT_EQ(bitmap.Canvas().Pixel(0, -1), clNone);
  EXPECT_EQ(Picture(bitmap), (std::vector<std::string>{"..", ".."}));
  // Three different low values show that no channel is rounded or swapped on the way through.
  bitmap.Canvas().SetPixel(1, 1, RGB(1, 2, 3));
  EXPECT_EQ(bitmap.Canvas().Pixel(1, 1), RGB(1, 2, 3));
}

TEST(GraphicsBitmap, SetSizeKeepsOverlapAndWhitensNewArea) {
  TBitmap bitmap(3, 3);
  bitmap.Canvas().Brush.Color = clRed;
  bitmap.Canvas().FillRect(Rect(0, 0, 3, 3));
  // Wider but lower: the 3 x 2 overlap stays red and the two new columns are white.
  bitmap.SetSize(5, 2);
  EXPECT_EQ(Picture(bitmap), (std::vector<std::string>{"rrr..", "rrr.."}));
  bitmap.SetSize(0, 0);
  EXPECT_TRUE(bitmap.Empty());
  bitmap.SetSize(1, 1);
  EXPECT_EQ(Picture(bitmap), (std::vector<std::string>{"."}));
}

TEST(GraphicsBitmap, AssignCopiesSizeAndPixels) {
  TBitmap source;
  PaintQuarters(source);
  TBitmap copy(7, 7);
  copy.Assign(source);
  EXPECT_EQ(Picture(copy), Picture(source));
  // Changing the source after Assign must not reach the copy.
  source.Canvas().SetPixel(0, 0, clWhite);
  EXPECT_EQ(copy.Canvas().Pixel(0, 0), clRed);
}

// A bitmap filled whole with one colour keeps no pixels; whatever is done
// with it next shows the pixels it would have had.
TEST(GraphicsBitmap, AWholeFillKeepsNoPixelsYetEverythingSeesThem) {
  struct Case {
    const char* name;
    std::function<void(TBitmap&)> then;
    std::vector<std::string> expected;
    bool solid;  // keeps no pixels afterwards
  };
  const Case cases[] = {
      {"Read", [](TBitmap&) {}, {"rrr", "rrr"}, true},
      {"DrawnOn", [](TBitmap& b) { b.Canvas().SetPixel(1, 0, clBlue); }, {"rbr", "rrr"}, false},
      {"FilledInPart",
       [](TBitmap& b) {
         b.Canvas().Brush.Color = clBlack;
         b.Canvas().FillRect(Rect(0, 1, 2, 2));
       },
       {"rrr", "##r"}, false},
      {"FilledWholeAgain",
       [](TBitmap& b) {
         b.Canvas().Brush.Color = clBlue;
         // A rectangle reaching past the edges still counts as a whole fill.
         b.Canvas().FillRect(Rect(-1, -1, 9, 9));
       },
       {"bbb", "bbb"}, true},
      {"Shrunk", [](TBitmap& b) { b.SetSize(2, 1); }, {"rr"}, true},
      {"Grown", [](TBitmap& b) { b.SetSize(4, 3); }, {"rrr.", "rrr.", "...."}, false},
      {"CutToNothingAndGrown",
       [](TBitmap& b) {
         // At size 0 x 0 the red is forgotten. The new area is white throughout, which again is
         // one colour without pixels.
         b.SetSize(0, 0);
         b.SetSize(2, 1);
       },
       {".."}, true},
      {"DrawnOnCutToNothingAndGrown",
       [](TBitmap& b) {
         b.Canvas().SetPixel(1, 0, clBlue);
         b.SetSize(0, 0);
         b.SetSize(2, 1);
       },
       {".."}, true},
      {"DrawnOnAnother",
       [](TBitmap& b) {
         // Column 0 of the other bitmap stays white beside the red, so Assign brings back two
         // colours and the size 4 x 2.
         TBitmap other(4, 2);
         other.Canvas().Draw(1, 0, b);
         b.Assign(other);
       },
       {".rrr", ".rrr"}, false},
      {"CopiedIntoAnotherAndBack",
       [](TBitmap& b) {
         TBitmap other(1, 1);
         other.Assign(b);
         // Filling b blue after the copy shows that the other bitmap has its own red, and Assign
         // then restores both the colour and the pixel-free form.
         b.Canvas().Brush.Color = clBlue;
         b.Canvas().FillRect(Rect(0, 0, 3, 2));
         b.Assign(other);
       },
       {"rrr", "rrr"}, true},
  };
  for (const Case& c : cases) {
    TBitmap bitmap(3, 2);
    bitmap.Canvas().Brush.Color = clRed;
    bitmap.Canvas().FillRect(Rect(0, 0, 3, 2));
    ASSERT_EQ(bitmap.SolidColor(), std::optional<TColor>(clRed)) << c.name;
    c.then(bitmap);
    EXPECT_EQ(bitmap.SolidColor().has_value(), c.solid) << c.name;
    EXPECT_EQ(Picture(bitmap), c.expected) << c.name;
    // The surface asked for holds the same pixels.
    cairo_surface_t* surface = bitmap.Surface();
    // Asking for the surface makes real pixels and ends the one-colour form, so c.solid has to be
    // checked before that call.
    EXPECT_FALSE(bitmap.SolidColor().has_value()) << c.name;
    EXPECT_EQ(cairo_image_surface_get_width(surface), bitmap.Width()) << c.name;
    EXPECT_EQ(Picture(bitmap), c.expected) << c.name;
  }
}

TEST(GraphicsBitmap, DrawingBumpsVersionAndReadingDoesNot) {
  TBitmap bitmap(4, 4);
  std::uint64_t version = bitmap.Version();
  bitmap.Canvas().Pixel(1, 1);
  bitmap.Canvas().TextWidth("abc");
  EXPECT_EQ(bitmap.Version(), version);
  const std::pair<const char*, std::function<void(TCanvas&)>> draws[] = {
      {"FillRect", [](TCanvas& c) { c.FillRect(Rect(0, 0, 2, 2)); }},
      {"Rectangle", [](TCanvas& c) { c.Rectangle(0, 0, 2, 2); }},
      {"LineTo", [](TCanvas& c) { c.LineTo(3, 3); }},
      {"SetPixel", [](TCanvas& c) { c.SetPixel(0, 0, clRed); }},
      {"TextOut", [](TCanvas& c) { c.TextOut(0, 0, "a"); }},
  };
  for (const auto& [name, draw] : draws) {
    draw(bitmap.Canvas());
    EXPECT_GT(bitmap.Version(), version) << name;
    // Taking the new version as the base makes the next drawing raise it by itself.
    version = bitmap.Version();
  }
}

}  // namespace
}  // namespace ui
