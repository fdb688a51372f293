// The runs the store's runner files (SE and SEb) hold, by horse: what a
// horse's race index is held against after its last entry. The runs of the
// days asked for are gathered once, at their first use, and kept while the
// store does not change (StoreGeneration) and their files keep their
// stamps (looked at again at most once a second), so that a check over
// many horses reads each day file once.
#pragma once

#include <string>
#include <vector>

namespace tavrin {

// The race keys (16 characters) of the live runner records of horseId in
// the runner files of the days from first up to the day before stop, oldest
// first; a file that cannot be read or holds anything but whole runner
// records adds nothing (its damage is told where the day is read).
// REQUIRES: JraDataDir is set; first and stop are dates (yyyymmdd).
std::vector<std::string> StoredRunsOf(const std::string& horseId, const std::string& first, const std::string& stop);

// The day after the newest day whose runner file (SE or SEb) the store
// holds, a weekend's announced races included; at least the day after
// today (yyyymmdd), as IndexedDaysEnd (race_index_backfill.h) finds it.
std::string StoredDaysEnd(const std::string& today);

// Drops every run kept.
void ResetDayRunners();

}  // namespace tavrin
