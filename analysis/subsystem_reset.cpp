#include "analysis/subsystem_reset.h"

#include "analysis/bunseki_state.h"

namespace tavrin {

void ResetAnalysisSubsystem() {
  ResetBunsekiState();
}

}  // namespace tavrin
