/*
 * Resets the views' shared state by calling four reset routines in turn.
 */
#include "views/subsystem_reset.h"

#include "views/seiseki_comments.h"
#include "views/seiseki_state.h"
#include "views/uma_panes.h"
#include "views/window_histories.h"

namespace tavrin {

void ResetViewsSubsystem() {
  ResetSeisekiState();
  DiscardSeisekiComments();
  ResetUmaPanes();
  ResetWindowHistories();
}

}  // namespace tavrin
