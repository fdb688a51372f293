// Puts the prediction engine's windows back to their start state: the
// dialog that disregards past runs.
#pragma once

namespace tavrin {

void ResetPredictionWindows();

}  // namespace tavrin
