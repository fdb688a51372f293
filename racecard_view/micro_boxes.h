// The hover detail boxes of the race card's past-five-runs and index pages,
// painted onto the page image just below the last runner row: the race's
// prizes, a runner's record, a horse's profile, one past race of a runner.
#pragma once

namespace tavrin {

// Clears the boxes (nothing without an open card); MicroRaceShown := false.
void ClearMicroPanels();
// The race's prize box; MicroRaceShown := true.
void ShowMicroRace();
// The record box of runner SelUma.
void ShowMicroUma();
// The profile box of runner SelUma (nothing but cleared boxes without a
// horse record).
void ShowMicroKettou();
// The box of past race HoverCol of runner SelUma.
void ShowMicroSeiseki();

}  // namespace tavrin
