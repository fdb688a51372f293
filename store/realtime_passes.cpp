#include "store/realtime_passes.h"

namespace tavrin {

bool QueueCornerEntry(std::string_view, char) { return true; }
void QueueOddsPass(std::string_view) {}
void QueueTimeSeriesOdds(std::string_view) {}
bool FileTimeSeriesOdds(std::string_view, const std::string&) { return true; }
void GatherDayOdds() {}
void StartCornerPass() {}
void CornerPassStep() {}
void JO1PassStep() {}
void JO2PassStep() {}
void OddsPassStep() {}

void ResetRealtimePassGlobals() {
  CornerPassList.clear();
  OddsPassList.clear();
  JO1PassList.clear();
  JO2PassList.clear();
}

}  // namespace tavrin
