// The count of the stored records (races, runners, horses, breeding horses,
// course records) per year and in all, shown in the memo window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/store_faults.h"
#include "store/year_list.h"

namespace tavrin {

// The records of one file that count, and of them the cancelled ones.
struct RecordCount {
  std::int64_t count = 0;
  std::int64_t cancelled = 0;
};

// Counting routines over one store file of whole records (a short last
// record is not counted), read whole through the store's reader
// (store_file_read.h). A race (RA, 1272 bytes) or runner (SE, 555) record
// counts unless its data kind is "0" (deleted) or "1" (the Thursday
// entries); kind "9" counts and is also cancelled. A horse (UM, 1609),
// breeding-horse (HN, 251), course-record (RC, 501) or payout (HR, 719)
// record counts unless its data kind is "0". A damaged file counts none and
// is noted in faults; empty when the file cannot be read (LastStoreError
// says why).
std::optional<RecordCount> CountRARecords(const std::string& path, StoreFaults& faults);
std::optional<RecordCount> CountSERecords(const std::string& path, StoreFaults& faults);
std::optional<std::int64_t> CountUMRecords(const std::string& path, StoreFaults& faults);
std::optional<std::int64_t> CountHNRecords(const std::string& path, StoreFaults& faults);
std::optional<std::int64_t> CountRCRecords(const std::string& path, StoreFaults& faults);
// A day's payout records (HR, 719 bytes) that are not deleted.
std::optional<std::int64_t> CountHRRecords(const std::string& path, StoreFaults& faults);
// The horse records of <yearFolder>/UM/UM??????.dat; empty on a read error.
// stop, when given, is asked after each file: true ends the sum there.
std::optional<std::int64_t> CountUMYear(const std::string& yearFolder, StoreFaults& faults,
                                        const std::function<bool()>& stop = {});

// The race and runner counts of one year of the store.
struct YearCounts {
  std::string year;  // 4 digits
  RecordCount jraRaces, jraRunners;
  RecordCount localRaces, localRunners;  // local and overseas
};

// What the report shows.
struct StoreCounts {
  std::vector<YearCounts> years;  // newest first, as the year list holds them
  YearList yearList;              // the year list as read: its faulty lines are not counted
  std::int64_t horses = 0, sires = 0, mares = 0, courseRecords = 0;
  // The damaged files met: counted as none, for the window to name.
  StoreFaults faults;
};

// How a count of the store ended.
enum class CountOutcome {
  kDone,       // every file counted (no years when nothing is set up)
  kCancelled,  // stop said so; the counts hold what was counted until then
  kFileError,  // a file could not be read (LastStoreError says which)
};

// What a count tells its window and asks it. Either may be empty.
struct CountHooks {
  std::function<void(const std::string&)> stage;  // the message of the next stage
  std::function<bool()> stop;                      // asked after each file: true ends the count
};

// Counts the store under JraDataDir into counts (REQUIRES: counts empty):
// the years of the year list Seireki.dat (none when it is missing; a line
// without a year is passed over, counts.yearList holds it), per year
// the race and runner files of RA, RAb, SE and SEb; then the horses of every
// year folder, the breeding horses of HN (sires HN1??, mares HN2??) and the
// course records of RC, each stage announced through hooks.stage. With no
// year in the list nothing else is counted.
CountOutcome CountStoredRecords(StoreCounts& counts, const CountHooks& hooks);

// The lines of the report for today. REQUIRES: today is yyyymmdd.
std::vector<std::string> JVDataCountLines(const StoreCounts& counts, const std::string& today);

}  // namespace tavrin
