// The horse ranking as the horse tab holds it: one entry per horse with its
// five newest central runs and their speed figures, and the rows of the
// ranking files (store/rank_uma_file.h) that keep it per birth year.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_fault.h"
#include "store/rank_uma_file.h"
#include "store/store_faults.h"
#include "sys/io_status.h"

namespace tavrin {

struct UmaRankRun {
  std::string date = "00000000";
  std::string surface;  // "芝", "ダ", "障" or empty
  std::int32_t distance = 0;
  std::int32_t figure = 0;  // 0 none, else 10..990
};

struct UmaRankEntry {
  std::string name;         // first 18 bytes of the horse name, as stored
  std::string id;           // 10 digits, the birth year first
  std::string affiliation;  // "1" 美浦, "2" 栗東, "3" 地方, "4" 外国
  std::string sexAge;       // sex (2 bytes) and the age text
  std::int64_t totalPrize = 0;   // units of 100 yen
  std::int64_t earnedPrize = 0;  // units of 100 yen
  std::string trainer;
  std::string retired = "0";
  std::array<UmaRankRun, kRankRuns> runs;  // [0] newest
  // Runs and wins on turf, dirt and obstacles.
  std::array<std::int32_t, 3> starts{};
  std::array<std::int32_t, 3> wins{};
};

struct UmaRanking {
  std::vector<UmaRankEntry> entries;  // at most kRankMaxRows
  // The newest result date among the ranked horses and the as-of date.
  std::string latestDate = "00000000";
  std::string asOfDate = "00000000";
  // Set when rows were left out because the table was full.
  bool cut = false;
  // The damaged store files a computation met (the table is not written
  // then), for the window to tell.
  StoreFaults faults;
};

// The ranking the horse tab shows.
inline UmaRanking UmaRankTable;

// The age as a ranking shows it: one full-width digit below 10, else
// half-width digits.
std::string RankAgeText(std::int32_t age);

// The 158-character row of entry, numbers with leading zeros cut to their
// width from the right.
std::string RankRowText(const UmaRankEntry& entry);

// The entry of a row (kRankRowText bytes); its sex-and-age text takes
// ageText. nullopt when a field is not as RankRowText writes it: a number
// of other than digits, a sex or surface it never writes, text that is not
// whole Shift-JIS.
std::optional<UmaRankEntry> RankRowEntry(std::string_view row, const std::string& ageText);

// A ranking file read: kMissing, kUnreadable (status: the read's error
// number), kOutOfDate (another version's header), kDamaged (status says
// where: a header, a size that is not the rows its header counts, a row
// that does not read) or kRead with its rows (at most kRankMaxRows; cut
// when the file held more). A damaged file gives no rows.
struct RankFileRead {
  enum State { kMissing, kUnreadable, kOutOfDate, kDamaged, kRead } state = kMissing;
  std::vector<UmaRankEntry> rows;
  bool cut = false;
  FileFault status;
};
RankFileRead ReadRankFile(const std::string& path, const std::string& ageText);

// Writes the ranking file of entries (at most kRankMaxRows) whole and
// atomically. On a failure its error number, the old file unchanged.
sys::IoStatus WriteRankFile(const std::string& path, const std::vector<UmaRankEntry>& entries);

// The two dates of a year's date file: newest result and as-of date.
struct RankDates {
  std::string latest = "00000000";
  std::string asOf = "00000000";
};
std::optional<RankDates> ReadRankDates(const std::string& path);
sys::IoStatus WriteRankDates(const std::string& path, const RankDates& dates);

// The update record: its version line as a number (nullopt when it is no
// whole number), the date processed up to and its as-of date.
struct RankStamp {
  std::optional<std::int32_t> version;
  std::string processed = "00000000";
  std::string asOf = "00000000";
};
std::optional<RankStamp> ReadRankStamp(const std::string& path);
sys::IoStatus WriteRankStamp(const std::string& path, const std::string& processed, const std::string& asOf);

}  // namespace tavrin
