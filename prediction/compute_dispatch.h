// The one decision between computing the open race's indices and only
// predicting it, for every caller that wants its indices and marks current.
#pragma once

#include <cstdint>

#include "store/store_faults.h"

namespace tavrin {

// Without indices (ShisuZumi clear) ComputeIndices(mode), which also
// predicts and saves; with indices but no prediction (YosouZumi clear)
// PredictAndSave(mode); otherwise the held marks stand. The damaged store
// files the computation met come back, for the window that asked to tell
// (prediction/windows/index_faults.h).
StoreFaults ComputeIndicesOrPredict(std::int32_t mode);

}  // namespace tavrin
