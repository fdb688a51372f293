// The home tab's box of recent race cards (racecard/recent_cards.h).
#pragma once

namespace tavrin {

// Fills the home tab's HMRirekiBox: the hint item, selected, then one item
// per line of Rireki.dat. A file that cannot be read is shown in the
// file-error box and leaves the hint alone. Nothing without the tab.
void FillRirekiBox();

}  // namespace tavrin
