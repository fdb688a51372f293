// The jockey and trainer leading tables: the persons of a year file of
// master records (KS<yyyy>.dat, CH<yyyy>.dat) ranked by their finishes in
// central racing, flat and jump together, for a year or the whole career,
// from the results blocks the records carry; the rows the leading grid
// shows under its filters; and the name search over a year file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

enum class LeadingKind { kKishu, kChou };

inline constexpr std::int32_t kLeadingLimit = 3000;     // persons a table holds
inline constexpr std::int32_t kLeadingSearchLimit = 1000;  // names a search lists

struct LeadingEntry {
  std::string name;     // trailing full-width blanks removed
  std::string code;     // 5 digits
  std::string age;      // "？" without a birth date
  std::string tozai;    // "1" 美浦, "2" 栗東, "3" 地方, "4" 外国
  std::string shozoku;  // the stable and its detail
  std::int32_t wins = 0, seconds = 0, thirds = 0, others = 0;
  // Rates x 10000 rounded half up, five digits; "00000" without rides.
  std::string winRate, rentaiRate, fukuRate;
};

struct LeadingTable {
  std::vector<LeadingEntry> entries;
  std::string asOf = "00000000";  // the latest date a record was made
  bool cut = false;               // more persons than the table holds
  // A year file is damaged or could not be read: its persons are left out.
  StoreFaults faults;
};

// <JraDataDir>/<year>/KS<year>.dat or CH<year>.dat
std::string LeadingFilePath(LeadingKind kind, std::int32_t year);

// The year box's years: from todayYear down each year with a file, the walk
// ending at the second year without one.
std::vector<std::int32_t> LeadingYears(LeadingKind kind, std::int32_t todayYear);

// Adds the persons of year's file to table: with career the career block,
// else the own-year block (yearOffset 0) or the year-before block
// (yearOffset -1, only persons the table lacks). today is yyyymmdd.
void LoadLeading(LeadingKind kind, LeadingTable& table, bool career, std::int32_t year, std::int32_t yearOffset,
                 const std::string& today);

// The ranked table of year (career: the career blocks of year's file):
// year's own file topped up from the next year's, ranked by wins, seconds,
// thirds, others, ties in load order; asOf at most 31 December of year.
LeadingTable ComputeLeading(LeadingKind kind, bool career, std::int32_t year, const std::string& today);

// "（１２月２７日現在）"
std::string LeadingAsOfLabel(const std::string& asOf);

// A rate text as whole percent right-aligned in three, then "%": 01250
// gives " 13%".
std::string LeadingRatePercent(const std::string& rate);

struct LeadingRow {
  std::string cells[10];
  std::string code;
};

// The grid rows of the table under the region filter (1 全国, 2 関西 = "2",
// 3 関東 = "1") and the JRA-only filter ("1" and "2"); tied persons share
// the rank of the first of them.
std::vector<LeadingRow> LeadingRows(const LeadingTable& table, std::int32_t region, bool jraOnly);

struct LeadingSearch {
  // Each hit: the name cut or padded with blanks to 18 bytes, then the code.
  std::vector<std::string> hits;
  bool tooMany = false;  // more matches than the list holds
  StoreFaults faults;    // the year file is damaged or could not be read: no hits
};

// The persons of the year file of todayYear (or the year before when it is
// missing) whose name holds key, whole characters compared; activeOnly
// passes over deleted ones. Ordered by bytes, "ヴ" after the "ウ" names.
LeadingSearch SearchLeadingNames(LeadingKind kind, const std::string& key, bool activeOnly,
                                 std::int32_t todayYear);

}  // namespace tavrin
