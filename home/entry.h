// The entry routines of the home tab and the leading pages.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "core/links.h"

namespace tavrin {

struct HomeEntries {
  // Reloads the watch lists of this and the nine previous years.
  std::function<void(std::uint8_t busyCursor)> LoadNeraiumaPeriods;
  // The items of the horse tab's age list (USeirekiBoxR); none before the
  // tab exists.
  std::function<std::vector<std::string>()> RankAgeItems;
};
inline HomeEntries HomeEntry;

}  // namespace tavrin
