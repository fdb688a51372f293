/*
 * Builds a year's list of race days for display, keeping the file's own lines apart from a copy
 * that may gain one special-registration line.
 */
#include "exchange/old_jravan_days.h"

#include "racecard/race_day_lines.h"
#include "racecard/race_day_list.h"

namespace tavrin {

void InsertOldJravanSpecialLine(std::vector<std::string>& shown, const std::string& special, const std::string& year) {
  if (special.size() < 8 || special.substr(0, 4) != year) return;
  const std::string monthDay = special.substr(4, 4);
  // An equal month and day is passed over, so special lands after it; a line under 8 bytes ends
  // the search.
  auto at = shown.begin();
  while (at != shown.end() && at->size() >= 8 && at->substr(4, 4) >= monthDay) ++at;
  shown.insert(at, special);
}

OldJravanDays LoadOldJravanDays(const std::string& year) {
  OldJravanDays days;
  days.fileLines = CompleteRaceDayList(year).lines;
  days.shown = days.fileLines;
  std::string special;
  if (MakeTKList(special)) InsertOldJravanSpecialLine(days.shown, special, year);
  return days;
}

}  // namespace tavrin
