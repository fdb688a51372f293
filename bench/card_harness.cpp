/*
 * Prepares the race-card globals for timing, with file caches dropped so that a measured build
 * does not profit from an earlier one. Both loaders write the same shared day state, so each load
 * replaces the one before. The search for the largest card loads the racecourses one after
 * another, builds their cards and compares the runner counts.
 */
#include "bench/card_harness.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/folders.h"
#include "prediction/index_day_files.h"
#include "racecard/card_building.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_day_loading.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/shared_store_files.h"
#include "store/store_layout.h"
#include "sys/whole_file.h"
#include "tests/racecard/day_tables.h"

namespace tavrin::bench {

void ForgetStoreContents() {
  ClearDayFileCache();
  ResetIndexDayFiles();
  ResetSharedStoreFiles();
}

void LoadCardDay(const std::string& jyoCD) {
  LoadDayTables(kRaceDay, jyoCD);
  ForgetStoreContents();
}

bool LoadWholeRaceDay(const std::string& day) {
  ResetRaceDayState();
  CardHiduke = day;
  CardKind = kCardRegular;
  StoreFaults faults;
  // The steps run in this order and stop at the first that is not done. A fault noted by either
  // read also fails the load, even when both report done.
  if (ReadDayRaces(faults) != DayLoadStep::kDone || PlaceDayRaces() != DayLoadStep::kDone ||
      ReadDayRunners(faults) != DayLoadStep::kDone || faults.Any())
    return false;
  LabelDayRaces();
  ChooseDayRace();
  ClearDayFileCache();
  return true;
}

CardChoice FindLargestCard() {
  const std::string races = sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", kRaceDay, "05")).value_or("");
  std::vector<std::string> courses;
  // A tail shorter than one record is ignored.
  for (std::size_t at = 0; at + RA::kLength <= races.size(); at += RA::kLength) {
    const std::string jyoCD(FieldText(std::string_view(races).substr(at, RA::kLength), RA::JyoCD));
    if (std::find(courses.begin(), courses.end(), jyoCD) == courses.end()) courses.push_back(jyoCD);
  }
  CardChoice best;
  for (const std::string& jyoCD : courses) {
    LoadCardDay(jyoCD);
    CardKeibajou = 1;
    for (std::int32_t race = 1; race <= KaisaiRaceCount[1] && best.runners < kMaxCardRows; ++race) {
      CardRace = race;
      (void)MakeShutsuba(kCardForDisplay);
      // Ties keep the earlier card: of 14, 16 and 16 runners, the second race stays.
      if (RunnerCount > best.runners) best = {jyoCD, race, RunnerCount};
    }
  }
  // The loop leaves the last racecourse loaded, so the chosen one is loaded again.
  if (best.race != 0) LoadCardDay(best.jyoCD);
  return best;
}

}  // namespace tavrin::bench
