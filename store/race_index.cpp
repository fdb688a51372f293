/*
 * Files each imported runner's race under the horse and people it concerns, collecting entries in
 * the shared heldIndexes so that index files are written in batches. IndexRunnerRecord handles
 * what the runner record itself names and queues the runner in HNPassList. After the records,
 * StartHNIndexPass sets up the counters and HNIndexPassStep, called until it ends, looks up each
 * queued horse for its sire, dam and breeder. FlushRaceIndexes writes what is still held.
 */
#include "store/race_index.h"

#include <optional>

#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/settings.h"
#include "core/wait.h"
#include "store/download_request.h"
#include "store/file_memory.h"
#include "store/import_run.h"
#include "store/race_index_cache.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/record_store.h"
#include "store/store_error.h"
#include "store/store_layout.h"

namespace tavrin {
namespace {

// Entries an import holds back at most before every held file is written.
constexpr size_t kHoldBytes = 32u << 20;
// One queued runner: 16 characters of race key and 2 of horse number (the index entry), 10 of
// horse id and 2 of the name, 30 in all.
constexpr size_t kPassEntrySize = 30;
// A start date setting with this value turns its group of indexes off.
constexpr const char* kNoDate = "00000000";

RaceIndexCache heldIndexes;

// Holds entry for code's index of kind, as InsertRaceIndexEntry does during
// an import; nothing for a code of no entity.
bool IndexUnder(RaceIndexKind kind, std::string_view code, std::string_view entry, bool force) {
  // An entry of the wrong length fails only if the code has an index file; a code without a path
  // is passed over as success.
  if (entry.size() != kRaceIndexEntrySize) {
    const std::string path = RaceIndexPath(JraDataDir, kind, code);
    return path.empty() || FailStore(path, FileOperation::kWrite, EINVAL);
  }
  if (!heldIndexes.Insert(JraDataDir, kind, code, entry, force)) return true;
  // Above 32 MiB every held index is written, which bounds the memory of a long import. The result
  // is false only when that write fails.
  return heldIndexes.HeldBytes() <= kHoldBytes || heldIndexes.WriteAll();
}

std::string Num(long long n) { return std::to_string(n); }

}  // namespace

bool InsertRaceIndexEntry(const std::string& path, std::string_view entry, bool force, bool downloadPump) {
  if (!downloadPump && WaitDepth > 0) WaitPump();
  if (entry.size() != kRaceIndexEntrySize) return FailStore(path, FileOperation::kWrite, EINVAL);
  heldIndexes.Insert(path, entry, force);
  // Outside a download the entry goes to disk at once; during one it waits until the limit is
  // passed or FlushRaceIndexes is called.
  if (!downloadPump) return heldIndexes.Write(path);
  if (heldIndexes.HeldBytes() > kHoldBytes) return heldIndexes.WriteAll();
  return true;
}

bool FlushRaceIndexes() { return heldIndexes.WriteAll(); }

bool IndexRunnerRecord(std::string_view rec, const std::string& spec) {
  // True means that nothing failed, not that something was indexed.
  if (spec == "0B12" || DataKind(rec) == '0') return true;
  const std::string_view raceKey = FieldText(rec, SE::RaceKey);
  const std::string_view umaban = FieldText(rec, SE::Umaban);
  const std::string_view horse = FieldText(rec, SE::KettoNum);
  if (raceKey.empty() || umaban.empty() || horse.empty()) return true;
  std::string entry;
  entry.reserve(kRaceIndexEntrySize);
  entry.append(raceKey).append(umaban);
  bool ok = IndexUnder(RaceIndexKind::kHorse, horse, entry, true);
  // The horse's index is kept in every open mode, the others only in update mode.
  if (JVOpenOption != kJVOpenUpdate) return ok;
  if (KishuChouIndexFrom != kNoDate) {
    // IndexUnder stands before "&& ok" so that the remaining indexes are still tried after one has
    // failed.
    ok = IndexUnder(RaceIndexKind::kJockey, FieldText(rec, SE::KisyuCode), entry, true) && ok;
    ok = IndexUnder(RaceIndexKind::kTrainer, FieldText(rec, SE::ChokyosiCode), entry, false) && ok;
    ok = IndexUnder(RaceIndexKind::kOwner, FieldText(rec, SE::BanusiCode), entry, false) && ok;
  }
  if (ShubobaIndexFrom != kNoDate) {
    const std::string_view name = FieldText(rec, SE::Bamei).substr(0, 2);
    // Only a full two bytes of name are queued: a shorter item would shift all the later ones,
    // which are found by multiplying by 30.
    if (name.size() == 2) HNPassList.append(entry).append(horse).append(name);
  }
  return ok;
}

ImportStep StartHNIndexPass() {
  // 90000 queued bytes make 3000 steps.
  JVRun.JVPassTotal = static_cast<std::int32_t>(HNPassList.size() / kPassEntrySize);
  ImportProgress& progress = JVRun.progress;
  progress.readLbl = "JRA-VAN 取り込み(" + Num(JVRun.JVFilesRead) + "/" + Num(JVRun.JVReadCount) + ") 追加処理(";
  progress.readLbl2 = "0";
  progress.readLbl3 = "/" + Num(JVRun.JVPassTotal) + ")";
  progress.passCounter = true;
  progress.nameLbls = {"取り込み中データ…（レース出走馬の追加処理）", "", "", "", ""};
  JVRun.JVPassIndex = 0;
  JVRun.JVState = kJVHNIndexPass;
  // The pass reads horse files: what the writer holds back goes to disk.
  if (!FlushStoreFiles()) return HaltedStep();
  return {};
}

PassStep HNIndexPassStep() {
  // One runner is handled per call. The index moves on only after success, so a halted step leaves
  // it at the runner that failed.
  const std::int32_t i = JVRun.JVPassIndex;
  if (i < JVRun.JVPassTotal && static_cast<size_t>(i + 1) * kPassEntrySize <= HNPassList.size()) {
    JVRun.progress.readLbl2 = Num(i + 1);
    JVRun.progress.readLbl3 = "/" + Num(JVRun.JVPassTotal) + ")";
    const std::string_view item = std::string_view(HNPassList).substr(static_cast<size_t>(i) * kPassEntrySize, kPassEntrySize);
    const std::string_view entry = item.substr(0, kRaceIndexEntrySize);
    const std::string_view horse = item.substr(kRaceIndexEntrySize, 10);
    const std::string name(item.substr(kRaceIndexEntrySize + 10, 2));
    // The horse's file is found from the first four characters of its id and the start of its
    // name, which is why the name was queued.
    const std::string path = UMFilePath(JraDataDir, horse.substr(0, 4), KanaFileCode(name));
    // A horse file that is damaged or cannot be read ends the pass, named.
    const HeldBytes horses = HeldBytesAt(path);
    if (horses.fault.Failed()) {
      FailStore(horses.fault);
      return HaltedStep();
    }
    // With no bytes and no fault the view is empty, the loop does not run and the runner is passed
    // over.
    const std::string_view file = horses.bytes ? std::string_view(*horses.bytes) : std::string_view();
    for (size_t at = 0; at + UM::kLength <= file.size(); at += UM::kLength) {
      const std::string_view um = file.substr(at, UM::kLength);
      // A deleted record of the horse does not end the search, as a live one may follow.
      if (FieldText(um, UM::KettoNum) != horse || DataKind(um) == '0') continue;
      // The chain stops at the first index that fails, and the pass halts.
      const bool indexed = IndexUnder(RaceIndexKind::kSire, FieldText(um, UM::KettoHansyokuNum.At(1)), entry, false) &&
                           IndexUnder(RaceIndexKind::kDam, FieldText(um, UM::KettoHansyokuNum.At(2)), entry, false) &&
                           IndexUnder(RaceIndexKind::kBreeder, FieldText(um, UM::BreederCode), entry, false);
      if (!indexed) return HaltedStep();
      break;
    }
    ++JVRun.JVPassIndex;
  } else {
    // A queue shorter than the total ends the pass here instead of being read past its end.
    JVRun.JVPassIndex = JVRun.JVPassTotal;
  }
  if (JVRun.JVPassIndex < JVRun.JVPassTotal) return {};
  HNPassList.clear();
  return PassStep::Ended();
}

// Both are emptied together, so that runners queued by one import are not worked through in the
// next.
void ResetRaceIndexGlobals() {
  HNPassList.clear();
  heldIndexes.Clear();
}

}  // namespace tavrin
