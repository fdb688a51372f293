#include "racecard/day_file_cache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "racecard/card_files_snapshot.h"
#include "racecard/card_lookup_notes.h"
#include "racecard/horse_race_index.h"
#include "racecard/race_day_state.h"
#include "store/day_files.h"
#include "store/file_memory.h"
#include "store/finders.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_files.h"
#include "store/store_layout.h"
#include "sys/file_stamp.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// Past this many bytes kept, everything is dropped before the next file.
constexpr std::size_t kMaxKeptBytes = std::size_t{256} << 20;

const std::shared_ptr<const std::string>& NoBytes() {
  static const auto none = std::make_shared<const std::string>();
  return none;
}

// A record's key, at most 16 characters, the rest zeros, held as two
// numbers that order as the characters do: compared and kept without
// memory of its own.
struct SlotKey {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  auto operator<=>(const SlotKey&) const = default;
};

std::uint64_t BigEndian(const char* bytes) {
  std::uint64_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::little) value = __builtin_bswap64(value);
  return value;
}

SlotKey KeyOf(std::string_view text) {
  std::array<char, 16> chars{};
  std::copy_n(text.begin(), std::min(text.size(), chars.size()), chars.begin());
  return SlotKey{BigEndian(chars.data()), BigEndian(chars.data() + 8)};
}

// A live record: its key and its offset in the file.
struct Slot {
  SlotKey key;
  std::size_t at = 0;
};

// One store file, with its live records sorted by key (in file order within
// a key): the bytes the store's memory answered with (file_memory.h), shared
// with the store's other readers, and what the read met of damage.
struct KeptFile {
  std::shared_ptr<const std::string> bytes = NoBytes();
  int length = 0;  // of a record
  std::vector<Slot> slots;
  // The file is damaged or could not be read (no records): noted at each
  // lookup, with date, the race day it holds (empty for a file of no day).
  FileFault fault;
  std::string date;

  // The offsets of the live records of key, in file order.
  std::vector<std::size_t> OffsetsOf(const SlotKey& key) const {
    const auto less = [](const Slot& a, const Slot& b) { return a.key < b.key; };
    const auto [first, last] = std::equal_range(slots.begin(), slots.end(), Slot{key, 0}, less);
    std::vector<std::size_t> offsets;
    offsets.reserve(static_cast<std::size_t>(last - first));
    for (auto it = first; it != last; ++it) offsets.push_back(it->at);
    return offsets;
  }
};

// Keys of a record: RA and SE by the race's file key (date, racecourse and
// race number: the race key without meeting and day); UM by the horse id;
// KS and CH by their code.
SlotKey RaceKeyOfRecord(std::string_view rec) {
  const std::string_view raceKey = FieldText(rec, RA::RaceKey);
  if (raceKey.size() != RaceKey::kSize) return KeyOf(raceKey);  // not a whole record
  return KeyOf(RaceKey(raceKey).FileKey());
}
SlotKey RaceKeyOfKey(const std::string& raceKey) { return KeyOf(RaceKey(raceKey).FileKey()); }

using RecordKeyOf = SlotKey (*)(std::string_view rec);

// The key a records lookup is noted under: "R" and the key's 16 bytes.
std::string AnswerKeyOf(const SlotKey& key) {
  std::string text(17, 'R');
  for (int i = 0; i < 8; ++i) {
    text[static_cast<std::size_t>(1 + i)] = static_cast<char>(key.high >> (56 - 8 * i));
    text[static_cast<std::size_t>(9 + i)] = static_cast<char>(key.low >> (56 - 8 * i));
  }
  return text;
}
// The key of a records lookup noted under text (AnswerKeyOf).
// REQUIRES: text.size() == 17.
SlotKey SlotKeyOfAnswer(std::string_view text) {
  SlotKey key;
  for (std::size_t i = 0; i < 8; ++i) {
    key.high = (key.high << 8) | static_cast<unsigned char>(text[1 + i]);
    key.low = (key.low << 8) | static_cast<unsigned char>(text[9 + i]);
  }
  return key;
}
// The key a horse's race index is noted under: "H" and the horse id.
std::string HorseAnswerKeyOf(const std::string& horseId) { return "H" + horseId; }
// The key under which each of a race day's three files notes that the day
// was checked whole for the races asked (answered with no records): a
// day's answers stand in a snapshot only while all three stand still.
constexpr char kDayCheckedKey[] = "C";

// The index (0..2) of a kind of day file.
int KindIndex(DayFileKind kind) { return kind == kRaceFile ? 0 : kind == kRunnerFile ? 1 : 2; }

// The question a lookup of kind asks of its day: the races and runners (0)
// or the payouts (1); and the files (KindIndex) each question's check
// takes: the race and runner files, or the race and payout files.
std::size_t QuestionOf(DayFileKind kind) { return kind == kPayoutFile ? 1 : 0; }
constexpr std::array<std::array<int, 2>, 2> kQuestionFiles = {{{0, 1}, {0, 2}}};

// The day of a race key as its files are chosen: its date and the folder of
// its racecourse ("01" for every central one).
std::string DayOf(const RaceKey& race) {
  const std::string jyoCD = race.JyoCD();
  return race.Hiduke() + (IsCentralJyo(jyoCD) ? std::string("01") : jyoCD);
}

int RecordLengthOf(DayFileKind kind) {
  return kind == kRaceFile ? RA::kLength : kind == kRunnerFile ? SE::kLength : HR::kLength;
}

DayFileType DayFileTypeOf(DayFileKind kind) {
  return kind == kRaceFile ? DayFileType::kRace : kind == kRunnerFile ? DayFileType::kRunner : DayFileType::kPayout;
}

// The records of length bytes one after the other in bytes.
std::vector<std::string_view> RecordsIn(const std::string& bytes, int length) {
  const std::size_t size = static_cast<std::size_t>(length);
  std::vector<std::string_view> records;
  records.reserve(bytes.size() / size);
  for (std::size_t at = 0; at + size <= bytes.size(); at += size) records.push_back(std::string_view(bytes).substr(at, size));
  return records;
}

// The kinds whose damage keeps a race's records of kind from being taken:
// a past race is read from its race and runner records together; a payout
// stands on its own.
unsigned CheckedKindsOf(DayFileKind kind) { return kind == kPayoutFile ? kPayoutFile : kRaceFile | kRunnerFile; }

SlotKey HorseKeyOf(std::string_view rec) { return KeyOf(FieldText(rec, UM::KettoNum)); }
SlotKey JockeyKeyOf(std::string_view rec) { return KeyOf(FieldText(rec, KS::KisyuCode)); }
SlotKey TrainerKeyOf(std::string_view rec) { return KeyOf(FieldText(rec, CH::ChokyosiCode)); }

// Adds the live records of part (records of length bytes at offset base of
// their file) to slots, unsorted.
void AddSlots(std::vector<Slot>& slots, std::string_view part, std::size_t base, int length, RecordKeyOf keyOf) {
  const std::size_t size = static_cast<std::size_t>(length);
  slots.reserve(slots.size() + part.size() / size);
  for (std::size_t at = 0; at + size <= part.size(); at += size) {
    const std::string_view rec = part.substr(at, size);
    if (DataKind(rec) != '0') slots.push_back(Slot{keyOf(rec), base + at});
  }
}

// Sorts slots by key, in file order within a key (their offsets are
// distinct). Files mostly hold their records grouped by key already.
void SortSlots(std::vector<Slot>& slots) {
  const auto before = [](const Slot& a, const Slot& b) { return a.key != b.key ? a.key < b.key : a.at < b.at; };
  if (!std::is_sorted(slots.begin(), slots.end(), before)) std::sort(slots.begin(), slots.end(), before);
}

}  // namespace

struct StoreFileCache::Files {
  explicit Files(Use how) : use(how) {}

  Use use;
  // Bytes of day files the store answered with before it answered with
  // others: records handed out of them stay valid.
  std::vector<std::shared_ptr<const std::string>> retiredBytes;
  std::unordered_map<std::string, KeptFile> byPath;
  std::unordered_map<std::string, std::optional<std::vector<std::string>>> horseRaces;
  std::size_t keptBytes = 0;
  std::size_t filesRead = 0;
  // What the lookups hold of a race day (DayOf): its race, runner and
  // payout files as the store's checked reader last answered with them,
  // indexed by race, the races refused, and for the build that notes its
  // lookups, whether the day stands in its snapshot. The checks themselves
  // are the store's (store/day_files.h), asked at every lookup.
  struct KeptDay {
    std::array<std::string, 3> paths;        // the store's names of the files, by KindIndex
    std::array<KeptFile*, 3> files{};        // the checked reader's bytes, in byPath
    std::set<std::string, std::less<>> refused;  // file keys of the races refused
    // By question (QuestionOf): its files stamped for the snapshot, and
    // for the noting of build, whether their checks stand in the snapshot
    // and whether the check is noted for the next one.
    std::array<bool, 2> stamped{};
    std::uint64_t build = 0;
    std::array<bool, 2> inSnapshot{};
    std::array<bool, 2> checkNoted{};
    // The store's last answer for the races and runners (0) and the
    // payouts (1), and the standing it was given in (RaceDayFilesStanding).
    struct Answer {
      RaceDayFiles day;
      std::uint64_t standing = 0;
      bool withBytes = false;  // day holds the bytes of its files
    };
    std::array<Answer, 2> answers;
  };
  std::unordered_map<std::string, KeptDay> days;
  // The day files the store's catalogue vouches for, taken race by race as
  // the races are asked (the store's memory holds none of their bytes): by
  // path, the records of each race asked, and the read of the file they
  // were taken from.
  struct VouchedFile {
    std::uint64_t read = 0;
    int length = 0;  // of a record
    std::map<SlotKey, std::shared_ptr<const std::string>> races;
  };
  std::unordered_map<std::string, VouchedFile> vouched;
  std::string daysStore;  // the JraDataDir of days
  std::uint64_t builds = 0;  // notings started
  // A race index that gave nothing because it is damaged or cannot be
  // read: what was wrong, noted into the caller's faults at each lookup,
  // and the file's stamp before it was read. Forgotten when the file no
  // longer has that stamp (built again, say).
  struct DamagedIndex {
    StoreFaults met;
    std::optional<sys::FileStamp> stamp;
  };
  std::map<std::string, DamagedIndex, std::less<>> damagedIndexes;  // by path

  // The lookups of a card's build, and the answers taken from its snapshot.
  CardLookupNotes notes;

  // The answer to a noted lookup as it stands in memory; false when it is
  // no longer there.
  bool AnswerInMemory(const std::string& path, const std::string& key, CardLookupNotes::Answer& answer) {
    if (key == kDayCheckedKey) {
      answer.emplace();
      return true;
    }
    if (!key.empty() && key[0] == 'H') {
      const auto it = horseRaces.find(path);
      if (it == horseRaces.end()) return false;
      answer = it->second;
      return true;
    }
    if (key.size() != 17) return false;
    if (const auto taken = vouched.find(path); taken != vouched.end()) {
      const auto race = taken->second.races.find(SlotKeyOfAnswer(key));
      if (race == taken->second.races.end()) return false;
      answer.emplace();
      for (const std::string_view rec : RecordsIn(*race->second, taken->second.length))
        answer->emplace_back(rec);
      return true;
    }
    const auto file = byPath.find(path);
    if (file == byPath.end()) return false;
    const KeptFile& kept = file->second;
    if (kept.fault.Failed()) return false;
    answer.emplace();
    for (const std::size_t at : kept.OffsetsOf(SlotKeyOfAnswer(key)))
      answer->emplace_back(std::string_view(*kept.bytes).substr(at, static_cast<std::size_t>(kept.length)));
    return true;
  }

  // Past the limit of bytes kept, everything is dropped.
  void DropPastTheLimit() {
    if (keptBytes <= kMaxKeptBytes) return;
    byPath.clear();
    horseRaces.clear();
    vouched.clear();
    for (auto& [id, day] : days) day.files = {};
    retiredBytes.clear();
    keptBytes = 0;
  }

  // The kept file of path, records of length bytes indexed by keyOf, taken
  // from the store's memory at its first use (a race card's files stamped
  // first, for its snapshot). A missing file is kept empty; a damaged one,
  // or one that cannot be read, empty with its fault.
  KeptFile& Kept(const std::string& path, int length, RecordKeyOf keyOf, const std::string& date) {
    if (auto it = byPath.find(path); it != byPath.end()) return it->second;
    DropPastTheLimit();
    KeptFile& file = byPath[path];
    file.length = length;
    file.date = date;
    if (path.empty()) return file;
    if (use == Use::kCard) notes.StampBeforeRead(path);
    HeldBytes held = HeldBytesAt(path);
    if (held.fault.Failed()) {
      file.fault = std::move(held.fault);
      return file;
    }
    if (!held.bytes) return file;
    ++filesRead;
    file.bytes = std::move(held.bytes);
    keptBytes += file.bytes->size();
    AddSlots(file.slots, *file.bytes, 0, length, keyOf);
    SortSlots(file.slots);
    return file;
  }

  // The live records of key in file order: from a snapshot, else from the
  // file (date: the race day the file holds, if any). A damaged file gives
  // none and is noted in faults, and its answer is not noted for a snapshot.
  std::vector<std::string_view> RecordsOf(const std::string& path, int length, RecordKeyOf keyOf, const SlotKey& key,
                                          const std::string& date, StoreFaults& faults) {
    std::string answerKey;
    if (!notes.Idle()) {
      answerKey = AnswerKeyOf(key);
      if (const CardLookupNotes::Answer* kept = notes.FromSnapshot(path, answerKey)) {
        notes.NoteFromSnapshot(path, answerKey);
        if (!kept->has_value()) return {};
        return std::vector<std::string_view>((*kept)->begin(), (*kept)->end());
      }
    }
    const KeptFile& file = Kept(path, length, keyOf, date);
    if (file.fault.Failed()) {
      faults.Note(file.fault, file.date);
      return {};
    }
    if (!answerKey.empty()) notes.NoteRead(path, answerKey);
    std::vector<std::string_view> records;
    for (const std::size_t at : file.OffsetsOf(key))
      records.push_back(std::string_view(*file.bytes).substr(at, static_cast<std::size_t>(length)));
    return records;
  }

  // The first live record of key; empty when there is none.
  std::string RecordOf(const std::string& path, int length, RecordKeyOf keyOf, const SlotKey& key,
                       StoreFaults& faults) {
    const std::vector<std::string_view> records = RecordsOf(path, length, keyOf, key, {}, faults);
    return records.empty() ? std::string() : std::string(records.front());
  }

  // What the cache holds of race's day, made at its first lookup.
  KeptDay& DayKept(const RaceKey& race) {
    if (daysStore != JraDataDir) {
      days.clear();
      daysStore = JraDataDir;
    }
    auto [it, made] = days.try_emplace(DayOf(race));
    if (made) it->second.paths = RaceDayFileNamesOf(race.Text());
    return it->second;
  }

  // The check of race's day for the kinds of kind (CheckedKindsOf), as the
  // store answers it now (the files the check takes stamped first when
  // lookups are noted).
  const RaceDayFiles& CheckedDay(KeptDay& day, const RaceKey& race, DayFileKind kind) {
    const std::size_t question = QuestionOf(kind);
    if (use == Use::kCard && !day.stamped[question]) {
      day.stamped[question] = true;
      for (const int file : kQuestionFiles[question]) notes.StampBeforeRead(day.paths[static_cast<std::size_t>(file)]);
    }
    // Asked at every record looked up: within a piece of work the store's
    // answer stands as long as its number does, and is not asked again.
    const std::uint64_t standing = RaceDayFilesStanding();
    KeptDay::Answer& answer = day.answers[question];
    if (standing == 0 || answer.standing != standing) {
      answer.day = CheckRaceDayFilesByRace(race.Hiduke(), race.JyoCD(), CheckedKindsOf(kind));
      answer.standing = standing;
      answer.withBytes = false;
    }
    // A file the catalogue does not vouch for is taken whole, as checked.
    const CheckedDayFile& file = answer.day.File(kind);
    if (!answer.withBytes && file.found && !file.vouched) TakeDayBytes(answer, race, kind);
    return answer.day;
  }

  // The day's answer asked again with the bytes of its files.
  void TakeDayBytes(KeptDay::Answer& answer, const RaceKey& race, DayFileKind kind) {
    answer.day = ReadRaceDayFiles(race.Hiduke(), race.JyoCD(), CheckedKindsOf(kind));
    answer.withBytes = true;
  }

  // The live records of key's race in the day file at path of kind, which
  // the catalogue vouches for, as the store's memory takes them from the
  // file (read: the read of the file the day's check stood on); none when
  // the memory no longer holds that file as vouched for.
  std::optional<std::vector<std::string_view>> VouchedRecords(const std::string& path, DayFileKind kind,
                                                              const std::string& raceKey, const SlotKey& key,
                                                              std::uint64_t read) {
    VouchedFile& file = vouched[path];
    if (file.read != read) {
      // Records handed out of the file's earlier read stay valid.
      for (auto& [race, records] : file.races) retiredBytes.push_back(std::move(records));
      file.races.clear();
      file.read = read;
      file.length = RecordLengthOf(kind);
    }
    auto it = file.races.find(key);
    if (it == file.races.end()) {
      HeldRaceRecords held = HeldRaceRecordsAt(path, DayFileTypeOf(kind), RaceKey(raceKey).FileKey());
      if (!held.vouched || held.read != read) return std::nullopt;
      if (file.races.empty()) ++filesRead;
      keptBytes += held.records->size();
      it = file.races.emplace(key, std::move(held.records)).first;
    }
    return RecordsIn(*it->second, file.length);
  }

  // The kept day file of kind as the check of its day took it: its whole
  // records (none when it is missing or damaged as a whole), indexed by
  // race again when the store answered with other bytes. Records handed out
  // before stay valid: the bytes they lie in are kept while the cache lives.
  const KeptFile& KeptDayFile(KeptDay& day, const RaceDayFiles& checked, DayFileKind kind) {
    const std::shared_ptr<const std::string>& taken = checked.File(kind).bytes;
    const std::shared_ptr<const std::string>& bytes = taken ? taken : NoBytes();
    KeptFile*& kept = day.files[KindIndex(kind)];
    if (kept && kept->bytes == bytes) return *kept;
    const std::string& path = day.paths[KindIndex(kind)];
    if (!kept) {
      auto it = byPath.find(path);
      if (it == byPath.end()) {
        DropPastTheLimit();
        it = byPath.emplace(path, KeptFile{}).first;
      }
      kept = &it->second;
      if (kept->bytes == bytes && !kept->slots.empty()) return *kept;
    }
    KeptFile& file = *kept;
    if (file.bytes != NoBytes()) retiredBytes.push_back(file.bytes);
    file.length = RecordLengthOf(kind);
    file.bytes = bytes;
    file.slots.clear();
    if (taken) ++filesRead;
    keptBytes += file.bytes->size();
    AddSlots(file.slots, *file.bytes, 0, file.length, RaceKeyOfRecord);
    SortSlots(file.slots);
    return file;
  }

  // Notes once for the build that the check of the day's question stands
  // with its answers: they stand in a snapshot only while the files that
  // check takes do.
  void NoteDayChecked(KeptDay& day, std::size_t question, bool fromSnapshot) {
    if (day.checkNoted[question]) return;
    day.checkNoted[question] = true;
    for (const int file : kQuestionFiles[question]) {
      const std::string& path = day.paths[static_cast<std::size_t>(file)];
      if (fromSnapshot) {
        notes.NoteFromSnapshot(path, kDayCheckedKey);
      } else {
        notes.NoteRead(path, kDayCheckedKey);
      }
    }
  }

  // The live records of raceKey's race in its day file of kind, in file
  // order: from a snapshot while the day's three files stand still, else
  // from the files. None when a damaged file of the day touches the race
  // (CheckedKindsOf): the fault is noted in faults and the race is among
  // the day's refused. The answers of a day whose files are damaged are not
  // noted for a snapshot.
  std::vector<std::string_view> DayRecordsOf(DayFileKind kind, const std::string& raceKey, StoreFaults& faults) {
    const RaceKey race(raceKey);
    KeptDay& day = DayKept(race);
    const std::string& path = day.paths[KindIndex(kind)];
    const SlotKey key = RaceKeyOfKey(raceKey);
    const bool noting = !notes.Idle();
    std::string answerKey;
    if (noting) {
      answerKey = AnswerKeyOf(key);
      if (day.build != builds) {
        day.build = builds;
        for (std::size_t q = 0; q < kQuestionFiles.size(); ++q) {
          day.checkNoted[q] = false;
          day.inSnapshot[q] = std::all_of(kQuestionFiles[q].begin(), kQuestionFiles[q].end(), [&](int file) {
            return notes.FromSnapshot(day.paths[static_cast<std::size_t>(file)], kDayCheckedKey) != nullptr;
          });
        }
      }
      const std::size_t question = QuestionOf(kind);
      if (const CardLookupNotes::Answer* kept =
              day.inSnapshot[question] ? notes.FromSnapshot(path, answerKey) : nullptr) {
        notes.NoteFromSnapshot(path, answerKey);
        NoteDayChecked(day, question, true);
        if (!kept->has_value()) return {};
        return std::vector<std::string_view>((*kept)->begin(), (*kept)->end());
      }
    }
    const RaceDayFiles* checked = &CheckedDay(day, race, kind);
    // A race a damaged file of its day touches is refused.
    const auto refused = [&] {
      if (checked->RaceWhole(raceKey)) return false;
      faults.Note(*checked);
      day.refused.insert(race.FileKey());
      return true;
    };
    if (refused()) return {};
    std::optional<std::vector<std::string_view>> taken;
    if (const CheckedDayFile& vouchedFile = checked->File(kind); vouchedFile.vouched && !vouchedFile.bytes) {
      taken = VouchedRecords(path, kind, raceKey, key, checked->reads[static_cast<std::size_t>(KindIndex(kind))]);
      if (!taken) {
        // The file changed since the day's check: checked again, whole.
        KeptDay::Answer& answer = day.answers[QuestionOf(kind)];
        TakeDayBytes(answer, race, kind);
        checked = &answer.day;
        if (refused()) return {};
      }
    }
    std::vector<std::string_view> records;
    if (taken) {
      records = std::move(*taken);
    } else {
      const KeptFile& file = KeptDayFile(day, *checked, kind);
      for (const std::size_t at : file.OffsetsOf(key))
        records.push_back(std::string_view(*file.bytes).substr(at, static_cast<std::size_t>(file.length)));
    }
    if (noting && !checked->Damaged()) {
      notes.NoteRead(path, answerKey);
      NoteDayChecked(day, QuestionOf(kind), false);
    }
    return records;
  }

  std::vector<std::string_view> Runners(const std::string& raceKey, StoreFaults& faults) {
    return DayRecordsOf(kRunnerFile, raceKey, faults);
  }

  // The bytes of the file at path that view lies in; null when the file
  // is not kept or view lies elsewhere (a snapshot's answer).
  std::shared_ptr<const std::string> WholeBytesHolding(const std::string& path, std::string_view view) const {
    const std::less<const char*> before;
    const auto holds = [&](const std::string& bytes) {
      return !before(view.data(), bytes.data()) && !before(bytes.data() + bytes.size(), view.data() + view.size());
    };
    if (const auto taken = vouched.find(path); taken != vouched.end()) {
      for (const auto& [race, records] : taken->second.races)
        if (holds(*records)) return records;
    }
    const auto it = byPath.find(path);
    if (it == byPath.end() || !holds(*it->second.bytes)) return nullptr;
    return it->second.bytes;
  }

  // The first live runner record of raceKey's race that accept takes.
  template <class Accept>
  std::string RunnerWhere(const std::string& raceKey, Accept accept, StoreFaults& faults) {
    for (const std::string_view rec : Runners(raceKey, faults)) {
      if (accept(rec)) return std::string(rec);
    }
    return {};
  }

  std::string RunnerOf(const std::string& raceKey, Field field, const std::string& value, StoreFaults& faults) {
    return RunnerWhere(raceKey, [&](std::string_view rec) { return FieldText(rec, field) == value; }, faults);
  }

  // The person record of code from the year files of type tried for date.
  std::string PersonRecord(const char* type, int length, Field codeField, RecordKeyOf keyOf, const std::string& date,
                           const std::string& code, StoreFaults& faults) {
    if (code.size() != static_cast<std::size_t>(codeField.width)) return {};
    for (const std::string& year : PersonFileYears(date)) {
      std::string rec = RecordOf(YearFilePath(JraDataDir, type, year), length, keyOf, KeyOf(code), faults);
      if (!rec.empty()) return rec;
    }
    return {};
  }
};

StoreFileCache::StoreFileCache(Use use) : files_(std::make_unique<Files>(use)) {}
StoreFileCache::~StoreFileCache() = default;

std::string StoreFileCache::RARecord(const std::string& raceKey, StoreFaults& faults) {
  if (raceKey.size() < 16) return {};
  const std::vector<std::string_view> records = files_->DayRecordsOf(kRaceFile, raceKey, faults);
  return records.empty() ? std::string() : std::string(records.front());
}

std::string StoreFileCache::SERecord(const std::string& raceKey, const std::string& horseId, StoreFaults& faults) {
  if (raceKey.size() < 16 || horseId.size() != 10) return {};
  return files_->RunnerOf(raceKey, SE::KettoNum, horseId, faults);
}

std::string StoreFileCache::SERecordByUmaban(const std::string& raceKey, const std::string& umaban,
                                             StoreFaults& faults) {
  if (raceKey.size() < 16 || umaban.size() != 2) return {};
  return files_->RunnerOf(raceKey, SE::Umaban, umaban, faults);
}

std::string StoreFileCache::SERecordIf(const std::string& raceKey,
                                       const std::function<bool(std::string_view)>& accept, StoreFaults& faults) {
  if (raceKey.size() < 16) return {};
  return files_->RunnerWhere(raceKey, accept, faults);
}

void StoreFileCache::ForEachSERecord(const std::string& raceKey, const std::function<void(std::string_view)>& visit,
                                     StoreFaults& faults) {
  if (raceKey.size() < 16) return;
  for (const std::string_view rec : files_->Runners(raceKey, faults)) visit(rec);
}

StoreFileCache::HeldRecords StoreFileCache::SERecordsHeld(const std::string& raceKey, StoreFaults& faults) {
  HeldRecords held;
  if (raceKey.size() < 16) return held;
  held.records = files_->Runners(raceKey, faults);
  const std::string path = files_->DayKept(RaceKey(raceKey)).paths[KindIndex(kRunnerFile)];
  if (held.records.empty()) return held;
  held.bytes = files_->WholeBytesHolding(path, held.records.front());
  if (held.bytes) return held;
  // Records copied out of a file or a snapshot: copied once more, into
  // bytes of their own.
  std::size_t size = 0;
  for (const std::string_view rec : held.records) size += rec.size();
  auto copy = std::make_shared<std::string>();
  copy->reserve(size);
  for (std::string_view& rec : held.records) {
    const std::size_t at = copy->size();
    *copy += rec;
    rec = std::string_view(*copy).substr(at);
  }
  held.bytes = std::move(copy);
  return held;
}

std::string StoreFileCache::HRRecord(const std::string& raceKey, StoreFaults& faults) {
  if (raceKey.size() < 16) return {};
  const std::vector<std::string_view> records = files_->DayRecordsOf(kPayoutFile, raceKey, faults);
  return records.empty() ? std::string() : std::string(records.front());
}

bool StoreFileCache::RaceDamaged(const std::string& raceKey) const {
  if (raceKey.size() < 16 || files_->daysStore != JraDataDir) return false;
  const RaceKey race(raceKey);
  const auto day = files_->days.find(DayOf(race));
  return day != files_->days.end() && day->second.refused.contains(race.FileKey());
}

bool StoreFileCache::HorseRacesDamaged(const std::string& horseId) const {
  return files_->damagedIndexes.contains(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId));
}

std::optional<std::string> StoreFileCache::RaceDayRecord(const std::string& path, int length,
                                                         const std::string& raceKey, StoreFaults& faults) {
  if (raceKey.size() != 16 || length < RA::RaceKey.pos + RA::RaceKey.width) return std::nullopt;
  const std::string date = RaceKey(raceKey).Hiduke();
  for (const std::string_view rec :
       files_->RecordsOf(path, length, RaceKeyOfRecord, RaceKeyOfKey(raceKey), date, faults)) {
    if (FieldText(rec, RA::RaceKey) == raceKey) return std::string(rec);
  }
  return std::nullopt;
}

std::string StoreFileCache::UMRecord(const std::string& horseName, const std::string& horseId, StoreFaults& faults) {
  if (horseId.size() != 10) return {};
  const std::string path = UMFilePath(JraDataDir, horseId.substr(0, 4), KanaFileCode(horseName));
  return files_->RecordOf(path, UM::kLength, HorseKeyOf, KeyOf(horseId), faults);
}

std::string StoreFileCache::KSRecord(const std::string& date, const std::string& code, StoreFaults& faults) {
  return files_->PersonRecord("KS", KS::kLength, KS::KisyuCode, JockeyKeyOf, date, code, faults);
}

std::string StoreFileCache::CHRecord(const std::string& date, const std::string& code, StoreFaults& faults) {
  return files_->PersonRecord("CH", CH::kLength, CH::ChokyosiCode, TrainerKeyOf, date, code, faults);
}

std::optional<std::vector<std::string>> StoreFileCache::HorseRaces(const std::string& horseId, StoreFaults& faults) {
  // Kept by the index file's path, as the store's files are.
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horseId);
  Files& files = *files_;
  const std::string answerKey = HorseAnswerKeyOf(horseId);
  if (const CardLookupNotes::Answer* kept = files.notes.FromSnapshot(path, answerKey)) {
    files.notes.NoteFromSnapshot(path, answerKey);
    return *kept;
  }
  auto& kept = files.horseRaces;
  auto it = kept.find(path);
  auto damaged = files.damagedIndexes.find(path);
  // A damaged index that changed since it was read (built again, or put
  // back) is read afresh, whether or not the store's files moved on.
  if (damaged != files.damagedIndexes.end() && sys::StampOf(path) != damaged->second.stamp) {
    files.damagedIndexes.erase(damaged);
    damaged = files.damagedIndexes.end();
    if (it != kept.end()) {
      kept.erase(it);
      it = kept.end();
    }
  }
  if (it == kept.end()) {
    if (files.use == Use::kCard) files.notes.StampBeforeRead(path);
    const std::optional<sys::FileStamp> stamp = HeldStampOf(path);
    StoreFaults met;
    std::optional<std::vector<std::string>> entries = CheckedHorseRaces(horseId, met);
    if (entries) files.keptBytes += entries->size() * kRaceIndexEntrySize;
    if (met.Any()) damaged = files.damagedIndexes.insert_or_assign(path, Files::DamagedIndex{met, stamp}).first;
    it = kept.emplace(path, std::move(entries)).first;
  }
  if (damaged != files.damagedIndexes.end()) faults.Add(damaged->second.met);
  // A file that is there but gave nothing (it cannot be read or is damaged,
  // as the user was told) is not kept for a later build: that one tells it
  // again.
  if (it->second || !sys::FileExists(path)) files.notes.NoteRead(path, answerKey);
  return it->second;
}

void StoreFileCache::StartNoting(const std::string& snapshotPath) {
  ++files_->builds;
  // Only the race card's cache stamps its files.
  files_->notes.Start(files_->use == Use::kCard ? snapshotPath : std::string());
}

std::optional<CardFilesSnapshot> StoreFileCache::StopNoting(const std::string& snapshotPath) {
  Files& files = *files_;
  return files.notes.Stop(snapshotPath, [&](const std::string& path, const std::string& key,
                                            CardLookupNotes::Answer& answer) {
    return files.AnswerInMemory(path, key, answer);
  });
}

std::size_t StoreFileCache::FilesRead() const { return files_->filesRead; }

void StoreFileCache::Clear() {
  files_->byPath.clear();
  files_->horseRaces.clear();
  files_->vouched.clear();
  files_->days.clear();
  files_->damagedIndexes.clear();
  files_->retiredBytes.clear();
  files_->keptBytes = 0;
  files_->notes.Clear();
}

namespace {

// The card's files: kept while the same race day stays loaded and no store
// file has changed.
struct CardFiles {
  StoreFileCache files{StoreFileCache::Use::kCard};
  std::uint64_t generation = 0;
  std::string day;
  std::uint8_t kind = 0;
};

CardFiles& Card() {
  static CardFiles card;
  return card;
}

// The card's files, dropped first when the day or the store moved on.
StoreFileCache& Current() {
  CardFiles& card = Card();
  if (card.generation != StoreGeneration || card.day != CardHiduke || card.kind != CardKind) {
    card.files.Clear();
    card.generation = StoreGeneration;
    card.day = CardHiduke;
    card.kind = CardKind;
  }
  return card.files;
}

}  // namespace

std::string CachedRARecord(const std::string& raceKey, StoreFaults& faults) {
  return Current().RARecord(raceKey, faults);
}

bool CachedRaceDamaged(const std::string& raceKey) { return Current().RaceDamaged(raceKey); }

bool CachedHorseRacesDamaged(const std::string& horseId) { return Current().HorseRacesDamaged(horseId); }

std::string CachedSERecord(const std::string& raceKey, const std::string& horseId, StoreFaults& faults) {
  return Current().SERecord(raceKey, horseId, faults);
}

std::string CachedSERecordByUmaban(const std::string& raceKey, const std::string& umaban, StoreFaults& faults) {
  return Current().SERecordByUmaban(raceKey, umaban, faults);
}

std::string CachedSERecordIf(const std::string& raceKey, const std::function<bool(std::string_view)>& accept,
                             StoreFaults& faults) {
  return Current().SERecordIf(raceKey, accept, faults);
}

void ForEachCachedSERecord(const std::string& raceKey, const std::function<void(std::string_view)>& visit,
                           StoreFaults& faults) {
  Current().ForEachSERecord(raceKey, visit, faults);
}

std::string CachedHRRecord(const std::string& raceKey, StoreFaults& faults) {
  return Current().HRRecord(raceKey, faults);
}

std::optional<std::string> CachedRaceDayRecord(const std::string& path, int length, const std::string& raceKey,
                                               StoreFaults& faults) {
  return Current().RaceDayRecord(path, length, raceKey, faults);
}

std::string CachedUMRecord(const std::string& horseName, const std::string& horseId, StoreFaults& faults) {
  return Current().UMRecord(horseName, horseId, faults);
}

std::string CachedKSRecord(const std::string& date, const std::string& code, StoreFaults& faults) {
  return Current().KSRecord(date, code, faults);
}

std::string CachedCHRecord(const std::string& date, const std::string& code, StoreFaults& faults) {
  return Current().CHRecord(date, code, faults);
}

std::optional<std::vector<std::string>> CachedHorseRaces(const std::string& horseId, StoreFaults& faults) {
  return Current().HorseRaces(horseId, faults);
}

void ClearDayFileCache() { Card().files.Clear(); }

CardFilesNoted::CardFilesNoted(std::string snapshotPath) : path_(std::move(snapshotPath)) {
  Current().StartNoting(path_);
}

CardFilesNoted::~CardFilesNoted() {
  std::optional<CardFilesSnapshot> snapshot = Current().StopNoting(path_);
  if (snapshot) WriteCardFilesSnapshot(path_, *snapshot);
}

}  // namespace tavrin
