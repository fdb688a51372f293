// The odds snapshots: the win/place odds (the service's O1 record) of a
// race as they stood about 70 and 50 minutes before its post time, taken by
// the race-day tick without the download window. A snapshot is the file
// <JraDataDir>/<yyyy>/Osp/Osp<date><course><race><n>.dat holding the
// record's first O1::kLength bytes as delivered; it is written once and
// never updated.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tavrin {

enum class SnapshotResult {
  kTaken,      // the file was written
  kNoOdds,     // the service has no win/place odds of the race yet
  kFailed,     // the service failed (opens or reads kept failing), or the
               // file could not be written (shown to the user)
};

// The snapshot file of n (70 or 50) for a 16-digit race key: yyyy is the
// key's year; the name holds its date, racecourse and race number, not the
// meeting and day. Empty when raceKey is not 16 digits.
std::string OddsSnapshotFilePath(const std::string& jraDataDir, const std::string& raceKey, int n);

// Blocks the program for ms without pumping messages. Tests replace
// SnapshotWait.
void BlockFor(std::uint32_t ms);
inline std::function<void(std::uint32_t ms)> SnapshotWait = BlockFor;

// Snapshot n of the race whose key is in JVRealtimeKey ("0B30" in
// JVRealtimeSpec). A failing open is tried again after 2000 ms, up to four
// times (an open answered -504 is not); then the records are read until
// the race's O1 comes, a failing read waiting 2000 ms and tried again, up
// to four times in all. Writes the snapshot file (its folder created) from
// a whole O1 record of the race; nothing when none came.
// REQUIRES: JraDataDir is set.
SnapshotResult FetchOddsSnapshot(int n);

}  // namespace tavrin
