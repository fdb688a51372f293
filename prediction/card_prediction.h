// The prediction step of a built race card (racecard/card_building.h).
#pragma once

#include <cstdint>

#include "racecard/card_building.h"

namespace tavrin {

// Restores the open race's prediction from its file (under the race's going
// when card.goingKnown); on a card with rows then sets the running styles,
// the pace scenario for mode and the styles under it.
void PredictBuiltCard(std::int32_t mode, const BuiltCard& card);

// The card of CardKeibajou / CardRace made for mode without a window: built
// (BuildShutsuba), with rows the held prediction cleared and the card
// finished under going (FinishShutsuba), then its prediction
// (PredictBuiltCard). Returns the build, with what the build and the
// prediction met of damaged store files in its faults for the window of the
// action to tell.
// REQUIRES: a race day loaded.
BuiltCard MakePredictedCard(std::int32_t mode, const DayGoing& going);

}  // namespace tavrin
