// Folding new final results into the stored rankings of the single birth
// years, race day by race day: only the horses that ran are visited, their
// rows patched (or a row added for a horse new to the ranking), and the
// progress kept in the update record and the years' date files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "home/uma_ranking.h"
#include "store/store_faults.h"

namespace tavrin {

struct [[nodiscard]] RankUpdateResult {
  // The user was asked and said yes: the rankings on disk may have changed.
  bool ran = false;
  // Race days processed, and whether the user stopped the update between
  // two days.
  std::int32_t days = 0;
  bool cancelled = false;
  // The damaged store files the update met: it stops before a day whose
  // race or runner file is damaged, or whose fold met one (the update
  // record stays before that day, so the next update takes it again).
  StoreFaults faults;
};

// Runs the update over the days after the one the update record names, for
// the birth years of the single-age items of ageItems (the horse tab's age
// box, single ages from index 3 on). Asks before it starts; nothing is asked
// or changed without an update record of this version, a race day after it
// or final results on that day (a race file damaged there comes back in
// faults). progress is told before each race day.
[[nodiscard]] RankUpdateResult UpdateRankings(const std::vector<std::string>& ageItems, const RankProgress& progress = {});

}  // namespace tavrin
