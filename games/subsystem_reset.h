// Puts the games engine's program-wide variables back to their start:
// the open game and its day results.
#pragma once

namespace tavrin {

void ResetGamesSubsystem();

}  // namespace tavrin
