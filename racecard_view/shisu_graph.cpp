/*
 * Turns a runner's past speed figures into points relative to the graph box and draws such points
 * on a canvas. SpeedGraphPoints fixes the order, last run first, and DrawSpeedGraph joins
 * neighbours in that order.
 */
#include "racecard_view/shisu_graph.h"

#include <algorithm>

#include "prediction/index_table_state.h"
#include "racecard/race_card_state.h"

namespace tavrin {
namespace {

constexpr int kPointSize = 8;
constexpr ui::TColor kLineBlue = ui::RGB(0, 0, 255);
constexpr ui::TColor kPointRed = ui::RGB(255, 0, 0);

void DrawPoint(ui::TCanvas& canvas, int x, int y) {
  canvas.Pen.Style = ui::psSolid;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = ui::clBlack;
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = kPointRed;
  canvas.Ellipse(x, y, x + kPointSize, y + kPointSize);
}

}  // namespace

void DrawSpeedGraph(ui::TCanvas& canvas, int x0, int y0, const std::vector<GraphPoint>& points) {
  constexpr int kMid = kPointSize / 2;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const GraphPoint& p = points[i];
    if (i > 0) {
      const GraphPoint& prev = points[i - 1];
      canvas.Pen.Style = ui::psSolid;
      canvas.Pen.Width = 1;
      canvas.Pen.Color = kLineBlue;
      canvas.MoveTo(x0 + prev.x + kMid, y0 + prev.y + kMid);
      canvas.LineTo(x0 + p.x + kMid, y0 + p.y + kMid);
      // The line runs to the centre of the previous circle and crosses it, so that circle is drawn
      // again on top.
      DrawPoint(canvas, x0 + prev.x, y0 + prev.y);
    }
    DrawPoint(canvas, x0 + p.x, y0 + p.y);
  }
}

std::vector<GraphPoint> SpeedGraphPoints(int u) {
  std::vector<GraphPoint> points;
  if (u < 1 || u > kMaxCardRows) return points;
  int best = 0;
  for (int k = 1; k <= kGosouRuns; ++k) best = std::max(best, GosouSPShisu[u][k]);
  for (int k = 1; k <= kGosouRuns; ++k) {
    const int v = GosouSPShisu[u][k];
    // A run without a figure is left out but its slot stays free, so the line spans the gap.
    if (v <= 0) continue;
    // With best 620, a run of 545 gives 75 / 10 + 4 = 11; a run of 420 gives 24 and is held at 23.
    points.push_back({k, 219 - 49 * (k - 1), std::clamp((best - v) / 10 + 4, 4, 23)});
  }
  return points;
}

}  // namespace tavrin
