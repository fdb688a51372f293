// The races of a race day as the result window steps through them and opens
// the day's card: the central venues of the day and the races its race file
// holds, read through the checked reader of the day's files
// (store/day_files.h). The damage of the race file comes back as a value
// for the window to tell.
#pragma once

#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

struct SeisekiVenue {
  std::string Code;       // racecourse
  std::string KeyPrefix;  // date, racecourse, meeting, day: a race key without its race number
  int Races = 0;          // the venue's races in the race file, at most 15
};

// The central venues of date (yyyymmdd) in display order: the first four of
// its race file, their races counted up to 15. What is wrong with the race
// file is noted in faults; a file damaged as a whole gives no venue.
std::vector<SeisekiVenue> SeisekiDayVenues(const std::string& date, StoreFaults& faults);

// Where a step of the result window lands: the race key stepped to (empty
// when there is none), and the damage of the day's race file that the step
// met, left empty when the race stepped to is itself touched by a damaged
// file of its day (its load tells the day's damage then, once).
struct SeisekiStep {
  std::string key;
  StoreFaults faults;
};

// The race step (-1, +1) races on from central race key's, round the numbers
// 1..12, the first that the race file holds.
SeisekiStep StepSeisekiRace(const std::string& key, int step);

// The same place in the venue step (-1, +1) venues on from key's, counted
// from the last race of each venue, or the last race before it that the
// race file holds (race 1 at the least). No key when key's venue is not
// among the day's.
SeisekiStep StepSeisekiVenue(const std::string& key, int step);

// The data kind (a character) of race key's record in the race file; empty
// when the file does not hold the race, and then faults holds the race
// file's damage when the race is touched by it.
std::string SeisekiRaceDataKubun(const std::string& key, StoreFaults& faults);

}  // namespace tavrin
