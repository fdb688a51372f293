// The graph box of the index page: below the rows, beside the runner's
// heading, the speed figures of the runner's last five runs as points
// joined by lines (the oldest leftmost), the training grade and the
// body-weight change.
#pragma once

#include <vector>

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

// The graph box of runner SelUma (the boxes are cleared first; nothing more
// without a name or a horse record, or off the index image). The graph only
// once the speed figures exist (ShisuZumiPart).
void ShowMicroGraph();

}  // namespace tavrin
