// Puts every program-wide variable of the race card model back to its start
// value: the race day, the card, odds, training, comments, the trend and the
// nominee ranking.
#pragma once

namespace tavrin {

void ResetRaceCardSubsystem();

}  // namespace tavrin
