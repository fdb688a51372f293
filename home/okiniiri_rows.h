// The favourites of the home tab as its three grids show them: each entry
// of the favourites file (store/okiniiri_file.h) with its name, code, the
// horse's sex and age, and its runs and wins; and the file read (created
// first when missing) and written back, failures as faults for the tab to
// show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/file_fault.h"
#include "store/okiniiri_file.h"
#include "store/store_faults.h"

namespace tavrin {

// One entry as shown: cells 0 (the name, for a horse with its sex and
// age), 1 runs and 2 wins.
struct OkiniiriRow {
  std::string name, code;
  std::string sexAge;  // horses only: "牡５", "　" after the sex without a horse id
  std::array<std::string, 3> cells;
};

// The rows of a list by slot ([0] slot 1); none for an empty slot.
using OkiniiriRows = std::vector<std::optional<OkiniiriRow>>;

// The rows of list, with the counts of this year (TodayYear, TodayStr). A
// horse whose counts met a damaged race index or runner file shows none:
// noted in faults, for the tab to tell.
OkiniiriRows MakeOkiniiriRows(OkiniiriList list, const OkiniiriLists& lists, StoreFaults& faults);

// The file's bytes (YosouDir's favourites file), the blank file written
// first when there is none; kWrite when that fails, kRead when the file
// cannot be read.
FileFault ReadOkiniiriFile(std::string& bytes);
// Replaces the file with bytes; kWrite when that fails.
FileFault WriteOkiniiri(const std::string& bytes);

}  // namespace tavrin
