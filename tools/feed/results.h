// The running of a race: who finishes where, and the times, margins,
// corner positions, last furlongs and lap times that go with it, all
// agreeing with one another.
#pragma once

#include "tools/feed/rng.h"
#include "tools/feed/world.h"

namespace tavrin::feed {

// Runs race: sets every starter's performance, finish, time, margin,
// corners, last 3 and 4 furlongs, time difference and prize, and the race's
// laps and corner texts. Scratched runners get none of these.
// REQUIRES: at least 2 starters; world holds each runner's horse and jockey.
void RunRace(Race& race, const World& world, Rng& rng);

// Time in tenths as the m ss t digits of the data (945 -> 1345).
int TimeDigits(int tenths);

// The margin code for a gap in seconds behind the horse ahead.
std::string MarginCode(double seconds);

}  // namespace tavrin::feed
