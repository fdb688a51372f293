// The one-day prediction run: every race of the loaded day built and
// predicted as if the user had opened it, its row of the one-day table
// filled and shown on the tab's grids. The user's race card, tabs and
// selections come back however the run ends.
#pragma once

#include <string>
#include <vector>

namespace tavrin {

// The full run over every venue under the busy window. After an earlier run
// it asks whether races already predicted keep their saved prediction
// ("はい") or are predicted again ("全て再予想"); closing that question
// runs nothing. refreshFirst fetches the day's realtime odds and changes
// first. What the grids cannot hold is told afterwards.
void PredictAllRacesCached(bool refreshFirst);

// Predicts the venues marked in IchinichiTarget (those with a grid). With
// the scope of a newly loaded day only the races with a short name and each
// venue's last race. A cancel of the busy window (WaitCancel) ends it after
// the race being handled.
void PredictAllRaces(bool refreshFirst);

// What the grids cannot hold of the loaded day: the venues past the third
// and the races past the twelfth, as message lines; none when all fit.
std::vector<std::string> DayRacesLeftOut();

}  // namespace tavrin
