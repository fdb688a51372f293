// The entry routines of the ticket windows.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>

#include "core/links.h"

namespace tavrin {

struct BettingEntries {
  // Closes the ticket window when it is open.
  std::function<void()> CloseKaime;
};
inline BettingEntries BettingEntry;

}  // namespace tavrin
