#include "home/rank_day_files.h"

#include <optional>
#include <utility>

#include "core/folders.h"
#include "core/race_key.h"
#include "core/shared_files.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kMaxKeptBytes = std::size_t{256} << 20;

// The race's file key (date, racecourse and race number) of a record and of a key.
std::string RaceOfRecord(std::string_view rec) { return RaceKey(FieldText(rec, RA::RaceKey)).FileKey(); }
std::string RaceOfKey(const std::string& raceKey) { return RaceKey(raceKey).FileKey(); }

}  // namespace

const RankDayFiles::Kept& RankDayFiles::File(const std::string& type, const std::string& raceKey) {
  const std::string path = RaceDayFilePath(JraDataDir, type, RaceKey(raceKey));
  if (auto it = files_.find(path); it != files_.end()) return it->second;
  if (keptBytes_ > kMaxKeptBytes) {
    files_.clear();
    keptBytes_ = 0;
  }
  // Records an import still holds go to their files first.
  if (files_.empty()) FlushStoreFiles();
  Kept kept;
  if (!path.empty() && sys::FileExists(path)) {
    if (sys::IoResult<std::string> bytes = sys::ReadWholeFile(path)) {
      kept.bytes = std::move(*bytes);
    } else {
      ShowFileError(path, bytes.Error(), FileOperation::kRead);
    }
  }
  ++filesRead_;
  const bool runners = type == "SE";
  const std::size_t length = runners ? SE::kLength : RA::kLength;
  const std::string_view all(kept.bytes);
  for (std::size_t at = 0; at + length <= all.size(); at += length) {
    const std::string_view rec = all.substr(at, length);
    if (DataKind(rec) == '0') continue;
    std::string key = RaceOfRecord(rec);
    if (runners) key += FieldText(rec, SE::KettoNum);
    kept.offsets.emplace(std::move(key), at);
  }
  keptBytes_ += kept.bytes.size();
  return files_.emplace(path, std::move(kept)).first->second;
}

std::string RankDayFiles::Race(const std::string& raceKey) {
  if (raceKey.size() < 16) return {};
  const Kept& file = File("RA", raceKey);
  const auto it = file.offsets.find(RaceOfKey(raceKey));
  if (it == file.offsets.end()) return {};
  return file.bytes.substr(it->second, RA::kLength);
}

std::string RankDayFiles::Runner(const std::string& raceKey, const std::string& horseId) {
  if (raceKey.size() < 16 || horseId.size() != 10) return {};
  const Kept& file = File("SE", raceKey);
  const auto it = file.offsets.find(RaceOfKey(raceKey) + horseId);
  if (it == file.offsets.end()) return {};
  return file.bytes.substr(it->second, SE::kLength);
}

}  // namespace tavrin
