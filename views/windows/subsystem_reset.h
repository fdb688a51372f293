// Puts the result and horse windows' state back to its start: the windows,
// their histories, the research windows.
#pragma once

namespace tavrin {

void ResetViewsWindows();

}  // namespace tavrin
