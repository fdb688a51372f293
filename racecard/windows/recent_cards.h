// Opening a recent race card again (racecard/recent_cards.h).
#pragma once

namespace tavrin {

// Opens the day of item (1-based, after the hint item) of the home tab's box
// of recent race cards: the day that TakeRecentCard(item) takes is loaded
// with LoadWeekRaces(kCardForDisplay). False when the line is missing or not
// a history line (nothing changes).
bool OpenRecentCard(int item);

}  // namespace tavrin
