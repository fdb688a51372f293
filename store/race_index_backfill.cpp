/*
 * Turns stored day files into race index entries. A day file is read whole, checked record by
 * record and then split into runners; each runner gives one entry per index of the chosen family,
 * held in a RaceIndexCache until Flush. The bloodline family also looks up the horse's parents and
 * breeder in horse files, which are remembered until the same Flush. BackfillDays walks a range of
 * days and writes, while FindUnindexedRunner takes the same walk but only compares what is held
 * with an index's present entries.
 */
#include "store/race_index_backfill.h"

#include <cerrno>
#include <limits>
#include <optional>

#include "core/dates.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/wait.h"
#include "store/file_memory.h"
#include "store/race_index_entries.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/record_checks.h"
#include "store/record_layouts.h"
#include "store/store_error.h"
#include "store/store_file_checks.h"
#include "store/store_file_read.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

// These widths cut up the string that Parents joins: sire at 0, dam at 10, breeder from 20 to the
// end.
constexpr size_t kSireSize = 10;
constexpr size_t kDamSize = 10;

// The whole bytes of a store file, read through the store's checked reader
// (store_file_read.h); "" when it is missing, nullopt when it cannot be
// read or is not what the store wrote (LastStoreError).
std::optional<std::string> ReadIfThere(const std::string& path) {
  StoreFileRead read = ReadStoreFile(path);
  switch (read.state) {
    case StoreFileRead::State::kMissing:
      // A missing file counts as one without records, so callers loop over nothing and go on; only
      // nullopt stops them.
      return std::string();
    case StoreFileRead::State::kRead:
      return std::move(read.bytes);
    case StoreFileRead::State::kDamaged:
    case StoreFileRead::State::kUnreadable:
      break;
  }
  FailStore(read.fault);
  return std::nullopt;
}

}  // namespace

// into is dropped when only is empty: without that filter, Hold would put the entries of every
// index into the one file.
IndexBackfill::IndexBackfill(IndexFamily family, size_t holdBytes, std::string only, std::string into)
    : family_(family), holdBytes_(holdBytes), only_(std::move(only)), into_(only_.empty() ? std::string() : std::move(into)) {}

void IndexBackfill::Hold(RaceIndexKind kind, std::string_view code, std::string_view entry, bool force) {
  const std::string path = RaceIndexPath(JraDataDir, kind, code);
  if (path.empty() || (!only_.empty() && path != only_)) return;
  held_.Insert(into_.empty() ? path : into_, entry, force);
  ++filed_;
}

const std::string* IndexBackfill::Parents(const std::string& path, std::string_view horse, bool& readFailed) {
  auto file = horseFiles_.find(path);
  if (file == horseFiles_.end()) {
    const std::optional<std::string> bytes = ReadIfThere(path);
    if (!bytes) {
      readFailed = true;
      return nullptr;
    }
    // Made even when the file was missing or has no live record, so that it is not read again for
    // the next runner. A failed read returns earlier and is tried again.
    file = horseFiles_.try_emplace(path).first;
    // The first live record of each horse, as the finders take it.
    const std::string_view all = *bytes;
    for (size_t at = 0; at + UM::kLength <= all.size(); at += UM::kLength) {
      const std::string_view um = all.substr(at, UM::kLength);
      if (DataKind(um) == '0') continue;
      std::string parents;
      parents.append(FieldText(um, UM::KettoHansyokuNum.At(1)))
          .append(FieldText(um, UM::KettoHansyokuNum.At(2)))
          .append(FieldText(um, UM::BreederCode));
      // try_emplace keeps the value already there, so a later live record of the same horse
      // changes nothing.
      file->second.try_emplace(std::string(FieldText(um, UM::KettoNum)), std::move(parents));
    }
  }
  const auto found = file->second.find(std::string(horse));
  // The pointer is into horseFiles_ and holds only until Flush clears it.
  return found == file->second.end() ? nullptr : &found->second;
}

bool IndexBackfill::FileBloodline(std::string_view entry, std::string_view rec) {
  const std::string_view horse = FieldText(rec, SE::KettoNum);
  const std::string name(FieldText(rec, SE::Bamei).substr(0, 2));
  const std::string path = UMFilePath(JraDataDir, horse.substr(0, 4), KanaFileCode(name));
  if (path.empty()) return true;
  bool readFailed = false;
  const std::string* parents = Parents(path, horse, readFailed);
  // A horse without a live record is no error: the runner goes into no bloodline index and the day
  // goes on.
  if (!parents) return !readFailed;
  const std::string_view p = *parents;
  Hold(RaceIndexKind::kSire, p.substr(0, kSireSize), entry, false);
  Hold(RaceIndexKind::kDam, p.substr(kSireSize, kDamSize), entry, false);
  Hold(RaceIndexKind::kBreeder, p.substr(kSireSize + kDamSize), entry, false);
  return true;
}

bool IndexBackfill::FileRunner(std::string_view rec) {
  // A deleted runner is in no index, as the import files none.
  if (DataKind(rec) == '0') return true;
  std::string entry;
  entry.reserve(kRaceIndexEntrySize);
  entry.append(FieldText(rec, SE::RaceKey)).append(FieldText(rec, SE::Umaban));
  if (WaitDepth > 0) WaitPump();
  if (family_ == IndexFamily::kBloodline) return FileBloodline(entry, rec);
  if (family_ == IndexFamily::kHorse) {
    Hold(RaceIndexKind::kHorse, FieldText(rec, SE::KettoNum), entry, true);
    return true;
  }
  // Forced, as a jockey has one ride in a race: an entry with horse number 05 replaces the same
  // race's 03. A trainer or owner may have both runners, so theirs are not forced and both entries
  // stay.
  Hold(RaceIndexKind::kJockey, FieldText(rec, SE::KisyuCode), entry, true);
  Hold(RaceIndexKind::kTrainer, FieldText(rec, SE::ChokyosiCode), entry, false);
  Hold(RaceIndexKind::kOwner, FieldText(rec, SE::BanusiCode), entry, false);
  return true;
}

bool WholeRunnerRecords(std::string_view bytes) {
  const StoredKind* se = FindStoredKind("SE");
  const size_t whole = bytes.size() - bytes.size() % SE::kLength;
  for (size_t at = 0; at < whole; at += SE::kLength) {
    const std::string_view rec = bytes.substr(at, SE::kLength);
    if (RecordType(rec) != "SE" || !IsFileableRecord(rec, *se)) return false;
  }
  const std::string_view tail = bytes.substr(whole);
  // Two and a half records leave half a record here. Only its first two bytes are compared, so a
  // tail of just "S" passes and one starting with "X" fails.
  return tail.empty() || std::string_view("SE").starts_with(tail.substr(0, 2));
}

bool IndexBackfill::IndexDayFile(const std::string& path) {
  const std::optional<std::string> bytes = ReadIfThere(path);
  if (!bytes) return false;
  const std::string_view all = *bytes;
  if (passOverDamaged_ && StructuralDamage(path, all)) return true;
  // The whole file is checked before its first runner is filed, so a bad record near the end
  // leaves nothing of the file held.
  if (!WholeRunnerRecords(all)) return FailStore(path, FileOperation::kRead, EBADMSG);
  for (size_t at = 0; at + SE::kLength <= all.size(); at += SE::kLength) {
    if (!FileRunner(all.substr(at, SE::kLength))) return false;
  }
  // The limit is looked at between day files only, so what is held can pass it by up to one file's
  // entries.
  return held_.HeldBytes() <= holdBytes_ || Flush();
}

bool IndexBackfill::IndexDay(const std::string& date) {
  // "01" is a central course, "30" one outside: the SE and the SEb file.
  for (const char* course : {"01", "30"}) {
    const std::string path = DayFilePath(JraDataDir, "SE", date, course);
    if (!path.empty() && !IndexDayFile(path)) return false;
  }
  return true;
}

bool IndexBackfill::Flush() {
  // Keeps the remembered horse files from growing over a long run; the next batch reads them
  // afresh.
  horseFiles_.clear();
  return held_.WriteAll();
}

bool IndexPersonDay(const std::string& path) {
  IndexBackfill backfill(IndexFamily::kPerson);
  const bool filed = backfill.IndexDayFile(path);
  return backfill.Flush() && filed;
}

bool IndexBloodlineDay(const std::string& path) {
  IndexBackfill backfill(IndexFamily::kBloodline);
  const bool filed = backfill.IndexDayFile(path);
  // Flush stands first so that it runs even when filing failed: a horse file that cannot be read
  // midway leaves the earlier runners held, and they are still written.
  return backfill.Flush() && filed;
}

// Dates are yyyymmdd, so comparing them as text orders them by day. With today 20240615 and a last
// runner day of 20240616, the result is 20240617, an end that is itself not indexed.
std::string IndexedDaysEnd(const std::string& today) {
  std::string newest = today;
  for (const std::string& year : HeldYears()) {
    if (year < today.substr(0, 4)) continue;
    const std::string last = HeldLastRunnerDay(year);
    if (last > newest) newest = last;
  }
  return DatePlusDays(newest, 1);
}

std::optional<RaceIndexDamage> FindUnindexedRunner(IndexFamily family, const std::string& path,
                                                   const std::string& entries, const std::string& first,
                                                   const std::string& stop) {
  if (DatePlusDays(first, 1).empty()) return std::nullopt;
  // Only this file's entries are held, and never written.
  IndexBackfill look(family, std::numeric_limits<size_t>::max(), path);
  look.PassOverDamagedDays();
  for (std::string day = first; day < stop; day = DatePlusDays(day, 1)) {
    // What was held before the failure is still compared below.
    if (!look.IndexDay(day)) break;
  }
  const size_t at = look.FirstChange(path, entries);
  if (at == std::string::npos) return std::nullopt;
  // From a byte offset to an entry counted from 1: with 18-byte entries, offset 36 is entry 3.
  return RaceIndexDamage{at / kRaceIndexEntrySize + 1, "出走データにあるレースが抜けています"};
}

BackfillEnd BackfillDays(IndexFamily family, const std::string& first, const std::string& stop,
                         const BackfillHooks& hooks, const std::string& only, const std::string& into) {
  // An empty string sorts before stop, so without this check a first that is no date could keep
  // the loop below from ending.
  if (DatePlusDays(first, 1).empty()) {
    FailStore(first, FileOperation::kOpen, EINVAL);
    return BackfillEnd::kFailed;
  }
  IndexBackfill backfill(family, IndexBackfill::kHoldBytes, only, into);
  BackfillEnd end = BackfillEnd::kDone;
  for (std::string day = first; day < stop; day = DatePlusDays(day, 1)) {
    if (hooks.dayStarts && !hooks.dayStarts(day)) {
      end = BackfillEnd::kStopped;
      break;
    }
    const bool indexed = backfill.IndexDay(day);
    // Called before the result is looked at, so a failed day gets its dayEnds too.
    if (hooks.dayEnds) hooks.dayEnds();
    if (!indexed) {
      end = BackfillEnd::kFailed;
      break;
    }
  }
  // Reached after a stop or a failed day as well, so the days already filed are kept; a failed
  // write outranks kStopped.
  if (!backfill.Flush()) return BackfillEnd::kFailed;
  return end;
}

}  // namespace tavrin
