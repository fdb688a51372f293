/*
 * Puts the shared download request back to its defaults, so that no spec, key or flag carries
 * over.
 */
#include "store/download_request.h"

namespace tavrin {

void ResetDownloadRequest() {
  JVRealtimeSpec.clear();
  JVRealtimeKey.clear();
  JVOpenOption = kJVOpenUpdate;
  JVDownloadMode = kJVDownloadActive;
  JVDayOddsMode = false;
  JVDayOdds = {};
  JVOddsArrived = false;
  JVSetupSkipSK = false;
  JVDifnResume = false;
}

}  // namespace tavrin
