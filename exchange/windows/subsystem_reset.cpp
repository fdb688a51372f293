/*
 * Sets the windows' shared variables back to their starting values; it closes and releases no
 * window itself.
 */
#include "exchange/windows/subsystem_reset.h"

#include "exchange/windows/old_jravan_form.h"
#include "exchange/windows/shinbun_form.h"

namespace tavrin {

void ResetExchangeWindows() {
  OldJravanForm = nullptr;
  OldJravanOpen = false;
  OldJravanYearIndex = -1;
  OldJravanRow = 0;
  ShinbunForm = nullptr;
}

}  // namespace tavrin
