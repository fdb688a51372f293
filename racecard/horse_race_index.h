// A horse's race index (UMSE<id>.dat) read whole: every race the horse ran,
// oldest first. The race card, the horse's career, the rankings and the
// newspaper read it; the card's file cache keeps what it read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// The entries of the horse's race index (UMSE<id>.dat), oldest first.
// nullopt when the file is missing, cannot be read (shown as the file
// error) or is damaged: a file cut inside an entry or holding what is no
// entry is named with its damage and offered to be built again from the
// day files (the damaged file kept); the entries of a file built again are
// returned, and none of a damaged one is ever taken.
std::optional<std::vector<std::string>> HorseRaceIndex(const std::string& horseId);

}  // namespace tavrin
