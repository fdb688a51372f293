#include "prediction/card_prediction.h"

#include "prediction/pace_scenario.h"
#include "prediction/race_prediction.h"
#include "prediction/running_styles.h"

namespace tavrin {

void PredictBuiltCard(std::int32_t mode, const BuiltCard& card) {
  LoadRacePrediction(mode, card.goingKnown);
  // Saved again after a one-day run, the file keeps the race's own going.
  if (!card.raceGoing.empty()) YosouBaba = card.raceGoing;
  if (!card.rows) return;
  DetermineRunningStyles();
  PaceScenario = ChoosePaceScenario(mode);
  ClassifyStylesForScenario();
}

BuiltCard MakePredictedCard(std::int32_t mode, const DayGoing& going) {
  BuiltCard card = BuildShutsuba();
  if (card.rows) {
    ClearPrediction();
    FinishShutsuba(mode, going, card);
  }
  PredictBuiltCard(mode, card);
  return card;
}

}  // namespace tavrin
