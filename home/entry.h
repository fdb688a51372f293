// The entry routines of the home tab and the leading pages.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>

#include "core/links.h"

namespace tavrin {

struct HomeEntries {
};
inline HomeEntries HomeEntry;

}  // namespace tavrin
