// What a results explorer tells the user when its collection did not read
// its race index file.
#pragma once

#include "explorers/index_collection.h"

namespace tavrin {

// After a collection that did not read its index: the error box for a file
// that cannot be read (LastStoreError); for a damaged one, the question
// naming the file and the damage whether to build it again, and the
// building. True when it was built again, so that the caller collects once
// more. REQUIRES: no busy message of the caller is up.
bool AnswerIndexTrouble(const IndexCollection& got, bool bloodline);

}  // namespace tavrin
