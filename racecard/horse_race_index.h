// A horse's race index (UMSE<id>.dat) read whole: every race the horse ran,
// oldest first. The race card, the horse's career, the rankings and the
// newspaper read it; the card's file cache keeps what it read.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrin {

// The entries of the horse's race index (UMSE<id>.dat), oldest first; a
// torn last entry is left out. nullopt when the file is missing or cannot be
// read (shown as the file error).
std::optional<std::vector<std::string>> HorseRaceIndex(const std::string& horseId);

}  // namespace tavrin
