// This weekend's realtime data: odds that move through each race day (0B30
// and the time series 0B41, 0B42), body weights (0B11), results after each
// race (0B12) and the day's changes (0B14 by date; 0B11 as well, a race's
// changes under its key and the weather and going under the date), each
// file stamped with the time from which the service hands it out.
#pragma once

#include <vector>

#include "tools/feed/feed_writer.h"
#include "tools/feed/world.h"

namespace tavrin::feed {

std::vector<FeedFileOut> RealtimeFiles(const World& world);

// The announcement times (minutes of the race day) of a race's odds before
// its post time.
std::vector<int> OddsTimes(const Race& race);

}  // namespace tavrin::feed
