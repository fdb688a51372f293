// The horse explorer's speed-figure graph as the window shows it: the graph
// of the explored horse (views/uma2_graph.h) and its points painted.
#pragma once

#include "ui/graphics.h"
#include "views/uma2_graph.h"

namespace tavrin {

// Paints the graph on a 305 x 48 canvas.
void PaintUma2Graph(ui::TCanvas& canvas, const Uma2GraphData& g);

}  // namespace tavrin
