/*
 * Reads a race day's races, runners and payouts, a horse's race index and the pedigree files from
 * the store, and keeps the parsed results in memory for later lookups. Each of the three reading
 * entry points first calls CheckCurrent, which empties the shared cache when the store generation
 * or folder has changed. On a miss they read through ReadFile, where a missing file counts as
 * empty content and only an unreadable one as a failure. Failed reads are not kept, so the next
 * call tries again. Day pointers and race-index views point into the cache and end with the next
 * clearing.
 */
#include "prediction/bunseki_store.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <unordered_map>

#include "core/finishing_counts.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/text_routines.h"
#include "racecard/race_pace.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/race_index_entries.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// What is kept, and the store it was read from.
struct Kept {
  std::uint64_t generation = 0;
  std::string folder;
  // The cache owns the days; callers get plain pointers, valid until the cache is cleared.
  std::map<std::pair<std::string, bool>, std::unique_ptr<BDay>> days;  // by date and local
  // The values hold whole index entries only; a horse without an index file is kept as an empty
  // string.
  std::unordered_map<std::string, std::string> horseRaces;             // by horse id
  // Keyed by file path, then by horse id; the vector holds the 14 ancestor numbers in record
  // order.
  std::unordered_map<std::string, std::unordered_map<std::string, std::vector<std::string>>> pedigrees;  // by file
};

Kept kept;

// Drops what was kept when the store moved on; the first use after a
// change writes what an import still holds back.
void CheckCurrent() {
  if (kept.generation == StoreGeneration && kept.folder == JraDataDir) return;
  ClearBunsekiStore();
  // The flush comes before any file is read, so the reads that follow see what was held back. The
  // generation is noted after it, because ClearBunsekiStore has just reset it to 0.
  FlushStoreFiles();
  kept.generation = StoreGeneration;
  kept.folder = JraDataDir;
}

// The bytes of path: empty for a missing file; nullopt, with failure set,
// for one that cannot be read.
std::optional<std::string> ReadFile(const std::string& path, BStoreFailure& failure) {
  // An empty path is treated like a missing file, so the caller simply finds no records in it.
  if (path.empty() || !sys::FileExists(path)) return std::string();
  sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) failure = {path, bytes.Error()};
  return bytes;
}

// The strict conversion of a record field; kBBadNumber when it is no number.
std::int32_t Strict(std::string_view rec, Field f) {
  return StrToInt(std::string(FieldText(rec, f))).value_or(kBBadNumber);
}

// Every code other than 2, 3 and 4, an empty one included, counts as "良".
std::string GoingOf(std::string_view code) {
  if (code == "2") return "稍";
  if (code == "3") return "重";
  if (code == "4") return "不";
  return "良";
}

BRace ParseRace(std::string_view rec) {
  BRace r;
  r.kind = DataKind(rec);
  r.key = std::string(FieldText(rec, RA::RaceKey));
  // With the key's positions written as 0123456789ABCDEF, meeting is 012389AB and month is read
  // from 45. Positions 6-7 and C-F stay out of meeting, so races that differ only there share it.
  // A key of another length leaves both fields at their defaults.
  if (r.key.size() == 16) {
    r.meeting = r.key.substr(0, 4) + r.key.substr(8, 4);
    r.month = StrToInt(r.key.substr(4, 2)).value_or(kBBadNumber);
  }
  r.name = std::string(FieldText(rec, RA::Hondai));
  r.shortName = std::string(FieldText(rec, RA::Ryakusyo3));
  const std::string_view grade = FieldText(rec, RA::GradeCD);
  r.grade = grade.empty() ? ' ' : grade[0];
  r.raceType = FieldInt(rec, RA::SyubetuCD);
  const std::string_view symbol = FieldText(rec, RA::KigoCD);
  // Only the last two of the three characters count: "123" gives 23. Any other length gives 0.
  r.symbol = symbol.size() == 3 ? ValInt(std::string(symbol.substr(1, 2))) : 0;
  r.condition = FieldInt(rec, RA::JyokenCD.At(5));
  r.distance = Strict(rec, RA::Kyori);
  r.track = std::string(FieldText(rec, RA::TrackCD));
  r.surface = TrackSurfaceOf(ValInt(r.track));
  // Needs r.surface, set just before: dirt reads the dirt code, every other surface the turf code.
  r.going = GoingOf(FieldText(rec, r.surface == TrackSurface::kDirt ? RA::DirtBabaCD : RA::SibaBabaCD));
  r.registered = Strict(rec, RA::TorokuTosu);
  r.startersText = std::string(FieldText(rec, RA::SyussoTosu));
  r.starters = ValInt(r.startersText);
  std::string pace = GetRacePace(r.distance, std::string(FieldText(rec, RA::LapTime.Span())));
  // "超Ｓ" counts as "Ｓ", "遅Ｍ" and "速Ｍ" as "Ｍ"; "不明" becomes "明".
  r.pace = pace.size() == 4 ? pace.substr(2) : pace;
  return r;
}

// starters is the text of the race's number of starters, which the running style is worked out
// from; it is empty when the day has no live race for the runner.
BRunner ParseRunner(std::string_view rec, const std::string& starters) {
  BRunner u;
  u.umaban = FieldInt(rec, SE::Umaban);
  u.horseId = std::string(FieldText(rec, SE::KettoNum));
  u.name = std::string(FieldText(rec, SE::Bamei));
  u.sex = FieldInt(rec, SE::SexCD);
  u.trainer = std::string(FieldText(rec, SE::ChokyosiCode));
  u.jockey = std::string(FieldText(rec, SE::KisyuCode));
  u.futan = FieldInt(rec, SE::Futan);
  u.bodyWeight = FieldInt(rec, SE::BaTaijyu);
  // 999 is a marker here, not a weight, and becomes 0; the weight change below treats its own 999
  // the same way.
  if (u.bodyWeight == 999) u.bodyWeight = 0;
  const std::string_view changeDigits = FieldText(rec, SE::ZogenSa);
  u.weightChange = changeDigits == "999" ? 0
                                         : ValInt(std::string(FieldText(rec, SE::ZogenFugo)) + std::string(changeDigits));
  u.abnormal = FieldInt(rec, SE::IJyoCD);
  u.finish = FieldInt(rec, SE::KakuteiJyuni);
  // GetKyakushitsu takes the four corner fields joined into one string, in corner order.
  std::string corners;
  for (int c = 1; c <= 4; ++c) corners += FieldText(rec, SE::Jyuni.At(c));
  u.corner3 = FieldInt(rec, SE::Jyuni.At(3));
  u.corner4 = FieldInt(rec, SE::Jyuni.At(4));
  u.style = GetKyakushitsu(corners, starters);
  u.odds = FieldInt(rec, SE::Odds);
  u.ninki = FieldInt(rec, SE::Ninki);
  return u;
}

// Calls visit(rec) for each whole record of bytes.
template <class Visit>
void ForEachRecord(const std::string& bytes, int length, Visit visit) {
  // An incomplete record at the end is skipped: 10 bytes at length 4 give visits at 0 and 4, and
  // the last 2 bytes are ignored. The views passed to visit point into bytes and must not outlive
  // it.
  const std::string_view all(bytes);
  const auto size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= all.size(); at += size) visit(all.substr(at, size));
}

// Joins the first ten characters and the last two, leaving out positions 10 to 13:
// 0123456789ABCDEF becomes 0123456789EF. A key shorter than 16 gives an empty string.
std::string Key12(std::string_view key) {
  return key.size() >= 16 ? std::string(key.substr(0, 10)) + std::string(key.substr(14, 2)) : std::string();
}

// Reads and parses the day's files; false with failure set on a read error.
bool ReadDay(const std::string& date, bool local, BDay& day, BStoreFailure& failure) {
  const std::string jyo = local ? "30" : "05";
  const std::optional<std::string> ra = ReadFile(DayFilePath(JraDataDir, "RA", date, jyo), failure);
  if (!ra) return false;
  const std::string sePath = DayFilePath(JraDataDir, "SE", date, jyo);
  const std::string hrPath = DayFilePath(JraDataDir, "HR", date, jyo);
  // Noted from the file's existence, because ReadFile returns the same empty content for a missing
  // file and an empty one.
  day.hasRunners = !sePath.empty() && sys::FileExists(sePath);
  day.hasPayouts = !hrPath.empty() && sys::FileExists(hrPath);
  std::unordered_map<std::string, std::int32_t> groupOf;  // by race key
  ForEachRecord(*ra, RA::kLength, [&](std::string_view rec) {
    BRace race = ParseRace(rec);
    // A record of kind '0' stays in day.races but gets no group and no index entry, so FindRace
    // cannot return it.
    if (race.kind != '0') {
      const auto [it, fresh] = groupOf.emplace(race.key, static_cast<std::int32_t>(day.groups.size()));
      // Live records with the same key share one group, whose startersText comes from the first of
      // them.
      if (fresh) day.groups.emplace_back().startersText = race.startersText;
      race.runnerGroup = it->second;
      // Positions are stored instead of pointers, since day.races is still growing and may move
      // its elements.
      day.raceIndex.emplace_back(Key12(race.key), static_cast<std::uint32_t>(day.races.size()));
    }
    day.races.push_back(std::move(race));
  });
  // The first live record of a key wins: a stable sort keeps file order.
  std::stable_sort(day.raceIndex.begin(), day.raceIndex.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  const std::optional<std::string> se = ReadFile(sePath, failure);
  if (!se) return false;
  ForEachRecord(*se, SE::kLength, [&](std::string_view rec) {
    if (DataKind(rec) == '0') return;
    const std::string key(FieldText(rec, SE::RaceKey));
    const auto group = groupOf.find(key);
    const auto at = static_cast<std::uint32_t>(day.runners.size());
    // The race file has to be read before this, as the group supplies the number of starters.
    day.runners.push_back(ParseRunner(
        rec, group == groupOf.end() ? std::string() : day.groups[static_cast<std::size_t>(group->second)].startersText));
    // A runner whose race is not among the live ones joins no group, but is still found by horse
    // id through runnerIndex.
    if (group != groupOf.end()) day.groups[static_cast<std::size_t>(group->second)].runners.push_back(at);
    day.runnerIndex.emplace_back(day.runners.back().horseId, at);
  });
  // Stable, so that of several entries for one horse the first in the file is the one found.
  std::stable_sort(day.runnerIndex.begin(), day.runnerIndex.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  // Payout records are read only for days that are not local.
  if (local) return true;
  const std::optional<std::string> hr = ReadFile(hrPath, failure);
  if (!hr) return false;
  ForEachRecord(*hr, HR::kLength, [&](std::string_view rec) {
    if (DataKind(rec) == '0') return;
    const auto group = groupOf.find(std::string(FieldText(rec, HR::RaceKey)));
    if (group == groupOf.end()) return;
    BRaceGroup& g = day.groups[static_cast<std::size_t>(group->second)];
    // The first live payout record of a race wins; later ones for the same key are ignored.
    if (g.hasPayout) return;
    g.hasPayout = true;
    // The record's fields count from 1, the arrays from 0.
    for (int i = 1; i <= 3; ++i)
      g.win[static_cast<std::size_t>(i - 1)] = {FieldInt(rec, HR::PayTansyoUmaban.At(i)),
                                                 ValInt64(std::string(FieldText(rec, HR::PayTansyoPay.At(i))))};
    for (int i = 1; i <= 5; ++i)
      g.place[static_cast<std::size_t>(i - 1)] = {FieldInt(rec, HR::PayFukusyoUmaban.At(i)),
                                                   ValInt64(std::string(FieldText(rec, HR::PayFukusyoPay.At(i))))};
  });
  return true;
}

// A binary search, so index must already be sorted by its first member. lower_bound stops at the
// first of equal keys, which is why the sorts in ReadDay have to keep file order.
template <class Index>
const std::uint32_t* Lookup(const Index& index, std::string_view key) {
  const auto it = std::lower_bound(index.begin(), index.end(), key,
                                   [](const auto& entry, std::string_view k) { return entry.first < k; });
  return it != index.end() && it->first == key ? &it->second : nullptr;
}

}  // namespace

// Compares by Key12, so keys that differ only in positions 10 to 13 lead to the same race.
const BRace* BDay::FindRace(std::string_view raceKey) const {
  const std::uint32_t* at = Lookup(raceIndex, Key12(raceKey));
  return at ? &races[*at] : nullptr;
}

const BRunner* BDay::FindRunner(std::string_view horseId) const {
  const std::uint32_t* at = Lookup(runnerIndex, horseId);
  return at ? &runners[*at] : nullptr;
}

// Returns nullptr only when a file could not be read, with failure set; a day without files comes
// back as an empty BDay.
const BDay* BunsekiDay(const std::string& date, bool local, BStoreFailure& failure) {
  CheckCurrent();
  // Indexing creates an empty slot for a new key, which is why a failed read has to erase it
  // again.
  auto& slot = kept.days[{date, local}];
  if (!slot) {
    // Filled apart from the cache, so a day read only in part is never kept.
    auto day = std::make_unique<BDay>();
    if (!ReadDay(date, local, *day, failure)) {
      kept.days.erase({date, local});
      return nullptr;
    }
    slot = std::move(day);
  }
  return slot.get();
}

// nullopt means a read error; a horse without an index file gives an empty view.
std::optional<std::string_view> BunsekiHorseRaces(const std::string& horseId, BStoreFailure& failure) {
  CheckCurrent();
  if (const auto it = kept.horseRaces.find(horseId); it != kept.horseRaces.end()) return it->second;
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  std::optional<std::string> bytes = ReadFile(path, failure);
  if (!bytes) return std::nullopt;
  // Cuts an incomplete last entry, so callers can step through the bytes in whole entries.
  bytes->resize(bytes->size() - bytes->size() % kRaceIndexEntrySize);
  return kept.horseRaces.emplace(horseId, std::move(*bytes)).first->second;
}

std::optional<std::vector<std::string>> BunsekiPedigree(const std::string& name, const std::string& horseId,
                                                        BStoreFailure& failure) {
  CheckCurrent();
  // An id of any other length gives an empty list without touching the store.
  if (horseId.size() != 10) return std::vector<std::string>();
  // The first four characters of the id and the name's kana code choose the file. All live horses
  // in it are parsed at once, so later requests for the same file need no reading.
  const std::string path = UMFilePath(JraDataDir, horseId.substr(0, 4), KanaFileCode(name));
  auto it = kept.pedigrees.find(path);
  if (it == kept.pedigrees.end()) {
    const std::optional<std::string> bytes = ReadFile(path, failure);
    if (!bytes) return std::nullopt;
    std::unordered_map<std::string, std::vector<std::string>> horses;
    ForEachRecord(*bytes, UM::kLength, [&](std::string_view rec) {
      if (DataKind(rec) == '0') return;
      std::vector<std::string> ancestors;
      for (int k = 1; k <= 14; ++k) ancestors.emplace_back(FieldText(rec, UM::KettoHansyokuNum.At(k)));
      // emplace keeps the first live record of a horse and ignores repeats.
      horses.emplace(std::string(FieldText(rec, UM::KettoNum)), std::move(ancestors));
    });
    it = kept.pedigrees.emplace(path, std::move(horses)).first;
  }
  const auto horse = it->second.find(horseId);
  // Returns a copy, which stays valid after the cache is cleared.
  return horse == it->second.end() ? std::vector<std::string>() : horse->second;
}

// Ends every BDay pointer and race-index view handed out so far.
void ClearBunsekiStore() {
  kept.days.clear();
  kept.horseRaces.clear();
  kept.pedigrees.clear();
  kept.generation = 0;
  kept.folder.clear();
}

}  // namespace tavrin
