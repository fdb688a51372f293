// Puts the explorers engine's program-wide variables back to their start:
// the pedigree lookups.
#pragma once

namespace tavrin {

void ResetExplorersSubsystem();

}  // namespace tavrin
