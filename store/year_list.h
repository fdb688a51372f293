// The year list Seireki.dat of the store, as its readers take it: one line
// per stored year, newest first, " 2026年 " (a blank, the four digits of
// the year, 年 and a blank; characters 2 to 5 are the year). A line that
// holds no year the store can hold
// (the data service's first year, 1986, up to a given last year) is no
// year: a reader leaves it out and tells the user, and the file stays as
// it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/file_fault.h"
#include "core/line_faults.h"

namespace tavrin {

// The first year of the data service's races.
inline constexpr int kFirstStoreYear = 1986;

struct YearList {
  std::vector<int> years;          // the years of the sound lines, in the file's order
  std::vector<LineFault> faults;   // the lines that hold no year of the range
  std::optional<FileFault> failure;  // the file exists but cannot be read
};

// The year list of the store under jraDataDir (none when it is missing),
// its years taken from kFirstStoreYear up to lastYear.
YearList ReadYearList(const std::string& jraDataDir, int lastYear);

}  // namespace tavrin
