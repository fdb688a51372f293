// The entry routines of the home tab and the leading pages.
// app/ gives them their bodies at start-up (app/entry_links.cpp); unset, a
// routine does nothing. Call them through CallLink (core/links.h).
// This header includes nothing above core.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/links.h"
#include "core/output_sources.h"

namespace tavrin {

// A horse the watch list's dialog registers: the registration race (16
// zeros when none), the horse id, its name (as the store holds it), the
// sex-and-age text (the sex in its first two bytes) and its finishing
// position in that race (0 none).
struct NeraiumaCandidate {
  std::string raceKey;
  std::string horseId;
  std::string name;
  std::string sexAge;
  std::int32_t position = 0;
};

struct HomeEntries {
  // The watch list's dialog on horse, pre-filled from its registration of
  // that race; the register button writes it and rebuilds the lists. True
  // when the user registered it.
  std::function<bool(const NeraiumaCandidate& horse)> RegisterNeraiuma;
  // Reloads the watch lists of this and the nine previous years.
  std::function<void(std::uint8_t busyCursor)> LoadNeraiumaPeriods;
  // The one-day prediction tab's expected going of venue (1..3) on turf or
  // dirt; empty where it says "各Ｒ".
  std::function<std::string(std::int32_t venue, bool dirt)> DayPredictionGoing;
  // Blanks the race labels of the one-day prediction's grids for the
  // loaded day's races.
  std::function<void()> BlankDayPredictionRaces;
  // Refills the home tab's box of recent race cards.
  std::function<void()> FillRirekiBox;
  // The items of the horse tab's age list (USeirekiBoxR); none before the
  // tab exists.
  std::function<std::vector<std::string>()> RankAgeItems;
  // Shows the one-day table's row of race `race` of venue `venue` (1..3) on
  // its grid.
  std::function<void(std::int32_t venue, std::int32_t race)> ShowDayGridRow;
  // The horse, jockey and trainer windows on what a list picked, in
  // latest-data context: the pick in the first pane, the previous first one
  // in the second (home/windows/detail_openers.h).
  std::function<void(const std::string& name, const std::string& id)> OpenUmaWindow;
  std::function<void(const std::string& code)> OpenKishuWindow;
  std::function<void(const std::string& code)> OpenChouWindow;
  // The one-day table as the export writes it.
  std::function<OutputDaySource()> DayOutputSource;
};
inline HomeEntries HomeEntry;

}  // namespace tavrin
