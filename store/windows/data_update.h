// The weekly update: the probe for new stored data, the import of the six
// update specs, and the walk over the latest race days that fetches their
// realtime odds, changes and results.
//
// Every failure of the service (a probe or a fetch that fails, a key the
// service refuses) is told to the user as a failure, never as "no new
// data". While one of the update's imports runs, a mark file in the store
// says so: a run that ends in the middle (the program killed) leaves it, and
// the next start completes the update (ResumeJVUpdate) before the store is
// used.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// An update or one of its imports is under way (the weekly update, the
// start-up import, the completion of a cut-off update).
bool DataUpdateUnderWay();
// Forgets an update under way (the subsystem's reset).
void ResetDataUpdate();

// The update command behind every data-update button. report 1 ends
// telling the user what came in (as ImportFoundJVData does), or that
// nothing was new. True when anything was imported or fetched. A request
// while an update or a download window is under way is refused in words
// (false).
bool UpdateJVData(std::uint8_t report);
// One import of the update specs; probe 0: the caller has probed (and
// filled JVRealtimeSpec). True when a set-up was started or a stamp moved.
bool CheckJVUpdate(std::uint8_t probe);
// The start-up import of the new data the title window's probe found
// (CheckJVUpdate with the probe done, UIReady clear around it), which ends
// telling what came in: the races whose entries, results and odds came and
// the other records, or that nothing new came. Nothing more is told after a
// failure that the download window told, or after a new set-up that ran in
// place of the import (it tells its own end).
void ImportFoundJVData();
// Whether the service has something new for any of specs (4 characters
// each), from their import stamps. A failing probe is told to the user and
// gives false.
bool HasNewJVData(const std::string& specs);

// The mark file, in the store, of an update's import under way.
std::string JVUpdateMarkPath();
// True when an import of the update was cut off (its mark file stayed).
bool JVUpdateInterrupted();
// Tells the user and runs the update again; the mark goes once the update
// got through without a failure of the service. The program ending in the
// middle of it leaves the mark for the next start.
// REQUIRES: a completed set-up (JVSetupLevel 1 to 90) and the control made.
void ResumeJVUpdate();

}  // namespace tavrin
