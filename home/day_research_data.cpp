#include "home/day_research_data.h"

#include <algorithm>
#include <string_view>

#include "core/folders.h"
#include "racecard/race_day_state.h"
#include "store/data_counts.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"

namespace tavrin {

std::int32_t DayRacesRun() {
  std::int32_t races = 0;
  for (std::int32_t v = 1; v <= std::min<std::int32_t>(KaisaiCount, kMaxVenues); ++v)
    for (std::int32_t r = 1; r <= std::min<std::int32_t>(KaisaiRaceCount[v], kMaxVenueRaces); ++r) {
      const std::string_view rec = DayRecord(DayRAText, RAOffsetTbl[v][r], RA::kLength);
      if (!rec.empty() && DataKind(rec) != '9') ++races;
    }
  return races;
}

std::optional<std::int64_t> DayPayoutCount(const std::string& date) {
  const std::string path = DayFilePath(JraDataDir, "HR", date, "");
  if (path.empty() || !sys::FileExists(path)) return 0;
  return CountHRRecords(path);
}

}  // namespace tavrin
