/*
 * Puts the flags of the run back to false together.
 */
#include "core/run_state.h"

namespace tavrin {

void ResetRunState() {
  UIReady = false;
  FirstActivateDone = false;
  WelcomePending = false;
  AppInactive = false;
}

}  // namespace tavrin
