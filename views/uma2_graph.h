// The speed-figure graph of the horse explorer: the last five runs of the
// explored horse (the race ahead skipped), the mean of the two best figures
// per surface and the captions. The window paints the points
// (views/windows/uma2_graph_paint.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

struct UmaPane;
struct SenrekiRow;

struct Uma2GraphData {
  std::uint8_t Uma2GraphMode = 0;            // 0 empty, 1 shown
  std::array<std::int32_t, 6> Uma2GraphShisu{};   // points 1..5, newest first; 0 no figure
  std::array<std::string, 6> Uma2GraphShibaDa{};  // 芝, ダ, 障 or empty
  std::int32_t Uma2ShibaShisu = 0, Uma2DartShisu = 0;
};

// The speed figure of a run, 0 when it has none.
using Uma2FigureOf = std::function<std::int32_t(const SenrekiRow&)>;
// Standard time minus corrected time plus 500, within 10..990; 0 without a
// last-three-furlong time, a standard time or a corrected time. The damaged
// store files the standard time's search met are noted in faults.
std::int32_t Uma2SpeedFigure(const SenrekiRow& row, StoreFaults& faults);
// The figure of a standard and a corrected time (0 meaning unknown).
std::int32_t Uma2FigureFrom(std::int32_t standard, std::int32_t corrected);

// The points of the last five runs and the surface figures.
Uma2GraphData ComputeUma2Graph(const UmaPane& p, const Uma2FigureOf& figureOf);
// The mean of the two best figures on surface (a lone figure paired with
// at most 500), 0 when none.
std::int32_t Uma2SurfaceFigure(const Uma2GraphData& g, const std::string& surface);

// The summary caption of a surface figure ("60.5", "8.5", "なし") and its left edge.
std::string Uma2SummaryText(std::int32_t figure, int& left);
// The value caption of a point ("61", " 8", "--").
std::string Uma2PointText(std::int32_t figure);
// The surface caption of a point ("芝", "－" for none).
std::string Uma2SurfaceText(const std::string& shibaDa);

}  // namespace tavrin
