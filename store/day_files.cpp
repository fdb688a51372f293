#include "store/day_files.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "store/file_memory.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/store_catalogue.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// "（ほかにNレース）" when more than one race is touched.
std::string Others(std::size_t races) {
  return races > 1 ? "（ほかに" + std::to_string(races - 1) + "レース）" : "";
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

bool Sound(const HeldDayFile& file) { return file.state == HeldDayFile::State::kSound; }
bool Missing(const HeldDayFile& file) { return file.state == HeldDayFile::State::kMissing; }

// A day file as the day's check tells it, and the races its damage touches.
struct Told {
  CheckedDayFile file;
  std::vector<RaceDamage> damage;

  Told(std::string path, const HeldDayFile& held) {
    file.path = std::move(path);
    if (held.state == HeldDayFile::State::kDamaged || held.state == HeldDayFile::State::kUnreadable) {
      file.fault = held.fault;
      file.whole = true;
    } else if (Sound(held)) {
      file.found = true;
      file.vouched = held.vouched;
      file.bytes = held.bytes;
      // A file the catalogue vouches for is what the store wrote: its own
      // check, made for its partners, tells nothing of it.
      if (held.findings && !held.vouched) damage = held.findings->races;
    }
  }

  // Damaged as a whole: the file missing where the others tell it was there.
  void WholeMissing(const std::string& why) {
    file.fault = DamagedFault(file.path, why);
    file.whole = true;
  }

  void Add(const std::vector<RaceDamage>& more) { damage.insert(damage.end(), more.begin(), more.end()); }

  // The file's fault of its damaged races: the reason met first, and how
  // many more races there are.
  CheckedDayFile Finish() {
    if (file.whole || damage.empty()) return std::move(file);
    for (const RaceDamage& d : damage) file.races.push_back(FileKeyOf(d.race));
    std::sort(file.races.begin(), file.races.end());
    file.races.erase(std::unique(file.races.begin(), file.races.end()), file.races.end());
    file.fault = DamagedFault(file.path, damage.front().reason + Others(file.races.size()));
    return std::move(file);
  }
};

enum class Partners { kHeldAgainst, kAlone };

// One answer of the checked reader: the day, and what the race file's
// check found when the question asked for it.
struct Answer {
  std::shared_ptr<const RaceDayFiles> day;
  std::shared_ptr<const DayFileFindings> raceFindings;
};

// What the checked reader answered while the store's memory stands the same
// (StandingFileMemoryLook): the same question is answered from here, in
// later pieces of work too, and all go when it no longer stands. An answer
// is kept without the files' bytes: those are held by the memory alone,
// under its cap, and asked of it again (bytes kept here would outlive the
// memory's dropping them, and be read again beside them).
struct Answers {
  std::uint64_t look = 0;
  std::unordered_map<std::string, Answer> byQuestion;
};

Answers& TheAnswers() {
  static Answers answers;
  return answers;
}

// At most this many answers are kept: past it, they are asked afresh.
constexpr std::size_t kMaxAnswers = std::size_t{1} << 15;

// The answer to question while the memory stands as look says; null when
// there is none.
const Answer* AnswerOf(std::uint64_t look, const std::string& question) {
  Answers& answers = TheAnswers();
  if (answers.look != look) return nullptr;
  const auto it = answers.byQuestion.find(question);
  return it == answers.byQuestion.end() ? nullptr : &it->second;
}

void KeepAnswer(std::uint64_t look, std::string question, Answer answer) {
  Answers& answers = TheAnswers();
  if (answers.look != look || answers.byQuestion.size() >= kMaxAnswers) {
    answers.byQuestion.clear();
    answers.look = look;
  }
  const RaceDayFiles& day = *answer.day;
  if (day.ra.bytes || day.se.bytes || day.hr.bytes) {
    auto bare = std::make_shared<RaceDayFiles>(day);
    bare->ra.bytes = bare->se.bytes = bare->hr.bytes = nullptr;
    answer.day = std::move(bare);
  }
  answers.byQuestion.insert_or_assign(std::move(question), std::move(answer));
}

// The kept answer day, its files' bytes asked of the memory again; null
// when the memory no longer has a file as it was (read afresh since).
std::shared_ptr<const RaceDayFiles> WithBytes(const RaceDayFiles& day) {
  auto whole = std::make_shared<RaceDayFiles>(day);
  const std::array<std::pair<DayFileKind, DayFileType>, 3> kinds{
      {{kRaceFile, DayFileType::kRace}, {kRunnerFile, DayFileType::kRunner}, {kPayoutFile, DayFileType::kPayout}}};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const auto [kind, type] = kinds[i];
    const CheckedDayFile& file = day.File(kind);
    if (!(day.kinds & kind) || !file.found || file.whole) continue;
    HeldDayFile held = HeldDayFileAt(file.path, type, true);
    if (held.read != day.reads[i] || !held.bytes) return nullptr;
    (kind == kRaceFile ? whole->ra : kind == kRunnerFile ? whole->se : whole->hr).bytes = std::move(held.bytes);
  }
  return whole;
}

// The key of a question: the day's date, folder and racecourse, and one
// letter for the kinds and the manner asked (short enough to need no
// memory of its own).
std::string QuestionOf(const std::string& date, const std::string& folder, std::string_view jyoCD, unsigned kinds,
                       bool withBytes, Partners partners, bool withFindings) {
  std::string question;
  question.reserve(date.size() + folder.size() + jyoCD.size() + 1);
  question.append(date).append(folder).append(jyoCD);
  question.push_back(static_cast<char>(0x40 | (kinds & 7) | (withBytes ? 8 : 0) |
                                       (partners == Partners::kAlone ? 16 : 0) | (withFindings ? 32 : 0)));
  return question;
}

// The files of kinds of the day, each checked on its own and, unless alone,
// held against its partners; with their records when withBytes. With
// raceFindings, what the race file's check found goes there (null when it
// is not sound), asked of the memory for a vouched file too. byRace: for a
// reader that takes vouched files race by race (HeldDayFileAt); once: for
// a reader that takes the bytes once (HeldDayFileAt). The answer is the
// same.
std::shared_ptr<const RaceDayFiles> DayAnswer(const std::string& date, std::string_view jyoCD, unsigned kinds,
                                             bool withBytes, Partners partners,
                                             std::shared_ptr<const DayFileFindings>* raceFindings = nullptr,
                                             bool byRace = false, bool once = false) {
  const std::string folder = IsCentralJyo(jyoCD) ? "01" : std::string(jyoCD);
  // The same question asked again while the memory stands is answered as it
  // was. Outside a piece of work, no question is kept (a walk over days
  // asks many).
  const std::uint64_t look = StandingFileMemoryLook();
  std::string question;
  if (look != 0) {
    question = QuestionOf(date, folder, jyoCD, kinds, withBytes, partners, raceFindings != nullptr);
    if (const Answer* answered = AnswerOf(look, question)) {
      std::shared_ptr<const RaceDayFiles> day = withBytes ? WithBytes(*answered->day) : answered->day;
      if (day) {
        if (raceFindings) *raceFindings = answered->raceFindings;
        return day;
      }
    }
  }
  const unsigned read = partners == Partners::kAlone ? kinds : FilesRead(kinds);
  const auto held = [&](DayFileKind kind, const std::string& path, DayFileType type, bool withFindings) {
    return (read & kind) ? HeldDayFileAt(path, type, withBytes && (kinds & kind), withFindings, byRace, once)
                         : HeldDayFile{};
  };
  // A file checked alone names no partner.
  const auto pathOf = [&](DayFileKind kind, std::string_view type) {
    return partners == Partners::kAlone && !(kinds & kind) ? std::string() : DayFilePath(JraDataDir, type, date, folder);
  };
  const std::string raPath = pathOf(kRaceFile, "RA");
  const std::string sePath = pathOf(kRunnerFile, "SE");
  const std::string hrPath = pathOf(kPayoutFile, "HR");
  HeldDayFile ra = held(kRaceFile, raPath, DayFileType::kRace, raceFindings != nullptr);
  HeldDayFile se = held(kRunnerFile, sePath, DayFileType::kRunner, false);
  HeldDayFile hr = held(kPayoutFile, hrPath, DayFileType::kPayout, false);
  // Files the catalogue vouches for were written together as the store
  // filed them: they need not be held against each other. Once one of them
  // is not vouched for (being written, from before the catalogue, or
  // missing), all are checked and held against each other as before.
  const auto vouched = [&](DayFileKind kind, const HeldDayFile& file) { return !(read & kind) || file.vouched; };
  const bool allVouched = vouched(kRaceFile, ra) && vouched(kRunnerFile, se) && vouched(kPayoutFile, hr);
  if (partners == Partners::kHeldAgainst && !allVouched) {
    if (ra.vouched && !ra.findings) ra = held(kRaceFile, raPath, DayFileType::kRace, true);
    if (se.vouched && !se.findings) se = held(kRunnerFile, sePath, DayFileType::kRunner, true);
    if (hr.vouched && !hr.findings) hr = held(kPayoutFile, hrPath, DayFileType::kPayout, true);
  }
  Told toldRa(raPath, ra), toldSe(sePath, se), toldHr(hrPath, hr);
  if (partners == Partners::kHeldAgainst && !allVouched) {
    // Runner records of races the race file lacks: it was cut (or is gone).
    if ((kinds & kRaceFile) && !toldRa.file.whole && Sound(se)) {
      const std::vector<RaceDamage> lacking = RacesLackingInRaceFile(Sound(ra) ? *ra.findings : DayFileFindings{}, *se.findings);
      if (!lacking.empty() && Missing(ra)) {
        toldRa.WholeMissing("ファイルがありません（出走馬のレコードはあります）");
      } else {
        toldRa.Add(lacking);
      }
    }
    if ((kinds & kRunnerFile) && Sound(se) && Sound(ra)) toldSe.Add(RacesWithOtherRunners(*ra.findings, *se.findings));
    // Final results without payouts: the payout file lost them (or is gone).
    if ((kinds & kPayoutFile) && Sound(ra) && !toldHr.file.whole) {
      const std::vector<RaceDamage> unpaid = RacesLackingPayouts(*ra.findings, Sound(hr) ? hr.findings.get() : nullptr);
      if (!unpaid.empty() && Missing(hr)) {
        toldHr.WholeMissing("ファイルがありません（成績が確定したレースがあります）");
      } else {
        toldHr.Add(unpaid);
      }
    }
  }
  auto answer = std::make_shared<RaceDayFiles>();
  RaceDayFiles& day = *answer;
  day.date = date;
  day.jyoCD = std::string(jyoCD);
  day.kinds = kinds;
  day.reads = {ra.read, se.read, hr.read};
  // Only the kinds asked for are told; a partner read for the check is
  // answered as not read.
  const auto told = [&](DayFileKind kind, Told& file) {
    if (kinds & kind) return file.Finish();
    CheckedDayFile unread;
    unread.path = file.file.path;
    return unread;
  };
  day.ra = told(kRaceFile, toldRa);
  day.se = told(kRunnerFile, toldSe);
  day.hr = told(kPayoutFile, toldHr);
  std::shared_ptr<const DayFileFindings> found = raceFindings && Sound(ra) ? ra.findings : nullptr;
  if (raceFindings) *raceFindings = found;
  if (look != 0) KeepAnswer(look, std::move(question), Answer{answer, std::move(found)});
  return answer;
}

RaceDayFiles DayFiles(const std::string& date, std::string_view jyoCD, unsigned kinds, bool withBytes,
                      Partners partners, std::shared_ptr<const DayFileFindings>* raceFindings = nullptr) {
  return *DayAnswer(date, jyoCD, kinds, withBytes, partners, raceFindings);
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
  // Asked of every record a reader takes: the race's key is made only when
  // a file of the day has damaged races.
  std::string race;
  for (const DayFileKind kind : {kRaceFile, kRunnerFile, kPayoutFile}) {
    if (!(kinds & kind)) continue;
    const CheckedDayFile& file = File(kind);
    if (!file.fault.Failed()) continue;
    if (file.whole) return false;
    // A record carries its key at the layouts' place; a bare key from its start.
    if (race.empty())
      race = RaceKey(keyOrRecord.size() > RaceKey::kSize ? FieldText(keyOrRecord, RA::RaceKey) : keyOrRecord)
                 .FileKey();
    if (std::binary_search(file.races.begin(), file.races.end(), race)) return false;
  }
  return true;
}

RaceDayFiles ReadRaceDayFiles(const std::string& date, std::string_view jyoCD, unsigned kinds) {
  return DayFiles(date, jyoCD, kinds, true, Partners::kHeldAgainst);
}

RaceDayFiles ReadRaceDayFilesOnce(const std::string& date, std::string_view jyoCD, unsigned kinds) {
  return *DayAnswer(date, jyoCD, kinds, true, Partners::kHeldAgainst, nullptr, false, true);
}

RaceDayFiles ReadRaceDayFilesOf(std::string_view raceKey, unsigned kinds) {
  const RaceKey key(raceKey);
  return ReadRaceDayFiles(key.Hiduke(), key.JyoCD(), kinds);
}

RaceDayFiles CheckRaceDayFiles(const std::string& date, std::string_view jyoCD, unsigned kinds) {
  return DayFiles(date, jyoCD, kinds, false, Partners::kHeldAgainst);
}

RaceDayFiles CheckRaceDayFilesByRace(const std::string& date, std::string_view jyoCD, unsigned kinds) {
  return *DayAnswer(date, jyoCD, kinds, false, Partners::kHeldAgainst, nullptr, true);
}

RaceDayFiles CheckRaceDayFilesOf(std::string_view raceKey, unsigned kinds) {
  const RaceKey key(raceKey);
  return CheckRaceDayFiles(key.Hiduke(), key.JyoCD(), kinds);
}

RaceDayFiles ReadRaceFileAlone(const std::string& date, std::string_view jyoCD) {
  return DayFiles(date, jyoCD, kRaceFile, true, Partners::kAlone);
}

std::shared_ptr<const RaceDayFiles> CheckRaceFileAlone(const std::string& date, std::string_view jyoCD,
                                                         std::shared_ptr<const DayFileFindings>* found) {
  return DayAnswer(date, jyoCD, kRaceFile, false, Partners::kAlone, found);
}

std::string RaceDayOf(std::string_view raceKey) {
  const RaceKey key(raceKey);
  return key.Hiduke() + (IsCentralJyo(key.JyoCD()) ? "01" : key.JyoCD());
}

std::uint64_t RaceDayFilesStanding() { return StandingFileMemoryLook(); }

void ForgetRaceDayAnswers() {
  Answers& answers = TheAnswers();
  std::unordered_map<std::string, Answer>().swap(answers.byQuestion);
  answers.look = 0;
}

namespace {

const char* TypeOf(DayFileKind kind) { return kind == kRaceFile ? "RA" : kind == kRunnerFile ? "SE" : "HR"; }

}  // namespace

bool DayFileExists(const std::string& date, std::string_view jyoCD, DayFileKind kind) {
  const std::string path = DayFilePath(JraDataDir, TypeOf(kind), date, jyoCD);
  return !path.empty() && sys::FileExists(path);
}

std::vector<std::string> DayFileDatesOfYear(std::string_view year, std::string_view jyoCD, DayFileKind kind) {
  std::vector<std::string> dates;
  if (year.size() != 4 || !sys::IsAllDigits(year)) return dates;
  const std::string first = DayFilePath(JraDataDir, TypeOf(kind), std::string(year) + "0101", jyoCD);
  const std::size_t slash = first.rfind('/');
  const std::string folder = first.substr(0, slash);
  // <T><yyyymmdd>.dat, the date's eight digits where 0101 stands in first.
  const std::string_view name = std::string_view(first).substr(slash + 1);
  const std::string_view head = name.substr(0, name.size() - 12);
  const auto take = [&](const std::string& entry) {
    if (entry.size() != name.size() || !entry.starts_with(head) || !entry.ends_with(".dat")) return;
    const std::string date = entry.substr(head.size(), 8);
    if (sys::IsAllDigits(date) && date.starts_with(year)) dates.push_back(date);
  };
  for (const std::string& entry : sys::ListFiles(folder)) take(entry);
  for (const std::string& entry : sys::ListDirs(folder)) take(entry);
  std::sort(dates.begin(), dates.end());
  return dates;
}

std::string DayFileKey(const std::string& date, std::string_view jyoCD, DayFileKind kind) {
  const std::string path = DayFilePath(JraDataDir, TypeOf(kind), date, jyoCD);
  if (path.empty()) return "";
  // The file's name, its folder's too (<T> or <T>b), and its date.
  return path.substr(path.rfind('/') + 1);
}

std::array<std::string, 3> RaceDayFileNamesOf(std::string_view raceKey) {
  const RaceKey key(raceKey);
  return {RaceDayFilePath(JraDataDir, "RA", key), RaceDayFilePath(JraDataDir, "SE", key),
          RaceDayFilePath(JraDataDir, "HR", key)};
}

RaceDayFilesHeld::RaceDayFilesHeld() { EnterFileMemoryScope(); }

RaceDayFilesHeld::~RaceDayFilesHeld() {
  if (LeaveFileMemoryScope()) {
    // The stamps the piece of work found its files with, for later runs.
    FlushSeenStamps();
    EndCatalogueReading();
  }
}

}  // namespace tavrin
