// How a results explorer's collection met the race index file it reads: a
// file that cannot be read or holds something that is no entry gives no
// runs, and the user is told, never shown an empty or partial list as if
// it were the record.
#pragma once

#include <string>

#include "store/race_index_entries.h"

namespace tavrin {

struct IndexCollection {
  CheckedRaceIndex::State state = CheckedRaceIndex::kSound;
  std::string path;
  RaceIndexDamage damage;  // kDamaged
  bool Read() const { return state == CheckedRaceIndex::kSound; }
};

// The period label of a collection that did not read its index.
inline constexpr const char* kIndexUnreadLabel = "インデックスファイルを読めないため、集計できませんでした";

}  // namespace tavrin
