// The horse tab's search of horses by the beginning of their name over a
// range of birth years, in the one horse file of the key's first kana per
// year.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

// At most this many hits are held.
inline constexpr std::size_t kMaxUmaSearchHits = 5000;

struct [[nodiscard]] UmaSearchResult {
  // Each hit: the 36-byte name field and the 10-digit id, sorted by name
  // with ヴ after the matching ウ.
  std::vector<std::string> hits;
  bool tooMany = false;
  // A horse file searched is damaged or cannot be read: the search ended
  // there, for the window to name the file.
  StoreFaults faults;
};

// The birth years the range item (0 ２歳馬 .. 4 全馬（全馬齢）) searches,
// newest first.
std::vector<std::int32_t> UmaSearchYears(std::int32_t range);

// The horses whose name begins with key (cut to 36 bytes) in the range's
// birth years, read through the store's memory. Pumps messages before each
// year.
UmaSearchResult SearchUmaNames(const std::string& key, std::int32_t range);

}  // namespace tavrin
