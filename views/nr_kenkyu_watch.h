// The watch list the watched-horse research reads: the registrations of the
// yearly watch files (store/watch_file.h), newest registration first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/watch_file.h"
#include "views/nr_kenkyu_calc.h"

namespace tavrin {

// The rows of the files of year and the nine years before it, ordered by
// registration race key, newest first. Missing files give no rows.
std::vector<NRWatchRow> ReadNeraiumaRows(const std::string& yosouDir, std::int32_t year);

// One row from a registration.
NRWatchRow NeraiumaRow(const NeraiumaRecord& rec);

}  // namespace tavrin
