// The index page's disregard column opens the disregard dialog.
#pragma once

namespace tavrin {

// A left press at (x, y) of the index page's image: in a runner row of the
// disregard column, that row becomes SelUma and its disregard dialog shows
// (its handlers need UIReady). Nothing while UIReady is clear.
void ShisuDogaishiColumnClick(int x, int y);

}  // namespace tavrin
