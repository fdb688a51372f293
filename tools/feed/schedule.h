// The race-day schedule (YS): one record per meeting day of this year and
// of the weeks to come, with the day's graded races.
#pragma once

#include <string>
#include <vector>

#include "tools/feed/world.h"

namespace tavrin::feed {

// YS records of the world's schedule from 1 January of the year of
// world.options.today on, made on day made: kind '3' for days up to this
// weekend, '1' for days to come.
std::vector<std::string> MakeYSRecords(const World& world, int made);

}  // namespace tavrin::feed
