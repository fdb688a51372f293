// What the main window calls of the race card model at start-up and on the
// race-card tab. They come with the race card model; until then they do nothing.
#pragma once

namespace tavrin {

// Clears the page images of the race-card tab.
void ResetCardImages();
// Writes the countdown to the post time into the race-card tab's label.
void UpdateShimekiriLabel();

}  // namespace tavrin
