// What one action of a window met of damaged store files, gathered by the
// engine's readers and handed back to the window, which tells it once
// (store/windows/store_faults_run.h): the race-day files (day_files.h)
// and the race indexes (race_index_read.h), each file once, in the order
// they were met.
//
//   StoreFaults faults;
//   RaceDayFiles day = ReadRaceDayFiles(date, "01", kRunnerFile);
//   faults.Note(day);
//   ...
//   return {figures, faults};   // the window: DoAndTellStoreFaults
#pragma once

#include <string>
#include <vector>

#include "core/file_fault.h"
#include "store/day_files.h"
#include "store/race_index_read.h"

namespace tavrin {

// A damaged race index with what its rebuild needs.
struct IndexFault {
  std::string path;
  RaceIndexDamage damage;
  IndexRebuild rebuild;
};

class [[nodiscard]] StoreFaults {
 public:
  // The faults of the kinds day was read for.
  void Note(const RaceDayFiles& day);
  // A store file that cannot be read or is damaged; date, the race day it
  // holds (empty for a file of no day).
  void Note(const FileFault& fault, const std::string& date = {});
  // An index read that is not sound, of kind and code (a damaged one
  // offered to be built again).
  void Note(const CheckedRaceIndex& index, RaceIndexKind kind, const std::string& code);
  void Add(const StoreFaults& other);
  // Takes the faults of the files at paths out of these and returns them.
  StoreFaults TakeOut(const std::vector<std::string>& paths);

  bool Any() const { return !files_.empty() || !indexes_.empty(); }
  // The day files and other files that cannot be read or are damaged.
  const std::vector<FileFault>& Files() const { return files_; }
  // The oldest race day among Files() (yyyymmdd); empty when none has one.
  const std::string& OldestDay() const { return oldestDay_; }
  const std::vector<IndexFault>& Indexes() const { return indexes_; }
  // Every fault's text, one after the other (the day files, then the
  // indexes): what a test or a log compares.
  std::string Text() const;

 private:
  bool Listed(const std::string& path) const;

  void Keep(const FileFault& fault, const std::string& date);

  std::vector<FileFault> files_;
  std::vector<std::string> days_;  // the race day of each of files_
  std::string oldestDay_;
  std::vector<IndexFault> indexes_;
};

}  // namespace tavrin
