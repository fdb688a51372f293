/*
 * Goes through a horse's race index from its end and tallies its finishes in comparable earlier
 * races. LookUp turns an index entry into a PastRace or rejects it, and CountShinbunHistory
 * compares what is left with the given race and adds to the two tallies independently. Faults met
 * on the way gather in the returned history while the count goes on.
 */
#include "exchange/shinbun_history.h"

#include <optional>
#include <vector>

#include "core/race_key.h"
#include "core/text_routines.h"
#include "core/track_surface.h"
#include "racecard/day_file_cache.h"
#include "racecard/horse_race_index.h"
#include "store/day_files.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {

namespace {

// One earlier race of the runner as the tallies need it.
struct PastRace {
  std::string courseCode;
  std::int32_t distance = 0;
  std::string trackCode;
  std::string surface;
  std::int32_t finish = 0;  // the official position, 0 without a finish
};

// The race of an index entry, or nothing when it is left out (also when a
// damaged race or runner file of its day touches it: noted in faults).
std::optional<PastRace> LookUp(const std::string& key, const std::string& horseId, std::int32_t raceDate,
                               RaceDayChecks& days, StoreFaults& faults) {
  // The date comes from the key alone, so races on or after raceDate are dropped before any record
  // is read.
  if (ValInt(RaceKey(key).Hiduke()) >= raceDate) return std::nullopt;
  if (!days.RaceWhole(key, kRaceFile | kRunnerFile, faults)) return std::nullopt;
  const std::string ra = CachedRARecord(key, faults);
  if (ra.empty()) return std::nullopt;
  const char raceKind = DataKind(ra);
  if (raceKind == '9' || raceKind == '0') return std::nullopt;
  PastRace race;
  race.courseCode = RaceKey(key).JyoCD();
  race.distance = ValInt(std::string(FieldText(ra, RA::Kyori)));
  race.trackCode = std::string(FieldText(ra, RA::TrackCD));
  // Turned into text the same way for each race, so that it can be compared with the surface of
  // ShinbunRace.
  race.surface = TrackSurfaceText(TrackSurfaceOf(ValInt(race.trackCode)));
  const std::string se = CachedSERecord(key, horseId, faults);
  if (se.empty()) return std::nullopt;
  if (ValInt(std::string(FieldText(se, SE::Umaban))) == 0 && raceKind != 'B') return std::nullopt;
  race.finish = ValInt(std::string(FieldText(se, SE::KakuteiJyuni)));
  return race;
}

void Add(ShinbunTally& tally, std::int32_t finish) {
  // Positions from 4 on share the last place: 2 raises index 1, 7 raises index 3. A finish of 0
  // adds nothing.
  if (finish >= 1) ++tally[std::min(finish, 4) - 1];
}

}  // namespace

ShinbunHistory CountShinbunHistory(const std::string& horseId, const ShinbunRace& race, RaceDayChecks& days,
                                   const std::function<void()>& pump) {
  ShinbunHistory history;
  const std::optional<std::vector<std::string>> index = CheckedHorseRaces(horseId, history.faults);
  if (!index) return history;
  const std::int32_t raceDate = ValInt(race.date);
  std::int32_t taken = 0;
  for (auto entry = index->rbegin(); entry != index->rend() && taken < kShinbunHistoryMax; ++entry) {
    if (pump) pump();
    const std::optional<PastRace> past = LookUp(entry->substr(0, kRaceIndexKeySize), horseId, raceDate, days, history.faults);
    if (!past) continue;
    // Only accepted races use up the limit, including those without a finish or with another
    // course and distance; rejected entries do not.
    ++taken;
    if (past->distance == race.distance && past->surface == race.surface) Add(history.distance, past->finish);
    if (past->courseCode == race.courseCode && past->trackCode == race.trackCode) Add(history.course, past->finish);
  }
  return history;
}

}  // namespace tavrin
