// The user's race card while an analysis predicts past race days: each past
// day is loaded quietly (no window, not among the recent race cards) and
// predicted under the run's setting; afterwards the user's day, race and
// selected setting come back, however the run ended.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

class BunsekiCardKeeper {
 public:
  // Notes the race card state and YosouSetteiNo; setting is the run's.
  // reloadDay loads the noted day again onto the race-card tab (its race
  // opened, not noted among the recent race cards), as the window that runs
  // the analysis loads a day, and returns what the load met of damaged
  // store files.
  BunsekiCardKeeper(std::int32_t setting, std::function<StoreFaults()> reloadDay);
  ~BunsekiCardKeeper();
  BunsekiCardKeeper(const BunsekiCardKeeper&) = delete;
  BunsekiCardKeeper& operator=(const BunsekiCardKeeper&) = delete;

  // Loads the past race day date (yyyymmdd) and predicts every race of it
  // under the run's setting, the busy window saying "mm/ddのレースを予想中です".
  // Damaged day files are noted in faults.
  void PredictDay(const std::string& date, StoreFaults& faults);

  // Puts the race card state and YosouSetteiNo back. When a past day was
  // loaded, the user's day is loaded again as it was (reloadDay), or no day
  // when none was loaded; what that load met of damaged store files comes
  // back, for the window of the run to tell. Runs once; the destructor runs
  // it when nobody did (a run that failed on the way, whose failure is told
  // instead).
  StoreFaults Restore();

  bool LoadedDays() const { return loaded_; }

 private:
  std::int32_t setting_;
  std::function<StoreFaults()> reloadDay_;
  std::string day_;
  std::uint8_t kind_, zenjitsu_;
  std::int32_t venue_, race_;
  std::int32_t selectedSetting_;
  bool loaded_ = false;
  bool restored_ = false;
};

}  // namespace tavrin
