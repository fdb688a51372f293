// The store's one memory of the files its readers read whole: above all a
// race day's record files (RA/RAb races, SE/SEb runners, HR payouts) with
// what their checks found (day_file_checks.h) and what is derived from them
// (a runner file's runs by horse), and the other store files the readers
// share (shared_store_files.h). Kept by path, and forgotten by one rule: a
// file is looked at again (its stamp) once the store has moved on
// (StoreGeneration) and, outside a RaceDayFilesHeld (day_files.h), at every
// read; inside one, once for the whole piece of work. What was held of a
// file is dropped when its stamp moved or is too new to tell a later change
// (sys::Settled); another store folder drops everything. A file whose
// folders are watched (sys::FolderWatch) keeps its stamp without a look
// until a notice names it, and the program's own change of a file
// (ForgetHeldFile) is forgotten at once. Past 256 MB held,
// the bytes of the files used longest ago go: what their checks found
// stays, and the bytes are read again when they are asked for.
// For the store's own readers: day_files.h, day_runners.h,
// shared_store_files.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/file_fault.h"
#include "store/day_file_checks.h"
#include "store/day_files.h"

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
// at its first use and after a change), with its bytes when withBytes. A
// file the catalogue vouches for is checked only when withFindings (to be
// held against a partner it does not vouch for).
// REQUIRES: JraDataDir is set.
HeldDayFile HeldDayFileAt(const std::string& path, DayFileType type, bool withBytes, bool withFindings = false);

// A store file read whole and unchecked: its bytes, or why there are none.
struct HeldBytes {
  std::shared_ptr<const std::string> bytes;  // null when missing or not read
  // The read failed or found no regular file in the file's place: kDamaged
  // or kRead (store_file_read.h); kNone otherwise.
  FileFault fault;
};

// The store file at path as the memory holds it, read at its first use and
// after a change. REQUIRES: JraDataDir is set.
HeldBytes HeldBytesAt(const std::string& path);

// The race keys of the live runs of horse (the digits of its code) in the
// runner files (SE and SEb) of the days from first up to the day before
// stop, oldest first. The days' runs are gathered once into one index by
// horse, kept while the runner files it took stay the same and no day is
// added; a runner file missing or damaged as a whole adds nothing.
std::vector<std::string> HeldRunsOf(std::uint64_t horse, const std::string& first, const std::string& stop);

// The year folders of the store (4 digits), sorted, and the last day whose
// runner file (SE or SEb) a year's folders hold (empty when none): listed
// again as the memory looks at its files again.
const std::vector<std::string>& HeldYears();
std::string HeldLastRunnerDay(const std::string& year);

// A day's files as the checked reader answered a question (key) of them
// in this look, kept for the look: inside a RaceDayFilesHeld while the
// store stays the same the same question is answered from here. Null when
// there is none (always outside a RaceDayFilesHeld).
const RaceDayFiles* HeldDayAnswer(const std::string& key);
void KeepDayAnswer(const std::string& key, const RaceDayFiles& answer);

// The scope of one piece of work (RaceDayFilesHeld in day_files.h).
void EnterFileMemoryScope();
void LeaveFileMemoryScope();

// Forgets what was held of the file at path (the program changed it): it
// is looked at and read afresh at its next use.
void ForgetHeldFile(const std::string& path);

// Drops the bytes of every file held; what their checks found stays, while
// their stamps stay (a file's bytes are read again when asked for).
void DropFileMemoryBytes();

// Forgets everything.
void ResetFileMemory();

}  // namespace tavrin
