#include "racecard/horse_race_index.h"

#include "core/folders.h"
#include "core/shared_files.h"
#include "store/race_index_entries.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {

std::optional<std::vector<std::string>> HorseRaceIndex(const std::string& horseId) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  if (path.empty() || !sys::FileExists(path)) return std::nullopt;
  const sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) {
    ShowFileError(path, bytes.Error(), FileOperation::kRead);
    return std::nullopt;
  }
  std::vector<std::string> entries;
  for (std::size_t at = 0; at + kRaceIndexEntrySize <= bytes->size(); at += kRaceIndexEntrySize) {
    entries.push_back(bytes->substr(at, kRaceIndexEntrySize));
  }
  return entries;
}

}  // namespace tavrin
