#include "core/run_state.h"

#include "core/window_placement.h"

namespace tavrin {

void ResetRunState() {
  UIReady = false;
  FirstActivateDone = false;
  WelcomePending = false;
  AppInactive = false;
  MainWindowCutToScreen = false;
}

}  // namespace tavrin
