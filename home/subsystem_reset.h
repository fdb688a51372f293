// Puts the home engine's program-wide variables back to their start:
// the horse ranking.
#pragma once

namespace tavrin {

void ResetHomeSubsystem();

}  // namespace tavrin
