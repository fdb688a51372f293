/*
 * Turns an item of the recent-card box into either a loaded day or a message; TakeRecentCard
 * decides, and nothing is loaded unless it answers kTaken.
 */
#include "racecard/windows/recent_cards.h"

#include <string>
#include <vector>

#include "core/message_windows.h"
#include "racecard/card_building.h"
#include "racecard/recent_cards.h"
#include "racecard/windows/race_day_loading.h"

namespace tavrin {

bool OpenRecentCard(int item) {
  const RecentCardPick pick = TakeRecentCard(item);
  if (pick == RecentCardPick::kTaken) {
    LoadWeekRaces(kCardForDisplay);
    return true;
  }
  // An empty message opens no box.
  const std::vector<std::string> message = RecentCardMessage(pick);
  if (!message.empty()) ShowMessage(message);
  return false;
}

}  // namespace tavrin
