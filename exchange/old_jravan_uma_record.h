// The horse race-history record of the data service's older file layout:
// 2881 bytes per horse, its master data, its career figures as they stood
// before a race date, five detailed past runs and the keys of fifty older
// runs, ending in CR LF. The export's race-card member holds one per runner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrin {

class OldJravanRunFiles;

inline constexpr std::size_t kOldJravanUmaRecordSize = 2881;

// The 16-character keys of the local and overseas races met while records
// were built, without separators, each once, in the order met; collected
// while OJDataS6 is 1. The export clears it before each race-card stage and
// turns it into the local-results archive.
inline std::string OldJravanLocalRaceKeys;

struct OldJravanUmaRequest {
  std::string raceDate;  // yyyymmdd: runs on or after it are not counted nor listed
  std::string raceKind;  // race-type code of the exported race; not written
  std::string asOfDate;  // yyyymmdd written at offset 11
  std::string trainer;   // 13: trainer code (5) and short name (8)
  std::string horseId;   // 10
  std::string nameHead;  // the first two bytes of the horse name: finds its file
};

// What making a horse's record told.
struct OldJravanUmaOutcome {
  // Past runs the store lacks (0..55): the start count as of the race date
  // less the runs before that date that the index lists and that count.
  std::int32_t missingRuns = 0;
  bool horseFound = false;       // false: the horse has no horse record
  // A stored count that is no whole number: the blank record was made.
  bool countError = false;
};

struct OldJravanUmaRecord : OldJravanUmaOutcome {
  std::string bytes;             // kOldJravanUmaRecordSize bytes
};

// The record of one horse appended to member. A horse without a horse
// record, or whose stored counts are no whole numbers (countError), gets
// the blank record (BlankOldJravanUmaRecord) instead.
OldJravanUmaOutcome AppendOldJravanUmaRecord(OldJravanRunFiles& files, const OldJravanUmaRequest& request,
                                             std::string& member);
// The same record on its own.
OldJravanUmaRecord BuildOldJravanUmaRecord(OldJravanRunFiles& files, const OldJravanUmaRequest& request);

// The blank record of a horse whose record cannot be built (no horse
// record, or stored counts that are no whole numbers): its id, the as-of
// date and the trainer; "0" in numbers and codes, full-width spaces in
// names, blanks in the runs; missingRuns 5, horseFound false.
OldJravanUmaRecord BlankOldJravanUmaRecord(const OldJravanUmaRequest& request);

}  // namespace tavrin
