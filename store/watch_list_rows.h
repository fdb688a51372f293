// The rows of the home tab's two watch lists of horses, computed from the
// watch files (store/watch_file.h): all registrations of a period, and the
// watched horses entered on a stored race day from today on. The tab writes
// the cells into its grids.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/file_fault.h"
#include "store/store_faults.h"

namespace tavrin {

inline constexpr std::int32_t kNeraiumaRowLimit = 10000;    // rows of the main list
inline constexpr std::int32_t kNeraiumaKonRowLimit = 648;   // rows of this week's list

struct NeraiumaRow {
  // Name with sex and age (a stopped registration: the name in brackets),
  // the date or "(未出走)" (this week: weekday, venue and race), the rank
  // between marks, " " and the comment.
  std::string cells[4];
  std::string raceKey;   // the registration's race (this week: the entry's race)
  std::string stopDate;  // "00000000" while watched
  std::string horseId;
  std::int32_t fileYear = 0;  // the year file the registration stands in
};

struct NeraiumaRows {
  std::vector<NeraiumaRow> rows;
  std::int32_t recordCount = 0;  // registrations of the period, for the grids' height
  bool cut = false;              // more than the rows a list holds: the rest left out
  // The files that could not be read or are damaged (of a damaged watch
  // file its whole records are listed).
  std::vector<FileFault> faults;
  // The race days' runner files that are damaged (the races they touch
  // list no runner), and the race files the search for race days could not
  // read (their days list no runner).
  StoreFaults dayFaults;
};

// The years of the period box after its two fixed items: from currentYear
// down, each year with a watch file, ending after 30 years in a row
// without one.
std::vector<std::int32_t> NeraiumaPeriodYears(const std::string& yosouDir, std::int32_t currentYear);

// The years a period item reads: item 0 currentYear, item 1 currentYear and
// the nine before, item i >= 2 periodYears[i - 2].
std::vector<std::int32_t> NeraiumaItemYears(std::int32_t item, std::int32_t currentYear,
                                           const std::vector<std::int32_t>& periodYears);

// The main list: for each year, newest first, its records ordered by race
// key, highest first, the later record first among equal keys.
[[nodiscard]] NeraiumaRows MainNeraiumaRows(const std::string& yosouDir, std::int32_t currentYear,
                                            const std::vector<std::int32_t>& years);

// This week's list: for each stored central race day from today on and each
// of its runners in file order, the runner's latest watched registration of
// the ten years whose race date lies before that day (a registration
// without a race never counts). Reads the race files under JraDataDir.
// REQUIRES: the busy window exists.
[[nodiscard]] NeraiumaRows KonNeraiumaRows(const std::string& yosouDir, std::int32_t currentYear, const std::string& today);

// The name cell of a registration: name, " ", sex and age in the current
// year (full-width below 10); for a stopped one "(" name ")".
std::string NeraiumaNameCell(const std::string& name, const std::string& sex, const std::string& horseId,
                             bool watched, std::int32_t currentYear);
// "*Ｓ*", "+Ａ+", or the rank between two blanks.
std::string NeraiumaRankCell(const std::string& rank);

}  // namespace tavrin
