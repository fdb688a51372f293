#include "store/realtime_passes.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/program_clock.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "core/text_routines.h"
#include "store/corner_position.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/import_run.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_labels.h"
#include "store/record_layouts.h"
#include "store/store_bytes.h"
#include "store/store_error.h"
#include "store/store_file_patch.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr size_t kRaceKeySize = RaceKey::kSize;
constexpr int kCornerCount = 4;
constexpr int kCornerHorses = 18;
// The race date (12-19) and the time-series key: race key and announcement
// time mmddhhmm (12-35). O2 has its race and announcement where O1 has them.
constexpr Field kRaceDate{12, 8, FieldKind::kDigits};
constexpr Field kTimeSeriesKey{12, 24, FieldKind::kDigits};
static_assert(O1::RaceKey.pos == O2::RaceKey.pos && O1::JyoCD.pos == O2::JyoCD.pos &&
              O1::RaceNum.pos == O2::RaceNum.pos && O1::HappyoTime.pos == O2::HappyoTime.pos);
// The four corner positions of a runner, two digits each.
constexpr Field kCornerPositions = SE::Jyuni.Span();

ImportProgress& Progress() { return JVRun.progress; }
std::string Num(long long n) { return std::to_string(n); }

bool IsTimeSeriesOdds(std::string_view type, const std::string& spec) {
  return (type == "O1" && spec == "0B41") || (type == "O2" && spec == "0B42");
}

bool IsOddsType(std::string_view type) {
  return type.size() == 2 && type[0] == 'O' && type[1] >= '1' && type[1] <= '6';
}

// Schedules the failed open (or read, when read) of a fetch pass again.
bool ScheduleFetchRetry(bool read) {
  JVRun.readRetry = read;
  return ScheduleRetry();
}

// Every tick of a pass: pump, then the entry counter. False when the user
// stopped the run meanwhile (JVState is no longer state).
bool ShowPassCounter(std::int32_t state) {
  JVDownloadPump();
  Progress().readLbl2 = Num(JVRun.JVPassIndex + 1);
  Progress().readLbl3 = "/" + Num(JVRun.JVPassTotal) + ")";
  return JVRun.JVState == state;
}

// The next entry of list; after its last, the list is cleared and the pass
// ends.
PassStep NextPassEntry(std::string& list) {
  JVRun.reopened = false;
  ++JVRun.JVPassIndex;
  if (JVRun.JVPassIndex >= JVRun.JVPassTotal) {
    list.clear();
    return PassStep::Ended();
  }
  return {};
}

// The O1 day file of date as the store's reader gives it; null when it is
// missing, damaged or cannot be read: its odds cannot be looked at, and are
// fetched. The import tells no damage of it: the windows that show the odds
// do, and a fetch over a damaged file leaves it damaged for them to tell.
std::shared_ptr<const std::string> StoredOddsFile(const std::string& date) {
  StoreFaults met;
  return StoreBytesAt(DayFilePath(JraDataDir, "O1", date, ""), met, date);
}

// The data kind of the first O1 record of o1File with race key key; '\0'
// when none.
char StoredOddsKind(std::string_view o1File, std::string_view key) {
  for (size_t at = 0; at + O1::kLength <= o1File.size(); at += O1::kLength) {
    const std::string_view rec = o1File.substr(at, O1::kLength);
    if (FieldText(rec, O1::RaceKey) == key) return DataKind(rec);
  }
  return '\0';
}

bool IsFinalOdds(char kind) { return kind == '4' || kind == '5'; }

// Writes the corner positions of a corner entry into the runners of its
// race in the SE day file, until the registered runners are written. False
// on a file error (LastStoreError).
bool WriteCornerPositions(std::string_view entry) {
  const RaceKey race(entry);
  const std::string key = race.Text();
  const std::string path = RaceDayFilePath(JraDataDir, "SE", race);
  if (path.empty()) return true;
  // The writer may hold records of the file back (a new file is made by
  // their write): they go out before the file is changed behind its back.
  if (!ForgetStoreFile(path)) return false;
  StoreFilePatch file(path);
  if (!file.Read()) return file.Missing();
  const std::string& bytes = file.Bytes();

  const std::int32_t registered = ValInt(std::string(entry.substr(kRaceKeySize, 2)));
  std::int32_t written = 0;
  for (size_t at = 0; at + SE::kLength <= bytes.size(); at += SE::kLength) {
    const std::string_view rec = std::string_view(bytes).substr(at, SE::kLength);
    if (FieldText(rec, SE::RaceKey) != key) continue;
    const std::string_view umaban = FieldText(rec, SE::Umaban);
    if (!sys::IsAllDigits(umaban)) continue;
    const int n = (umaban[0] - '0') * 10 + (umaban[1] - '0');
    const size_t from = static_cast<size_t>(8 * n + 10);
    if (n < 1 || n > kCornerHorses || from + kCornerPositions.width > entry.size()) continue;
    const std::size_t place = at + kCornerPositions.pos - 1;
    file.Bytes().replace(place, kCornerPositions.width, entry.substr(from, kCornerPositions.width));
    if (!file.Write(place, kCornerPositions.width)) return false;
    if (++written == registered) break;
  }
  return file.Finish();
}

// Stores a record a fetch pass read; kOtherKind for what the pass passes over.
FileResult StoreFetched(std::string_view rec, const std::string& spec) {
  const std::string_view type = RecordType(rec);
  if (spec != "0B30") {
    const FileResult filed = FileTimeSeriesOdds(rec, spec);
    if (filed == FileResult::kFiled) Progress().nameLbls = RecordNameLabels(rec, spec);
    return filed;
  }
  if (!IsOddsType(type)) return FileResult::kOtherKind;
  if (type == "O1") JVOddsArrived = true;
  return StoreRecordNow(rec);
}

// One race of a fetch pass: open its realtime data of spec, read and store
// all of it, then the next race.
PassStep FetchPassStep(const std::string& spec, std::string& list, std::int32_t state) {
  const bool retry = JVRun.retryPending;
  JVRun.retryPending = false;
  if (!ShowPassCounter(state)) return {};
  sys::JVLink* link = DataService();
  if (!link) return EndRun(ImportOutcome::kEnded, OpenFailureMessage(sys::kJVNotInitialised, false));
  const size_t at = static_cast<size_t>(JVRun.JVPassIndex) * kRaceKeySize;
  if (at + kRaceKeySize > list.size()) return NextPassEntry(list);

  if (!retry || !JVRun.readRetry) {
    const int result = link->JVRTOpen(spec, list.substr(at, kRaceKeySize));
    if (result != 0 && result != -1 && result != -504 && ScheduleFetchRetry(false)) return {};
    JVRun.retryCount = 0;
    if (result == -1) return NextPassEntry(list);
    if (result != 0) {
      link->JVClose();
      return EndRun(ImportOutcome::kEnded, OpenFailureMessage(result, false));
    }
    JVRun.readFile.clear();
    if (JVRun.reopened) Progress().nameLbls = JVRun.namesBeforeReopen;
  }

  std::vector<char>& buffer = JVRun.readBuffers[0];
  std::string fileName;
  for (;;) {
    JVDownloadPump();
    if (JVRun.JVState != state) return {};  // the user stopped the run
    const int result = link->JVRead(buffer, JVRun.JVReadSize, fileName);
    if (!fileName.empty()) JVRun.readFile = fileName;
    if (result < -1) {
      if (ScheduleFetchRetry(true)) return {};
      return UnreadableFile(result);
    }
    JVRun.retryCount = 0;
    if (result == 0) break;
    if (result == -1) continue;
    const std::string_view rec(buffer.data(), std::min<size_t>(result, buffer.size()));
    const FileResult filed = StoreFetched(rec, spec);
    if (filed == FileResult::kFileError) return HaltedStep();
    if (filed == FileResult::kFiled) JVRun.tally.Note(rec);
  }
  if (!FlushStoreFiles()) return HaltedStep();
  link->JVClose();
  return NextPassEntry(list);
}

}  // namespace

void QueueCornerEntry(std::string_view rec, char storedKindBefore) {
  if (RecordType(rec) != "RA" || DataKind(rec) != '6' || rec.size() != RA::kLength) return;
  if (storedKindBefore == '6' || storedKindBefore == '7') return;
  const std::string_view key = FieldText(rec, RA::RaceKey);
  const std::string_view registered = FieldText(rec, RA::TorokuTosu);
  if (key.size() != kRaceKeySize || registered.size() != 2) return;
  // Each passing order belongs to the corner its block names: a race of two
  // corners lists corners 3 and 4 in its first two blocks. A record whose
  // blocks name no corner has them in the order of the corners.
  const auto named = [&](int block) {
    const std::int32_t corner = FieldInt(rec, RA::Corner.At(block));
    return corner >= 1 && corner <= kCornerCount ? corner : 0;
  };
  bool anyNamed = false;
  for (int b = 1; b <= kCornerCount; ++b) anyNamed = anyNamed || named(b) != 0;
  std::string_view texts[kCornerCount];
  for (int b = 1; b <= kCornerCount; ++b) {
    const int corner = anyNamed ? named(b) : b;
    if (corner != 0) texts[corner - 1] = CutCornerText(FieldText(rec, RA::CornerJyuni.At(b)));
  }

  std::string entry;
  entry.reserve(kCornerEntrySize);
  entry.append(key).append(registered);
  for (int n = 1; n <= kCornerHorses; ++n) {
    for (const std::string_view text : texts) {
      const std::optional<int> position = ParseCornerPosition(text, n);
      if (!position) return;
      entry += static_cast<char>('0' + *position / 10);
      entry += static_cast<char>('0' + *position % 10);
    }
  }
  CornerPassList += entry;
}

void QueueOddsPass(std::string_view rec) {
  const std::string_view key = FieldText(rec, HR::RaceKey);
  if (key.size() != kRaceKeySize) return;
  // Odds that cannot be looked at are fetched: the fetch never replaces final odds.
  const std::shared_ptr<const std::string> o1File = StoredOddsFile(RaceKey(key).Hiduke());
  if (o1File && IsFinalOdds(StoredOddsKind(*o1File, key))) return;
  OddsPassList.append(key);
}

void QueueTimeSeriesOdds(std::string_view rec) {
  const std::string_view type = RecordType(rec);
  if (type == "O1") JVOddsArrived = true;
  if (JikeiretsuOddsOpt != 1 || DataKind(rec) != '5') return;
  const std::string_view key = FieldText(rec, O1::RaceKey);
  if (key.size() != kRaceKeySize) return;
  if (type == "O1") JO1PassList.append(key);
  if (type == "O2") JO2PassList.append(key);
}

FileResult FileTimeSeriesOdds(std::string_view rec, const std::string& spec) {
  const std::string_view type = RecordType(rec);
  if (!IsTimeSeriesOdds(type, spec)) return FileResult::kOtherKind;
  const StoredKind* stored = FindStoredKind(type);
  const std::string_view date = FieldText(rec, kRaceDate);
  if (!stored || static_cast<int>(rec.size()) != stored->length || !sys::IsAllDigits(date))
    return FileResult::kBadRecord;
  if (type == "O1") JVOddsArrived = true;
  const std::string path = TimeSeriesFilePath(JraDataDir, type, date);
  KeyParts parts;
  parts.part[0] = kTimeSeriesKey;
  parts.count = 1;
  return StoreKeyedRecord(path, rec, parts);
}

void GatherDayOdds(const DayOddsRaces& day) {
  const std::shared_ptr<const std::string> o1File = StoredOddsFile(day.date);
  for (const std::string& ra : day.races) {
    const char kind = DataKind(ra);
    if (RecordType(ra) != "RA" || kind < '2' || kind > '6') continue;
    const std::string_view key = FieldText(ra, RA::RaceKey);
    if (key.size() != kRaceKeySize) continue;
    if (o1File && IsFinalOdds(StoredOddsKind(*o1File, key))) continue;
    OddsPassList.append(key);
  }
}

ImportStep StartCornerPass() {
  JVRun.JVPassTotal = static_cast<std::int32_t>(CornerPassList.size() / kCornerEntrySize);
  JVRun.JVPassIndex = 0;
  Progress().readLbl = "JRA-VAN 取り込み(" + Num(JVRun.JVFilesRead) + "/" + Num(JVRun.JVReadCount) + ") 追加処理(";
  Progress().readLbl2 = "0";
  Progress().readLbl3 = "/" + Num(JVRun.JVPassTotal) + ")";
  Progress().passCounter = true;
  Progress().nameLbls = {"取り込み中データ…（成績の各馬位置取りを更新）", "", "", "", ""};
  JVRun.JVState = kJVCornerPass;
  return {};
}

PassStep CornerPassStep() {
  if (!ShowPassCounter(kJVCornerPass)) return {};
  const size_t at = static_cast<size_t>(JVRun.JVPassIndex) * kCornerEntrySize;
  if (at + kCornerEntrySize <= CornerPassList.size() &&
      !WriteCornerPositions(std::string_view(CornerPassList).substr(at, kCornerEntrySize)))
    return HaltedStep();
  return NextPassEntry(CornerPassList);
}

PassStep JO1PassStep() { return FetchPassStep("0B41", JO1PassList, kJVJO1Pass); }
PassStep JO2PassStep() { return FetchPassStep("0B42", JO2PassList, kJVJO2Pass); }
PassStep OddsPassStep() { return FetchPassStep("0B30", OddsPassList, kJVOddsPass); }

void ResetRealtimePassGlobals() {
  CornerPassList.clear();
  OddsPassList.clear();
  JO1PassList.clear();
  JO2PassList.clear();
}

}  // namespace tavrin
