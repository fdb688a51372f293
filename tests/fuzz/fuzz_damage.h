// What the rounds of the readers' fuzz driver share: the damage done to a
// sound file and the tally of what a reader made of it.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tavrin {

using FuzzRng = std::mt19937_64;

// What one reader's rounds came to.
struct FuzzTally {
  long taken = 0;    // damaged files the reader took
  long refused = 0;  // damaged files it refused
  long same = 0;     // rounds whose damage left the file as it was
  long known = 0;    // broken checks on the driver's list of faults known and left to others
  std::vector<std::string> faults;
};

// Notes a broken check of the round of seed (the first twenty are kept).
void FuzzFault(FuzzTally& tally, std::uint64_t seed, const std::string& what);

// bytes damaged by one to four random edits: a byte changed (at random, to
// one that readers trip over, or a digit to another digit), bytes cut, put
// in or doubled, the file cut short, a line break put in, two lines
// exchanged.
std::string Damaged(std::string bytes, FuzzRng& rng);

}  // namespace tavrin
