// The horse tab's ranking and search state, kept for the whole run: the
// category and filters of the ranking, the age item whose ranking is
// loaded, the rows the grid shows and the name search's hits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// 1 芝, 2 ダ.
inline std::int32_t UmaRankSurface = 1;
// 1 middle and long distances (1600 m and more), 2 short (1600 m and less).
inline std::int32_t UmaRankDistance = 1;
// 1 all, 2 colts and geldings, 3 fillies and mares.
inline std::int32_t UmaRankSex = 1;
inline bool UmaRankJraOnly = false;
inline bool UmaRankActiveOnly = false;
// The age-box item whose ranking the table holds; -1 none (or out of date).
inline std::int32_t UmaRankAge = -1;
// Rows the grid shows, the selected row (0 none), and per shown row the
// horse's 18-byte name and id (index 0 unused).
inline std::int32_t UmaRankRows = 0;
inline std::int32_t UmaRankSel = 0;
inline std::vector<std::string> UmaRankRowNames;
inline std::vector<std::string> UmaRankRowIds;
// The name search: the range item, the remembered list item (-1 none) and
// the hits, each the 36-byte name field and the 10-digit id.
inline std::int32_t UmaSearchRange = 4;
inline std::int32_t UmaSearchSel = -1;
inline std::vector<std::string> UmaSearchHits;

void ResetUmaRankState();

}  // namespace tavrin
