// The prediction of the open race and of a whole day, as the main window
// and the race card build use them. They come with the prediction engine;
// until then they do nothing (GetRunningStyle and ChoosePaceScenario give an
// empty text).
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The one-day prediction page is set up / its table is filled.
inline bool IchinichiShown = false;
inline bool IchinichiZumi = false;

// Writes the open race's prediction file; nothing when no card is open.
void SaveRacePrediction();
// Sets up the one-day prediction tab.
void ShowDayPredictionGrids();

// Resets the held prediction results of the open race.
void ClearPrediction();
// Loads the saved prediction of the open race; withGoing when a going is known.
void LoadRacePrediction(std::int32_t mode, bool withGoing);
// The running style of card row from its recent races.
std::string GetRunningStyle(std::int32_t row);
// Chooses the running style of every row for the race.
void DetermineRunningStyles();
// Predicts the pace and returns the race's pace scenario.
std::string ChoosePaceScenario(std::int32_t mode);
// Groups the rows' running styles for the pace scenario.
void ClassifyStylesForScenario();

}  // namespace tavrin
