// The prediction of the open race and of a whole day, as the main window
// and the race card build use them. They come with the prediction engine;
// until then they do nothing.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The one-day prediction page is set up / its table is filled.
inline bool IchinichiShown = false;
inline bool IchinichiZumi = false;
// The card kind (CardKind) the held prediction belongs to.
inline std::uint8_t YosouCardKind = 0;
// What the one-day prediction works on; 4 while a day is being loaded.
inline std::uint8_t IchinichiMode = 0;
// Sort column of the prediction page; 0 bracket order.
inline std::int32_t YosouSortCol = 0;

// Writes the open race's prediction file; nothing when no card is open.
void SaveRacePrediction();
// Sets up the one-day prediction tab.
void ShowDayPredictionGrids();

// Resets the held prediction results of the open race.
void ClearPrediction();
// Loads the saved prediction of the open race; withGoing when a going is known.
void LoadRacePrediction(std::int32_t mode, bool withGoing);
// Predicts the open race unless it is predicted already, and saves it.
void PredictAndSave(std::int32_t mode);

}  // namespace tavrin
