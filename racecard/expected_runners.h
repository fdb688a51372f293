// The expected runners of a special-registration week: for every race, the
// 18 nominees most likely to start, best first, ranked as the racing body
// picks its runners (nominee_ranking.h) and kept in TK/TKSoutei.dat.
//
// TKSoutei.dat: for each kept special registration (data kind not "0",
// central racecourse) in TK.dat's order, 18 lines of a 36-byte horse name
// (18 full-width spaces for a free place); then one line per block with the
// 16-character race key of its race, in the same order. Blocks are matched to
// their race by that key, so a registration that is deleted or added later
// never moves another race's runners.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

inline constexpr std::size_t kExpectedRunners = 18;
inline constexpr std::size_t kExpectedNameBytes = 36;
// Bytes of one race's block in TKSouteiText.
inline constexpr std::size_t kExpectedBlockBytes = kExpectedRunners * kExpectedNameBytes;

// The name of a free place: 18 full-width spaces.
const std::string& FreeExpectedName();

// The 18 names of the expected runners of one TK record, best first; a
// record with fewer nominees is filled with 18 full-width spaces a line.
// Reads the horse records and race indexes of the store under JraDataDir;
// a race index that is damaged or cannot be read is noted in faults.
std::vector<std::string> RankNominees(std::string_view tkRec, StoreFaults& faults);

// TKSouteiText for the kept TK records (whole records, in file order): the
// block of each race, block i for record i. Blocks come from TKSoutei.dat by
// race key; records without a block are ranked, and the file is written
// again when anything was ranked. False after a file error, shown in the
// file-error box; text is then unchanged. Damaged race indexes of the
// nominees are noted in faults.
bool LoadExpectedRunners(const std::vector<std::string_view>& keptRecords, std::string& text, StoreFaults& faults);

// Writes text (blocks in the order of keptRecords) to TKSoutei.dat with the
// races' keys, through a temporary file. False after a file error, shown in
// the file-error box.
// REQUIRES: text.size() == keptRecords.size() * kExpectedBlockBytes.
bool SaveExpectedRunners(const std::vector<std::string_view>& keptRecords, const std::string& text);

}  // namespace tavrin
