#include "exchange/subsystem_reset.h"

#include "exchange/old_jravan_form.h"

namespace tavrin {

void ResetExchangeSubsystem() {
  OldJravanForm = nullptr;
  OldJravanOpen = false;
}

}  // namespace tavrin
