// The horse explorer's speed-figure graph painted: the points, newest on
// the right, and an empty graph.
#include "views/windows/uma2_graph_paint.h"

#include <gtest/gtest.h>

#include "ui/graphics.h"

namespace tavrin {
namespace {

TEST(Uma2GraphTest, PointsArePaintedNewestOnTheRight) {
  ui::TBitmap image;
  image.SetSize(305, 48);
  Uma2GraphData g;
  g.Uma2GraphMode = 1;
  // All equal: every point at y 4; centre (x + 4, 8) red.
  for (int k = 1; k <= 5; ++k) g.Uma2GraphShisu[k] = 600;
  PaintUma2Graph(image.Canvas(), g);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(image.Canvas().Pixel(339 - 63 * k + 4, 8), ui::RGB(255, 0, 0));
  }
  // The best at y 4, a figure 40 lower 10 px further down; a gap in between.
  g.Uma2GraphShisu = {0, 600, 0, 560, 0, 0};
  PaintUma2Graph(image.Canvas(), g);
  EXPECT_EQ(image.Canvas().Pixel(276 + 4, 8), ui::RGB(255, 0, 0));
  EXPECT_EQ(image.Canvas().Pixel(150 + 4, 18), ui::RGB(255, 0, 0));
  EXPECT_EQ(image.Canvas().Pixel(213 + 4, 8), ui::clWhite);
  // Empty graph: all white.
  PaintUma2Graph(image.Canvas(), Uma2GraphData{});
  EXPECT_EQ(image.Canvas().Pixel(276 + 4, 8), ui::clWhite);
}

}  // namespace
}  // namespace tavrin
