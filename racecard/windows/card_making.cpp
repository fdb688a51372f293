#include "racecard/windows/card_making.h"

#include "core/links.h"
#include "home/entry.h"
#include "prediction/card_prediction.h"
#include "racecard/card_building.h"
#include "racecard_view/entry.h"
#include "store/finders.h"

namespace tavrin {
namespace {

// The one-day prediction tab's going of venue mode; none for a card shown.
DayGoing DayGoingOf(std::int32_t mode) {
  if (!CardForDayVenue(mode)) return {};
  return {CallLink(HomeEntry.DayPredictionGoing, mode, false), CallLink(HomeEntry.DayPredictionGoing, mode, true)};
}

}  // namespace

void MakeShutsuba(std::int32_t mode) {
  // The card looks for several archives in the same folders.
  const FolderStampsHeld folders;
  const BuiltCard card = MakePredictedCard(mode, DayGoingOf(mode));
  if (!card.rows) CallLink(RaceCardViewEntry.ResetCardImages);
  if (CardForDisplay(mode)) CallLink(RaceCardViewEntry.ShowCardHeader);
}

}  // namespace tavrin
