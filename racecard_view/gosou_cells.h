// The painters of the past-five-runs page's own columns on GosouImg: marks
// and odds, the five past races, the rotation. Row arguments are rows
// 1..RunnerCount; other rows are not painted.
#pragma once

namespace tavrin {

// Paints the whole past-five-runs image (nothing without an open card).
void PaintGosouPage();
// One row's marks and odds cell texts, past-race cells and their texts,
// rotation text (on GosouImg).
void PaintYosouMarkCell(int row);
void PaintGosouCells(int row);
void PaintGosouText(int row);
void PaintRotationText(int row);
// Repaints the past-race cells and their texts of every row.
void RepaintGosouCells();
// The other layout of the past-race cells (GosouMode 1 <-> 2), repainted.
void ToggleGosouMode();

}  // namespace tavrin
