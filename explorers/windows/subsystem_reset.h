// Puts the explorers' and person windows' state back to its start.
#pragma once

namespace tavrin {

void ResetExplorersWindows();

}  // namespace tavrin
