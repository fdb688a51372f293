// The central race and runner files of the race days a horse ranking reads,
// each read whole at its first use and indexed by race (date, racecourse,
// race number) and by runner (race and horse id): a birth year's ranking
// looks each run up in memory instead of scanning a day file per run. The
// files are kept for the life of the object (one computation or update);
// past 256 MB kept, everything is dropped before the next file. Deleted
// records (data kind "0") are never returned.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavrin {

class RankDayFiles {
 public:
  // The race record of a 16-character race key; empty when there is none.
  std::string Race(const std::string& raceKey);
  // The runner record of horseId in the race of raceKey; empty when none.
  std::string Runner(const std::string& raceKey, const std::string& horseId);
  // How many files have been read (for the tests of the index).
  std::size_t FilesRead() const { return filesRead_; }

 private:
  struct Kept {
    std::string bytes;
    std::unordered_map<std::string, std::size_t> offsets;
  };
  const Kept& File(const std::string& type, const std::string& raceKey);

  std::unordered_map<std::string, Kept> files_;  // by path
  std::size_t keptBytes_ = 0;
  std::size_t filesRead_ = 0;
};

}  // namespace tavrin
