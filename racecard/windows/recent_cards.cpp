#include "racecard/windows/recent_cards.h"

#include "racecard/card_building.h"
#include "racecard/recent_cards.h"
#include "racecard/windows/race_day_loading.h"

namespace tavrin {

bool OpenRecentCard(int item) {
  if (!TakeRecentCard(item)) return false;
  LoadWeekRaces(kCardForDisplay);
  return true;
}

}  // namespace tavrin
