// The named races of the world's calendar: each name is run at one venue,
// over one course, for one age group, sex and class, in the same weeks of
// every year, as real named races are. The graded races come from a table
// by the week of the year; the special races of a day's later numbers are
// named after their venue's month of the year.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrin::feed {

// Condition codes of the race classes.
enum ClassCode : int { kShinba = 701, kMisyori = 703, kOneWin = 5, kTwoWins = 10, kThreeWins = 16, kOpen = 999 };

// Sex conditions, as the second character of the race-symbol code.
enum SexCode : char { kAnySex = '0', kFilliesOnly = '2', kNoGeldings = '4' };

struct NamedRace {
  std::string name, shortName6, shortName3;
  char grade = ' ';   // 'A' to 'C' graded, 'E' listed, ' ' special
  std::string jyo;    // racecourse code
  int kyori = 1600;
  int track = 17;     // track code
  int syubetu = 13;   // race-type code: 11 2yo, 12 3yo, 13 3yo and up, 14 4yo and up
  int cls = kOpen;    // condition code of the class
  char sex = kAnySex;
  int jyuryo = 2;     // weight-rule code

  bool Turf() const { return track < 23; }
};

// The week of the year of a race day's weekend: 0 for the weekend whose
// Saturday falls on 1 to 7 January.
int WeekOfYear(int day);

// The month whose venues and race programme a race day's weekend follows:
// the month of the middle of its week of the year, the same in every year,
// so that a weekend keeps its venues whichever date it falls on.
int SeasonMonth(int day);

// The venues of the weekend of day: the month's two main venues, its third
// on every other weekend (by the weeks from firstDay), and the venues of the
// weekend's graded races.
std::vector<std::string> WeekendVenues(int day, int firstDay);

// The graded race of day (a Saturday or a Sunday); nothing when the week has
// none that day.
std::optional<NamedRace> GradedRaceOf(int day);

// The special race run as race raceNum (9 to 12) at jyo on day, when that
// venue names its races that month; nothing otherwise. Race 11 is a listed
// open race; the graded race of the day takes its place at its own venue.
std::optional<NamedRace> SpecialRaceOf(int day, const std::string& jyo, int raceNum);

// The track code of a course at jyo: left-handed at Niigata, Tokyo and
// Chukyo; the outer course when outer.
int TrackCodeAt(const std::string& jyo, bool turf, bool outer);

}  // namespace tavrin::feed
