// Puts the explorers engine's program-wide variables back to their start:
// the pedigree lookups and the race days' checks the collections keep.
#pragma once

namespace tavrin {

void ResetExplorersSubsystem();

}  // namespace tavrin
