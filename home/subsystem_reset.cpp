/*
 * Passes the reset on to the horse ranking's own state.
 */
#include "home/subsystem_reset.h"

#include "home/uma_rank_state.h"

namespace tavrin {

void ResetHomeSubsystem() {
  ResetUmaRankState();
}

}  // namespace tavrin
