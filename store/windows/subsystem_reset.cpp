/*
 * Sets the download form pointer to null, then calls two further reset functions.
 */
#include "store/windows/subsystem_reset.h"

#include "store/windows/data_update.h"
#include "store/windows/jv_download_form.h"

namespace tavrin {

void ResetStoreWindows() {
  JVDownloadForm = nullptr;
  ResetDownloadWindowGlobals();
  ResetDataUpdate();
}

}  // namespace tavrin
