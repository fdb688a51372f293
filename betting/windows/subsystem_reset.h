// Puts the betting windows' state back to its start: the ticket and split
// windows, the ticket source, the balance, WIN5.
#pragma once

namespace tavrin {

void ResetBettingWindows();

}  // namespace tavrin
