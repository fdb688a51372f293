#include "store/day_needs.h"

#include <cerrno>
#include <map>
#include <string_view>
#include <utility>

#include "core/folders.h"
#include "core/race_key.h"
#include "core/shared_files.h"
#include "store/layouts_odds.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// The bytes of a store file; empty when it is missing. nullopt when it
// exists but cannot be read (shown in the file-error box).
std::optional<std::string> StoreFileBytes(const std::string& path) {
  if (path.empty() || !sys::FileExists(path)) return std::string();
  sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) ShowFileError(path, bytes.Error(), FileOperation::kRead);
  return bytes;
}

}  // namespace

std::optional<DayNeeds> NeedsOfDay(const std::string& date) {
  std::optional<std::string> races = StoreFileBytes(DayFilePath(JraDataDir, "RA", date, "01"));
  if (!races) return std::nullopt;
  std::map<std::string, std::string> oddsFiles;
  DayNeeds needs;
  const auto length = static_cast<size_t>(RA::kLength);
  for (size_t at = 0; at + length <= races->size(); at += length) {
    const std::string_view rec = std::string_view(*races).substr(at, length);
    const char kind = DataKind(rec);
    if (kind < '2' || kind > '6') continue;
    const std::string_view key = FieldText(rec, RA::RaceKey);
    if (key.size() != 16) continue;
    const std::string oddsPath = DayFilePath(JraDataDir, "O1", RaceKey(key).Hiduke(), "");
    auto odds = oddsFiles.find(oddsPath);
    if (odds == oddsFiles.end()) {
      std::optional<std::string> bytes = StoreFileBytes(oddsPath);
      if (!bytes) return std::nullopt;
      odds = oddsFiles.emplace(oddsPath, std::move(*bytes)).first;
    }
    char oddsKind = '\0';
    const auto oddsLength = static_cast<size_t>(O1::kLength);
    for (size_t o = 0; o + oddsLength <= odds->second.size(); o += oddsLength) {
      const std::string_view oddsRec = std::string_view(odds->second).substr(o, oddsLength);
      if (FieldText(oddsRec, O1::RaceKey) != key) continue;
      oddsKind = DataKind(oddsRec);
      break;
    }
    if (oddsKind == '\0' || (oddsKind >= '1' && oddsKind <= '3')) needs.oddsKeys += key;
    if (kind <= '5') needs.results = true;
  }
  return needs;
}

}  // namespace tavrin
