// The readers' fuzz driver's rounds of the watch files and the horse
// ranking files (store_file_rounds.cpp says what they check). Each round
// works below root, which it empties first.
#pragma once

#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_damage.h"

namespace tavrin {

void WatchRound(std::uint64_t seed, const std::string& root, FuzzTally& tally);
// Sets JraDataDir to a folder below root.
void RankRound(std::uint64_t seed, const std::string& root, FuzzTally& tally);

}  // namespace tavrin
