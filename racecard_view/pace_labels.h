// The pace indicator of the race-card header ("予想", the class, "ペース").
#pragma once

namespace tavrin {

// Shows the pace that the prediction chose for the card (PaceToShow,
// prediction/pace_scenario.h) and takes it; nothing when none is waiting.
// Without a main window the pace is taken and nothing is shown.
void ShowPaceLabels();

}  // namespace tavrin
