#include "racecard/horse_race_index.h"

#include "core/file_fault.h"
#include "core/folders.h"
#include "store/race_index_entries.h"
#include "store/race_index_repair.h"
#include "store/store_error.h"

namespace tavrin {

std::optional<std::vector<std::string>> HorseRaceIndex(const std::string& horseId) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  if (path.empty()) return std::nullopt;
  CheckedRaceIndex read = ReadCheckedRaceIndex(path);
  // A horse runs from its birth year on: the day files from then hold its runs.
  if (read.state == CheckedRaceIndex::kDamaged &&
      OfferRaceIndexRebuild(path, read.damage, IndexFamily::kHorse, horseId.substr(0, 4) + "0101"))
    read = ReadCheckedRaceIndex(path);
  if (read.state == CheckedRaceIndex::kUnreadable) ShowFileFault(LastStoreError());
  if (read.state != CheckedRaceIndex::kSound || read.entries.empty()) return std::nullopt;
  std::vector<std::string> entries;
  entries.reserve(read.entries.size() / kRaceIndexEntrySize);
  for (std::size_t at = 0; at < read.entries.size(); at += kRaceIndexEntrySize) {
    entries.push_back(read.entries.substr(at, kRaceIndexEntrySize));
  }
  return entries;
}

}  // namespace tavrin
