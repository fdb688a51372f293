// Sale prices (HS) of the world's horses: a share of the foals is sold at a
// sale as a foal, a yearling or a two-year-old, before the feed's day.
// Which horses, which sale and the price are fixed by the seed and the
// horse, so the world's random numbers are not touched.
#pragma once

#include <string>
#include <vector>

#include "tools/feed/world.h"

namespace tavrin::feed {

// One HS record per sold horse, by horse, made on day made; sales that end
// on or after made are left out.
std::vector<std::string> MakeHSRecords(const World& world, int made);

}  // namespace tavrin::feed
