// The entry routines of the home tab and the leading pages.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>
#include <cstdint>

#include "core/links.h"

namespace tavrin {

struct HomeEntries {
  // Reloads the watch lists of this and the nine previous years.
  std::function<void(std::uint8_t busyCursor)> LoadNeraiumaPeriods;
};
inline HomeEntries HomeEntry;

}  // namespace tavrin
