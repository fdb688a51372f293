// Puts the analysis engine's program-wide variables back to their start:
// the panel's conditions and the loaded race days.
#pragma once

namespace tavrin {

void ResetAnalysisSubsystem();

}  // namespace tavrin
