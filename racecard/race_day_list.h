// A year's race-day list (RAList<yyyy>.dat, racecard/race_day_lines.h) as
// every reader takes it: read whole, each line of a date alone completed,
// and the completed list written back. The race-day picker, the balance
// tab, the recent race cards and the home tab all read it here.
#pragma once

#include <string>
#include <vector>

namespace tavrin {

struct RaceDayList {
  // The lines, newest day first, each line of exactly 8 characters replaced
  // by MakeRAListLine of its date. None when the file is missing or could
  // not be read.
  std::vector<std::string> lines;
  // The file exists but could not be read (shown in the file-error box).
  bool readFailed = false;
  // Lines were completed but the file could not be replaced (shown in the
  // file-error box); the file is unchanged and `lines` still holds the
  // completed lines, so the caller goes on with them.
  bool saveFailed = false;
};

// Reads the race-day list of year (4 digits) under JraDataDir and completes
// it; when any line was completed, replaces the file atomically with the
// completed lines (a failed write leaves the old file whole). Shows the
// hourglass while lines are built.
RaceDayList CompleteRaceDayList(const std::string& year);

}  // namespace tavrin
