#include "racecard_view/shisu_graph.h"

#include <algorithm>

#include "prediction/index_table_state.h"
#include "prediction/prediction_state.h"
#include "racecard/race_card_state.h"
#include "racecard/training.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/micro_boxes.h"
#include "racecard_view/page_cells.h"
#include "racecard_view/page_templates.h"
#include "racecard_view/shisu_templates.h"
#include "racecard_view/shisu_texts.h"
#include "ui/pictures.h"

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

// Points joined from the last run back, each earlier point drawn again over
// the line that reaches it.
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
      DrawPoint(canvas, x0 + prev.x, y0 + prev.y);
    }
    DrawPoint(canvas, x0 + p.x, y0 + p.y);
  }
}

}  // namespace

std::vector<GraphPoint> SpeedGraphPoints(int u) {
  std::vector<GraphPoint> points;
  if (u < 1 || u > kMaxCardRows) return points;
  int best = 0;
  for (int k = 1; k <= kGosouRuns; ++k) best = std::max(best, GosouSPShisu[u][k]);
  for (int k = 1; k <= kGosouRuns; ++k) {
    const int v = GosouSPShisu[u][k];
    if (v <= 0) continue;
    points.push_back({k, 219 - 49 * (k - 1), std::clamp((best - v) / 10 + 4, 4, 23)});
  }
  return points;
}

void ShowMicroGraph() {
  ClearMicroPanels();
  ui::TImage* image = BoxImage();
  const int u = SelUma;
  if (!image || image != ShisuImage() || u < 1 || u > RunnerCount || u > kMaxCardRows) return;
  if (UmaNameArr[u].empty() || CardUMOffset[u] == -1) return;
  ShisuPageTemplates& t = ShisuTemplates;
  DrawRunnerHeading(*image, u);
  for (int k = 1; k <= kGosouRuns; ++k) DrawMicroUText(*image, t.MGraphLbl[k], t.MGraphLbl[k].Caption);
  if (ShisuZumiPart) {
    const int x0 = CardTemplates.MicroGPnl.Left;
    const int y0 = MicroBoxTop(image->Picture().Height());
    DrawSpeedGraph(image->Canvas(), x0, y0, SpeedGraphPoints(u));
  }
  DrawMicroUText(*image, t.MGChoukyouLbl, ChoukyouHyoukaArr[u]);
  DrawMicroUText(*image, t.MGChoukyouLbl2, t.MGChoukyouLbl2.Caption);
  DrawMicroUText(*image, t.MGTaijuLbl, GraphWeightChangeText(u));
  DrawMicroUText(*image, t.MGTaijuLbl2, t.MGTaijuLbl2.Caption);
}

}  // namespace tavrin
