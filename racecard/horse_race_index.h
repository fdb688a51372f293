// A horse's race index (UMSE<id>.dat) read whole: every race the horse ran,
// oldest first. The race card, the horse's career, the rankings and the
// newspaper read it; the card's file cache keeps what it read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

// The entries of the horse's race index, oldest first, read checked and
// held against the day files after its last entry (ReadHorseRaceIndex).
// nullopt when the file is missing, cannot be read or is damaged: what is
// wrong is noted in faults for the window that asked, which tells it and
// offers the rebuild; none of a damaged file is ever taken.
std::optional<std::vector<std::string>> CheckedHorseRaces(const std::string& horseId, StoreFaults& faults);

}  // namespace tavrin
