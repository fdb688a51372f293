/*
 * Resets the panels' shared state, then drops the kept store data.
 */
#include "analysis/subsystem_reset.h"

#include "analysis/bunseki_state.h"
#include "analysis/bunseki_store.h"

namespace tavrin {

void ResetAnalysisSubsystem() {
  ResetBunsekiState();
  ClearBunsekiStore();
}

}  // namespace tavrin
