// Slope training (HC) of the runners: three workouts in the two weeks
// before each central race, the last on the Wednesday of the race's week.
// Times follow the horse's class and are fixed by the horse and the day,
// so the world's random numbers are not touched.
#pragma once

#include <string>
#include <vector>

#include "tools/feed/world.h"

namespace tavrin::feed {

// Days before a race day (a Saturday or Sunday) on which its runners work.
std::vector<int> WorkoutDays(int raceDay);

// The HC records of the runners of races (all of one race day), made on
// day made.
std::vector<std::string> MakeHCRecords(const World& world, const std::vector<const Race*>& races, int made);

}  // namespace tavrin::feed
