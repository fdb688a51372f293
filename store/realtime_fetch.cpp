/*
 * Nothing here contacts the service: the probe answers false, and the fetches that return a result
 * give 1.
 */
#include "store/realtime_fetch.h"

namespace tavrin {

bool OpenJVRealtimeProbe(const std::string&, const std::string&, bool) { return false; }
int FetchRaceOdds(std::uint8_t) { return 1; }
int FetchDayOdds(std::uint8_t) { return 1; }
int FetchTimeSeriesOdds() { return 1; }
void FetchWin5Data() {}
void FetchOddsSnapshot(int) {}

}  // namespace tavrin
