// The one decision between computing the open race's indices and only
// predicting it, for every caller that wants its indices and marks current.
#pragma once

#include <cstdint>

namespace tavrin {

// Without indices (ShisuZumi clear) ComputeIndices(mode), which also
// predicts and saves; with indices but no prediction (YosouZumi clear)
// PredictAndSave(mode); otherwise the held marks stand.
void ComputeIndicesOrPredict(std::int32_t mode);

}  // namespace tavrin
