/*
 * Paints up to five speed figures as red dots joined by blue lines, newest at the right; figures
 * of 0 are skipped.
 */
#include "views/windows/uma2_graph_paint.h"

#include <algorithm>
#include <cmath>

namespace tavrin {

void PaintUma2Graph(ui::TCanvas& canvas, const Uma2GraphData& g) {
  canvas.Brush.Style = ui::bsSolid;
  canvas.Brush.Color = ui::clWhite;
  canvas.FillRect(ui::Rect(0, 0, 305, 48));
  if (g.Uma2GraphMode == 0) return;
  std::int32_t max = 0;
  for (int k = 1; k <= 5; ++k) max = std::max(max, g.Uma2GraphShisu[k]);
  const auto circle = [&canvas](int x, int y) {
    canvas.Pen.Color = ui::clBlack;
    canvas.Brush.Color = ui::RGB(255, 0, 0);
    canvas.Ellipse(x, y, x + 8, y + 8);
  };
  int px = 0, py = 0;
  for (int k = 1; k <= 5; ++k) {
    if (g.Uma2GraphShisu[k] == 0) continue;
    const int x = 339 - 63 * k;
    // Four figure points make one pixel: with max 60, a 50 gives trunc(3.0) + 4 = 7.
    const int y = std::clamp(static_cast<int>(std::trunc((max - g.Uma2GraphShisu[k]) / 4.0 + 0.5)) + 4, 0, 38);
    if (px > 0 && py > 0) {
      canvas.Pen.Color = ui::RGB(0, 0, 255);
      canvas.MoveTo(px + 4, py + 4);
      canvas.LineTo(x + 4, y + 4);
      // The line ran over the newer dot, so that dot is painted again.
      circle(px, py);
    }
    circle(x, y);
    px = x;
    py = y;
  }
}

}  // namespace tavrin
