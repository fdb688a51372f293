/*
 * Searches the lists one after another for a horse code.
 */
#include "core/watch_lists.h"

#include <algorithm>

namespace tavrin {

bool OnNeraiumaList(const std::string& horseCode) {
  // An empty code is on no list, even if one holds an empty entry.
  if (horseCode.empty()) return false;
  return std::any_of(NeraiumaIds.begin(), NeraiumaIds.end(), [&](const std::vector<std::string>& ids) {
    return std::find(ids.begin(), ids.end(), horseCode) != ids.end();
  });
}

}  // namespace tavrin
