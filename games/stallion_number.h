// A team's stallion entry keeps its name (36 bytes) and the first eight
// characters of its 10-digit breeding number; the sire window takes the
// whole number. It is looked up in the stallions' breeding-horse files.
#pragma once

#include <string>

#include "store/store_faults.h"

namespace tavrin {

// The 10-digit breeding number of the live record of the sex-1 breeding
// horse files whose number begins with code (its first 8 characters) and
// whose name is name (compared without padding); empty when there is none,
// or when a breeding-horse file is damaged or cannot be read (noted in
// faults).
std::string StallionBreedingNumber(const std::string& name, const std::string& code, StoreFaults& faults);

}  // namespace tavrin
