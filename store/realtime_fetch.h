// Realtime fetches of race days (odds, changes, results, time-series odds,
// WIN5) through the download window, each after a probe of the service,
// and the odds snapshots taken without the window.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Stores the request and probes it: true when any of specs has data.
bool OpenJVRealtimeProbe(const std::string& specs, const std::string& key, bool padKey);
// Odds and changes of the open race; the download window's modal result
// (1 also when there was nothing to fetch).
int FetchRaceOdds(std::uint8_t withOdds);
// The same for every race of the loaded day.
int FetchDayOdds(std::uint8_t withOdds);
// Time-series odds of the open race.
int FetchTimeSeriesOdds();
// WIN5 data of the open race's day.
void FetchWin5Data();
// Odds snapshot n ("70" or "50") of the race in JVRealtimeKey ("0B30" in
// JVRealtimeSpec).
void FetchOddsSnapshot(int n);

}  // namespace tavrin
