// What the race-card benchmarks share: the default world's last Sunday
// before its Thursday, and its largest card.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin::bench {

// The last Sunday's races of the default world before its Thursday.
inline constexpr char kRaceDay[] = "20261206";

// One card of the race day: its racecourse, race number and runners.
struct CardChoice {
  std::string jyoCD;
  std::int32_t race = 0;  // 0: no card
  std::int32_t runners = 0;
};

// Loads kRaceDay at racecourse jyoCD as the race-day loading does, with
// nothing of the store kept in memory (ForgetStoreContents).
// REQUIRES: an OnDefaultStore lives.
void LoadCardDay(const std::string& jyoCD);

// Loads day (every racecourse) as the race-day picker does, its first race
// chosen, with the card's day-file memory dropped; false when it has no
// card. REQUIRES: an OnDefaultStore lives.
bool LoadWholeRaceDay(const std::string& day);

// Drops whatever the program keeps in memory of the store's files.
void ForgetStoreContents();

// The day's first card of 18 runners, or the largest, over the day's
// racecourses, each built once. Its day is left loaded, with no card built.
// REQUIRES: an OnDefaultStore lives.
CardChoice FindLargestCard();

}  // namespace tavrin::bench
