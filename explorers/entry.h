// The entry routines of the jockey, trainer, sire and pedigree windows.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>

#include "core/links.h"

namespace tavrin {

struct ExplorersEntries {
};
inline ExplorersEntries ExplorersEntry;

}  // namespace tavrin
