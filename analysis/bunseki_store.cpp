#include "analysis/bunseki_store.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <unordered_map>

#include "core/finishing_counts.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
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
  std::map<std::pair<std::string, bool>, std::unique_ptr<BDay>> days;  // by date and local
  std::unordered_map<std::string, std::string> horseRaces;             // by horse id
  std::unordered_map<std::string, std::unordered_map<std::string, std::vector<std::string>>> pedigrees;  // by file
  // A day's files as read, their memory kept from day to day.
  std::string raBytes, seBytes, hrBytes;
};

Kept kept;

// Drops what was kept when the store moved on; the first use after a
// change writes what an import still holds back.
void CheckCurrent() {
  if (kept.generation == StoreGeneration && kept.folder == JraDataDir) return;
  ClearBunsekiStore();
  FlushStoreFiles();
  kept.generation = StoreGeneration;
  kept.folder = JraDataDir;
}

// The bytes of path: empty for a missing file; nullopt, with failure set,
// for one that cannot be read.
std::optional<std::string> ReadFile(const std::string& path, BStoreFailure& failure) {
  if (path.empty() || !sys::FileExists(path)) return std::string();
  sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) failure = {path, bytes.Error()};
  return bytes;
}

// Reads path into bytes, whose memory is kept from call to call: exists
// tells whether there is such a file (a missing one leaves bytes empty).
// False with failure set when the file exists but cannot be read.
bool ReadInto(const std::string& path, std::string& bytes, bool& exists, BStoreFailure& failure) {
  exists = false;
  bytes.clear();
  if (path.empty()) return true;
  const int error = sys::ReadWholeFileInto(path, bytes);
  if (error == 0) {
    exists = true;
    return true;
  }
  if (sys::IsNoFileError(error)) return true;
  failure = {path, error};
  return false;
}

// The strict conversion of a record field; kBBadNumber when it is no number.
std::int32_t Strict(std::string_view rec, Field f) { return StrToInt(FieldText(rec, f)).value_or(kBBadNumber); }

std::string_view GoingOf(std::string_view code) {
  if (code == "2") return "稍";
  if (code == "3") return "重";
  if (code == "4") return "不";
  return "良";
}

// The bytes of text a race record and a runner record keep at most.
constexpr std::size_t kRaceTexts = 16 + 8 + 60 + 6 + 2 + 2 + 4;
constexpr std::size_t kRunnerTexts = 10 + 36 + 5 + 5;

// The sign and digits of the body-weight change as one field.
constexpr Field kZogen{SE::ZogenFugo.pos, SE::ZogenFugo.width + SE::ZogenSa.width, SE::ZogenFugo.kind};
static_assert(SE::ZogenFugo.pos + SE::ZogenFugo.width == SE::ZogenSa.pos);

// Appends text to texts, whose memory was reserved for it, and returns
// where it stands there.
std::string_view Keep(std::string& texts, std::string_view text) {
  const std::size_t at = texts.size();
  texts.append(text);
  return std::string_view(texts).substr(at, text.size());
}

BRace ParseRace(std::string_view rec, std::string& texts) {
  BRace r;
  r.kind = DataKind(rec);
  const std::string_view key = FieldText(rec, RA::RaceKey);
  r.key = Keep(texts, key);
  const RaceKey parts(key);
  if (key.size() == 16) {
    const std::size_t at = texts.size();
    texts.append(parts.Year()).append(parts.JyoCD()).append(parts.Kaiji());
    r.meeting = std::string_view(texts).substr(at, 8);
    r.month = StrToInt(parts.Month()).value_or(kBBadNumber);
  }
  r.year = ValInt(parts.Year());
  r.name = Keep(texts, FieldText(rec, RA::Hondai));
  r.shortName = Keep(texts, FieldText(rec, RA::Ryakusyo3));
  const std::string_view grade = FieldText(rec, RA::GradeCD);
  r.grade = grade.empty() ? ' ' : grade[0];
  r.raceType = FieldInt(rec, RA::SyubetuCD);
  const std::string_view symbol = FieldText(rec, RA::KigoCD);
  r.symbol = symbol.size() == 3 ? ValInt(symbol.substr(1, 2)) : 0;
  r.condition = FieldInt(rec, RA::JyokenCD.At(5));
  r.distance = Strict(rec, RA::Kyori);
  r.track = Keep(texts, FieldText(rec, RA::TrackCD));
  r.surface = TrackSurfaceOf(ValInt(r.track));
  r.going = GoingOf(FieldText(rec, r.surface == TrackSurface::kDirt ? RA::DirtBabaCD : RA::SibaBabaCD));
  r.registered = Strict(rec, RA::TorokuTosu);
  r.startersText = Keep(texts, FieldText(rec, RA::SyussoTosu));
  r.starters = ValInt(r.startersText);
  const std::string pace = GetRacePace(r.distance, FieldText(rec, RA::LapTime.Span()));
  // "超Ｓ" counts as "Ｓ", "遅Ｍ" and "速Ｍ" as "Ｍ"; "不明" becomes "明".
  const std::string_view cut = pace.size() == 4 ? std::string_view(pace).substr(2) : std::string_view(pace);
  r.pace = Keep(texts, cut.substr(0, 4));
  return r;
}

// The running style as a text that outlives the call ("" when none).
std::string_view StyleOf(std::string_view corners, std::string_view starters) {
  const std::string style = GetKyakushitsu(corners, starters);
  for (const std::string_view known : {"逃", "先", "好", "差", "追"})
    if (style == known) return known;
  return {};
}

BRunner ParseRunner(std::string_view rec, std::string_view starters, std::string& texts) {
  BRunner u;
  u.umaban = FieldInt(rec, SE::Umaban);
  u.horseId = Keep(texts, FieldText(rec, SE::KettoNum));
  u.birthYear = ValInt(u.horseId.substr(0, 4));
  u.name = Keep(texts, FieldText(rec, SE::Bamei));
  u.sex = FieldInt(rec, SE::SexCD);
  u.trainer = Keep(texts, FieldText(rec, SE::ChokyosiCode));
  u.jockey = Keep(texts, FieldText(rec, SE::KisyuCode));
  u.futan = FieldInt(rec, SE::Futan);
  u.bodyWeight = FieldInt(rec, SE::BaTaijyu);
  if (u.bodyWeight == 999) u.bodyWeight = 0;
  u.weightChange = FieldText(rec, SE::ZogenSa) == "999" ? 0 : FieldInt(rec, kZogen);
  u.abnormal = FieldInt(rec, SE::IJyoCD);
  u.finish = FieldInt(rec, SE::KakuteiJyuni);
  u.corner3 = FieldInt(rec, SE::Jyuni.At(3));
  u.corner4 = FieldInt(rec, SE::Jyuni.At(4));
  u.style = StyleOf(FieldText(rec, SE::Jyuni.Span()), starters);
  u.odds = FieldInt(rec, SE::Odds);
  u.ninki = FieldInt(rec, SE::Ninki);
  return u;
}

// Calls visit(rec) for each whole record of bytes.
template <class Visit>
void ForEachRecord(std::string_view all, int length, Visit visit) {
  const auto size = static_cast<std::size_t>(length);
  for (std::size_t at = 0; at + size <= all.size(); at += size) visit(all.substr(at, size));
}

// Race keys compared as the finders compare them: by their file keys (date,
// racecourse and race number; meeting and day left out).
int CompareKey12(std::string_view a, std::string_view b) { return RaceKey::CompareFileKeys(a, b); }

// The day's race groups by race key; the last one found is looked at
// first, since a file holds a race's records side by side.
class GroupFinder {
 public:
  // The group of key; -1 when no live race record has it.
  std::int32_t Find(std::string_view key) {
    if (last_ >= 0 && keys_[static_cast<std::size_t>(last_)] == key) return last_;
    const auto it = std::find(keys_.begin(), keys_.end(), key);
    if (it == keys_.end()) return -1;
    last_ = static_cast<std::int32_t>(it - keys_.begin());
    return last_;
  }
  // The group of a live race record's key, a new one for a key not met before.
  std::int32_t Add(std::string_view key) {
    const std::int32_t found = Find(key);
    if (found >= 0) return found;
    keys_.push_back(key);
    return static_cast<std::int32_t>(keys_.size()) - 1;
  }

 private:
  std::vector<std::string_view> keys_;  // by group
  std::int32_t last_ = -1;
};

// The race records of bytes into day, with their groups and race index.
void ParseRaces(std::string_view bytes, BDay& day, GroupFinder& groups) {
  day.races.reserve(bytes.size() / RA::kLength);
  ForEachRecord(bytes, RA::kLength, [&](std::string_view rec) {
    BRace race = ParseRace(rec, day.texts);
    if (race.kind != '0') {
      race.runnerGroup = groups.Add(race.key);
      if (static_cast<std::size_t>(race.runnerGroup) == day.groups.size())
        day.groups.emplace_back().startersText = race.startersText;
    }
    day.races.push_back(race);
  });
}

// The live runner records of bytes into day, and each group's runners.
void ParseRunners(std::string_view bytes, BDay& day, GroupFinder& groups) {
  day.runners.reserve(bytes.size() / SE::kLength);
  std::vector<std::int32_t> groupOf;  // per runner, -1 for none
  groupOf.reserve(day.runners.capacity());
  ForEachRecord(bytes, SE::kLength, [&](std::string_view rec) {
    if (DataKind(rec) == '0') return;
    const std::int32_t group = groups.Find(FieldText(rec, SE::RaceKey));
    const std::string_view starters =
        group < 0 ? std::string_view() : day.groups[static_cast<std::size_t>(group)].startersText;
    day.runners.push_back(ParseRunner(rec, starters, day.texts));
    groupOf.push_back(group);
    if (group >= 0) ++day.groups[static_cast<std::size_t>(group)].runnerCount;
  });
  // Each group's runners side by side, in file order.
  std::uint32_t first = 0;
  for (BRaceGroup& g : day.groups) {
    g.firstRunner = first;
    first += g.runnerCount;
  }
  day.groupRunners.resize(first);
  std::vector<std::uint32_t> filled(day.groups.size());
  for (std::uint32_t at = 0; at < groupOf.size(); ++at) {
    if (groupOf[at] < 0) continue;
    const auto g = static_cast<std::size_t>(groupOf[at]);
    day.groupRunners[day.groups[g].firstRunner + filled[g]++] = at;
  }
}

// The first live payout record of each group, from bytes.
void ParsePayouts(std::string_view bytes, BDay& day, GroupFinder& groups) {
  ForEachRecord(bytes, HR::kLength, [&](std::string_view rec) {
    if (DataKind(rec) == '0') return;
    const std::int32_t group = groups.Find(FieldText(rec, HR::RaceKey));
    if (group < 0) return;
    BRaceGroup& g = day.groups[static_cast<std::size_t>(group)];
    if (g.hasPayout) return;
    g.hasPayout = true;
    for (int i = 1; i <= 3; ++i)
      g.win[static_cast<std::size_t>(i - 1)] = {FieldInt(rec, HR::PayTansyoUmaban.At(i)),
                                                 ValInt64(FieldText(rec, HR::PayTansyoPay.At(i)))};
    for (int i = 1; i <= 5; ++i)
      g.place[static_cast<std::size_t>(i - 1)] = {FieldInt(rec, HR::PayFukusyoUmaban.At(i)),
                                                   ValInt64(FieldText(rec, HR::PayFukusyoPay.At(i)))};
  });
}

// Reads and parses the day's files; false with failure set on a read error.
bool ReadDay(const std::string& date, bool local, BDay& day, BStoreFailure& failure) {
  const std::string jyo = local ? "30" : "05";
  bool races = false;
  if (!ReadInto(DayFilePath(JraDataDir, "RA", date, jyo), kept.raBytes, races, failure) ||
      !ReadInto(DayFilePath(JraDataDir, "SE", date, jyo), kept.seBytes, day.hasRunners, failure))
    return false;
  // The other racecourses' payouts are not read: whether they exist is all.
  const std::string hrPath = DayFilePath(JraDataDir, "HR", date, jyo);
  if (local) {
    kept.hrBytes.clear();
    day.hasPayouts = !hrPath.empty() && sys::FileExists(hrPath);
  } else if (!ReadInto(hrPath, kept.hrBytes, day.hasPayouts, failure)) {
    return false;
  }
  // Every text of the day in one block, never grown: the records view it.
  day.texts.reserve(kept.raBytes.size() / RA::kLength * kRaceTexts + kept.seBytes.size() / SE::kLength * kRunnerTexts);
  GroupFinder groups;
  ParseRaces(kept.raBytes, day, groups);
  ParseRunners(kept.seBytes, day, groups);
  ParsePayouts(kept.hrBytes, day, groups);
  return true;
}

}  // namespace

void BDay::Index() const {
  if (indexed_) return;
  indexed_ = true;
  // The first live record of a key, and the first record of a horse, win:
  // a stable sort keeps file order.
  for (std::uint32_t at = 0; at < races.size(); ++at)
    if (races[at].kind != '0') raceIndex_.push_back(at);
  std::stable_sort(raceIndex_.begin(), raceIndex_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return CompareKey12(races[a].key, races[b].key) < 0;
  });
  runnerIndex_.resize(runners.size());
  for (std::uint32_t at = 0; at < runnerIndex_.size(); ++at) runnerIndex_[at] = at;
  std::stable_sort(runnerIndex_.begin(), runnerIndex_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return runners[a].horseId < runners[b].horseId;
  });
}

const BRace* BDay::FindRace(std::string_view raceKey) const {
  if (raceKey.size() < 16) return nullptr;
  Index();
  const auto it = std::lower_bound(raceIndex_.begin(), raceIndex_.end(), raceKey,
                                   [this](std::uint32_t at, std::string_view key) {
                                     return CompareKey12(races[at].key, key) < 0;
                                   });
  return it != raceIndex_.end() && CompareKey12(races[*it].key, raceKey) == 0 ? &races[*it] : nullptr;
}

const BRunner* BDay::FindRunner(std::string_view horseId) const {
  Index();
  const auto it = std::lower_bound(runnerIndex_.begin(), runnerIndex_.end(), horseId,
                                   [this](std::uint32_t at, std::string_view id) { return runners[at].horseId < id; });
  return it != runnerIndex_.end() && runners[*it].horseId == horseId ? &runners[*it] : nullptr;
}

const BDay* BunsekiDay(const std::string& date, bool local, BStoreFailure& failure) {
  CheckCurrent();
  auto& slot = kept.days[{date, local}];
  if (!slot) {
    auto day = std::make_unique<BDay>();
    if (!ReadDay(date, local, *day, failure)) {
      kept.days.erase({date, local});
      return nullptr;
    }
    slot = std::move(day);
  }
  return slot.get();
}

std::optional<std::string_view> BunsekiHorseRaces(const std::string& horseId, BStoreFailure& failure) {
  CheckCurrent();
  if (const auto it = kept.horseRaces.find(horseId); it != kept.horseRaces.end()) return it->second;
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  std::optional<std::string> bytes = ReadFile(path, failure);
  if (!bytes) return std::nullopt;
  bytes->resize(bytes->size() - bytes->size() % kRaceIndexEntrySize);
  return kept.horseRaces.emplace(horseId, std::move(*bytes)).first->second;
}

std::optional<std::vector<std::string>> BunsekiPedigree(const std::string& name, const std::string& horseId,
                                                        BStoreFailure& failure) {
  CheckCurrent();
  if (horseId.size() != 10) return std::vector<std::string>();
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
      horses.emplace(std::string(FieldText(rec, UM::KettoNum)), std::move(ancestors));
    });
    it = kept.pedigrees.emplace(path, std::move(horses)).first;
  }
  const auto horse = it->second.find(horseId);
  return horse == it->second.end() ? std::vector<std::string>() : horse->second;
}

void ClearBunsekiStore() {
  kept.days.clear();
  kept.horseRaces.clear();
  kept.pedigrees.clear();
  kept.generation = 0;
  kept.folder.clear();
}

}  // namespace tavrin
