/*
 * Routes one record at a time by its type. Some types are passed over, change records patch stored
 * ones, time-series odds and TK records have their own filers, and the rest go through StoreRecord
 * into the shared batch. A record StoreRecord reports as filed goes on to FollowUp, which updates
 * or queues what is derived from it. Index entries and day lists may be held back until
 * FlushHeldFiles.
 */
#include "store/record_writer.h"

#include <optional>

#include "core/settings.h"
#include "store/change_records.h"
#include "store/derived_files.h"
#include "store/download_request.h"
#include "store/race_index.h"
#include "store/realtime_passes.h"
#include "store/record_checks.h"
#include "store/record_store.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

// An empty TozaiCD is read as a blank, so no character is taken from empty text. The deletion flag
// alone is not enough: the affiliation must be '1' or '2' as well.
bool IsRetiredHorse(std::string_view rec) {
  const char affiliation = FieldText(rec, UM::TozaiCD).empty() ? ' ' : FieldText(rec, UM::TozaiCD)[0];
  return FieldText(rec, UM::DelKubun) == "1" && (affiliation == '1' || affiliation == '2');
}

bool IsTimeSeriesOdds(std::string_view type, const std::string& spec) {
  return (type == "O1" && spec == "0B41") || (type == "O2" && spec == "0B42");
}

// The kind's follow-up after rec was filed; storedBefore is the data kind of
// the record it met ('\0' when it was new).
FileResult FollowUp(std::string_view rec, const std::string& spec, char storedBefore) {
  std::string_view type = RecordType(rec);
  bool ok = true;
  if (type == "RA") {
    ok = UpdateRaceDayList(rec, spec);
    QueueCornerEntry(rec, storedBefore);
  } else if (type == "SE") {
    ok = IndexRunnerRecord(rec, spec);
  } else if (type == "HR") {
    // An HR record of another spec is filed with no follow-up.
    if (spec == "0B12") QueueOddsPass(rec);
  } else if (type == "O1" || type == "O2") {
    QueueTimeSeriesOdds(rec);
  } else if (type == "UM") {
    if (IsRetiredHorse(rec)) ok = MarkRetiredHorse(rec);
  }
  return ok ? FileResult::kFiled : FileResult::kFileError;
}

}  // namespace

FileResult FileRecord(std::string_view rec, const std::string& spec) {
  const std::string_view type = RecordType(rec);
  // The batch holds one kind, so its first record tells the type of all: an SE arriving while RA
  // records wait has those written first. If that write fails, rec is not filed.
  if (RecBatchCount > 0 && type != RecordType(RecBatch) && !FlushRecBatch()) return FileResult::kFileError;

  if (IsSkippedKind(type) || ((type == "H1" || type == "H6") && HyousuuOpt == 0) ||
      (type == "SK" && JVSetupSkipSK))
    return FileResult::kSkipFile;
  if (IsChangeKind(type)) return PatchChangeRecord(rec, spec);
  const StoredKind* stored = FindStoredKind(type);
  if (!stored) return FileResult::kOtherKind;
  if (!IsFileableRecord(rec, *stored)) return FileResult::kBadRecord;
  // The spec decides here: O1 from 0B41 leaves by this line, O1 from another spec goes on to
  // StoreRecord.
  if (IsTimeSeriesOdds(type, spec)) return FileTimeSeriesOdds(rec, spec);
  if (type == "TK") return FileTKRecord(rec);

  std::optional<char> storedBefore;
  const FileResult result = StoreRecord(rec, *stored, true, storedBefore);
  // kFiled also covers a record left out by the rules, so the follow-up runs for that one too.
  if (result != FileResult::kFiled) return result;
  return FollowUp(rec, spec, storedBefore.value_or('\0'));
}

bool FlushHeldFiles() {
  // Each result is kept in a variable so that a failure in one step does not stop the later ones
  // from writing.
  const bool indexed = FlushRaceIndexes();
  const bool listed = FlushDayLists();
  return SettleStoreFiles() && listed && indexed;
}

bool ResetRecordWriter() {
  // The batch has to go first, because SettleStoreFiles, called through FlushHeldFiles, would
  // write it.
  DropRecBatch();
  ClearStoreError();
  const bool indexed = FlushHeldFiles();
  const bool closed = CloseStoreFiles();
  return indexed && closed;
}

}  // namespace tavrin
