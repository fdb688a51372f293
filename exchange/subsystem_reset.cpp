#include "exchange/subsystem_reset.h"

#include "exchange/old_jravan_form.h"
#include "exchange/old_jravan_overwrite.h"
#include "exchange/old_jravan_run.h"
#include "exchange/old_jravan_uma_record.h"
#include "exchange/shinbun_form.h"

namespace tavrin {

void ResetExchangeSubsystem() {
  OldJravanForm = nullptr;
  OldJravanOpen = false;
  OldJravanYearIndex = -1;
  OldJravanRow = 0;
  OldJravanOverwriteAll = false;
  OldJravanSkipAll = false;
  OldJravanLocalRaceKeys.clear();
  OldJravanResultLines.clear();
  OldJravanShortage = false;
  ShinbunForm = nullptr;
}

}  // namespace tavrin
