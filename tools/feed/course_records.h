// Course records (RC) of the central racecourses: the fastest time the
// world's results before this weekend show for each course, distance and
// track, two-year-olds apart, with the race that set it and its holder.
#pragma once

#include <string>
#include <vector>

#include "tools/feed/world.h"

namespace tavrin::feed {

// One RC record per course, distance, track and age group (two-year-olds
// or older), made on day made.
std::vector<std::string> MakeRCRecords(const World& world, int made);

}  // namespace tavrin::feed
