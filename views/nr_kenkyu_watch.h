// The watch list the watched-horse research reads: the records of the
// yearly watched-horse files, newest registration first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/nr_kenkyu_calc.h"

namespace tavrin {

inline constexpr int kNeraiumaRecordSize = 118;
inline constexpr int kNeraiumaHeaderSize = 5;

// <yosouDir>/Neraiuma/Nerai<year>.dat
std::string NeraiumaFilePath(const std::string& yosouDir, std::int32_t year);

// The rows of the files of year and the nine years before it, ordered by
// registration race key, newest first. Missing files give no rows.
std::vector<NRWatchRow> ReadNeraiumaRows(const std::string& yosouDir, std::int32_t year);

// One row from a whole record.
NRWatchRow NeraiumaRow(const std::string& rec);

}  // namespace tavrin
