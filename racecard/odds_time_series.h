// The time dimension of the open race's odds: the snapshots 70 and 50
// minutes before post time with the movement grade of each runner, and the
// time-series odds of one past announce time. A damaged odds file gives no
// odds and is noted in the faults passed, for the caller's window to tell.
#pragma once

#include "store/store_faults.h"

namespace tavrin {

// Reads the two snapshots of the open race into Tan70Arr/Tan50Arr (and their
// displays) and grades every runner's current win odds against them into
// OddsHendouArr. Leaves everything as it was when neither snapshot exists.
void LoadSnapshotOdds(StoreFaults& faults);

// Loads the time-series win, place, bracket-quinella and quinella odds of
// the open race at KakoOddsTime into the Jk arrays.
void LoadJikeiretsuOdds(StoreFaults& faults);

}  // namespace tavrin
