// The race days the old-format export window lists for a year: the year's
// race-day list completed and written back (CompleteRaceDayList), and the
// lines shown, which add the special-registration line of that year. The
// window makes its grid cells of the shown lines (OldJravanDayCells).
#pragma once

#include <string>
#include <vector>

namespace tavrin {

struct OldJravanDays {
  std::vector<std::string> fileLines;  // as the race-day file holds them
  std::vector<std::string> shown;      // fileLines with the special-registration line
};

// The lines of year (4 digits). The special-registration line (MakeTKList)
// is shown only when its year is this year, before the first day whose
// month and day are earlier than its own; it never enters the file.
OldJravanDays LoadOldJravanDays(const std::string& year);

// Inserts special into shown as LoadOldJravanDays does, when its year is
// year.
void InsertOldJravanSpecialLine(std::vector<std::string>& shown, const std::string& special, const std::string& year);

}  // namespace tavrin
