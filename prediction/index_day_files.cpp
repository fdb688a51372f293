#include "prediction/index_day_files.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "core/folders.h"
#include "core/race_key.h"
#include "store/day_files.h"
#include "store/race_index_entries.h"
#include "store/race_index_read.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/record_store.h"
#include "store/store_files.h"

namespace tavrin {
namespace {

constexpr std::size_t kMaxKeptBytes = std::size_t{256} << 20;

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
// a file holds few races, so they are looked through in a row. The races
// its damage touches hold no records and note the fault when looked up.
template <typename T>
struct DayFile {
  std::vector<std::pair<RaceCode, std::vector<T>>> races;
  std::vector<FileFault> faults;
  std::string date;
  bool whole = false;             // damaged as a whole (or unreadable): every race
  std::vector<RaceCode> damaged;  // the races the damage touches, sorted
  // The store's reads of the day's files this was taken from, and the
  // computation that last found the store answering with them.
  std::array<std::uint64_t, 3> reads{};
  std::uint64_t lookedIn = 0;
  std::uint64_t standing = 0;  // the store's standing it was last found in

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
  // The race is touched by the file's damage: its fault goes to faults.
  bool Damaged(RaceCode code, StoreFaults& into) const {
    if (!whole && !std::binary_search(damaged.begin(), damaged.end(), code)) return false;
    for (const FileFault& fault : faults) into.Note(fault, date);
    return true;
  }
};

// The day files of one kind: each by the store's key of its file
// (DayFileKey), and found again by date and racecourse (10 characters)
// without its key made each time (the central racecourses of a date share
// one file).
template <typename T>
struct DayFiles {
  std::unordered_map<std::string, DayFile<T>> byFile;
  std::unordered_map<std::string, DayFile<T>*> byDay;

  void clear() {
    byDay.clear();
    byFile.clear();
  }
};

struct IndexDayFiles {
  DayFiles<IndexRunner> runnerFiles;
  DayFiles<DayRace> raceFiles;
  std::unordered_map<std::string, CheckedRaceIndex> horseIndexes;  // by horse id
  std::size_t keptBytes = 0;
  std::uint64_t computations = 0;
  std::uint64_t generation = 0;  // of the horse indexes kept
  std::string storeDir;
};

IndexDayFiles kept;

const std::vector<IndexRunner> kNoRunners;

template <std::size_t N>
void CopyField(std::array<char, N>& to, std::string_view rec, Field f) {
  const std::string_view text = FieldText(rec, f);
  std::copy_n(text.begin(), std::min(text.size(), N), to.begin());
}

IndexRunner RunnerOf(std::string_view rec) {
  IndexRunner runner;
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

// The kept day file of kind of date (yyyymmdd) at racecourse jyoCD, of
// records of length bytes, read checked and its live records of the whole
// races taken (figuresOf) at its first use; nullptr when the date or
// racecourse names no file. A missing file is kept empty; a damaged one
// with its fault and the races it touches.
template <typename T, typename FiguresOf>
const DayFile<T>* KeptDayFile(DayFiles<T>& files, DayFileKind kind, const std::string& date,
                              const std::string& jyoCD, int length, Field jyoField, Field raceField,
                              FiguresOf figuresOf) {
  std::string day = date;
  day += jyoCD;
  // Kept while the store answers with the reads it was taken from: looked
  // at once a computation, and not at all while the store's standing holds
  // from one computation to the next.
  const std::uint64_t standing = RaceDayFilesStanding();
  const auto stands = [&](DayFile<T>& file) {
    if (standing != 0 && file.standing == standing) return true;
    if (file.lookedIn != kept.computations && CheckRaceDayFiles(date, jyoCD, kind).reads != file.reads) return false;
    file.lookedIn = kept.computations;
    file.standing = standing;
    return true;
  };
  if (auto it = files.byDay.find(day); it != files.byDay.end()) {
    if (!it->second || stands(*it->second)) return it->second;
  }
  const std::string fileKey = DayFileKey(date, jyoCD, kind);
  if (fileKey.empty()) return files.byDay.insert_or_assign(day, nullptr).first->second;
  // Another racecourse of the same file: taken from the file as it was
  // while the store answers with the same reads.
  if (auto it = files.byFile.find(fileKey); it != files.byFile.end() && stands(it->second)) {
    return files.byDay.insert_or_assign(day, &it->second).first->second;
  }
  DayFile<T>& file = files.byFile[fileKey];
  file = DayFile<T>{};
  files.byDay.insert_or_assign(day, &file);
  const RaceDayFiles read = ReadRaceDayFilesOnce(date, jyoCD, kind);
  const CheckedDayFile& checked = read.File(kind);
  file.date = date;
  file.reads = read.reads;
  file.lookedIn = kept.computations;
  file.standing = standing;
  file.faults = read.Faults();
  file.whole = checked.whole;
  for (const std::string& race : checked.races)  // file keys: yyyymmdd JJ RR
    file.damaged.push_back(CodeOf(std::string_view(race).substr(8, 2), std::string_view(race).substr(10, 2)));
  std::sort(file.damaged.begin(), file.damaged.end());
  const std::string_view records = read.Records(kind);
  const std::size_t step = static_cast<std::size_t>(length);
  std::size_t taken = 0;
  for (std::size_t at = 0; at + step <= records.size(); at += step) {
    const std::string_view rec = records.substr(at, step);
    if (DataKind(rec) == '0') continue;
    const RaceCode code = CodeOf(FieldText(rec, jyoField), FieldText(rec, raceField));
    if (!file.damaged.empty() && std::binary_search(file.damaged.begin(), file.damaged.end(), code)) continue;
    file.Race(code).push_back(figuresOf(rec));
    ++taken;
  }
  if (checked.found) ++IndexFilesRead;
  kept.keptBytes += taken * sizeof(T);
  return &file;
}

}  // namespace

void BeginIndexDayFiles() {
  FlushStoreFiles();
  ++kept.computations;
  if (kept.storeDir != JraDataDir || kept.keptBytes > kMaxKeptBytes) {
    ResetIndexDayFiles();
    kept.storeDir = JraDataDir;
  }
  // A race index is written through the store, which moves on with it.
  if (kept.generation != StoreGeneration) {
    kept.horseIndexes.clear();
    kept.generation = StoreGeneration;
  }
}

const std::vector<IndexRunner>* DayRaceRunners(const std::string& date, const std::string& jyoCD,
                                               const std::string& raceNum, StoreFaults& faults) {
  const DayFile<IndexRunner>* file =
      KeptDayFile(kept.runnerFiles, kRunnerFile, date, jyoCD, SE::kLength, SE::JyoCD, SE::RaceNum, RunnerOf);
  if (!file) return &kNoRunners;
  const RaceCode code = CodeOf(jyoCD, raceNum);
  if (file->Damaged(code, faults)) return nullptr;
  const std::vector<IndexRunner>* race = file->Find(code);
  return race ? race : &kNoRunners;
}

const DayRace* DayRaceRecord(const std::string& raceKey, StoreFaults& faults) {
  if (raceKey.size() < 16) return nullptr;
  const RaceKey key(raceKey);
  const std::string jyoCD = key.JyoCD();
  const DayFile<DayRace>* file =
      KeptDayFile(kept.raceFiles, kRaceFile, key.Hiduke(), jyoCD, RA::kLength, RA::JyoCD, RA::RaceNum, RaceOf);
  if (!file) return nullptr;
  const RaceCode code = CodeOf(jyoCD, key.RaceNum());
  if (file->Damaged(code, faults)) return nullptr;
  const std::vector<DayRace>* race = file->Find(code);
  return race ? &race->front() : nullptr;
}

const std::string* HorseIndexEntries(const std::string& horseId, StoreFaults& faults) {
  auto it = kept.horseIndexes.find(horseId);
  if (it == kept.horseIndexes.end()) {
    // A horse id that names no file is kept as having none.
    CheckedRaceIndex read = ReadHorseRaceIndex(horseId);
    if (!read.entries.empty()) ++IndexFilesRead;
    kept.keptBytes += read.entries.size();
    it = kept.horseIndexes.emplace(horseId, std::move(read)).first;
  }
  const CheckedRaceIndex& read = it->second;
  if (read.state != CheckedRaceIndex::kSound) {
    faults.Note(read, RaceIndexKind::kHorse, horseId);
    return nullptr;
  }
  return read.entries.empty() ? nullptr : &read.entries;
}

void ResetIndexDayFiles() {
  kept.runnerFiles.clear();
  kept.raceFiles.clear();
  kept.horseIndexes.clear();
  kept.keptBytes = 0;
}

}  // namespace tavrin
