// A record file of a race day (RA, SE, HR ...) read whole by a reader that
// must tell a damaged file from a missing one. A file holds whole records of
// its type, each ending in CR LF, at least one (the store makes a file with
// its first record); a file that cannot be read (also a folder in its
// place), is empty, ends inside a record or holds anything else is damaged,
// and the reader reports it instead of showing what it could make of the
// bytes.
//
//   DayRecords ra = ReadDayRecords(path, "RA", RA::kLength);
//   if (!ra.error.empty()) ... report ra.error, show nothing of the file
//   std::string_view rec = RaceRecordIn(ra.bytes, RA::kLength, raceKey);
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

// The runner records (SE) of the day file of date and racecourse jyoCD, as
// ReadDayRecords reads them, held against the day's race records (RA): the
// file is damaged, and named with the first such race, when a live race of
// a central racecourse has fewer live runner records than the runners it
// registers (scratched and excluded runners keep their records). A race
// before the draw (data kind "1") may have none yet. Without a race file
// that can be read the runner file is taken as ReadDayRecords reads it (a
// damaged race file is told where it is read).
DayRecords ReadRunnerDayRecords(const std::string& date, std::string_view jyoCD);

// The same, held against raceRecords, the day's race records (whole RA
// records) that the caller has read already.
DayRecords ReadRunnerDayRecords(const std::string& date, std::string_view jyoCD, std::string_view raceRecords);

// The first live record (data kind not "0") of records, whole records of
// length bytes, whose race key has the date, racecourse and race number of
// raceKey (16 characters), as the race finders compare; empty when there is
// none.
std::string_view RaceRecordIn(std::string_view records, int length, const std::string& raceKey);

}  // namespace tavrin
