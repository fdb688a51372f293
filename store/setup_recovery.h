// A set-up state and import stamps that the settings file lost, recovered
// from what the store holds, so that a damaged settings file never costs a
// new set-up of hours: the years of its race-day lists tell the kind of
// set-up and the last race day it reached, the RACE stamp whether the
// set-up read its race data through.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"

namespace tavrin {

// The first and last central race days of the race-day lists
// (<yyyy>/RA/RAList<yyyy>.dat) of the store's year folders under
// jraDataDir; both empty when it lists none.
struct StoredRaceDays {
  std::string first, last;  // yyyymmdd
};
StoredRaceDays ReadStoredRaceDays(const std::string& jraDataDir);

// The set-up state a store holding days stands for, given the RACE import
// stamp and today: a set-up sets that stamp to where it starts and moves it
// past the data only once RACE has been read through.
// The kind: full when the first race day lies in 1986 or before, 10-year
// when today's year is 9 or more after the first race day's, else minimal.
// The state: completed (kind + 3) when raceStamp's date lies after the first
// race day, else interrupted (kind + 93). 0 when days is empty.
// REQUIRES: today is yyyymmdd.
std::uint8_t SetupLevelFromStore(const StoredRaceDays& days, const std::string& raceStamp, const std::string& today);

// The from-time for a spec whose stamp and backup were both lost: the last
// stored race day, not later than today, at midnight; an import from it
// fetches again at most what the store holds already.
// REQUIRES: days.last not empty; today is yyyymmdd.
std::string StampFromStore(const StoredRaceDays& days, const std::string& today);

// What RecoverSetupFromStore put back.
struct SetupRecovery {
  bool level = false;                // JVSetupLevel
  std::vector<ImportSpec> stamps;    // these specs' ImportStamp and ImportStampBackup
  std::string from;                  // the from-time given to them
};

// Puts back, from the store under JraDataDir, the set-up state when
// levelLost and the stamps (and their backups) of stampsLost: the stamps
// first (StampFromStore), then the state (SetupLevelFromStore). Nothing when
// the store lists no race days.
// REQUIRES: today is yyyymmdd.
SetupRecovery RecoverSetupFromStore(bool levelLost, const std::vector<ImportSpec>& stampsLost,
                                    const std::string& today);

// The lines that tell the user what recovery put back; none when nothing.
std::vector<std::string> SetupRecoveryLines(const SetupRecovery& recovery);

}  // namespace tavrin
