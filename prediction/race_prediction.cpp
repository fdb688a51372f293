#include "prediction/race_prediction.h"

namespace tavrin {

void SaveRacePrediction() {}
void ShowDayPredictionGrids() {}
void ClearPrediction() {}
void LoadRacePrediction(std::int32_t, bool) {}
std::string GetRunningStyle(std::int32_t) { return {}; }
void DetermineRunningStyles() {}
std::string ChoosePaceScenario(std::int32_t) { return {}; }
void ClassifyStylesForScenario() {}

}  // namespace tavrin
