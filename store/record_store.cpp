#include "store/record_store.h"

#include <utility>

#include "core/folders.h"
#include "store/horse_files.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/race_record_rules.h"
#include "store/record.h"
#include "store/record_checks.h"
#include "store/record_layouts.h"
#include "store/damaged_copies.h"
#include "store/store_catalogue.h"
#include "store/store_files.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// What the writer keeps between records, besides the batch's globals;
// CloseStoreFiles starts it afresh.
struct WriterState {
  StoreFiles openFiles;
  // The key ranges of RecBatchKeys, those of the batch's first record.
  KeyParts batchParts;
  HorseFiles horses;
  // StoreGeneration when the open files last held nothing back: until it
  // moves on, nothing was filed that a flush would write.
  std::optional<std::uint64_t> flushedAt;
  // The file of the last record stored, by its file key and the store
  // folder: the next record most often goes to the same file.
  RecordFileKey fileKey;
  std::string fileKeyDir;
  std::string filePath;
  // The files forgotten since the store's memory last took them.
  ForgottenStoreFiles forgotten;
  // The race whose registered runners were looked up last, and their
  // number (0: no live race record): a race's runners come one after another.
  std::string registeredRace;
  int registered = 0;
  // The rule the last record refused broke.
  RuleBreak refused = RuleBreak::kNone;
};
WriterState state;

// Past this many forgotten files, every file is to be read afresh.
constexpr std::size_t kMaxForgottenListed = 1024;

int BatchLength() { return RecBatchCount > 0 ? static_cast<int>(RecBatch.size() / RecBatchCount) : 0; }

std::string_view BatchRecord(std::int32_t slot) {
  const int length = BatchLength();
  return std::string_view(RecBatch).substr(static_cast<size_t>(slot) * length, length);
}

// Which record rec replaces. The first match (a record with rec's key)
// decides: replaced, or kept when protected against rec; an SE without horse
// code (noHorseCode) passes over protected matches to the next. Both finders
// set storedBefore to the data kind of the first match met, unless it is set.

// The slot of file that rec replaces; -1 when none (storedBefore tells
// whether a match was met); -2 when the file could not be read.
std::int64_t StoredSlotFor(StoreFile& file, const KeyParts& parts, std::string_view key, std::string_view type,
                           char kind, bool noHorseCode, std::optional<char>& storedBefore) {
  std::int64_t slot = file.Find(parts, key);
  for (; slot >= 0; slot = file.FindNext(parts, key, slot)) {
    const std::optional<char> was = file.StoredKind(slot);
    if (!was) return -2;
    if (!storedBefore) storedBefore = was;
    if (!IsProtected(type, *was, kind)) return slot;
    if (!noHorseCode) return -1;
  }
  return slot;
}

// The batch slot that rec replaces; -1 when none. An SE without horse code
// is looked for record by record (by race key and horse number).
std::int32_t BatchSlotFor(const KeyParts& parts, std::string_view key, std::string_view type, char kind,
                          bool noHorseCode, std::optional<char>& storedBefore) {
  if (RecBatchCount == 0) return -1;
  if (!noHorseCode) {
    const auto slot = static_cast<std::int32_t>(RecBatchKeys.Find(key));
    if (slot < 0) return -1;
    storedBefore = BatchRecord(slot)[2];
    return IsProtected(type, *storedBefore, kind) ? -1 : slot;
  }
  for (std::int32_t i = 0; i < RecBatchCount; ++i) {
    const std::string_view batched = BatchRecord(i);
    if (KeyOf(batched, parts).View() != key) continue;
    if (!storedBefore) storedBefore = batched[2];
    if (!IsProtected(type, batched[2], kind)) return i;
  }
  return -1;
}

// The day, racecourse and race number of a race-day record: a race as the
// day file checks know it (day_file_checks.h), whatever its meeting and day.
constexpr KeyParts kRaceNumberParts{{{RA::RaceKey.pos, 10, FieldKind::kDigits}, RA::RaceNum}, 2};

int TwoDigits(std::string_view text) {
  if (text.size() != 2 || text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return 0;
  return (text[0] - '0') * 10 + (text[1] - '0');
}

// The runners the live race record of se's race registers, as the store
// holds it; 0 when it holds none (the race record may come later); -1 on a
// file error (LastStoreError).
int RegisteredRunners(std::string_view se) {
  const std::string_view raceKey = FieldText(se, SE::RaceKey);
  if (state.registeredRace == raceKey) return state.registered;
  const std::string path = DayFilePath(JraDataDir, "RA", raceKey.substr(0, 8), FieldText(se, SE::JyoCD));
  if (RecBatchCount > 0 && RecBatchPath == path && !FlushRecBatch()) return -1;
  StoreFile* races = path.empty() ? nullptr : state.openFiles.Open(path, RA::kLength);
  if (!races) return path.empty() ? 0 : -1;
  constexpr KeyParts kByRace{{RA::RaceKey}, 1};
  constexpr KeyParts kCount{{RA::TorokuTosu}, 1};
  int registered = 0;
  for (std::int64_t slot = races->Find(kByRace, raceKey); slot != -1;
       slot = races->FindNext(kByRace, raceKey, static_cast<std::uint64_t>(slot))) {
    if (slot == -2) return -1;
    const std::optional<char> kind = races->StoredKind(static_cast<std::uint64_t>(slot));
    if (!kind) return -1;
    if (*kind == '0') continue;
    registered = TwoDigits(races->KeyAt(kCount, static_cast<std::uint64_t>(slot)));
    break;
  }
  state.registeredRace = raceKey;
  state.registered = registered;
  return registered;
}

// Whether file (at path) or the batch holds a live record of rec's race
// under another key (another meeting or day of the same day, racecourse
// and race number): rec, new, would be the race's second. nullopt on a
// file error (LastStoreError).
std::optional<bool> RaceHeldUnderOtherKey(StoreFile& file, const std::string& path, std::string_view rec) {
  const KeyText race = KeyOf(rec, kRaceNumberParts);
  for (std::int64_t slot = file.Find(kRaceNumberParts, race.View()); slot != -1;
       slot = file.FindNext(kRaceNumberParts, race.View(), static_cast<std::uint64_t>(slot))) {
    if (slot == -2) return std::nullopt;
    const std::optional<char> kind = file.StoredKind(static_cast<std::uint64_t>(slot));
    if (!kind) return std::nullopt;
    if (*kind != '0') return true;
  }
  if (RecBatchCount == 0 || RecBatchPath != path) return false;
  for (std::int32_t i = 0; i < RecBatchCount; ++i) {
    const std::string_view batched = BatchRecord(i);
    if (batched[2] != '0' && KeyOf(batched, kRaceNumberParts).View() == race.View()) return true;
  }
  return false;
}

// The rule rec, a runner, breaks on its own or against the race record the
// store holds (race_record_rules.h), before its file is looked at; nullopt
// on a file error (LastStoreError).
std::optional<RuleBreak> RuleBreakBeforeFiling(std::string_view rec) {
  if (const RuleBreak own = OwnRuleBreak(rec); own != RuleBreak::kNone) return own;
  if (!IsDrawnKind(DataKind(rec)) || !IsCentralJyo(FieldText(rec, SE::JyoCD))) return RuleBreak::kNone;
  const int registered = RegisteredRunners(rec);
  if (registered < 0) return std::nullopt;
  if (registered > 0 && TwoDigits(FieldText(rec, SE::Umaban)) > registered) return RuleBreak::kAboveRegistered;
  return RuleBreak::kNone;
}

FileResult Refuse(RuleBreak rule) {
  state.refused = rule;
  return FileResult::kRefused;
}

void ReplaceInBatch(std::int32_t slot, std::string_view rec) {
  RecBatch.replace(static_cast<size_t>(slot) * rec.size(), rec.size(), rec);
  RecBatchKeys.Set(slot, KeyOf(rec, state.batchParts).View());
}

void AddToBatch(const std::string& path, std::string_view rec, const KeyParts& parts, std::string_view key) {
  if (RecBatchCount == 0) {
    state.batchParts = parts;
    RecBatchKeys.Reset(key.size());
  }
  RecBatchPath = path;
  RecBatch.append(rec);
  RecBatchKeys.Add(key);
  ++RecBatchCount;
}

}  // namespace

FileResult StoreRecord(std::string_view rec, const StoredKind& stored, bool batch, std::optional<char>& storedBefore) {
  const std::string_view type = RecordType(rec);
  const char kind = DataKind(rec);
  if (const RecordFileKey fileKey = FileKeyOf(rec); !(fileKey == state.fileKey) || JraDataDir != state.fileKeyDir) {
    state.filePath = FileKeyPath(JraDataDir, fileKey);
    state.fileKey = fileKey;
    state.fileKeyDir = JraDataDir;
  }
  if (state.filePath.empty()) return FileResult::kBadRecord;
  if (type == "SE") {
    const std::optional<RuleBreak> broken = RuleBreakBeforeFiling(rec);
    if (!broken) return FileResult::kFileError;
    if (*broken != RuleBreak::kNone) return Refuse(*broken);
  } else if (type == "RA") {
    // A race record stored changes what its runners are held against.
    state.registeredRace.clear();
  }
  const bool isHorse = type == "UM";
  // A horse's record may go to the file where the horse is live instead.
  std::string horsePath;
  if (isHorse) {
    horsePath = state.filePath;
    if (!state.horses.Prepare(state.openFiles, JraDataDir, rec, horsePath)) return FileResult::kFileError;
  }
  const std::string& path = isHorse ? horsePath : state.filePath;
  if (RecBatchCount > 0 && path != RecBatchPath && !FlushRecBatch()) return FileResult::kFileError;

  StoreFile* file = state.openFiles.Open(path, stored.length);
  if (!file) return FileResult::kFileError;
  const KeyParts parts = RecordKeyParts(rec);
  const KeyText keyText = KeyOf(rec, parts);
  const std::string_view key = keyText.View();
  const bool noHorseCode = type == "SE" && FieldText(rec, SE::KettoNum) == "0000000000";
  const std::int64_t slot = StoredSlotFor(*file, parts, key, type, kind, noHorseCode, storedBefore);
  if (slot == -2) return FileResult::kFileError;

  if (slot >= 0) {
    if (!file->Replace(slot, rec)) return FileResult::kFileError;
  } else if (stored.batched && (!storedBefore || noHorseCode)) {
    // No stored record settled it: the batch is the end of the file.
    const std::int32_t batchSlot = BatchSlotFor(parts, key, type, kind, noHorseCode, storedBefore);
    if (batchSlot >= 0) {
      ReplaceInBatch(batchSlot, rec);
    } else if (!storedBefore && kind != '0' && !noHorseCode) {
      if (type == "RA" || type == "HR") {
        const std::optional<bool> twice = RaceHeldUnderOtherKey(*file, path, rec);
        if (!twice) return FileResult::kFileError;
        if (*twice) return Refuse(type == "RA" ? RuleBreak::kRaceTwice : RuleBreak::kPayoutTwice);
      }
      if (!batch) return file->Append(rec) ? FileResult::kFiled : FileResult::kFileError;
      if (RecBatchCount >= stored.batchCapacity && !FlushRecBatch()) return FileResult::kFileError;
      AddToBatch(path, rec, parts, key);
    }
  } else if (!storedBefore && kind != '0' && !file->Append(rec)) {
    return FileResult::kFileError;
  }
  if (isHorse) state.horses.Stored(rec, path);
  return FileResult::kFiled;
}

FileResult StoreRecordNow(std::string_view rec) {
  const StoredKind* stored = FindStoredKind(RecordType(rec));
  if (!stored) return FileResult::kOtherKind;
  if (!IsFileableRecord(rec, *stored)) return FileResult::kBadRecord;
  if (RecBatchCount > 0 && !FlushRecBatch()) return FileResult::kFileError;
  std::optional<char> storedBefore;
  return StoreRecord(rec, *stored, false, storedBefore);
}

FileResult StoreKeyedRecord(const std::string& path, std::string_view rec, const KeyParts& parts) {
  if (RecBatchCount > 0 && path == RecBatchPath && !FlushRecBatch()) return FileResult::kFileError;
  StoreFile* file = state.openFiles.Open(path, static_cast<int>(rec.size()));
  if (!file) return FileResult::kFileError;
  if (file->Length() != static_cast<int>(rec.size())) return FileResult::kBadRecord;
  const KeyText key = KeyOf(rec, parts);
  const std::int64_t slot = file->Find(parts, key.View());
  if (slot == -2) return FileResult::kFileError;
  if (slot >= 0) return file->Replace(slot, rec) ? FileResult::kFiled : FileResult::kFileError;
  if (DataKind(rec) != '0' && !file->Append(rec)) return FileResult::kFileError;
  return FileResult::kFiled;
}

bool FlushRecBatch() {
  if (RecBatchCount == 0) return true;
  StoreFile* file = state.openFiles.Open(RecBatchPath, BatchLength());
  if (!file || !file->Append(RecBatch, false)) return false;
  DropRecBatch();
  return true;
}

void DropRecBatch() {
  RecBatch.clear();
  RecBatchKeys.Reset(0);
  RecBatchCount = 0;
  RecBatchPath.clear();
}

bool FlushStoreFiles() {
  if (RecBatchCount > 0 && !FlushRecBatch()) return false;
  if (state.flushedAt == StoreGeneration) return true;
  if (!state.openFiles.FlushAll()) return false;
  state.flushedAt = StoreGeneration;
  return true;
}

bool SettleStoreFiles() {
  if (RecBatchCount > 0 && !FlushRecBatch()) return false;
  return state.openFiles.SettleAll();
}

RuleBreak RefusedRule() { return state.refused; }

bool ForgetStoreFile(const std::string& path) {
  ++StoreGeneration;
  state.registeredRace.clear();
  if (state.forgotten.paths.size() < kMaxForgottenListed) {
    state.forgotten.paths.push_back(path);
  } else {
    state.forgotten.all = true;
  }
  // A horse file changed behind the writer's back: where the horses are live is read afresh.
  if (path.find("/UM/UM") != std::string::npos) state.horses.Clear();
  return state.openFiles.Forget(path);
}

ForgottenStoreFiles TakeForgottenStoreFiles() { return std::exchange(state.forgotten, {}); }

bool DeleteStoreFile(const std::string& path) {
  if (RecBatchCount > 0 && RecBatchPath == path) DropRecBatch();
  if (!ForgetStoreFile(path)) return false;
  if (sys::EntryKindAt(path).value_or(sys::EntryKind::kOther) != sys::EntryKind::kNone) {
    if (const sys::IoStatus deleted = sys::DeleteFile(path); !deleted)
      return FailStore(path, FileOperation::kDelete, deleted.Error());
  }
  return ForgetCatalogued(path);
}

FileFault SetStoreFileAside(const std::string& path) {
  if (RecBatchCount > 0 && RecBatchPath == path && !FlushRecBatch()) return LastStoreError();
  if (!ForgetStoreFile(path)) return LastStoreError();
  std::string keptAs;
  // A file taken away already is only forgotten.
  if (sys::EntryKindAt(path).value_or(sys::EntryKind::kOther) != sys::EntryKind::kNone)
    if (FileFault kept = SetDamagedAside(path, keptAs); kept.Failed()) return kept;
  if (!ForgetCatalogued(path)) return LastStoreError();
  return {};
}

bool CloseStoreFiles() {
  const bool closed = state.openFiles.Clear();
  // What the store's memory has not taken yet stays for it.
  ForgottenStoreFiles forgotten = std::move(state.forgotten);
  state = WriterState{};
  state.forgotten = std::move(forgotten);
  return closed;
}

}  // namespace tavrin
