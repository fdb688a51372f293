#include "prediction/race_prediction.h"

#include <string>

namespace tavrin {

void ShowDayPredictionGrids() {}
void PredictAndSave(std::int32_t) {}
void PredictRace(std::int32_t) {}

}  // namespace tavrin
