// The runs the store's runner files (SE and SEb) hold, by horse: what a
// horse's race index is held against after its last entry. Each day's runs
// by horse are derived once from its runner file and kept with it in the
// store's memory of its days (file_memory.h), so that a check over many
// horses in one piece of work (RaceDayFilesHeld) reads each day file once.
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

}  // namespace tavrin
