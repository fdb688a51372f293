// Race days of the world: the calendar of venues, the races of each day,
// their fields, and the careers the results build. Used by BuildWorld.
#pragma once

#include <vector>

#include "tools/feed/progress.h"
#include "tools/feed/rng.h"
#include "tools/feed/world.h"

namespace tavrin::feed {

// Adds the race days from world.firstDay through this weekend to
// world.races, in order, each race run and priced. Careers (wins, prize,
// last run) advance with every race before this weekend. progress counts
// the race weeks.
void SimulateRaceDays(World& world, Rng& rng, const Progress& progress = {});

// The careers of horses after race: runs, placings, prize, class earnings,
// last run and body weight. Wins and prize money count at the central
// courses only (they set a horse's class); class earnings by the program's
// rule, which gives nothing for most races away from them.
void RecordCareers(std::vector<Horse>& horses, const Race& race);

// A horse's age in the racing year of day (the year of the date minus the
// birth year).
int AgeOn(const Horse& horse, int day);

}  // namespace tavrin::feed
