// The newspaper page's record of a runner at the race's distance and on its
// course: the runner's earlier races, counted from its race index (newest
// first, at most 500 races) with the race and runner records of the store.
// Each index file is read once per runner and each day file once per run of
// the card's day-file memory (racecard/day_file_cache.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "store/race_day_checks.h"
#include "store/store_faults.h"

namespace tavrin {

// Finishes 1st, 2nd, 3rd and 4th or worse.
using ShinbunTally = std::array<std::int32_t, 4>;

struct ShinbunHistory {
  ShinbunTally distance{};  // same distance and surface as the race
  ShinbunTally course{};    // same racecourse and track code
  // The horse's race index when it is damaged or cannot be read (nothing
  // is counted), or the day files of a race it lists that touch that race:
  // when any, the tallies are not right and are not shown; the window
  // tells it.
  StoreFaults faults;
};

// The race the history is counted for: its date (yyyymmdd), distance,
// surface ("芝", "ダ", "障"), racecourse code and track code.
struct ShinbunRace {
  std::string date;
  std::int32_t distance = 0;
  std::string surface;
  std::string courseCode;
  std::string trackCode;
};

// The most races of a runner that are counted.
inline constexpr std::int32_t kShinbunHistoryMax = 500;

// The tallies of horse horseId before race. A race of the index that the
// store lacks, that was cancelled or deleted, where the horse had no number
// (outside data kind "B") or not before the race is left out; a race
// without a finish (scratched, excluded, stopped, disqualified) counts in
// neither tally. No index file gives zero tallies. The surface follows the
// track code (TrackSurfaceOf). pump, when given, is called before each race
// of the index is looked at (the caller keeps the windows painted). days
// keeps the race days checked, for the page's other runners.
ShinbunHistory CountShinbunHistory(const std::string& horseId, const ShinbunRace& race, RaceDayChecks& days,
                                   const std::function<void()>& pump = {});

}  // namespace tavrin
