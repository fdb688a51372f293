// Realtime fetches of race days (odds, changes, results, time-series odds,
// WIN5) through the download window, each after a probe of the service.
// The odds snapshots, taken without the window, are in odds_snapshot.h.
//
// A fetch returns the download window's modal result: 1 when every spec was
// worked through, and also when the probe found nothing to fetch; another
// positive value when the window ended early or was closed (it has told the
// user why). A probe that fails returns the service's code (negative) after
// the failure was shown.
#pragma once

#include <cstdint>
#include <string>

#include "store/odds_snapshot.h"

namespace tavrin {

// What a probe of realtime data found.
struct RealtimeProbe {
  enum class Outcome { kNothing, kData, kFailed };
  Outcome outcome = Outcome::kNothing;
  // The service's code of the open that failed (kFailed).
  int code = 0;
};

// Stores the request in JVRealtimeSpec (at most 252 characters) and
// JVRealtimeKey and opens its specs in turn until one has data. With padKey
// the key of "0B11", "0B12", "0B41" and "0B42" is the date and 8 blanks,
// and JVRealtimeKey becomes that key; "0B14" and "0B51" take the date. Nothing
// without an open race card, and on the provisional card for any specs but
// "0B51". kFailed with the code of an open that answered below -1, or
// kJVNotInitialised without the control; nothing is shown.
RealtimeProbe OpenJVRealtimeProbe(const std::string& specs, const std::string& key, bool padKey);
// Odds (withOdds 1) and changes of the open race, then the race-day changes
// refresh. With odds, the user is told when no win/place odds arrived.
int FetchRaceOdds(std::uint8_t withOdds);
// The same for every race of the loaded day (JVDayOddsMode while the
// window is up).
int FetchDayOdds(std::uint8_t withOdds);
// Results of the open race ("0B12"), with its odds ("0B30") unless
// withOdds is clear, when the service offers results; then the race-day
// changes refresh with the odds reloaded.
int FetchRaceResult(bool withOdds);
// Time-series odds of the open race; the user is told when none arrived.
int FetchTimeSeriesOdds();
// WIN5 data of the open race's day.
int FetchWin5Data();

}  // namespace tavrin
