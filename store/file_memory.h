// The store's one memory of the files its readers read whole: above all a
// race day's record files (RA/RAb races, SE/SEb runners, HR payouts) with
// what their checks found (day_file_checks.h) and what is derived from them
// (a runner file's runs by horse), and the other store files the readers
// share (shared_store_files.h). Kept by path, and forgotten by one rule: a
// file is looked at again (its stamp) once the store has moved on
// (StoreGeneration) and, outside a RaceDayFilesHeld (day_files.h), at every
// read; inside one, once for the whole piece of work. What was held of a
// file is dropped when its stamp moved or is too new to tell a later change
// (sys::Settled); another store folder drops everything. Past 256 MB held,
// the bytes of the files used longest ago go: what their checks found
// stays, and the bytes are read again when they are asked for.
// For the store's own readers: day_files.h, day_runners.h,
// shared_store_files.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/file_fault.h"
#include "store/day_file_checks.h"

namespace tavrin {

// A day file as the memory holds it.
struct HeldDayFile {
  enum class State { kMissing, kSound, kDamaged, kUnreadable };
  State state = State::kMissing;
  // kDamaged: damage of the whole file (in its place or in its records);
  // kUnreadable: the failed read.
  FileFault fault;
  // kSound: what the check found (damage of single races among them).
  std::shared_ptr<const DayFileFindings> findings;
  // kSound, when asked for: the whole file.
  std::shared_ptr<const std::string> bytes;
};

// The day file at path, of type, as the memory holds it (read and checked
// at its first use and after a change), with its bytes when withBytes.
// REQUIRES: JraDataDir is set.
HeldDayFile HeldDayFileAt(const std::string& path, DayFileType type, bool withBytes);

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

// A horse's live runs in one runner file: its id (the digits of the horse
// code) and the race key of each run, sorted by horse.
using HorseRuns = std::vector<std::pair<std::uint64_t, std::string>>;

// The runs of the runner file at path (none when it is missing or damaged
// as a whole), derived once from its bytes while the file stays the same.
std::shared_ptr<const HorseRuns> HeldRunsAt(const std::string& path);

// The names of the files of a store folder (a year's "SE", "SEb" ...),
// sorted, listed again as the memory looks at its files again.
std::vector<std::string> HeldFolderFiles(const std::string& folder);

// The scope of one piece of work (RaceDayFilesHeld in day_files.h).
void EnterFileMemoryScope();
void LeaveFileMemoryScope();

// Drops the bytes of every file held; what their checks found stays, while
// their stamps stay (a file's bytes are read again when asked for).
void DropFileMemoryBytes();

// Forgets everything.
void ResetFileMemory();

}  // namespace tavrin
