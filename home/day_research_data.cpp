/*
 * Counts a day's races and its payout records, from the loaded day's tables and from the stored
 * payout file respectively.
 */
#include "home/day_research_data.h"

#include <algorithm>
#include <string_view>

#include "racecard/race_day_state.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {

std::int32_t DayRacesRun() {
  std::int32_t races = 0;
  for (std::int32_t v = 1; v <= std::min<std::int32_t>(KaisaiCount, kMaxVenues); ++v)
    for (std::int32_t r = 1; r <= std::min<std::int32_t>(KaisaiRaceCount[v], kMaxVenueRaces); ++r) {
      // Races with an empty record or data kind '9' are not counted.
      const std::string_view rec = DayRecord(DayRAText, RAOffsetTbl[v][r], RA::kLength);
      if (!rec.empty() && DataKind(rec) != '9') ++races;
    }
  return races;
}

DayPayouts DayPayoutCount(const std::string& date) {
  DayPayouts payouts;
  const RaceDayFiles day = ReadRaceDayFiles(date, "01", kPayoutFile);
  payouts.faults.Note(day);
  // Damage leaves the count at 0, so callers must check faults before trusting it.
  if (payouts.faults.Any()) return payouts;
  const std::string_view records = day.Records(kPayoutFile);
  // Steps by whole records; an incomplete one at the end is ignored.
  for (std::size_t at = 0; at + HR::kLength <= records.size(); at += HR::kLength)
    if (DataKind(records.substr(at, HR::kLength)) != '0') ++payouts.count;
  return payouts;
}

}  // namespace tavrin
