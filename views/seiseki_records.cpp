#include "views/seiseki_records.h"

#include "core/folders.h"
#include "core/race_key.h"
#include "store/day_records.h"
#include "store/layouts_race.h"
#include "store/store_layout.h"

namespace tavrin {

SeiRecords ReadSeisekiRecords(const std::string& raceKey) {
  SeiRecords records;
  if (raceKey.size() < 16) return records;
  const RaceKey key(raceKey);
  const std::string date = key.Hiduke(), jyo = key.JyoCD();
  const DayRecords ra = ReadDayRecords(DayFilePath(JraDataDir, "RA", date, jyo), "RA", RA::kLength);
  if (!ra.error.empty()) {
    records.Error = ra.error;
    return records;
  }
  records.Ra = RaceRecordIn(ra.bytes, RA::kLength, raceKey);
  if (records.Ra.empty()) return records;
  const DayRecords hr = ReadDayRecords(DayFilePath(JraDataDir, "HR", date, jyo), "HR", HR::kLength);
  if (!hr.error.empty()) {
    records.Error = hr.error;
    return records;
  }
  records.Hr = RaceRecordIn(hr.bytes, HR::kLength, raceKey);
  DayRecords se = ReadRunnerDayRecords(date, jyo, ra.bytes);
  if (!se.error.empty()) {
    records.Error = se.error;
    return records;
  }
  records.HasRunnerFile = se.found;
  records.Runners = std::move(se.bytes);
  return records;
}

}  // namespace tavrin
