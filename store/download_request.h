// The request that a caller hands to the download window: the data specs and
// keys to fetch and the flags that shape the import. Callers fill these, set
// JVDownloadMode to 1 and show JVDownloadForm modally; modal result 1 means
// that every spec was worked through.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Data specs of 4 characters back to back (at most 255 characters). Stored
// specs: "YSCH", "DIFN", "RACE", "TOKU", "BLDN", "SLOP", "HOSN"; realtime
// specs start with "0" ("0B30", "0B11", "0B12", "0B14", "0B41", "0B42", "0B51").
inline std::string JVRealtimeSpec;
// Keys of 16 characters back to back (race keys, or a date padded with
// blanks); realtime specs use them, stored specs ignore them.
inline std::string JVRealtimeKey;
// Option of every stored-data open: 1 update, 4 set-up.
inline std::int32_t JVOpenOption = 1;
// 1 from the caller until the window's first activation: the window's
// minimise and restore then leave the other windows alone.
inline std::uint8_t JVDownloadMode = 0;
// "0B30" fetches the odds of the whole loaded race day.
inline bool JVDayOddsMode = false;
// An O1 record arrived during the last import.
inline bool JVOddsArrived = false;
// Set by the set-up around its imports: skip the offspring (SK) files, and
// resume an interrupted set-up's DIFN.
inline bool JVSetupSkipSK = false;
inline bool JVDifnResume = false;

void ResetDownloadRequest();

}  // namespace tavrin
