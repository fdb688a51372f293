// The breeding horse of the progeny explorer: its breeding record (HN).
#pragma once

#include <cstdint>
#include <string>

#include "store/store_faults.h"

namespace tavrin {

// What the breeding record of a breeding horse gives the explorer.
struct ShubobaBreedingRecord {
  bool found = false;
  std::string kettou = "0000000000";  // its own horse id
  std::string birthYear, keiro;       // [4], coat-colour code [2]
  std::string sireCode, damCode;      // its parents' breeding numbers
};

// The record of the breeding horse of kind ("1" sire, "2" broodmare) and
// breeding number code; not found when the store has none, or when its
// file is damaged (noted in faults).
ShubobaBreedingRecord ReadShubobaBreeding(const std::string& kind, const std::string& code, StoreFaults& faults);

}  // namespace tavrin
