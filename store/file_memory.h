// The store's one memory of the files its readers read whole: above all a
// race day's record files (RA/RAb races, SE/SEb runners, HR payouts) with
// what their checks found (day_file_checks.h) and what is derived from them
// (a runner file's runs by horse), and the other store files the readers
// share (shared_store_files.h). Kept by path, and forgotten by one rule: a
// file is looked at again (its stamp) once the store has moved on
// (StoreGeneration) and, outside a piece of work (EnterFileMemoryScope), at
// every read; inside one, once for the whole piece of work. What was held of
// a file is dropped when its stamp moved or is too new to tell a later
// change (sys::Settled); another store folder drops everything.
//
// Where the kernel tells every change of a file (sys::FolderWatch: its
// folders watched on a local file system, the file no link and of one name
// only) its stamp stands without a look until a notice names it; a file
// that could change unheard (a hard link, a link, a network share), or that
// lies in a folder of thousands of entries (not watched), is looked at once
// every action, and notices lost (the watch's queue overflowed)
// have every file looked at again. The program's own change of a file
// (ForgetStoreFile, record_store.h) is forgotten at the memory's next use.
//
// Everything kept for a file (its bytes, its findings, its entry and stamp,
// its runs and the index of runs by horse, the folders' listings) counts
// against one cap: past it, the entries used longest ago are dropped whole,
// and read again when they are asked for. A file's bytes are lent to the
// reader that asks for them first and held once asked for again, within a
// share of the cap (FileMemorySettings::bytesCap); inside a piece of work
// they are held from the first ask until it ends.
// For the store's own readers: day_files.h, day_runners.h,
// shared_store_files.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_fault.h"
#include "store/day_file_checks.h"
#include "sys/file_stamp.h"

namespace tavrin {

// A day file as the memory holds it.
struct HeldDayFile {
  enum class State { kMissing, kSound, kDamaged, kUnreadable };
  State state = State::kMissing;
  // kDamaged: damage of the whole file (in its place or in its records);
  // kUnreadable: the failed read.
  FileFault fault;
  // kSound: what the check found (damage of single races among them); null
  // for a file the catalogue vouches for, unless asked for.
  std::shared_ptr<const DayFileFindings> findings;
  // kSound: the store's catalogue vouches for the file (store_file_read.h).
  bool vouched = false;
  // kSound, when asked for: the whole file.
  std::shared_ptr<const std::string> bytes;
  // Which read of the file this is: the same number while the file stays
  // the same, another once it is read afresh; 0 for a missing file.
  std::uint64_t read = 0;
};

// The day file at path, of type, as the memory holds it (read and checked
// at its first use and after a change), with its bytes when withBytes:
// lent the first time they are asked for while the file stays the same,
// held from the next (a reader that takes a file once and keeps what it
// derives costs the memory nothing; bytes read only to check are never
// held); inside a piece of work held from the first ask until it ends,
// unless once (a reader that takes the bytes once and keeps what it
// derives). A file the catalogue vouches for is checked only when
// withFindings (to be held against a partner it does not vouch for).
// byRace: for a reader that takes the records of a vouched file race by
// race (HeldRaceRecordsAt): a vouched file read afresh for neither bytes
// nor findings is summed without its bytes held, only its records by race.
// REQUIRES: JraDataDir is set.
HeldDayFile HeldDayFileAt(const std::string& path, DayFileType type, bool withBytes, bool withFindings = false,
                          bool byRace = false, bool once = false);

// The live records of one race of a day file the catalogue vouches for.
struct HeldRaceRecords {
  // The memory holds the file as the catalogue vouches for it; false when
  // it does not (not vouched for, damaged, missing, or another file now):
  // its readers then take it whole (HeldDayFileAt).
  bool vouched = false;
  // vouched: the race's records one after the other, in file order.
  std::shared_ptr<const std::string> records;
  std::uint64_t read = 0;  // as HeldDayFile::read
};

// The records of the race of fileKey (yyyymmdd JJ RR) in the day file at
// path, of type, copied out of the file. A file the catalogue vouches for
// is read race by race as its races are asked: its bytes are read once,
// into one of the memory's rooms for the files it read last (where a race
// asked while they are still there is taken from), and only its records by
// race are kept; a race asked later is read from the file while it keeps
// the stamp it was vouched for with, and once more races are asked after
// that, the file is read whole again and held, as for its other readers,
// while the bytes' share has room for it (else its races are read alone).
// REQUIRES: JraDataDir is set.
HeldRaceRecords HeldRaceRecordsAt(const std::string& path, DayFileType type, std::string_view fileKey);

// A store file read whole and unchecked: its bytes, or why there are none.
struct HeldBytes {
  std::shared_ptr<const std::string> bytes;  // null when missing or not read
  // The read failed or found no regular file in the file's place: kDamaged
  // or kRead (store_file_read.h); kNone otherwise.
  FileFault fault;
  // The bytes are as the store wrote them: the catalogue vouches for them.
  bool vouched = false;
};

// The store file at path as the memory holds it, read at its first use and
// after a change. REQUIRES: JraDataDir is set.
HeldBytes HeldBytesAt(const std::string& path);

// The stamp of the file at path as the memory looks at it (as a read of it
// would, once a look); none when there is no file. Nothing is read.
std::optional<sys::FileStamp> HeldStampOf(const std::string& path);

// The race keys of the live runs of horse (the digits of its code) in the
// runner files (SE and SEb) of the days from first up to the day before
// stop, oldest first. The days' runs are gathered once into one index by
// horse, kept while the runner files it took stay the same and no day is
// added; a runner file missing or damaged as a whole adds nothing.
std::vector<std::string> HeldRunsOf(std::uint64_t horse, const std::string& first, const std::string& stop);

// The year folders of the store (4 digits), sorted, and the last day whose
// runner file (SE or SEb) a year's folders hold (empty when none): listed
// again as the memory looks at its files again.
std::vector<std::string> HeldYears();
std::string HeldLastRunnerDay(const std::string& year);

// The scope of one piece of work (RaceDayFilesHeld in day_files.h). Leave
// tells whether it closed the outermost one.
void EnterFileMemoryScope();
bool LeaveFileMemoryScope();

// Inside a piece of work, a number that stays the same while what the
// memory answers stands without a look at its files: while the store stays
// the same, the memory drops nothing for its cap and, from one piece of work
// to the next, every day file it answered with is watched (the kernel tells its
// changes) and no notice touched one. 0 outside a piece of work. What a
// reader derives from the memory's answers (day_files.h) stands while the
// number does, in a later piece of work too.
std::uint64_t StandingFileMemoryLook();

// Drops the bytes of every file held, and those of its last reads it kept
// at hand; what their checks found stays, while their stamps stay (a
// file's bytes are read again when asked for).
void DropFileMemoryBytes();

// Forgets everything.
void ResetFileMemory();

// How the memory keeps its files (the program's are the defaults; the tests
// run both routes of a look on one machine).
struct FileMemorySettings {
  // A file's stamp stands without a look where the kernel tells every
  // change of it; false: every action looks at the stamps of its files.
  bool trustWatch = true;
  // Bytes of memory held for the files at most (between calls).
  std::size_t cap = std::size_t{256} << 20;
  // Of them, the files' own bytes at most: a file's bytes are read again
  // cheaply (from the system's cache, and unsummed while its stamp stands),
  // what was found of it is not.
  std::size_t bytesCap = std::size_t{8} << 20;
};
FileMemorySettings FileMemorySettingsNow();
// Takes settings and forgets everything held.
void SetFileMemorySettings(const FileMemorySettings& settings);

// What the memory holds: the files it keeps an entry of, and the bytes all
// it holds counts for against its cap.
struct FileMemoryHolding {
  std::size_t files = 0;
  std::size_t weight = 0;
};
FileMemoryHolding FileMemoryHolds();

}  // namespace tavrin
