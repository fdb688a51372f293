// The race and runner files of the race days a horse ranking reads, each
// day read through the checked reader of a race day (store/day_files.h) at
// its first use and indexed by race (date, racecourse, race number) and by
// runner (race and horse id): a birth year's ranking looks each run up in
// memory instead of scanning a day file per run. A race that a damaged
// file of its day touches is none, its damage noted in faults. The files
// are kept for the life of the object (one computation or update); past
// 256 MB kept, everything is dropped before the next day. Deleted records
// (data kind "0") are never returned.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/day_files.h"
#include "store/store_faults.h"

namespace tavrin {

class RankDayFiles {
 public:
  // The race record of a 16-character race key; empty when there is none.
  std::string Race(const std::string& raceKey);
  // The runner record of horseId in the race of raceKey; empty when none.
  std::string Runner(const std::string& raceKey, const std::string& horseId);
  // False when a damaged race or runner file of its day touches the race
  // of raceKey (noted in faults).
  bool RaceWhole(const std::string& raceKey) { return raceKey.size() < 16 || DayOf(raceKey); }
  // What the ranking met of damaged store files (the day files of the
  // races it looked up, the horses' race indexes), for the window that
  // runs it to tell.
  StoreFaults faults;

 private:
  struct Kept {
    RaceDayFiles files;
    std::unordered_map<std::string, std::size_t> races;    // by file key
    std::unordered_map<std::string, std::size_t> runners;  // by file key and horse id
  };
  // The kept day of raceKey; nullptr when a damaged file touches its race
  // (noted).
  const Kept* DayOf(const std::string& raceKey);

  std::unordered_map<std::string, Kept> days_;  // by date and folder
  std::size_t keptBytes_ = 0;
};

}  // namespace tavrin
