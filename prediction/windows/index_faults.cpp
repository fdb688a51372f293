#include "prediction/windows/index_faults.h"

#include "prediction/compute_dispatch.h"
#include "prediction/mark_state.h"
#include "prediction/prediction_state.h"
#include "store/windows/entry.h"

namespace tavrin {

void ComputeIndicesOrPredictAndTell(std::int32_t mode) {
  bool again = false;
  DoAndTellStoreFaultsLinked([&] {
    // Done again on a mended store: what was computed before goes.
    if (again) ShisuZumi = ShisuZumiPart = YosouZumi = false;
    again = true;
    return ComputeIndicesOrPredict(mode);
  });
}

}  // namespace tavrin
