// What the main window calls of the race card model at start-up and on the
// race-card tab. They come with the race card model; until then they do nothing.
#pragma once

namespace tavrin {

// Fills the home tab's box of recent race cards.
void FillRirekiBox();
// Writes the countdown to the post time into the race-card tab's label.
void UpdateShimekiriLabel();

}  // namespace tavrin
