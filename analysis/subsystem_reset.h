// Puts the analysis tab's state back to its start.
#pragma once

namespace tavrin {

void ResetAnalysisSubsystem();

}  // namespace tavrin
