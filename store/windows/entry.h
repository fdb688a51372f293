// The entry routines of the store's windows: the download window, the set-up
// and the update.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>

#include "core/links.h"

namespace tavrin {

struct StoreWindowsEntries {
};
inline StoreWindowsEntries StoreWindowsEntry;

}  // namespace tavrin
