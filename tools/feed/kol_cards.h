// The KOL card and results members of a race day: per race a header
// (kol_den1, kol_sei1), per runner the card record with its three workouts
// (B32, kol_den2), the horse (kol_uma), the results record with this
// race's last workout (A32, kol_sei2) and the result line (kol_sei3).
// Runners of a race follow each other in horse-number order, scratched
// ones included, as on the card. Workouts, the newspaper's marks and notes
// are fixed by the world's seed, the horse and the race.
#pragma once

#include <string>
#include <vector>

#include "tools/feed/kol_runs.h"
#include "tools/feed/world.h"

namespace tavrin::feed {

// The card records (B32) of every runner of race and, when results, its
// results records (A32) with the card's mark and last workout.
struct KolCardRecords {
  std::vector<std::string> cards;
  std::vector<std::string> results;  // empty without results
};

// The records of every runner of race, in horse-number order. REQUIRES:
// race is at a central racecourse; runs indexes world.
KolCardRecords MakeKolCardRecords(const World& world, const Race& race, const KolRuns& runs, bool results);
std::vector<std::string> MakeKolUmaRecords(const World& world, const Race& race);
// REQUIRES: race has been run.
std::vector<std::string> MakeKolSei3Records(const Race& race);

// The race's header; with results, its going and winning time as well.
std::string MakeKolRaceRecord(const Race& race, bool results);

}  // namespace tavrin::feed
