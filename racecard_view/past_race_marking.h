// Marking, on the past-five-runs page, the past races of every runner that
// were run on the same course under the same conditions as a clicked one
// (GosouCellColor kMarkedColor, GosouMarked).
#pragma once

namespace tavrin {

// A click on past race HoverCol of row SelUma. A marked cell opens that
// race's result instead; an empty cell does nothing. Otherwise every past
// race with the same racecourse, surface, distance and going within two
// months either side of the clicked one (across a year end too) is marked,
// the clicked one included, and the cells are repainted.
void MarkSameCourseRaces();
// When GosouMarked: every marked cell gets its result colour back (win,
// second, else white) and GosouMarked is cleared.
void ClearMarkedCells();
// When GosouMarked: ClearMarkedCells, then the past-race cells and the main
// window repainted.
void ClearMarkingAndRepaint();

}  // namespace tavrin
