// The special-registration card member of the older file layout:
// JracTok1.dat, one 5129-byte record per block of up to 100 nominated
// horses of a race, made from the store's special-registration (TK)
// record. The header follows the race card where the record has the same
// information; the horses are listed in 48-byte entries.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/old_jravan_card_members.h"
#include "store/store_faults.h"

namespace tavrin {

inline constexpr std::size_t kJracTok1Size = 5129;
inline constexpr std::size_t kOldJravanNomineeEntrySize = 48;
// The horse blocks a special-registration record holds.
inline constexpr int kOldJravanNomineeBlocks = 300;

struct OldJravanSpecialRecords {
  std::vector<std::string> pages;            // kJracTok1Size bytes each
  std::vector<OldJravanCardRunner> horses;   // every horse placed, in order
};

// The records of one race from its TK record. The registered count is
// taken at most kOldJravanNomineeBlocks, the blocks the record holds. A
// damaged course-record file is noted in faults.
OldJravanSpecialRecords BuildOldJravanSpecial(std::string_view record, StoreFaults& faults);

}  // namespace tavrin
