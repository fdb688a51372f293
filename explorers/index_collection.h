// How a results explorer's collection met the store files it reads: a race
// index that cannot be read or is damaged gives no runs, and the user is
// told, never shown an empty or partial list as if it were the record; a
// run whose race a damaged day file touches is left out of the list, and
// the user is told of that file.
#pragma once

#include "store/race_index_entries.h"
#include "store/store_faults.h"

namespace tavrin {

struct IndexCollection {
  CheckedRaceIndex::State state = CheckedRaceIndex::kSound;  // the subject's race index
  // Everything met of damaged store files: the subject's index, the day
  // files of its runs and the horses' indexes the runs read; the window
  // tells it once (store/windows/store_faults_run.h).
  StoreFaults faults;
  bool Read() const { return state == CheckedRaceIndex::kSound; }
};

// The period label of a collection that did not read its index.
inline constexpr const char* kIndexUnreadLabel = "インデックスファイルを読めないため、集計できませんでした";

}  // namespace tavrin
