// The mouse on the race card's painted pages: hovering a runner row lights
// it and fills the detail box below the rows; clicks open the result, horse,
// jockey and trainer windows or mark the past races run under the same
// conditions. Handlers of the main window; they test UIReady.
#pragma once

#include "racecard_view/page_layout.h"
#include "ui/types.h"

namespace tavrin {

// (x, y) lies in the runner rows of a column of width pixels from panel's
// left.
bool InRunnerRows(const PagePanel& panel, int width, int x, int y);
// A click at (x, y) on a runner row's trainer, jockey or horse name opens
// that window; false when (x, y) is on none of them.
bool OpenNameColumnWindow(int x, int y);

void GosouImgMouseMove(int x, int y);
void GosouImgMouseDown(ui::TMouseButton button, int x, int y);
void GosouImgClick();
void GosouImgDblClick();
// A click on the main window outside the controls.
void FormClick();

}  // namespace tavrin
