/*
 * Does only the work still needed to bring indices and marks up to date; only the index
 * computation returns faults.
 */
#include "prediction/compute_dispatch.h"

#include "prediction/index_computation.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "prediction/race_prediction.h"

namespace tavrin {

StoreFaults ComputeIndicesOrPredict(std::int32_t mode) {
  if (!ShisuZumi) return ComputeIndices(mode);
  if (!YosouZumi) PredictAndSave(mode);
  return {};
}

}  // namespace tavrin
