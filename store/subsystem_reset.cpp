/*
 * Hands the reset of the store's program-wide state to the modules that own it, one call each; a
 * module that gains such state needs its call added here.
 */
#include "store/subsystem_reset.h"

#include "store/download_request.h"
#include "store/file_memory.h"
#include "store/finders.h"
#include "store/import_stamps.h"
#include "store/import_state_machine.h"
#include "store/race_index.h"
#include "store/realtime_passes.h"
#include "store/record_writer.h"
#include "store/store_catalogue.h"

namespace tavrin {

void ResetStoreSubsystem() {
  ResetFinderGlobals();
  ResetDownloadRequest();
  ResetImportState();
  ResetImportStampsGlobals();
  ResetRaceIndexGlobals();
  ResetRealtimePassGlobals();
  ResetRecordWriter();
  ResetFileMemory();
  CloseStoreCatalogue();
}

}  // namespace tavrin
