// Puts the browse tabs' state back to its start.
#pragma once

namespace tavrin {

void ResetHomeWindows();

}  // namespace tavrin
