// KOL comment records (KOL::Comment of store/kol_layouts.h): what the
// jockey or stable and the newspaper said after a run, picked from small
// tables of phrases by how the run went (finish, margin) and fixed by the
// world's seed, the horse and the race. The card comments of a race day
// (kd3_mb) and the post-race comments of the day of the run (kd3_lb) thus
// hold the same record for one run.
#pragma once

#include <string>

#include "tools/feed/world.h"

namespace tavrin::feed {

// The comment record on rn's run in race. REQUIRES: rn ran in race.
std::string MakeKolComment(const World& world, const Race& race, const Runner& rn);

}  // namespace tavrin::feed
