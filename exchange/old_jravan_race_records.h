// One race's stored records as the old-format export reads them: the race
// record and the live runner records of its race key, read once and then
// answered from memory. A runner is found as the store's finders find it:
// the first record in file order whose horse id or horse number matches.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

class StoreFaults;
class StoreFileCache;

struct OldJravanRaceRecords {
  std::string race;     // empty when the race is not stored
  // The live runner records in file order (whole records of SE::kLength
  // bytes), lying in runnerBytes, which they share with the store's file
  // where it is kept whole: no record is copied.
  std::vector<std::string_view> runners;
  std::shared_ptr<const std::string> runnerBytes;

  // The first runner record of the 10-digit horse id; empty when none.
  std::string_view Runner(std::string_view horseId) const;
  // The first runner record of the 2-digit horse number; empty when none.
  std::string_view RunnerNumbered(std::string_view umaban) const;
  // The bytes held of their own (the runner file they share not counted).
  std::size_t Size() const;
};

// The records of the race of raceKey (16 characters) in files: its race
// record (RARecord) and its runners (SERecordsHeld), read whether or not
// the race record is there. Nothing for a shorter key, and nothing of a
// race that a damaged day file touches (noted in faults).
OldJravanRaceRecords ReadOldJravanRace(StoreFileCache& files, const std::string& raceKey, StoreFaults& faults);

}  // namespace tavrin
