/*
 * Clears the WIN5 selection and state, then the odds texts private to win5_legs.cpp.
 */
#include "betting/subsystem_reset.h"

#include "betting/win5_legs.h"
#include "betting/win5_selection.h"
#include "betting/win5_state.h"

namespace tavrin {

void ResetBettingSubsystem() {
  Win5SelTbl = {};
  ResetWin5State();
  ForgetWin5OddsShownAs();
}

}  // namespace tavrin
