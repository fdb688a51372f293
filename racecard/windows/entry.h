// The entry routines of the race card's windows: the race-day picker, the odds
// windows, the scratches view, the race-day changes and tick.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>

#include "core/links.h"

namespace tavrin {

struct RaceCardWindowsEntries {
  // Reloads the open card's race-day changes and shows them.
  std::function<void(int mode, bool reloadOdds)> RefreshRaceChanges;
  // The race-day tick; force for the extra run when a window that stopped
  // the main timer closes.
  std::function<void(bool force)> RaceDayTick;
};
inline RaceCardWindowsEntries RaceCardWindowsEntry;

}  // namespace tavrin
