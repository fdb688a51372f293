#include "store/day_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <utility>

#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "store/day_records.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/shared_store_files.h"
#include "store/record_store.h"
#include "store/store_files.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

// Every record type keeps its race key at the same place: date and
// racecourse, then meeting and day, then the race number.
constexpr Field kDateJyo{RA::RaceKey.pos, 10, FieldKind::kDigits};
static_assert(RA::RaceKey.pos == SE::RaceKey.pos && RA::RaceKey.pos == HR::RaceKey.pos);

// The race a record (or a race key at the records' key place) stands for:
// yyyymmdd JJ RR.
std::string RaceOf(std::string_view rec) {
  return std::string(FieldText(rec, kDateJyo)) + std::string(FieldText(rec, RA::RaceNum));
}

// "阪神11R" of a file key.
std::string RaceName(const std::string& race) {
  return GetKeibajouName(race.substr(8, 2)) + std::to_string(std::stoi(race.substr(10, 2))) + "R";
}

// "（ほかにNレース）" when more than one race is touched.
std::string Others(const std::vector<std::string>& races) {
  return races.size() > 1 ? "（ほかに" + std::to_string(races.size() - 1) + "レース）" : "";
}

// One kind's file as the store's readers share it, and what its own check
// found: its whole records, or the fault of a file that is damaged or
// cannot be read as a whole. A folder in the file's place is damage; a
// missing file is none.
CheckedDayFile CheckFile(const std::string& path, const SharedStoreFile& shared, std::string_view type, int length) {
  CheckedDayFile file;
  file.path = path;
  if (shared.folder || shared.error != 0) {
    file.fault = OperationFault(path, FileOperation::kRead, shared.folder ? EISDIR : shared.error);
    file.whole = true;
    return file;
  }
  if (!shared.bytes) return file;
  const FileFault fault = CheckDayRecords(path, *shared.bytes, type, length);
  if (fault.Failed()) {
    file.fault = fault;
    file.whole = true;
    return file;
  }
  file.found = true;
  file.bytes = shared.bytes;
  return file;
}

// The races of a day's records as numbers (the file key's digits), to
// count and look up without a string a record.
using RaceNumber = std::uint64_t;

RaceNumber NumberOf(std::string_view rec) {
  RaceNumber n = 0;
  for (const std::string_view part : {FieldText(rec, kDateJyo), FieldText(rec, RA::RaceNum)})
    for (const char c : part) n = n * 10 + static_cast<RaceNumber>(c >= '0' && c <= '9' ? c - '0' : 0);
  return n;
}

// Counts of the live runner records of each race, sorted by race. A day's
// runners stand race by race, so a count goes on while the race does.
using RunnerCounts = std::vector<std::pair<RaceNumber, int>>;

RunnerCounts LiveRunners(std::string_view se) {
  std::vector<std::pair<RaceNumber, int>> runners;
  for (std::size_t at = 0; at + SE::kLength <= se.size(); at += SE::kLength) {
    const std::string_view rec = se.substr(at, SE::kLength);
    if (DataKind(rec) == '0') continue;
    const RaceNumber race = NumberOf(rec);
    if (runners.empty() || runners.back().first != race) runners.emplace_back(race, 0);
    ++runners.back().second;
  }
  std::sort(runners.begin(), runners.end());
  // A race whose records stand apart in the file counts once.
  std::vector<std::pair<RaceNumber, int>> merged;
  for (const auto& [race, count] : runners) {
    if (!merged.empty() && merged.back().first == race) {
      merged.back().second += count;
    } else {
      merged.emplace_back(race, count);
    }
  }
  return merged;
}

int LiveRunnersOf(const std::vector<std::pair<RaceNumber, int>>& runners, RaceNumber race) {
  const auto it = std::lower_bound(runners.begin(), runners.end(), std::pair<RaceNumber, int>{race, 0});
  return it != runners.end() && it->first == race ? it->second : 0;
}

// Every race of records of length, deleted ones too, sorted.
std::vector<RaceNumber> RacesIn(std::string_view records, int length) {
  std::vector<RaceNumber> races;
  for (std::size_t at = 0; at + length <= records.size(); at += length) {
    const RaceNumber race = NumberOf(records.substr(at, length));
    if (races.empty() || races.back() != race) races.push_back(race);
  }
  std::sort(races.begin(), races.end());
  races.erase(std::unique(races.begin(), races.end()), races.end());
  return races;
}

bool Holds(const std::vector<RaceNumber>& races, RaceNumber race) {
  return std::binary_search(races.begin(), races.end(), race);
}

// The file key of a race number: yyyymmdd JJ RR.
std::string FileKeyOf(RaceNumber race) {
  std::string key(12, '0');
  for (std::size_t i = key.size(); i-- > 0; race /= 10) key[i] = static_cast<char>('0' + race % 10);
  return key;
}

void Damage(CheckedDayFile& file, std::vector<std::string> races, const std::string& first) {
  file.races = std::move(races);
  file.fault = DamagedFault(file.path, first + Others(file.races));
}

// Runner records of a race that the race file lacks: the race file was cut
// (or is gone).
void CheckRacesAgainstRunners(CheckedDayFile& ra, const CheckedDayFile& se, const RunnerCounts& runners) {
  if (ra.fault.Failed() || !se.found) return;
  const std::vector<RaceNumber> listed = ra.found ? RacesIn(*ra.bytes, RA::kLength) : std::vector<RaceNumber>{};
  std::vector<std::string> lacking;
  for (const auto& [race, count] : runners) {
    const std::string key = FileKeyOf(race);
    if (IsCentralJyo(key.substr(8, 2)) && !Holds(listed, race)) lacking.push_back(key);
  }
  if (lacking.empty()) return;
  if (!ra.found) {
    ra.whole = true;
    ra.fault = DamagedFault(ra.path, "ファイルがありません（出走馬のレコードはあります）");
    return;
  }
  Damage(ra, lacking, RaceName(lacking.front()) + "のレースのレコードがありません（出走馬のレコードはあります）");
}

// A live race of a central racecourse with fewer live runner records than
// it registers: the runner file lost them.
void CheckRunnersAgainstRaces(CheckedDayFile& se, const CheckedDayFile& ra, const RunnerCounts& runners) {
  if (!se.found || !ra.found) return;
  std::vector<std::string> shortRaces;
  std::string first;
  const std::string_view races = *ra.bytes;
  for (std::size_t at = 0; at + RA::kLength <= races.size(); at += RA::kLength) {
    const std::string_view rec = races.substr(at, RA::kLength);
    if (DataKind(rec) == '0' || !IsCentralJyo(FieldText(rec, RA::JyoCD))) continue;
    const int held = LiveRunnersOf(runners, NumberOf(rec));
    const int registered = FieldInt(rec, RA::TorokuTosu);
    // Before the draw the runners may not be published yet.
    if (held >= registered || (held == 0 && DataKind(rec) == '1')) continue;
    const std::string race = RaceOf(rec);
    if (first.empty())
      first = RaceName(race) + "の出走馬のレコードが" + std::to_string(registered) + "頭のうち" +
              std::to_string(held) + "頭分しかありません";
    shortRaces.push_back(race);
  }
  if (shortRaces.empty()) return;
  std::sort(shortRaces.begin(), shortRaces.end());
  Damage(se, shortRaces, first);
}

// A race with its final result and no payout record: the payout file lost
// it (or is gone).
void CheckPayoutsAgainstRaces(CheckedDayFile& hr, const CheckedDayFile& ra) {
  if (hr.fault.Failed() || !ra.found) return;
  const std::vector<RaceNumber> paid = hr.found ? RacesIn(*hr.bytes, HR::kLength) : std::vector<RaceNumber>{};
  std::vector<std::string> unpaid;
  const std::string_view races = *ra.bytes;
  for (std::size_t at = 0; at + RA::kLength <= races.size(); at += RA::kLength) {
    const std::string_view rec = races.substr(at, RA::kLength);
    if (DataKind(rec) != '7' || !IsCentralJyo(FieldText(rec, RA::JyoCD))) continue;
    if (!Holds(paid, NumberOf(rec))) unpaid.push_back(RaceOf(rec));
  }
  if (unpaid.empty()) return;
  if (!hr.found) {
    hr.whole = true;
    hr.fault = DamagedFault(hr.path, "ファイルがありません（成績が確定したレースがあります）");
    return;
  }
  std::sort(unpaid.begin(), unpaid.end());
  Damage(hr, unpaid, RaceName(unpaid.front()) + "の払戻のレコードがありません（成績は確定しています）");
}

// The files of a day as they were read, and what the check found.
// A file as the check saw it: its bytes by identity only (the shared files
// keep the bytes; a file read again is checked again), and how the read
// ended.
struct SeenFile {
  std::weak_ptr<const std::string> bytes;
  int error = 0;
  bool folder = false;

  explicit SeenFile(const SharedStoreFile& file) : bytes(file.bytes), error(file.error), folder(file.folder) {}
  bool Is(const SharedStoreFile& file) const {
    return error == file.error && folder == file.folder && !bytes.owner_before(file.bytes) &&
           !file.bytes.owner_before(bytes) && (file.bytes != nullptr) == !bytes.expired();
  }
};

// What the check of a day found, without the bytes: the files it read (a
// check of more kinds answers one of fewer, each file's findings standing on
// the same partners), as they were then.
struct KeptDay {
  unsigned read = 0;
  SeenFile ra, se, hr;
  RaceDayFiles findings;
};

struct KeptDays {
  std::map<std::string, KeptDay> byDay;
  std::uint64_t generation = 0;
  std::string storeDir;
};

KeptDays& Kept() {
  static KeptDays kept;
  return kept;
}

constexpr std::size_t kMaxKeptDays = 4096;

// A day's files as one check read them: what it found, with the bytes.
struct HeldDay {
  unsigned read = 0;
  RaceDayFiles files;
};

// While a RaceDayFilesHeld lives: the days answered, with their bytes, by
// the day and its folder.
struct HeldDays {
  int holds = 0;
  std::uint64_t generation = 0;
  std::map<std::string, HeldDay> answered;
};

HeldDays& Held() {
  static HeldDays held;
  return held;
}

RaceDayFiles WithoutBytes(RaceDayFiles day) {
  for (CheckedDayFile* file : {&day.ra, &day.se, &day.hr}) file->bytes.reset();
  return day;
}

// The files a check of kinds reads: each kind's own, and the partner it is
// held against (the races for the runners and the payouts, the runners for
// the races).
unsigned FilesRead(unsigned kinds) {
  unsigned read = kinds;
  if (kinds & (kRunnerFile | kPayoutFile)) read |= kRaceFile;
  if (kinds & kRaceFile) read |= kRunnerFile;
  return read;
}

// The files of the day (folder "01" for the central racecourses) that a
// check of kinds needs, checked and held against each other; the findings
// kept for the same bytes stand (the shared files are read again only when
// they changed, so a day already checked costs a look at its stamps). A
// day checked for other kinds before is checked again for all of them, so
// that the readers of its several kinds share one check. read: the files
// the check read.
HeldDay CheckDay(const std::string& date, const std::string& folder, unsigned kinds) {
  KeptDays& kept = Kept();
  if (kept.generation != StoreGeneration || kept.storeDir != JraDataDir || kept.byDay.size() > kMaxKeptDays) {
    kept.byDay.clear();
    kept.generation = StoreGeneration;
    kept.storeDir = JraDataDir;
  }
  const std::string id = date + folder;
  const auto it = kept.byDay.find(id);
  const unsigned needed = FilesRead(kinds);
  const bool covered = it != kept.byDay.end() && (it->second.read & needed) == needed;
  const unsigned read = covered || it == kept.byDay.end() ? needed : needed | it->second.read;
  const auto readIf = [&](DayFileKind kind, std::string_view type, std::string& path) {
    path = DayFilePath(JraDataDir, type, date, folder);
    return (read & kind) ? ReadSharedStoreFile(path) : SharedStoreFile{};
  };
  std::string raPath, sePath, hrPath;
  const SharedStoreFile ra = readIf(kRaceFile, "RA", raPath), se = readIf(kRunnerFile, "SE", sePath),
                        hr = readIf(kPayoutFile, "HR", hrPath);
  // The files of mask as the kept check read them.
  const auto same = [&](unsigned mask) {
    return (!(mask & kRaceFile) || it->second.ra.Is(ra)) && (!(mask & kRunnerFile) || it->second.se.Is(se)) &&
           (!(mask & kPayoutFile) || it->second.hr.Is(hr));
  };
  const auto withBytes = [&](RaceDayFiles day) {
    if (day.ra.found) day.ra.bytes = ra.bytes;
    if (day.se.found) day.se.bytes = se.bytes;
    if (day.hr.found) day.hr.bytes = hr.bytes;
    return day;
  };
  if (covered && same(read)) return {read, withBytes(it->second.findings)};
  // The races and runners checked already, the payouts asked now: only the
  // payouts are checked, against the races.
  if (it != kept.byDay.end() && it->second.read == (kRaceFile | kRunnerFile) && read == (it->second.read | kPayoutFile) &&
      same(it->second.read)) {
    RaceDayFiles day = withBytes(it->second.findings);
    day.hr = CheckFile(hrPath, hr, "HR", HR::kLength);
    CheckPayoutsAgainstRaces(day.hr, day.ra);
    it->second = KeptDay{read, SeenFile(ra), SeenFile(se), SeenFile(hr), WithoutBytes(day)};
    return {read, std::move(day)};
  }
  RaceDayFiles day;
  day.date = date;
  day.ra = CheckFile(raPath, ra, "RA", RA::kLength);
  day.se = CheckFile(sePath, se, "SE", SE::kLength);
  day.hr = CheckFile(hrPath, hr, "HR", HR::kLength);
  // The runner file's counts serve both checks of the races.
  const RunnerCounts runners = day.se.found && day.se.bytes ? LiveRunners(*day.se.bytes) : RunnerCounts{};
  if (read & kRaceFile) CheckRacesAgainstRunners(day.ra, day.se, runners);
  if (read & kRunnerFile) CheckRunnersAgainstRaces(day.se, day.ra, runners);
  if (read & kPayoutFile) CheckPayoutsAgainstRaces(day.hr, day.ra);
  kept.byDay.insert_or_assign(id, KeptDay{read, SeenFile(ra), SeenFile(se), SeenFile(hr), WithoutBytes(day)});
  return {read, std::move(day)};
}

}  // namespace

const CheckedDayFile& RaceDayFiles::File(DayFileKind kind) const {
  if (kind == kRaceFile) return ra;
  if (kind == kRunnerFile) return se;
  return hr;
}

std::string_view RaceDayFiles::Records(DayFileKind kind) const {
  const CheckedDayFile& file = File(kind);
  return file.bytes ? std::string_view(*file.bytes) : std::string_view();
}

std::vector<FileFault> RaceDayFiles::Faults() const {
  std::vector<FileFault> faults;
  for (const DayFileKind kind : {kRaceFile, kRunnerFile, kPayoutFile})
    if ((kinds & kind) && File(kind).fault.Failed()) faults.push_back(File(kind).fault);
  return faults;
}

std::string RaceDayFiles::Error() const {
  std::string text;
  for (const FileFault& fault : Faults()) {
    if (!text.empty()) text += "\n";
    text += fault.Text();
  }
  return text;
}

bool RaceDayFiles::RaceWhole(std::string_view keyOrRecord) const {
  // A record carries its key at the layouts' place; a bare key from its start.
  const std::string race = keyOrRecord.size() > RaceKey::kSize ? RaceOf(keyOrRecord) : RaceKey(keyOrRecord).FileKey();
  for (const DayFileKind kind : {kRaceFile, kRunnerFile, kPayoutFile}) {
    if (!(kinds & kind)) continue;
    const CheckedDayFile& file = File(kind);
    if (!file.fault.Failed()) continue;
    if (file.whole || std::binary_search(file.races.begin(), file.races.end(), race)) return false;
  }
  return true;
}

RaceDayFiles ReadRaceDayFiles(const std::string& date, std::string_view jyoCD, unsigned kinds) {
  // Records an import still holds go to their files first.
  FlushStoreFiles();
  const std::string folder = IsCentralJyo(jyoCD) ? "01" : std::string(jyoCD);
  HeldDays& held = Held();
  if (held.generation != StoreGeneration) {
    held.answered.clear();
    held.generation = StoreGeneration;
  }
  const std::string id = date + folder;
  const unsigned needed = FilesRead(kinds);
  const auto answered = held.holds > 0 ? held.answered.find(id) : held.answered.end();
  RaceDayFiles day;
  if (answered != held.answered.end() && (answered->second.read & needed) == needed) {
    day = answered->second.files;
  } else {
    HeldDay checked = CheckDay(date, folder, kinds);
    day = checked.files;
    if (held.holds > 0) held.answered.insert_or_assign(id, std::move(checked));
  }
  // A file that a check of kinds does not read is answered as not read,
  // whatever a check of more kinds found of it.
  for (CheckedDayFile* file : {&day.ra, &day.se, &day.hr}) {
    const DayFileKind kind = file == &day.ra ? kRaceFile : file == &day.se ? kRunnerFile : kPayoutFile;
    if (needed & kind) continue;
    CheckedDayFile unread;
    unread.path = file->path;
    *file = std::move(unread);
  }
  day.jyoCD = std::string(jyoCD);
  day.kinds = kinds;
  return day;
}

RaceDayFiles ReadRaceDayFilesOf(std::string_view raceKey, unsigned kinds) {
  const RaceKey key(raceKey);
  return ReadRaceDayFiles(key.Hiduke(), key.JyoCD(), kinds);
}

std::string RaceDayOf(std::string_view raceKey) {
  const RaceKey key(raceKey);
  return key.Hiduke() + (IsCentralJyo(key.JyoCD()) ? "01" : key.JyoCD());
}

RaceDayFilesHeld::RaceDayFilesHeld() { ++Held().holds; }

RaceDayFilesHeld::~RaceDayFilesHeld() {
  if (--Held().holds == 0) Held().answered.clear();
}

void ResetRaceDayFiles() {
  Kept().byDay.clear();
  Held().answered.clear();
}

}  // namespace tavrin
