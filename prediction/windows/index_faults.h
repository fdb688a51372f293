// The index computation of the open race as a window asks for it: computed
// (or predicted) under its busy window, then what it met of damaged store
// files told once, after that window is gone.
#pragma once

#include <cstdint>

namespace tavrin {

// ComputeIndicesOrPredict(mode), then the damaged store files it met told
// (StoreWindowsEntry.DoAndTellStoreFaults: named, kept as they are, their
// mend offered). When the telling mended any (the day fetched again, an
// index built again), the indices are computed once more on the mended
// store and what that met is told.
// REQUIRES: the busy window exists; none of the caller's is up.
void ComputeIndicesOrPredictAndTell(std::int32_t mode);

}  // namespace tavrin
