// Puts every program-wide variable of the prediction engine back to its
// start value: the indices and their tables, styles, pace, marks, the
// prediction files, the one-day table, the selected setting, tickets' files
// and payouts.
#pragma once

namespace tavrin {

void ResetPredictionSubsystem();

}  // namespace tavrin
