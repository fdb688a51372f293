// The checks of a race day's record files on their bytes: the races (RA),
// runners (SE) and payouts (HR). Each file on its own: whole records of its
// type, each ending in CR LF, at least one (the store makes a file with its
// first record), a race key as the store files it, of the file's day (by
// its name); each race once (races, payouts), each horse number once in a
// race (runners); the number fields the program computes from (counts,
// finishing orders, times, prizes, pays, popularity) holding a number or
// the blanks of no value; and a drawn runner's number 01..28
// (race_record_rules.h).
// Then the files held against each other where what the store holds tells
// a file cut at a record's end: runner records of a race the race file
// lacks, a central race whose live runner records are not the runners it
// registers, a central race with its
// final result and no payout. The reader of the day (day_files.h) keeps
// what these find and turns it into the faults a window tells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_fault.h"

namespace tavrin {

// A race of a day's files by its file key (yyyymmdd JJ RR), packed into a
// number that orders as the keys do.
using RaceNumber = std::uint64_t;

// The file key (yyyymmdd JJ RR) of a race number.
std::string FileKeyOf(RaceNumber race);

// The racecourse code (JJ: 2 characters, letters abroad) of a race number.
std::array<char, 2> JyoOf(RaceNumber race);

// A race a file's damage touches, and what is wrong there (the words of the
// error box, naming the race).
struct RaceDamage {
  RaceNumber race = 0;
  std::string reason;
};

// The kinds of race-day file.
enum class DayFileType { kRace, kRunner, kPayout };

// The length of a record of a day file of type.
int DayFileRecordLength(DayFileType type);

// What the check of one file on its own found, with what the checks against
// the other files need of it.
struct DayFileFindings {
  // Damage of the whole file (empty, a record not a whole one of its type,
  // cut inside a record, a race key the store would not file): none of its
  // records may be taken. kNone otherwise.
  FileFault whole;
  // The races whose own records are wrong (a number field, a race twice, a
  // horse number twice), each once, in file order.
  std::vector<RaceDamage> races;
  // Every race the file holds a record of, deleted ones too, sorted.
  std::vector<RaceNumber> held;
  // Races: each live record's race, meeting number (Kaiji), data kind,
  // registered runners and whether its racecourse is central, in file
  // order: what a walk over days asks of a race file without its records.
  struct LiveRace {
    RaceNumber race = 0;
    std::array<char, 2> kaiji{};
    char kind = '0';
    int registered = 0;
    bool central = false;
    bool numbers = true;  // its number fields hold numbers
  };
  std::vector<LiveRace> live;
  // Runners: the live runner records of each race, all of them and those
  // of a horse (a record without a horse code holds no runner's place),
  // sorted by race.
  struct RaceRunners {
    RaceNumber race = 0;
    int live = 0;
    int horses = 0;
  };
  std::vector<RaceRunners> runners;
};

// The findings of the bytes of the file at path (named in the faults), a
// day file of type, checked on its own.
DayFileFindings CheckDayFile(const std::string& path, std::string_view bytes, DayFileType type);

// Runner records of races the race file lacks: the race file was cut. The
// races of central racecourses only, in race order. REQUIRES: both files
// sound as a whole.
std::vector<RaceDamage> RacesLackingInRaceFile(const DayFileFindings& races, const DayFileFindings& runners);

// Live central races whose live runner records are not as many as they
// register (a race before the draw, data kind "1", may have none; a race
// record that registers none, or whose numbers are damaged, is no measure):
// the runner file lost records or holds some twice. In the race file's order.
// REQUIRES: both files sound as a whole.
std::vector<RaceDamage> RacesWithOtherRunners(const DayFileFindings& races, const DayFileFindings& runners);

// Central races with their final result (data kind "7") that the payouts
// lack (all of them when the payout file is missing: payouts null), in
// race order. REQUIRES: the race file sound as a whole.
std::vector<RaceDamage> RacesLackingPayouts(const DayFileFindings& races, const DayFileFindings* payouts);

// The first live record (data kind not "0") of records, whole records of
// length bytes, whose race key has the date, racecourse and race number of
// raceKey (16 characters), as the race finders compare; empty when there is
// none.
std::string_view RaceRecordIn(std::string_view records, int length, const std::string& raceKey);

}  // namespace tavrin
