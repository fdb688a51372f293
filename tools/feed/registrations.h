// Special registrations (TK) of this weekend's graded races, published on
// the Sunday before: the race and its nominees, the runners of the card
// first, then horses that were nominated and did not run.
#pragma once

#include <string>
#include <vector>

#include "tools/feed/world.h"

namespace tavrin::feed {

// One TK record per graded race of this weekend, made on day made.
std::vector<std::string> MakeTKRecords(const World& world, int made);

}  // namespace tavrin::feed
