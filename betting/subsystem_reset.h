// Puts the betting engine's program-wide variables back to their start:
// the WIN5 selection and rows.
#pragma once

namespace tavrin {

void ResetBettingSubsystem();

}  // namespace tavrin
