#include "store/download_request.h"

namespace tavrin {

void ResetDownloadRequest() {
  JVRealtimeSpec.clear();
  JVRealtimeKey.clear();
  JVOpenOption = 1;
  JVDownloadMode = 0;
  JVDayOddsMode = false;
  JVOddsArrived = false;
  JVSetupSkipSK = false;
  JVDifnResume = false;
}

}  // namespace tavrin
