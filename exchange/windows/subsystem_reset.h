// Puts the exchange windows' state back to their start.
#pragma once

namespace tavrin {

void ResetExchangeWindows();

}  // namespace tavrin
