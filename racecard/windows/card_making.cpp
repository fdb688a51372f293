#include "racecard/windows/card_making.h"

#include <optional>
#include <string>
#include <utility>

#include "core/links.h"
#include "home/windows/entry.h"
#include "prediction/card_prediction.h"
#include "racecard/card_building.h"
#include "racecard/card_files_snapshot.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/entry.h"
#include "store/day_files.h"
#include "store/finders.h"

namespace tavrin {
namespace {

// The one-day prediction tab's going of venue mode; none for a card shown.
DayGoing DayGoingOf(std::int32_t mode) {
  if (!CardForDayVenue(mode)) return {};
  return {CallLink(HomeEntry.DayPredictionGoing, mode, false), CallLink(HomeEntry.DayPredictionGoing, mode, true)};
}

// Where the store lookups of the card shown are kept for its next build.
std::string CardSnapshotPath() {
  if (CardHiduke.empty()) return {};
  return CardFilesSnapshotPath(CardHiduke + "-" + std::to_string(CardKind),
                               std::to_string(CardKeibajou) + "-" + std::to_string(CardRace));
}

}  // namespace

StoreFaults MakeShutsuba(std::int32_t mode) {
  // The card looks for several archives in the same folders, and at the
  // same race days again and again.
  const FolderStampsHeld folders;
  const RaceDayFilesHeld days;
  std::optional<CardFilesNoted> noted;
  if (CardForDisplay(mode)) noted.emplace(CardSnapshotPath());
  BuiltCard card = MakePredictedCard(mode, DayGoingOf(mode));
  if (!card.rows) CallLink(RaceCardViewEntry.ResetCardImages);
  if (CardForDisplay(mode)) CallLink(RaceCardViewEntry.ShowCardHeader);
  return std::move(card.faults);
}

}  // namespace tavrin
