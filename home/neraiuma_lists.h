// The watch lists of the home tab as its grids show them: the list of the
// chosen period and the list of watched horses entered on a coming race
// day (store/watch_list_rows.h), what is told when a list was cut, the
// horse name of a shown row, and the race a coming entry opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/file_fault.h"
#include "store/store_faults.h"
#include "store/watch_list_rows.h"

namespace tavrin {

struct NeraiumaLists {
  NeraiumaRows main;  // the registrations of the period
  NeraiumaRows kon;   // the watched horses entered from today on
};

// Both lists of period item periodIndex (NRHyoujiBox: 0 this year, 1 the
// last ten years, 2.. a registration year) as of TodayYear and TodayStr.
NeraiumaLists ReadNeraiumaLists(std::int32_t periodIndex);

// The years the period box offers besides its first two items.
std::vector<std::int32_t> NeraiumaBoxYears();

// What is told when a list was cut at its row limit; none when neither was.
std::vector<std::string> NeraiumaCutMessage(const NeraiumaLists& lists);

// The 18-byte horse name of a row's name cell: bytes 2-19 of a stopped
// registration's cell, padded with full-width blanks.
std::string NeraiumaRowName(const std::string& cell, bool stopped);

// Where the race of raceKey lies on its race day: the venue the day's load
// puts its racecourse at (1 when it names none) and the race number.
struct EntryRace {
  std::string date;  // yyyymmdd
  std::int32_t venue = 1, race = 0;
};
// The race of raceKey from its day's race file, read through the checked
// reader of a race day (store/day_files.h); nothing when the race file is
// damaged as a whole or cannot be read, its damage in faults (a file that
// lost races is told by the day's load).
std::optional<EntryRace> FindEntryRace(const std::string& raceKey, StoreFaults& faults);

}  // namespace tavrin
