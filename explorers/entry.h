// The entry routines of the jockey, trainer, sire and pedigree windows.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <functional>
#include <string>

#include "core/links.h"

namespace tavrin {

struct ExplorersEntries {
  // The jockey window on jockey code as of the race date asOf (yyyymmdd),
  // counting jump races for a race on shibaDa "障" and flat races
  // otherwise: the jockey already in the first pane keeps both panes;
  // otherwise code takes the first pane and the previous one the second.
  std::function<void(const std::string& code, const std::string& shibaDa, const std::string& asOf)>
      ShowKishuForRace;
  // The jockey window with code1 in the first pane and code2 in the second,
  // filtered like ShowKishuForRace.
  std::function<void(const std::string& code1, const std::string& code2, const std::string& shibaDa,
                     const std::string& asOf)>
      ShowKishuPairForRace;
  // The trainer window, the same way.
  std::function<void(const std::string& code, const std::string& shibaDa, const std::string& asOf)>
      ShowChouForRace;
  // Whether the pedigree window is open.
  std::function<bool()> KettouOpen;
  // Closes the pedigree window (when it exists).
  std::function<void()> CloseKettou;
};
inline ExplorersEntries ExplorersEntry;

}  // namespace tavrin
