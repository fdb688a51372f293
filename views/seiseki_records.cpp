#include "views/seiseki_records.h"

#include "store/day_files.h"
#include "store/day_files.h"
#include "store/layouts_race.h"

namespace tavrin {

SeiRecords ReadSeisekiRecords(const std::string& raceKey) {
  SeiRecords records;
  if (raceKey.size() < 16) return records;
  const RaceDayFiles day = ReadRaceDayFilesOf(raceKey, kRaceFile | kRunnerFile | kPayoutFile);
  // A race that a damaged file of its day touches shows nothing; the other
  // races of the day show as they stand.
  if (!day.RaceWhole(raceKey)) {
    records.Faults.Note(day);
    return records;
  }
  records.Ra = RaceRecordIn(day.Records(kRaceFile), RA::kLength, raceKey);
  if (records.Ra.empty()) return records;
  records.Hr = RaceRecordIn(day.Records(kPayoutFile), HR::kLength, raceKey);
  records.HasRunnerFile = day.se.found;
  records.Runners = day.Records(kRunnerFile);
  return records;
}

}  // namespace tavrin
