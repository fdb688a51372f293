// The prediction of the open race and of a whole day, as the main window
// uses them. They come with the prediction engine; until then they do nothing.
#pragma once

namespace tavrin {

// The one-day prediction page is set up / its table is filled.
inline bool IchinichiShown = false;
inline bool IchinichiZumi = false;

// Writes the open race's prediction file; nothing when no card is open.
void SaveRacePrediction();
// Sets up the one-day prediction tab.
void ShowDayPredictionGrids();

}  // namespace tavrin
