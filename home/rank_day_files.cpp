/*
 * Answers lookups of single race and runner records from day files held in memory. Race and Runner
 * both go through DayOf, which loads and indexes a day on first use and checks at every call
 * whether damage touches the race asked for. The indexes hold byte offsets into the kept files,
 * and the records are copied out, so a result outlives the kept day.
 */
#include "home/rank_day_files.h"

#include <utility>

#include "core/race_key.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

// 268,435,456 bytes. The test comes before a new day is read, so the total can pass this by the
// last day loaded.
constexpr std::size_t kMaxKeptBytes = std::size_t{256} << 20;

// The race's file key (date, racecourse and race number) of a record and of a key.
std::string RaceOfRecord(std::string_view rec) { return RaceKey(FieldText(rec, RA::RaceKey)).FileKey(); }
std::string RaceOfKey(const std::string& raceKey) { return RaceKey(raceKey).FileKey(); }

// The live records of length bytes in bytes by key (keyOf), the first of a
// key kept.
template <class KeyOf>
void Index(std::string_view bytes, int length, std::unordered_map<std::string, std::size_t>& index, KeyOf keyOf) {
  const auto size = static_cast<std::size_t>(length);
  // Stops before an incomplete record at the end, so each stored offset has a full record behind
  // it.
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) {
    const std::string_view rec = bytes.substr(at, size);
    if (DataKind(rec) != '0') index.emplace(keyOf(rec), at);
  }
}

}  // namespace

const RankDayFiles::Kept* RankDayFiles::DayOf(const std::string& raceKey) {
  const RaceKey key(raceKey);
  const std::string jyo = key.JyoCD();
  // Central racecourses share folder "01", so their races of one date share one kept day: 20240526
  // gives "2024052601". Another racecourse has its own code there and its own entry.
  const std::string id = key.Hiduke() + (IsCentralJyo(jyo) ? "01" : jyo);
  auto it = days_.find(id);
  if (it == days_.end()) {
    if (keptBytes_ > kMaxKeptBytes) {
      // Ends the life of every pointer DayOf returned earlier; use such a pointer only until the
      // next call.
      days_.clear();
      keptBytes_ = 0;
    }
    Kept kept;
    kept.files = ReadRaceDayFiles(key.Hiduke(), jyo, kRaceFile | kRunnerFile);
    Index(kept.files.Records(kRaceFile), RA::kLength, kept.races, RaceOfRecord);
    Index(kept.files.Records(kRunnerFile), SE::kLength, kept.runners,
          [](std::string_view rec) { return RaceOfRecord(rec) + std::string(FieldText(rec, SE::KettoNum)); });
    keptBytes_ += kept.files.Records(kRaceFile).size() + kept.files.Records(kRunnerFile).size();
    it = days_.emplace(id, std::move(kept)).first;
  }
  const RaceDayFiles& files = it->second.files;
  // Tested per race, for kept days too: the other races of a damaged day can still be read.
  if (files.Damaged() && !files.RaceWhole(std::string_view(raceKey).substr(0, RaceKey::kSize))) {
    faults.Note(files);
    return nullptr;
  }
  return &it->second;
}

std::string RankDayFiles::Race(const std::string& raceKey) {
  if (raceKey.size() < 16) return {};
  const Kept* day = DayOf(raceKey);
  if (!day) return {};
  const auto it = day->races.find(RaceOfKey(raceKey));
  if (it == day->races.end()) return {};
  return std::string(day->files.Records(kRaceFile).substr(it->second, RA::kLength));
}

std::string RankDayFiles::Runner(const std::string& raceKey, const std::string& horseId) {
  // A key or horse id of the wrong length is answered as not found, before any file is read.
  if (raceKey.size() < 16 || horseId.size() != 10) return {};
  const Kept* day = DayOf(raceKey);
  if (!day) return {};
  // Must be put together exactly as the index key in DayOf: the race's file key, then the horse
  // id.
  const auto it = day->runners.find(RaceOfKey(raceKey) + horseId);
  if (it == day->runners.end()) return {};
  return std::string(day->files.Records(kRunnerFile).substr(it->second, SE::kLength));
}

}  // namespace tavrin
