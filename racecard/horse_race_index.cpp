/*
 * Reads a horse's race index through the checked reader and cuts it into fixed-size entries,
 * keeping their order.
 */
#include "racecard/horse_race_index.h"

#include "store/race_index_read.h"

namespace tavrin {

std::optional<std::vector<std::string>> CheckedHorseRaces(const std::string& horseId, StoreFaults& faults) {
  const CheckedRaceIndex read = ReadHorseRaceIndex(horseId);
  faults.Note(read, RaceIndexKind::kHorse, horseId);
  // A sound but empty index also gives nullopt, so a returned vector has at least one entry.
  if (read.state != CheckedRaceIndex::kSound || read.entries.empty()) return std::nullopt;
  std::vector<std::string> entries;
  entries.reserve(read.entries.size() / kRaceIndexEntrySize);
  for (std::size_t at = 0; at < read.entries.size(); at += kRaceIndexEntrySize) {
    entries.push_back(read.entries.substr(at, kRaceIndexEntrySize));
  }
  return entries;
}

}  // namespace tavrin
