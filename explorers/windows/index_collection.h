// How a results explorer's collection met the race index file it reads: a
// file that cannot be read or holds something that is no entry gives no
// rides, and the user is told, never shown an empty or partial list as if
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

// After a collection that did not read its index: the error box for a file
// that cannot be read (LastStoreError); for a damaged one, the question
// naming the file and the damage whether to build it again, and the
// building. True when it was built again, so that the caller collects once
// more. REQUIRES: no busy message of the caller is up.
bool AnswerIndexTrouble(const IndexCollection& got, bool bloodline);

}  // namespace tavrin
