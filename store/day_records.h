// A record file of a race day (RA, SE, HR ...) read whole by a reader that
// must tell a damaged file from a missing one. A file holds whole records of
// its type, each ending in CR LF, at least one (the store makes a file with
// its first record); a file that cannot be read (also a folder in its
// place), is empty, ends inside a record or holds anything else is damaged,
// and the reader reports it instead of showing what it could make of the
// bytes.
//
//   DayRecords ra = ReadDayRecords(path, "RA", RA::kLength);
//   if (ra.failure) ... ShowFileFailure(*ra.failure), show nothing of the file
//   std::string_view rec = RaceRecordIn(ra.bytes, RA::kLength, raceKey);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/file_failure.h"

namespace tavrin {

struct DayRecords {
  bool found = false;  // the file exists and holds whole records
  std::string bytes;   // its records when found
  // What is wrong with the file when it exists but cannot be read or is
  // damaged; none otherwise.
  std::optional<FileFailure> failure;
};

// The records of type (positions 1-2) and length bytes in the file at path.
// A missing file, or an empty path (a key that names no file), is not found
// and no failure.
DayRecords ReadDayRecords(const std::string& path, std::string_view type, int length);

// The first live record (data kind not "0") of records, whole records of
// length bytes, whose race key has the date, racecourse and race number of
// raceKey (16 characters), as the race finders compare; empty when there is
// none.
std::string_view RaceRecordIn(std::string_view records, int length, const std::string& raceKey);

}  // namespace tavrin
