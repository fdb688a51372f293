// The entry routines of the exchange windows: the old-format export and the
// export of the predictions and the balance.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>
#include <string>

#include "core/links.h"

namespace tavrin {

struct ExchangeEntries {
  // Creates the old-format export window, shows it modally, releases it.
  std::function<void()> ShowOldJravanForm;
  // Creates the export window with this caption, shows it modally, releases
  // it.
  std::function<void(const std::string& caption)> ShowOutputForm;
};
inline ExchangeEntries ExchangeEntry;

}  // namespace tavrin
