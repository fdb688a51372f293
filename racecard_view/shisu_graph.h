// The speed graph of the index page's graph box (micro_boxes.h): the speed
// figures of a runner's last five runs as points joined by lines, the oldest
// leftmost.
#pragma once

#include <vector>

#include "ui/graphics.h"

namespace tavrin {

// A point of the graph: past run (1 the last run), its place within the
// box (top-left corner of its 8 x 8 circle).
struct GraphPoint {
  int run = 0;
  int x = 0;
  int y = 0;
};
// The points of runner u, last run first: the runs with a speed figure,
// x 219 for the last run to 23 for the fifth last, y 4 for the best figure
// and 1 lower per 10 points below it, at most 23.
std::vector<GraphPoint> SpeedGraphPoints(int u);

// Draws points on canvas with the box's top-left corner at (x0, y0): red
// circles joined from the last run back by blue lines, each earlier point
// drawn again over the line that reaches it.
void DrawSpeedGraph(ui::TCanvas& canvas, int x0, int y0, const std::vector<GraphPoint>& points);

}  // namespace tavrin
