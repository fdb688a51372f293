#include "prediction/index_day_files.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/folders.h"
#include "core/shared_files.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

constexpr std::size_t kMaxKeptBytes = std::size_t{256} << 20;
// The most a day file is read in at a time.
constexpr std::size_t kPiece = std::size_t{256} << 10;

// A day file's live records by race (racecourse code and race number, 4
// characters), in file order, as figures of kind T.
template <typename T>
using DayFile = std::unordered_map<std::string, std::vector<T>>;

struct IndexDayFiles {
  std::unordered_map<std::string, DayFile<DayRunner>> runnerFiles;  // by path
  std::unordered_map<std::string, DayFile<DayRace>> raceFiles;      // by path
  std::unordered_map<std::string, std::optional<std::string>> horseIndexes;  // by horse id
  std::string scratch;  // the buffer each day file is read into
  std::size_t keptBytes = 0;
  std::uint64_t generation = 0;
  std::string storeDir;
};

IndexDayFiles kept;

const std::vector<DayRunner> kNoRunners;

// True for a read error that only says the file is not there.
bool Missing(int error) { return error == ENOENT || error == ENOTDIR || error == EISDIR; }

// The whole contents of path; nullopt when it does not exist, or cannot be
// read (the error is shown). A missing file shows in the failed open, so
// that each horse's index costs no look before its read.
std::optional<std::string> ReadStoreFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  errno = 0;
  std::optional<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) {
    const int error = errno;
    if (!Missing(error)) ShowFileError(path, error != 0 ? error : EIO);
    return std::nullopt;
  }
  ++IndexFilesRead;
  kept.keptBytes += bytes->size();
  return bytes;
}

template <std::size_t N>
void CopyField(std::array<char, N>& to, std::string_view rec, Field f) {
  const std::string_view text = FieldText(rec, f);
  std::copy_n(text.begin(), std::min(text.size(), N), to.begin());
}

DayRunner RunnerOf(std::string_view rec) {
  DayRunner runner;
  CopyField(runner.horseId, rec, SE::KettoNum);
  CopyField(runner.raceKey, rec, SE::RaceKey);
  CopyField(runner.number, rec, SE::Umaban);
  runner.kind = DataKind(rec);
  runner.horseNumber = static_cast<std::int16_t>(FieldInt(rec, SE::Umaban));
  runner.arrival = static_cast<std::int16_t>(FieldInt(rec, SE::NyusenJyuni));
  runner.official = static_cast<std::int16_t>(FieldInt(rec, SE::KakuteiJyuni));
  runner.time = static_cast<std::int16_t>(FieldInt(rec, SE::Time));
  runner.last3f = static_cast<std::int16_t>(FieldInt(rec, SE::HaronTimeL3));
  runner.corner4 = static_cast<std::int16_t>(FieldInt(rec, SE::Jyuni.At(4)));
  return runner;
}

DayRace RaceOf(std::string_view rec) {
  DayRace race;
  race.distance = FieldInt(rec, RA::Kyori);
  race.track = FieldInt(rec, RA::TrackCD);
  race.registered = FieldInt(rec, RA::TorokuTosu);
  race.turfGoing = FieldInt(rec, RA::SibaBabaCD);
  race.dirtGoing = FieldInt(rec, RA::DirtBabaCD);
  return race;
}

// The kept day file at path of records of length bytes, read and its live
// records taken (figuresOf) at its first use. A missing file is kept
// empty; one that cannot be read too, its error shown.
template <typename T, typename FiguresOf>
const DayFile<T>& KeptDayFile(std::unordered_map<std::string, DayFile<T>>& files, const std::string& path,
                              int length, Field jyoCD, Field raceNum, FiguresOf figuresOf) {
  if (auto it = files.find(path); it != files.end()) return it->second;
  DayFile<T>& file = files[path];
  const std::size_t step = static_cast<std::size_t>(length);
  std::size_t taken = 0;
  const int error = sys::ReadFileInPieces(
      path, kept.scratch, std::max<std::size_t>(1, kPiece / step) * step, [&](std::string_view part, std::size_t) {
        for (std::size_t at = 0; at + step <= part.size(); at += step) {
          const std::string_view rec = part.substr(at, step);
          if (DataKind(rec) == '0') continue;
          std::string race(FieldText(rec, jyoCD));
          race += FieldText(rec, raceNum);
          file[race].push_back(figuresOf(rec));
          ++taken;
        }
      });
  if (error != 0) {
    file.clear();
    if (!Missing(error)) ShowFileError(path, error);
    return file;
  }
  ++IndexFilesRead;
  kept.keptBytes += taken * sizeof(T);
  return file;
}

}  // namespace

void BeginIndexDayFiles() {
  FlushStoreFiles();
  if (kept.generation != StoreGeneration || kept.storeDir != JraDataDir || kept.keptBytes > kMaxKeptBytes) {
    ResetIndexDayFiles();
    kept.generation = StoreGeneration;
    kept.storeDir = JraDataDir;
  }
}

const std::vector<DayRunner>& DayRaceRunners(const std::string& date, const std::string& jyoCD,
                                             const std::string& raceNum) {
  const std::string path = DayFilePath(JraDataDir, "SE", date, jyoCD);
  if (path.empty()) return kNoRunners;
  const DayFile<DayRunner>& file = KeptDayFile(kept.runnerFiles, path, SE::kLength, SE::JyoCD, SE::RaceNum, RunnerOf);
  const auto race = file.find(jyoCD + raceNum);
  return race == file.end() ? kNoRunners : race->second;
}

const DayRace* DayRaceRecord(const std::string& raceKey) {
  if (raceKey.size() < 16) return nullptr;
  const std::string jyoCD = raceKey.substr(8, 2);
  const std::string path = DayFilePath(JraDataDir, "RA", raceKey.substr(0, 8), jyoCD);
  if (path.empty()) return nullptr;
  const DayFile<DayRace>& file = KeptDayFile(kept.raceFiles, path, RA::kLength, RA::JyoCD, RA::RaceNum, RaceOf);
  const auto race = file.find(jyoCD + raceKey.substr(14, 2));
  return race == file.end() ? nullptr : &race->second.front();
}

const std::string* HorseIndexEntries(const std::string& horseId) {
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  if (path.empty()) return nullptr;
  auto it = kept.horseIndexes.find(horseId);
  if (it == kept.horseIndexes.end()) {
    std::optional<std::string> entries = ReadStoreFile(path);
    if (entries) entries->resize(entries->size() / kRaceIndexEntrySize * kRaceIndexEntrySize);
    it = kept.horseIndexes.emplace(horseId, std::move(entries)).first;
  }
  return it->second ? &*it->second : nullptr;
}

void ResetIndexDayFiles() {
  kept.runnerFiles.clear();
  kept.raceFiles.clear();
  kept.horseIndexes.clear();
  kept.scratch = std::string();
  kept.keptBytes = 0;
}

}  // namespace tavrin
