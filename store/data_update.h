// The weekly update: the probe for new stored data, the import of the six
// update specs, and the walk over this week's race days that fetches their
// realtime odds, changes and results.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The update command behind every data-update button. report 1 tells the
// user when nothing was new. True when anything was imported or fetched.
bool UpdateJVData(std::uint8_t report);
// One import of the update specs; probe 0: the caller has probed (and
// filled JVRealtimeSpec). True when a set-up was started or a stamp moved.
bool CheckJVUpdate(std::uint8_t probe);
// Whether the service has something new for any of specs (4 characters
// each), from their import stamps.
bool HasNewJVData(const std::string& specs);

}  // namespace tavrin
