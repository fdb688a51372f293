#include "analysis/subsystem_reset.h"

#include "analysis/analysis_tab.h"

namespace tavrin {

void ResetAnalysisSubsystem() {
  BunsekiPanel = 1;
  BunsekiJoukenHenkou = false;
}

}  // namespace tavrin
