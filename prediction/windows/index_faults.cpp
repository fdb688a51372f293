#include "prediction/windows/index_faults.h"

#include "prediction/compute_dispatch.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "store/store_faults_tell.h"

namespace tavrin {

void ComputeIndicesOrPredictAndTell(std::int32_t mode) {
  if (!TellStoreFaults(ComputeIndicesOrPredict(mode))) return;
  ShisuZumi = ShisuZumiPart = YosouZumi = false;
  TellStoreFaults(ComputeIndicesOrPredict(mode));
}

}  // namespace tavrin
