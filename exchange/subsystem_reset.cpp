/*
 * Sets the export run's three flags to false and empties its race keys and result lines, leaving
 * settings alone.
 */
#include "exchange/subsystem_reset.h"

#include "exchange/old_jravan_overwrite.h"
#include "exchange/old_jravan_run.h"
#include "exchange/old_jravan_uma_record.h"

namespace tavrin {

void ResetExchangeSubsystem() {
  OldJravanOverwriteAll = false;
  OldJravanSkipAll = false;
  OldJravanLocalRaceKeys.clear();
  OldJravanResultLines.clear();
  OldJravanShortage = false;
}

}  // namespace tavrin
