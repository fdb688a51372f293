// The daily LHA archives of 競馬道OnLine (KOL) for the demo world, as the
// user keeps them: per race day the cards (kd3_hz), the predicted odds
// (kd3_jb) and the card comments (kd3_mb), and for a day already run the
// results (kd3_ib) and the post-race comments (kd3_lb). Days: the race
// days of the eight weeks before the world's today, and this weekend's.
// This weekend's archives lie in the folder itself, older ones one level
// down in a folder named after their year.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/feed/kol_runs.h"
#include "tools/feed/progress.h"
#include "tools/feed/world.h"

namespace tavrin::feed {

// Weeks before the world's today whose race days get KOL archives.
inline constexpr int kKolWeeks = 8;

// One archive: its path under the KOL folder ("2024/kd3_hz240518.lzh") and
// its members, name and bytes, in the archive's order.
struct KolArchive {
  std::string path;
  std::vector<std::pair<std::string, std::string>> members;
};

// The archives of one race day (races: all of that day, in order).
// REQUIRES: the races are at central racecourses; runs indexes world.
std::vector<KolArchive> KolDayArchives(const World& world, const std::vector<const Race*>& races,
                                       const KolRuns& runs);

// Writes the archives of every KOL day of world into folder (created when
// missing), each packed from a scratch folder inside it that is removed
// afterwards. Returns false with a message in error when a file cannot be
// written or packed.
bool WriteKolArchives(const World& world, const std::string& folder, std::string& error,
                      const Progress& progress = {});

}  // namespace tavrin::feed
