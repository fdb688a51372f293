// Puts the explorers' and person windows' state back to its start.
#pragma once

namespace tavrin {

void ResetExplorersSubsystem();

}  // namespace tavrin
