// The rows of the horse ranking grid: which entries a category and the
// filters show, and the nine cells of each, as the grid displays them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "home/uma_rank_table.h"

namespace tavrin {

struct UmaRankFilter {
  std::int32_t surface = 1;   // 1 芝, 2 ダ
  std::int32_t distance = 1;  // 1 middle and long, 2 short
  std::int32_t sex = 1;       // 1 all, 2 牡 and ｾﾝ, 3 牝
  bool jraOnly = false;
  bool activeOnly = false;
};

struct UmaRankRowsShown {
  std::vector<std::array<std::string, 9>> cells;
  // Per row, the horse's 18-byte name and id.
  std::vector<std::string> names;
  std::vector<std::string> ids;
};

// The rows of entries (in their order) that have a value in the category
// and pass the filters; equal values share the rank text.
UmaRankRowsShown UmaRankGridRows(const std::vector<UmaRankEntry>& entries, const UmaRankFilter& filter);

}  // namespace tavrin
