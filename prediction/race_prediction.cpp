#include "prediction/race_prediction.h"

namespace tavrin {

void SaveRacePrediction() {}
void ShowDayPredictionGrids() {}
void ClearPrediction() {}
void LoadRacePrediction(std::int32_t, bool) {}
void PredictAndSave(std::int32_t) {}

}  // namespace tavrin
