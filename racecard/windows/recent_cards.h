// Opening a recent race card again (racecard/recent_cards.h).
#pragma once

namespace tavrin {

// Opens the day of item (1-based, after the hint item) of the home tab's box
// of recent race cards: the day that TakeRecentCard(item) takes is loaded
// with LoadWeekRaces(kCardForDisplay). A line that is no history line, or
// whose day is no longer stored, is told in the message window and opens
// nothing: the open card and the history stay as they are. False when
// nothing was loaded.
bool OpenRecentCard(int item);

}  // namespace tavrin
