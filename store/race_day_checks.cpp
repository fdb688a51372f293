/*
 * Asks for the day's check at each call; a key not 16 characters long passes as whole, with
 * nothing noted.
 */
#include "store/race_day_checks.h"

#include "core/race_key.h"

namespace tavrin {

bool RaceDayChecks::RaceWhole(std::string_view raceKey, unsigned kinds, StoreFaults& faults) {
  if (raceKey.size() != RaceKey::kSize) return true;
  const RaceDayFiles day = CheckRaceDayFilesOf(raceKey, kinds);
  if (day.RaceWhole(raceKey)) return true;
  faults.Note(day);
  return false;
}

}  // namespace tavrin
