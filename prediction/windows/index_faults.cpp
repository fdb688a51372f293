#include "prediction/windows/index_faults.h"

#include "prediction/compute_dispatch.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "store/windows/entry.h"

namespace tavrin {

void ComputeIndicesOrPredictAndTell(std::int32_t mode) {
  if (!CallLink(StoreWindowsEntry.TellStoreFaults, ComputeIndicesOrPredict(mode))) return;
  ShisuZumi = ShisuZumiPart = YosouZumi = false;
  CallLink(StoreWindowsEntry.TellStoreFaults, ComputeIndicesOrPredict(mode));
}

}  // namespace tavrin
