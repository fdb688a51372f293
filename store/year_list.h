// The year list Seireki.dat of the store, as its readers take it: one line
// per stored year, newest first, " 2026年 " (a blank, the four digits of
// the year, 年 and a blank; characters 2 to 5 are the year). A line that
// holds no year the store can hold
// (the data service's first year, 1986, up to a given last year), or a
// year that an earlier line holds, is no year: a reader leaves it out and
// tells the user, and the file stays as it is.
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
  std::vector<int> years;          // the years of the sound lines, in the file's order, each once
  std::vector<LineFault> faults;   // the lines that hold no year of the range, or a year again
  // The file cannot be read, or no regular file stands in its place.
  std::optional<FileFault> failure;

  // True when the file holds a year on each line, or is missing.
  bool Sound() const { return !failure && faults.empty(); }
  // True when the first line of the file holds a year (years.front()).
  bool FirstLineSound() const;
  // The oldest year of the sound lines; none when there is none.
  std::optional<int> Oldest() const;
};

// The year list of the store under jraDataDir (none when it is missing),
// its years taken from kFirstStoreYear up to lastYear.
YearList ReadYearList(const std::string& jraDataDir, int lastYear);

// The year list of the store (JraDataDir), its years up to next year: the
// races of early January are stored before the year begins.
// REQUIRES: TodayYear is set (UpdateNowStamp).
YearList ReadStoreYearList();

// The items of a year box: each year of list as a line of the list
// (" 2026年 "), in its order.
std::vector<std::string> YearBoxItems(const YearList& list);

// Tells the user what keeps list from being whole: the error box for a file
// that cannot be read, else the message window with the heading "年度の一覧に、
// 年として使えない行があります。", then use (what becomes of those lines),
// the file and its faulty lines. Nothing when the list is sound. The use
// by default is what the readers that pass the faulty lines over say.
void TellYearListFaults(const YearList& list,
                        const std::string& use = "その行は使いません（ファイルはそのまま残します）。");

}  // namespace tavrin
