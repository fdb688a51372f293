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
};
inline RaceCardViewEntries RaceCardViewEntry;

}  // namespace tavrin
