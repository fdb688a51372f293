// The 215-byte detailed run of the older file layout's horse record: one
// past race of the horse, its race's conditions and the horse's run in it,
// with the first rival's weight carried and, for a race outside the central
// racecourses, the starters and finishers counted from its runners.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrin {

class StoreFaults;
class StoreFileCache;
struct OldJravanRaceRecords;

inline constexpr std::size_t kOldJravanRunSlotSize = 215;

// The detailed run of a race record and the horse's runner record of that
// race; the rival's weight and the counted starters are looked up in files
// by raceKey (what that met of damaged day files noted in faults).
std::string OldJravanRunSlot(StoreFileCache& files, const std::string& raceKey, const std::string& race,
                             const std::string& runner, StoreFaults& faults);

// The same appended to out, with stored the records of the race of raceKey
// (stored.race the race record).
void AppendOldJravanRunSlot(std::string& out, const std::string& raceKey, const OldJravanRaceRecords& stored,
                            std::string_view runner);

}  // namespace tavrin
