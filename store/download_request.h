// The request that a caller hands to the download window: the data specs and
// keys to fetch and the flags that shape the import. Callers fill these, set
// JVDownloadMode to kJVDownloadRequested and show JVDownloadForm modally
// (ShowJVDownload); modal result 1 means that every spec was worked through.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// Data specs of 4 characters back to back (at most 255 characters). Stored
// specs: "YSCH", "DIFN", "RACE", "TOKU", "BLDN", "SLOP", "HOSN"; realtime
// specs start with "0" ("0B30", "0B11", "0B12", "0B14", "0B41", "0B42", "0B51").
inline std::string JVRealtimeSpec;
// Keys of 16 characters back to back (race keys, or a date padded with
// blanks); realtime specs use them, stored specs ignore them.
inline std::string JVRealtimeKey;
// Options of a stored-data open (JVOpen): the data since the from-time, or
// every file of the spec, as a set-up fetches them.
enum JVOpenOptions : std::int32_t {
  kJVOpenUpdate = 1,
  kJVOpenSetup = 4,
};
// Option of every stored-data open.
inline std::int32_t JVOpenOption = kJVOpenUpdate;
// Where the download window stands to its caller.
enum JVDownloadModes : std::uint8_t {
  kJVDownloadActive = 0,     // the window has been activated
  kJVDownloadRequested = 1,  // set by the caller, until the first activation: the window's
                             // minimise and restore then leave the other windows alone
};
inline std::uint8_t JVDownloadMode = kJVDownloadActive;
// "0B30" fetches the odds of the whole loaded race day, JVDayOdds.
inline bool JVDayOddsMode = false;
// The race day whose odds "0B30" fetches whole: its date (yyyymmdd) and the
// race records (RA) of its races, venue by venue in race order. The caller
// fills it with JVDayOddsMode.
struct DayOddsRaces {
  std::string date;
  std::vector<std::string> races;
};
inline DayOddsRaces JVDayOdds;
// An O1 record arrived during the last import.
inline bool JVOddsArrived = false;
// Set by the set-up around its imports: skip the offspring (SK) files, and
// resume an interrupted set-up's DIFN.
inline bool JVSetupSkipSK = false;
inline bool JVDifnResume = false;

void ResetDownloadRequest();

}  // namespace tavrin
