#include "prediction/race_prediction.h"

namespace tavrin {

void SaveRacePrediction() {}
void ShowDayPredictionGrids() {}

}  // namespace tavrin
