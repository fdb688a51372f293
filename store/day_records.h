// A record file of a race day (RA, SE, HR ...) read whole by a reader that
// must tell a damaged file from a missing one. A file holds whole records of
// its type, each ending in CR LF, at least one (the store makes a file with
// its first record); a file that cannot be read (also a folder in its
// place), is empty, ends inside a record or holds anything else is damaged,
// and the reader reports it instead of showing what it could make of the
// bytes.
//
// The race-day files (RA, SE, HR) are read through ReadRaceDayFiles
// (day_files.h), which also holds them against each other.
#pragma once

#include <string>
#include <string_view>

#include "core/file_fault.h"

namespace tavrin {

struct DayRecords {
  bool found = false;  // the file exists and holds whole records
  std::string bytes;   // its records when found
  // What failed when it exists but cannot be read (kRead with the error
  // number; 0 for a file that ends inside a record) or is damaged; kNone or
  // kMissing otherwise.
  FileFault status;
  // The error box's text of status, naming the file; empty when none failed.
  std::string error;
};

// The records of type (positions 1-2) and length bytes in the file at path.
// A missing file, or an empty path (a key that names no file), is not found
// and no error.
DayRecords ReadDayRecords(const std::string& path, std::string_view type, int length);

// What ReadDayRecords finds wrong with bytes, the whole file at path:
// kDamaged for an empty file or a record that is not a whole one of type
// (positions 1-2) and length bytes, kRead (error 0) for a file that ends
// inside a record; kNone for sound bytes.
FileFault CheckDayRecords(const std::string& path, std::string_view bytes, std::string_view type, int length);

// The first live record (data kind not "0") of records, whole records of
// length bytes, whose race key has the date, racecourse and race number of
// raceKey (16 characters), as the race finders compare; empty when there is
// none.
std::string_view RaceRecordIn(std::string_view records, int length, const std::string& raceKey);

}  // namespace tavrin
