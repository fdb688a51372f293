// The mouse on the index page's image: hovering lights a row and fills the
// box below the rows (a past run's box, or the runner's graph box); clicks
// open the disregard dialog, a past race's result, or the horse, jockey and
// trainer windows. Handlers of the main window; they test UIReady.
#pragma once

namespace tavrin {

void ShisuImgMouseMove(int x, int y);
// By the place of the last mouse move.
void ShisuImgClick();
// The disregard dialog on runner SelUma, shown modally (nothing without
// runners or a hovered row); the focus goes to the page control first.
void ShowDogaishiIn();
// The result window on past run HoverCol of row SelUma (nothing without
// runners or a hovered cell); the focus goes to the page control first.
void OpenShisuGosouRace();

}  // namespace tavrin
