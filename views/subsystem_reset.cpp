#include "views/subsystem_reset.h"

#include "views/seiseki_state.h"

namespace tavrin {

void ResetViewsSubsystem() {
  ResetSeisekiState();
}

}  // namespace tavrin
