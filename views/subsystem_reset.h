// Puts the views engine's program-wide variables back to their start:
// the result window's loaded race.
#pragma once

namespace tavrin {

void ResetViewsSubsystem();

}  // namespace tavrin
