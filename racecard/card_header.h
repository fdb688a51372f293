// The race card's header and its venue and race boxes.
#pragma once

namespace tavrin {

// Stubs until the card header comes with its own work.
inline void ClearRaceCard() {}
inline void FillKeibajouBox() {}
inline void FillRaceBox() {}

}  // namespace tavrin
