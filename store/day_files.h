// The one reader of a race day's record files: the races (RA), runners (SE)
// and payouts (HR) of a date and its racecourse's folder, each checked on
// its own (day_file_checks.h: whole records of its type, each race once,
// each horse number once in a race, the number fields holding numbers) and
// held against the others where what the store holds can tell a file cut
// at a record's end:
//   - runner records of a race that the race file lacks: the race file is
//     damaged at that race;
//   - a live race of a central racecourse whose live runner records are not
//     the runners it registers (one before the draw, data kind "1", may
//     have none): the runner file is damaged at that race;
//   - a race with its final result (data kind "7") and no payout record:
//     the payout file is damaged at that race.
// A damaged file is told with the first race it touches; the other races of
// the day stay whole and may be shown. A file that cannot be read, is
// empty, holds anything but whole records, or is no regular file (a folder
// in its place ...) is damaged as a whole, and none of its records is
// taken. A missing file is no data, unless the others tell it was there: a
// race file missing beside runner records, a payout file missing beside
// final results (then it is damaged as a whole). A runner file missing
// beside races is a day whose runners are not published yet.
//
//   RaceDayFiles day = ReadRaceDayFiles(date, "01", kRunnerFile);
//   faults.Note(day);                       // the window tells them once
//   for (rec : day.Records(kRunnerFile)) if (day.RaceWhole(rec)) ...
//
// The files and what their checks found are kept in the store's one memory
// of its days (file_memory.h): readers of the same day pay for one read and
// one check while its files stay the same.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_fault.h"
#include "store/day_file_checks.h"

namespace tavrin {

// The kinds of day file, combined as a set.
enum DayFileKind : unsigned {
  kRaceFile = 1,    // RA
  kRunnerFile = 2,  // SE
  kPayoutFile = 4,  // HR
};

// One kind's file of the day as the check found it.
struct CheckedDayFile {
  std::string path;
  // The file's whole records; empty when it is missing or damaged as a whole.
  std::shared_ptr<const std::string> bytes;
  bool found = false;  // it exists and its records can be taken (some races may be damaged)
  // kNone when sound; the damage (with the first race it lacks) or the
  // failed read otherwise.
  FileFault fault;
  // Damaged as a whole: none of its records is taken.
  bool whole = false;
  // The races (file keys: yyyymmdd JJ RR) the damage touches, sorted.
  std::vector<std::string> races;
  // found: the store's catalogue vouches for the file, which may then be
  // read race by race (HeldRaceRecordsAt in file_memory.h).
  bool vouched = false;
};

struct RaceDayFiles {
  std::string date;   // yyyymmdd
  std::string jyoCD;  // the racecourse that chose the folder (central or not)
  unsigned kinds = 0;  // the kinds asked for
  CheckedDayFile ra, se, hr;
  // Which reads of the race, runner and payout files (partners read for
  // the check among them) this answer stands on: the same while the files
  // stay the same, so that what a reader derived from an answer stands
  // while a later answer has the same reads. 0 for a file not read.
  std::array<std::uint64_t, 3> reads{};

  // The checked file of kind.
  const CheckedDayFile& File(DayFileKind kind) const;
  // The whole records of the kind's file (empty when missing or damaged
  // as a whole).
  std::string_view Records(DayFileKind kind) const;
  // The faults of the kinds asked for, each file once, in the order RA,
  // SE, HR.
  std::vector<FileFault> Faults() const;
  bool Damaged() const { return !Faults().empty(); }
  // The error box's text of every fault, one after the other; empty when
  // none.
  std::string Error() const;
  // True when no fault of the kinds asked for touches the race of key (a
  // race key, or a record whose race key stands at the layouts' place,
  // byte 12 on), as the finders compare: date, racecourse and race number.
  bool RaceWhole(std::string_view keyOrRecord) const;
};

// The files of kinds of date (yyyymmdd) in the folder of jyoCD ("01" for
// the central racecourses' files), checked as above. The partner files a
// check needs are read too, but only the kinds asked for are told.
// REQUIRES: JraDataDir is set.
RaceDayFiles ReadRaceDayFiles(const std::string& date, std::string_view jyoCD, unsigned kinds);

// The same for a reader that takes the day's records once and keeps what
// it derives (a computation, a table): bytes the memory does not hold yet
// are lent to it, in a piece of work too, rather than held for the piece.
RaceDayFiles ReadRaceDayFilesOnce(const std::string& date, std::string_view jyoCD, unsigned kinds);

// The same for the day of a race key (its date and racecourse).
RaceDayFiles ReadRaceDayFilesOf(std::string_view raceKey, unsigned kinds);

// As ReadRaceDayFiles, without the records (every bytes null): for a reader
// that only asks whether a race is whole.
RaceDayFiles CheckRaceDayFiles(const std::string& date, std::string_view jyoCD, unsigned kinds);
RaceDayFiles CheckRaceDayFilesOf(std::string_view raceKey, unsigned kinds);
// The same for a reader that takes the records of the files the catalogue
// vouches for race by race (CheckedDayFile::vouched, HeldRaceRecordsAt in
// file_memory.h): their bytes are summed and not held.
RaceDayFiles CheckRaceDayFilesByRace(const std::string& date, std::string_view jyoCD, unsigned kinds);

// The race file of date in the folder of jyoCD checked on its own, not held
// against the runners: what a list of many days shows of each (the damage
// the runner file would tell waits until the day itself is read).
RaceDayFiles ReadRaceFileAlone(const std::string& date, std::string_view jyoCD);

// The same without the records, with what the file's check found in
// *found (its live races: DayFileFindings::live), null when the file is
// missing or damaged as a whole. Answered from the store's memory while the
// file's stamp stands, even after the memory dropped its bytes: what a walk
// over days asks (which races of which racecourse, meeting and data kind)
// reads a file only once. A file the catalogue vouches for is checked too,
// to have its findings, and still told only by the catalogue.
// The answer is shared as it is kept, not copied: walks ask it of day after
// day.
std::shared_ptr<const RaceDayFiles> CheckRaceFileAlone(const std::string& date, std::string_view jyoCD,
                                                       std::shared_ptr<const DayFileFindings>* found);

// Which files ReadRaceDayFilesOf reads for raceKey: its date and the
// racecourse of their folder ("01" for every central one), as a key that
// tells two race keys of the same files.
std::string RaceDayOf(std::string_view raceKey);

// Inside a piece of work (RaceDayFilesHeld), a number that stays the same
// while every answer of the readers above stands as it was given, from one
// piece of work to the next while the kernel tells every change of the
// files (file_memory.h): a reader may keep an answer while the number does.
// 0 outside one.
std::uint64_t RaceDayFilesStanding();

// Drops the answers kept: the same questions are answered afresh.
void ForgetRaceDayAnswers();

// Whether the day's file of kind is there in the folder of jyoCD ("01" for
// the central racecourses' files): something other than a folder stands in
// its place. A look, not a read: whether the file is sound is told by the
// readers above.
bool DayFileExists(const std::string& date, std::string_view jyoCD, DayFileKind kind);

// The dates (yyyymmdd, sorted) of year (yyyy) that have something in the
// place of their file of kind in the folder of jyoCD (a folder in a file's
// place too: the readers above name it damaged), from one listing of the
// year's folder rather than a look per day.
std::vector<std::string> DayFileDatesOfYear(std::string_view year, std::string_view jyoCD, DayFileKind kind);

// A key of the day's file of kind, equal for two days (date, jyoCD) whose
// file is the same one: the central racecourses share one file a date, the
// others one more for races and runners, and the payouts of a date are one
// file. For a reader that keeps what it took from a file once however many
// courses ask. Empty when date is not eight digits.
std::string DayFileKey(const std::string& date, std::string_view jyoCD, DayFileKind kind);

// The names ReadRaceDayFilesOf(raceKey, ...) gives the day's race, runner
// and payout files (CheckedDayFile::path), before any is read: for a reader
// that keeps the answers it took by file, and stamps each file
// (sys::StampOf) before it asks, to tell later whether the file changed
// since. The files' bytes are read through the readers above only.
std::array<std::string, 3> RaceDayFileNamesOf(std::string_view raceKey);

// The scope of one piece of work (a card's build, an index computation, a
// person's collection, a list of days): while one lives, each day file is
// looked at (its stamp) once, at its first use, and then answered from the
// memory as it was then, unless the store moves on. Outside one, every read
// looks at the files' stamps again. Scopes may nest.
class RaceDayFilesHeld {
 public:
  RaceDayFilesHeld();
  ~RaceDayFilesHeld();
  RaceDayFilesHeld(const RaceDayFilesHeld&) = delete;
  RaceDayFilesHeld& operator=(const RaceDayFilesHeld&) = delete;
};

}  // namespace tavrin
