#include "prediction/index_day_files.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/folders.h"
#include "core/race_key.h"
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

// A race in a day file: its racecourse code and race number, 4 characters
// packed into one number.
using RaceCode = std::uint32_t;

RaceCode CodeOf(std::string_view jyoCD, std::string_view raceNum) {
  RaceCode code = 0;
  for (const std::string_view part : {jyoCD, raceNum}) {
    for (std::size_t i = 0; i < 2; ++i) code = code << 8 | static_cast<unsigned char>(i < part.size() ? part[i] : ' ');
  }
  return code;
}

// A day file's live records by race, in file order, as figures of kind T;
// a file holds few races, so they are looked through in a row.
template <typename T>
struct DayFile {
  std::vector<std::pair<RaceCode, std::vector<T>>> races;

  std::vector<T>& Race(RaceCode code) {
    for (auto& race : races)
      if (race.first == code) return race.second;
    return races.emplace_back(code, std::vector<T>()).second;
  }
  const std::vector<T>* Find(RaceCode code) const {
    for (const auto& race : races)
      if (race.first == code) return &race.second;
    return nullptr;
  }
};

// The day files of one kind: each by its path, and found again by date
// and racecourse (10 characters) without its path made each time (the
// central racecourses of a date share one file).
template <typename T>
struct DayFiles {
  std::unordered_map<std::string, DayFile<T>> byPath;
  std::unordered_map<std::string, const DayFile<T>*> byDay;

  void clear() {
    byDay.clear();
    byPath.clear();
  }
};

struct IndexDayFiles {
  DayFiles<DayRunner> runnerFiles;
  DayFiles<DayRace> raceFiles;
  std::unordered_map<std::string, std::optional<std::string>> horseIndexes;  // by horse id
  std::string scratch;  // the buffer each day file is read into
  std::size_t keptBytes = 0;
  std::uint64_t generation = 0;
  std::string storeDir;
};

IndexDayFiles kept;

const std::vector<DayRunner> kNoRunners;

// The whole contents of path; nullopt when it does not exist, or cannot be
// read (the error is shown). A missing file shows in the failed open, so
// that each horse's index costs no look before its read.
std::optional<std::string> ReadStoreFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) {
    if (!sys::IsNoFileError(bytes.Error())) ShowFileError(path, bytes.Error());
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

// The kept day file of type of date (yyyymmdd) at racecourse jyoCD, of
// records of length bytes, read and its live records taken (figuresOf) at
// its first use; nullptr when the date or racecourse names no file. A
// missing file is kept empty; one that cannot be read too, its error shown.
template <typename T, typename FiguresOf>
const DayFile<T>* KeptDayFile(DayFiles<T>& files, std::string_view type, std::string_view date,
                              std::string_view jyoCD, int length, Field jyoField, Field raceField,
                              FiguresOf figuresOf) {
  std::string day(date);
  day += jyoCD;
  if (auto it = files.byDay.find(day); it != files.byDay.end()) return it->second;
  const std::string path = DayFilePath(JraDataDir, type, date, jyoCD);
  if (path.empty()) return files.byDay.emplace(day, nullptr).first->second;
  if (auto it = files.byPath.find(path); it != files.byPath.end()) {
    return files.byDay.emplace(day, &it->second).first->second;
  }
  DayFile<T>& file = files.byPath[path];
  files.byDay.emplace(day, &file);
  const std::size_t step = static_cast<std::size_t>(length);
  std::size_t taken = 0;
  const int error = sys::ReadFileInPieces(
      path, kept.scratch, std::max<std::size_t>(1, kPiece / step) * step, [&](std::string_view part, std::size_t) {
        for (std::size_t at = 0; at + step <= part.size(); at += step) {
          const std::string_view rec = part.substr(at, step);
          if (DataKind(rec) == '0') continue;
          file.Race(CodeOf(FieldText(rec, jyoField), FieldText(rec, raceField))).push_back(figuresOf(rec));
          ++taken;
        }
      });
  if (error != 0) {
    file.races.clear();
    if (!sys::IsNoFileError(error)) ShowFileError(path, error);
    return &file;
  }
  ++IndexFilesRead;
  kept.keptBytes += taken * sizeof(T);
  return &file;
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
  const DayFile<DayRunner>* file =
      KeptDayFile(kept.runnerFiles, "SE", date, jyoCD, SE::kLength, SE::JyoCD, SE::RaceNum, RunnerOf);
  const std::vector<DayRunner>* race = file ? file->Find(CodeOf(jyoCD, raceNum)) : nullptr;
  return race ? *race : kNoRunners;
}

const DayRace* DayRaceRecord(const std::string& raceKey) {
  if (raceKey.size() < 16) return nullptr;
  const RaceKey key(raceKey);
  const std::string jyoCD = key.JyoCD();
  const DayFile<DayRace>* file =
      KeptDayFile(kept.raceFiles, "RA", key.Hiduke(), jyoCD, RA::kLength, RA::JyoCD, RA::RaceNum, RaceOf);
  const std::vector<DayRace>* race = file ? file->Find(CodeOf(jyoCD, key.RaceNum())) : nullptr;
  return race ? &race->front() : nullptr;
}

const std::string* HorseIndexEntries(const std::string& horseId) {
  auto it = kept.horseIndexes.find(horseId);
  if (it == kept.horseIndexes.end()) {
    // A horse id that names no file is kept as having none.
    std::optional<std::string> entries = ReadStoreFile(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId));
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
