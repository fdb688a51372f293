#include "store/race_day_checks.h"

#include <utility>

#include "core/race_key.h"

namespace tavrin {

RaceDayFiles& RaceDayChecks::Kept(std::string_view raceKey) {
  const std::string id = RaceDayOf(raceKey);
  auto it = days_.find(id);
  if (it == days_.end()) {
    const RaceKey key(raceKey);
    RaceDayFiles day = ReadRaceDayFiles(key.Hiduke(), key.JyoCD(), kRaceFile | kRunnerFile | kPayoutFile);
    for (CheckedDayFile* file : {&day.ra, &day.se, &day.hr}) file->bytes.reset();
    it = days_.emplace(id, std::move(day)).first;
  }
  return it->second;
}

const RaceDayFiles& RaceDayChecks::Day(std::string_view raceKey) { return Kept(raceKey); }

bool RaceDayChecks::RaceWhole(std::string_view raceKey, unsigned kinds, StoreFaults& faults) {
  if (raceKey.size() != RaceKey::kSize) return true;
  RaceDayFiles& day = Kept(raceKey);
  day.kinds = kinds;
  if (!day.Damaged() || day.RaceWhole(raceKey)) return true;
  faults.Note(day);
  return false;
}

}  // namespace tavrin
