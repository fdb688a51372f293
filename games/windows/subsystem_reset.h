// Puts the game's state back to its start.
#pragma once

namespace tavrin {

void ResetGamesWindows();

}  // namespace tavrin
