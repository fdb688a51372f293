// A year's race-day list (RAList<yyyy>.dat, racecard/race_day_lines.h) as
// every reader takes it: read whole, each line of a date alone completed,
// and the completed list written back. The race-day picker, the balance
// tab, the recent race cards and the home tab all read it here.
#pragma once

#include <string>
#include <vector>

#include "core/line_faults.h"
#include "store/store_faults.h"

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
  // Lines that are no race day of the year (RaceDayLineFault). They stay in
  // `lines` as they were, so that line numbers hold; a list with any of
  // them is not written back.
  std::vector<LineFault> faults;
  // The damaged race files of the days whose lines stay bare dates
  // (MakeRAListLine), for the window to tell.
  StoreFaults dayFaults;
};

// Why line of the race-day list of year is no race day: its first eight
// characters no date of that year, or a built line too short for its
// weekday. Empty for a race day (a bare date or a built line).
std::string RaceDayLineFault(const std::string& line, const std::string& year);

// Reads the race-day list of year (4 digits) under JraDataDir and completes
// it; when any line was completed and none is damaged, replaces the file
// atomically with the completed lines (a failed write leaves the old file
// whole). Shows the
// hourglass while lines are built.
RaceDayList CompleteRaceDayList(const std::string& year);

}  // namespace tavrin
