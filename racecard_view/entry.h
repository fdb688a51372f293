// The entry routines of the race-card window: what other windows ask of the
// race-card tab and the live race panel.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>

#include "core/links.h"
#include "ui/form.h"

namespace tavrin {

struct RaceCardViewEntries {
  // Whether the live race panel is open.
  std::function<bool()> LivePanelOpen;
  // The live race panel; nullptr before it is made.
  std::function<ui::TForm*()> LivePanel;
  // "開く": the race-day picker; a day loaded there shows the race-card tab
  // with the main window restored.
  std::function<void()> PickRaceDay;
  // Item `item` (1-based after the hint) of the home tab's recent-card box:
  // that day loaded again and its card shown on the race-card tab.
  std::function<void(int item)> OpenRecentCardItem;
};
inline RaceCardViewEntries RaceCardViewEntry;

}  // namespace tavrin
