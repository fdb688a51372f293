#include "store/realtime_passes.h"

namespace tavrin {

void QueueCornerEntry(std::string_view, char) {}
void QueueOddsPass(std::string_view) {}
void QueueTimeSeriesOdds(std::string_view) {}
FileResult FileTimeSeriesOdds(std::string_view, const std::string&) { return FileResult::kFiled; }
void GatherDayOdds() {}
ImportStep StartCornerPass() { return {}; }
ImportStep CornerPassStep() { return {}; }
ImportStep JO1PassStep() { return {}; }
ImportStep JO2PassStep() { return {}; }
ImportStep OddsPassStep() { return {}; }

void ResetRealtimePassGlobals() {
  CornerPassList.clear();
  OddsPassList.clear();
  JO1PassList.clear();
  JO2PassList.clear();
}

}  // namespace tavrin
