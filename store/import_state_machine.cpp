/*
 * Carries out an import request as a state machine, one short step at a time. A stored spec goes
 * from the open through polling the download to reading; a realtime spec is read right after its
 * open. When the records run out, follow-up passes work through the lists gathered meanwhile, and
 * NextJVStep decides what comes next: another pass, key or spec, or the end. The position, the
 * retries and the progress live in the global JVRun, the request itself in JVRealtimeSpec and
 * JVRealtimeKey. StartJVRun has to come first; RunJVSlice then chains steps until the time is up
 * or something must wait.
 */
#include "store/import_state_machine.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "core/data_service.h"
#include "core/program_clock.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/race_index.h"
#include "store/realtime_passes.h"
#include "store/record.h"
#include "store/record_labels.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// The position in this table is also the index into ImportStamp (see ImportSpecIndex), so a
// changed order would give specs the stamps of others.
constexpr const char* kStoredSpecs[kImportSpecCount] = {"YSCH", "DIFN", "RACE", "TOKU", "BLDN", "SLOP", "HOSN"};

std::uint32_t Tick() { return ProgramTick(); }
sys::JVLink* Link() { return DataService(); }
ImportProgress& Progress() { return JVRun.progress; }
std::string Num(long long n) { return std::to_string(n); }
// The lower bound of 1 avoids a division by zero for an empty request. Three specs get 333333
// each, so the bar then ends at 999999.
int SpecShare() { return kDownloadBarRange / std::max(JVRun.JVSpecCount, 1); }

void NoteDownloadDone() {
  Progress().downloadLbl =
      "JRA-VAN ダウンロード完了(" + Num(JVRun.JVDownloadCount) + "/" + Num(JVRun.JVDownloadCount) + ")";
  Progress().downloadBar = SpecShare() * JVRun.JVSpecIndex;
}

void NoteFileCounter() {
  const int f = JVRun.JVFilesRead + 1;
  Progress().readLbl = "JRA-VAN 取り込み(" + Num(f) + "/" + Num(JVRun.JVReadCount) + ")";
  Progress().readBar = f;
}

// The DIFN repetition rule, after JVSpecIndex was increased.
void ApplyDifnRepetition() {
  // A set-up's DIFN is opened three times from the same slot. The counter is 0 at the set-up open;
  // taking the index back then repeats the slot as an update with the counter at 1 and again at 2.
  // The next call finds 2, leaves the index on the following spec and restores the set-up option
  // for it.
  if (JVRun.JVDifnRepeat < 0) return;
  if (JVRun.JVDifnRepeat == 2) {
    JVOpenOption = kJVOpenSetup;
    JVRun.JVDifnRepeat = -1;
  } else {
    --JVRun.JVSpecIndex;
    JVOpenOption = kJVOpenUpdate;
    ++JVRun.JVDifnRepeat;
  }
}

// The next spec, or the end of the request.
ImportOutcome AdvanceSpec() {
  ++JVRun.JVSpecIndex;
  // Tested before the repetition rule, which therefore applies only while another spec follows.
  if (JVRun.JVSpecIndex > JVRun.JVSpecCount) {
    JVRun.JVState = kJVIdle;
    return ImportOutcome::kDone;
  }
  JVRun.JVState = kJVOpen;
  ApplyDifnRepetition();
  return ImportOutcome::kGoOn;
}

// From the first spec of the request; false when the record writer could
// not be reset (kJVIdle).
bool BeginRun() {
  // Specs are packed four characters each and keys sixteen, without separators: "YSCHRACE" counts
  // as two specs. An incomplete rest is not counted.
  JVRun.JVSpecCount = static_cast<std::int32_t>(JVRealtimeSpec.size() / 4);
  JVRun.JVSpecIndex = 1;
  JVRun.JVDifnRepeat = -1;
  JVRun.JVDifnInserted = false;
  JVRun.JVKeyCount = static_cast<std::int32_t>(JVRealtimeKey.size() / 16);
  JVRun.JVKeyIndex = 1;
  JVRun.retryPending = false;
  JVRun.retryCount = 0;
  JVRun.reopened = false;
  if (!ResetRecordWriter()) {
    JVRun.JVState = kJVIdle;
    return false;
  }
  JVRun.JVState = kJVOpen;
  WaitStartTick = Tick();
  return true;
}

ImportStep OpenFailure(int result, bool stored) {
  if (sys::JVLink* link = Link()) link->JVClose();
  return EndRun(ImportOutcome::kEnded, OpenFailureMessage(result, stored));
}

// A file holding a record that names no store file: the service deletes it
// and the run goes on (UndeletableFile when it cannot).
ImportStep BrokenFile(sys::JVLink& link, const std::string& fileName) {
  // Without a name there is nothing to delete, which is treated like a failed delete. After a
  // successful one the state is still kJVRead, so the next slice reads on.
  if (!fileName.empty() && link.JVFiledelete(fileName) != -1) return {};
  return UndeletableFile(link);
}

// The key of slot j of JVRealtimeKey; blanks when the request has none.
std::string KeyAt(int j) {
  // Slots count from 1. For j = 0 this product wraps around, but the test of j below returns
  // before it is used.
  const size_t at = static_cast<size_t>(j - 1) * RaceKey::kSize;
  if (j < 1 || at + RaceKey::kSize > JVRealtimeKey.size()) return std::string(RaceKey::kSize, ' ');
  return JVRealtimeKey.substr(at, RaceKey::kSize);
}

// kJVOpen.
ImportStep OpenStep() {
  sys::JVLink* link = Link();
  const bool retry = JVRun.retryPending;
  JVRun.retryPending = false;
  // A retry skips all of this preparation, so the same spec, key and from-time go out again and
  // the pass lists keep what was gathered. The reopening after an unreadable file relies on it
  // too: reopened has to stay set, or the file would be tried without end.
  if (!retry) {
    JVRun.reopened = false;
    DropRecBatch();
    JO1PassList.clear();
    JO2PassList.clear();
    CornerPassList.clear();
    OddsPassList.clear();
    // When NextJVStep has put DIFN into the slot, this list still holds the entries that wait for
    // DIFN's records; clearing it would lose them.
    if (!JVRun.JVDifnInserted) HNPassList.clear();
    JVRun.JVCurSpec = JVRealtimeSpec.substr(static_cast<size_t>(JVRun.JVSpecIndex - 1) * 4, 4);
    JVRun.JVDownloadCount = 0;
    if (IsRealtimeSpec(JVRun.JVCurSpec)) {
      const std::string key = KeyAt(JVRun.JVKeyIndex);
      // Nothing is opened or read in this case. The bars are set to finished by hand, and
      // NextJVStep starts the odds pass if OddsPassList has entries.
      if (JVRun.JVCurSpec == "0B30" && JVDayOddsMode) {
        GatherDayOdds(JVDayOdds);
        NoteDownloadDone();
        Progress().nameLbls[0] = "ダウンロード中データ…";
        Progress().nameLbls[4] = "（ダウンロード完了）";
        Progress().readBarMax = 1;
        Progress().readBar = 1;
        return NextJVStep();
      }
      // 0B14 and 0B51 are opened with the date alone, 0B11 and 0B12 only when the race part of the
      // key is blank; other specs get the whole key.
      const bool dateOnly = JVRun.JVCurSpec == "0B14" || JVRun.JVCurSpec == "0B51" ||
                            ((JVRun.JVCurSpec == "0B11" || JVRun.JVCurSpec == "0B12") &&
                             RaceKey(key).RaceOfDay() == "        ");
      JVRun.JVCurKey = dateOnly ? RaceKey(key).Hiduke() : key;
    } else {
      const int k = ImportSpecIndex(JVRun.JVCurSpec);
      JVRun.JVCurFromTime = k >= 0 ? ImportStamp[k] : "00000000000000";
      JVRun.JVSpecLabel = JVSpecName(JVRun.JVCurSpec);
      if (JVRun.JVCurSpec == "DIFN" && JVOpenOption == kJVOpenSetup) {
        // A resumed set-up counts the set-up open as done: it begins at the first update, so DIFN
        // is opened twice instead of three times.
        if (JVDifnResume) {
          Progress().downloadBar = SpecShare() * JVRun.JVSpecIndex;
          JVOpenOption = kJVOpenUpdate;
          JVRun.JVDifnRepeat = 1;
        } else {
          JVRun.JVDifnRepeat = 0;
        }
      }
    }
  }
  // Tested only now because JVCurSpec must already name the new spec for the message to be the
  // right one.
  if (!link) return OpenFailure(sys::kJVNotInitialised, !IsRealtimeSpec(JVRun.JVCurSpec));

  if (IsRealtimeSpec(JVRun.JVCurSpec)) {
    const int result = link->JVRTOpen(JVRun.JVCurSpec, JVRun.JVCurKey);
    // -1 and -504 are not tried again: -1 goes on to the next key or spec, -504 ends the run at
    // once.
    if (result != 0 && result != -1 && result != -504 && ScheduleRetry()) return {};
    JVRun.retryCount = 0;
    if (result == 0) {
      JVRun.JVDownloadCount = 1;
      JVRun.JVReadCount = 1;
      StartJVReading();
      return {};
    }
    if (result != -1) return OpenFailure(result, false);
    // The state is still kJVOpen, so the next step opens the same spec with the next key.
    if (JVRun.JVKeyCount > 1 && ++JVRun.JVKeyIndex <= JVRun.JVKeyCount) return {};
    NoteDownloadDone();
    return ImportStep(AdvanceSpec());
  }

  // An all-zero from-time forces a set-up open for this spec even in an update; JVOpenOption stays
  // as it is for the others.
  const int option = JVRun.JVCurFromTime == "00000000000000" ? kJVOpenSetup : JVOpenOption;
  JVRun.JVLastFileStamp.clear();
  int readCount = 0, downloadCount = 0;
  const int result =
      link->JVOpen(JVRun.JVCurSpec, JVRun.JVCurFromTime, option, readCount, downloadCount, JVRun.JVLastFileStamp);
  if (result != 0 && result != -1 && result != -2 && result != -504 && ScheduleRetry()) return {};
  JVRun.retryCount = 0;
  JVRun.JVReadCount = readCount;
  JVRun.JVDownloadCount = downloadCount;
  if (result == -1) {
    NoteDownloadDone();
    // Even when the open brings nothing, entries kept for an inserted DIFN have to be worked off
    // before the spec is left.
    if (!HNPassList.empty()) return StartHNIndexPass();
    return ImportStep(AdvanceSpec());
  }
  // Ends the run without a message, unlike the failures below.
  if (result == -2) {
    link->JVClose();
    return EndRun(ImportOutcome::kEnded);
  }
  if (result != 0) return OpenFailure(result, true);
  JVRun.JVState = kJVStatus;
  // This return also protects the division by JVDownloadCount further down.
  if (JVRun.JVDownloadCount == 0) {
    StartJVReading();
    return {};
  }
  Progress().caption = "そのままお待ち下さい。。。";
  Progress().downloadLbl = "JRA-VAN ダウンロード(0/" + Num(JVRun.JVDownloadCount) + ")";
  // In a repeated or inserted DIFN the slot's share of the bar is already full, and setting it
  // here would move the bar backwards. For the second of two specs with 10 files it starts at
  // 500000 + 50000 = 550000.
  if (JVRun.JVDifnRepeat < 1 && !JVRun.JVDifnInserted)
    Progress().downloadBar = SpecShare() * (JVRun.JVSpecIndex - 1) + SpecShare() / JVRun.JVDownloadCount;
  Progress().nameLbls = {"ダウンロード中データ…", "", "", "", ""};
  return {};
}

// kJVStatus.
ImportStep StatusStep() {
  sys::JVLink& link = *Link();
  JVRun.retryPending = false;
  const int n = link.JVStatus();
  // A failed poll is repeated in this same state after the wait; the spec is not opened again.
  if (n < 0 && ScheduleRetry()) return {};
  JVRun.retryCount = 0;
  if (n < 0) {
    link.JVClose();
    return EndRun(ImportOutcome::kEnded, StatusFailureMessage(n));
  }
  // Fewer files than announced means the download is still going on. The state does not change, so
  // RunJVSlice returns and the next slice polls again.
  if (n < JVRun.JVDownloadCount) {
    Progress().downloadLbl = "JRA-VAN ダウンロード(" + Num(n) + "/" + Num(JVRun.JVDownloadCount) + ")";
    if (JVRun.JVDifnRepeat < 1 && !JVRun.JVDifnInserted)
      Progress().downloadBar = SpecShare() * (JVRun.JVSpecIndex - 1) + SpecShare() / JVRun.JVDownloadCount * (n + 1);
    Progress().nameLbls = {"ダウンロード中データ…「", "", "", "", JVRun.JVSpecLabel + "」"};
    return {};
  }
  if (n == JVRun.JVDownloadCount) {
    StartJVReading();
    return {};
  }
  link.JVClose();
  return EndRun(ImportOutcome::kEnded, TooManyFilesMessage());
}

// Types the engine reads from stored specs; any other makes the rest of its
// file be passed over.
bool IsListedType(std::string_view type) { return FindStoredKind(type) || IsSkippedKind(type); }

// The control's skip; the file counter goes on, its label waits.
void SkipFile(sys::JVLink& link) {
  link.JVSkip();
  ++JVRun.JVFilesRead;
}

// kJVRead: records for one time slice (and at most kJVSliceFiles files).
// What a record or a new file shows (the file counter, the name labels of
// the last record filed) goes into the progress once, when the slice ends or
// before the spec's end changes it.
ImportStep ReadStep() {
  sys::JVLink& link = *Link();
  JVRun.retryPending = false;
  std::array<std::vector<char>, 2>& buffers = JVRun.readBuffers;
  int next = 0, lastFiled = -1;
  size_t lastFiledSize = 0;
  std::int32_t filesNoted = JVRun.JVFilesRead;
  // Notes the progress and writes what the store files hold back; false on
  // a file error.
  auto settle = [&] {
    if (JVRun.JVFilesRead != filesNoted) {
      NoteFileCounter();
      filesNoted = JVRun.JVFilesRead;
    }
    if (lastFiled >= 0) {
      std::array<std::string, 5> labels =
          RecordNameLabels(std::string_view(buffers[lastFiled].data(), lastFiledSize), JVRun.JVCurSpec);
      if (!labels[0].empty()) Progress().nameLbls = std::move(labels);
      lastFiled = -1;
    }
    return FlushStoreFiles();
  };
  ImportStep step;
  std::string fileName;
  int filesBegun = 0;
  unsigned reads = 0;
  while (JVRun.JVState == kJVRead) {
    std::vector<char>& buffer = buffers[next];
    const int result = link.JVRead(buffer, JVRun.JVReadSize, fileName);
    // A read that names no file leaves the last known name in place; UnreadableFile and BrokenFile
    // need it to delete the file.
    if (!fileName.empty()) JVRun.readFile = fileName;
    if (result < -1) {
      // Leaves the loop with the state still kJVRead, so that the read is repeated once the wait
      // is over; the settle after the loop still runs.
      if (ScheduleRetry()) break;
      if (!settle()) return HaltedStep();
      JVDownloadPump();
      return UnreadableFile(result);
    }
    JVRun.retryCount = 0;
    if (result > 0) {
      // The length is limited to what the buffer holds, in case the service reports a larger one.
      const std::string_view rec(buffer.data(), std::min<size_t>(result, buffer.size()));
      const FileResult filed = FileRecord(rec, JVRun.JVCurSpec);
      if (filed == FileResult::kFileError) return HaltedStep();
      if (filed == FileResult::kBadRecord) {
        if (!settle()) return HaltedStep();
        return BrokenFile(link, JVRun.readFile);
      }
      if (filed == FileResult::kFiled) JVRun.tally.Note(rec);
      if (filed == FileResult::kRefused) JVRun.tally.Refuse(RefusedRule());
      // The type matters for stored specs only; under a realtime spec just kSkipFile passes over
      // the rest of the file.
      if (filed == FileResult::kSkipFile || (!IsRealtimeSpec(JVRun.JVCurSpec) && !IsListedType(RecordType(rec)))) {
        SkipFile(link);
      } else {
        lastFiled = next;
        lastFiledSize = rec.size();
        // Changing buffers only after a record was kept leaves that record intact for the labels,
        // while later reads use the other buffer.
        next ^= 1;
      }
    } else if (result == -1) {
      // -1 marks the end of one file, while 0, handled below, is the end of all records of the
      // open.
      ++JVRun.JVFilesRead;
      if (++filesBegun >= kJVSliceFiles) break;
    } else {
      // settle has to run before the next step starts. It leaves nothing to note for the settle
      // after the loop, which would otherwise write over the labels that a pass or the finished
      // spec has just set.
      if (!FlushRecBatch() || !FlushHeldFiles() || !settle()) return HaltedStep();
      if (!CornerPassList.empty())
        step = StartCornerPass();
      else if (!HNPassList.empty())
        step = StartHNIndexPass();
      else
        step = NextJVStep();
      break;
    }
    // The clock is read every 16 reads: reading it costs as much as a short record.
    if ((++reads & 15) == 0 && Tick() - JVRun.sliceStart >= kJVSliceMs) break;
  }
  if (!settle()) return HaltedStep();
  return step;
}

// The step of JVState, without the progress.
ImportStep StateStep() {
  if (JVRun.JVState < kJVOpen || JVRun.JVState > kJVOddsPass) return {};
  // While the wait lasts nothing changes and retryPending stays set, which also makes RunJVSlice
  // return. The unsigned difference stays right when the tick count wraps around.
  if (JVRun.retryPending && Tick() - JVRun.retryStart < kJVRetryWaitMs) return {};
  // The steps of the other states use the service without testing it; OpenStep makes its own test
  // after it has named the spec.
  if (!Link() && JVRun.JVState != kJVOpen) return OpenFailure(sys::kJVNotInitialised, !IsRealtimeSpec(JVRun.JVCurSpec));
  switch (JVRun.JVState) {
    case kJVOpen:
      return OpenStep();
    case kJVStatus:
      return StatusStep();
    case kJVRead:
      return ReadStep();
    case kJVHNIndexPass:
      return AfterPassStep(HNIndexPassStep());
    case kJVJO1Pass:
      return AfterPassStep(JO1PassStep());
    case kJVJO2Pass:
      return AfterPassStep(JO2PassStep());
    case kJVCornerPass:
      return AfterPassStep(CornerPassStep());
    case kJVOddsPass:
      return AfterPassStep(OddsPassStep());
  }
  return {};
}

ImportStep WithProgress(ImportStep step) {
  step.progress = JVRun.progress;
  return step;
}

}  // namespace




std::string JVSpecName(const std::string& spec) {
  if (spec == "YSCH") return "開催スケジュール";
  if (spec == "DIFN") return "競走馬・騎手・調教師・地方成績等";
  if (spec == "RACE") return "出馬表・成績・確定オッズ・票数";
  if (spec == "TOKU") return "特別登録出馬表";
  if (spec == "BLDN") return "種牡馬・繁殖牝馬・産駒";
  if (spec == "SLOP") return "坂路調教";
  if (spec == "HOSN") return "競走馬市場取引価格";
  return {};
}

int ImportSpecIndex(const std::string& spec) {
  for (int i = 0; i < kImportSpecCount; ++i)
    if (spec == kStoredSpecs[i]) return i;
  return -1;
}

bool StartJVRun() {
  // These three belong to the whole request. AnswerDiscard restarts through BeginRun alone, so
  // discardOffered stays set and the question is not asked a second time.
  JVRun.progress = ImportProgress{};
  JVRun.tally = ImportTally{};
  JVRun.discardOffered = false;
  return BeginRun();
}


ImportStep RunJVStep() { return WithProgress(StateStep()); }

ImportStep RunJVSlice() {
  JVRun.sliceStart = Tick();
  for (;;) {
    // Tells entering a state from staying in it: an open that leads to kJVStatus is followed by a
    // first poll in the same slice, but a poll that stays in kJVStatus ends the slice.
    const std::int32_t before = JVRun.JVState;
    ImportStep step = StateStep();
    if (step.EndsSlice() || JVRun.JVState == kJVIdle) return WithProgress(std::move(step));
    // What waits for a later tick: a retry, a download still under way, the
    // rest of a spec's records, a follow-up pass (an entry a tick).
    const bool progressed = JVRun.JVState == kJVOpen || (JVRun.JVState == kJVStatus && before != kJVStatus) ||
                            (JVRun.JVState == kJVRead && before != kJVRead);
    if (!progressed || JVRun.retryPending || Tick() - JVRun.sliceStart >= kJVSliceMs)
      return WithProgress(std::move(step));
  }
}

ImportStep AnswerDiscard(bool discard) {
  sys::JVLink* link = Link();
  if (!discard) {
    if (link) link->JVClose();
    return WithProgress(EndRun(ImportOutcome::kEnded));
  }
  if (link) {
    const std::string folder = link->SaveFolder();
    // When the folder does not pass this check nothing is deleted, but the request still starts
    // over. Otherwise only the contents of its two subfolders are touched.
    if (IsDisposableSaveFolder(folder)) {
      DeleteFolderFiles(folder + "/cache", true);
      DeleteFolderFiles(folder + "/data", true);
    }
    link->JVClose();
  }
  if (BeginRun()) return WithProgress({});
  ImportStep ended = EndRun(ImportOutcome::kEnded);
  ended.fileError = LastStoreError();
  return WithProgress(std::move(ended));
}

ImportStep AfterPassStep(PassStep tick) { return tick.ended ? NextJVStep() : std::move(tick.step); }

void StartJVReading() {
  NoteDownloadDone();
  JVRun.JVFilesRead = 0;
  // Forgets the file of the previous open, so that a failure before the first named read cannot
  // delete it.
  JVRun.readFile.clear();
  Progress().readLbl = "JRA-VAN 取り込み(1/" + Num(JVRun.JVReadCount) + ")";
  Progress().readBarMax = JVRun.JVReadCount;
  Progress().readBar = 1;
  Progress().nameLbls = {"取り込み中データ…", "", "", "", ""};
  JVRun.JVState = kJVRead;
  // The wait caption counts from here again, not from the start of the download.
  WaitStartTick = Tick();
}

void SkipJVFile() {
  // The file is counted even without a service. Unlike in ReadStep, the label is updated at once.
  if (sys::JVLink* link = Link())
    SkipFile(*link);
  else
    ++JVRun.JVFilesRead;
  NoteFileCounter();
}

ImportStep NextJVStep() {
  if (sys::JVLink* link = Link()) link->JVClose();
  JVRun.reopened = false;
  // What a pass added to the race indexes is written before the spec goes on.
  if (!FlushHeldFiles()) return HaltedStep();
  const std::string r = Num(JVRun.JVReadCount);
  auto startPass = [&](const std::string& list, const char* kind, const std::string& name, int state) {
    JVRun.JVPassTotal = static_cast<std::int32_t>(list.size() / 16);
    Progress().readLbl = "JRA-VAN 取り込み(" + r + "/" + r + ") " + kind + "(";
    Progress().readLbl2 = "0";
    Progress().readLbl3 = "/" + Num(JVRun.JVPassTotal) + ")";
    Progress().passCounter = true;
    Progress().nameLbls = {name, "", "", "", ""};
    JVRun.JVPassIndex = 0;
    JVRun.JVState = state;
    return ImportStep{};
  };
  // The order of these tests is the order of the work. A pass that has gone through its list
  // clears it and comes back here, so the next list with entries gets its turn; only when all are
  // empty does the spec count as finished.
  if (!HNPassList.empty()) {
    // The request itself is rewritten, so that OpenStep finds DIFN at the unchanged index.
    // JVDifnInserted then makes it keep HNPassList.
    JVRealtimeSpec.replace(static_cast<size_t>(JVRun.JVSpecIndex - 1) * 4, 4, "DIFN");
    JVRun.JVDifnInserted = true;
    JVRun.JVState = kJVOpen;
    return {};
  }
  if (!OddsPassList.empty())
    return startPass(OddsPassList, "１日オッズ",
                     JVDayOddsMode ? "取り込み中データ…オッズ" : "取り込み中データ…最終オッズ", kJVOddsPass);
  if (!JO1PassList.empty())
    return startPass(JO1PassList, "追加処理", "取り込み中データ…時系列オッズ（単複枠）", kJVJO1Pass);
  if (!JO2PassList.empty())
    return startPass(JO2PassList, "追加処理", "取り込み中データ…時系列オッズ（馬連）", kJVJO2Pass);
  Progress().readLbl = "JRA-VAN 取り込み完了(" + r + "/" + r + ")";
  Progress().readLbl2.clear();
  Progress().readLbl3.clear();
  Progress().passCounter = false;
  Progress().readBar = JVRun.JVReadCount;
  ImportStep step;
  const int k = ImportSpecIndex(JVRun.JVCurSpec);
  // Realtime specs have no index and save no stamp. A stored spec's stamp moves on only here,
  // after its passes, so a run that stops earlier fetches the same data again next time.
  if (k >= 0) {
    // A service that names no stamp leaves the spec's from-time as it was.
    if (JVRun.JVLastFileStamp.size() >= 14) {
      ImportStamp[k] = JVRun.JVLastFileStamp.substr(0, 14);
      // The spec that gave its slot to DIFN returned above before its stamp was set; RACE
      // therefore gets its new stamp here, together with DIFN.
      if (k == kSpecDIFN && JVRun.JVDifnInserted) ImportStamp[kSpecRACE] = ImportStamp[k];
    }
    JVRun.JVDifnInserted = false;
    // A failed save does not stop the run; the step only carries the flag along.
    step.settingsNotSaved = !SaveIniFile();
  }
  // With three keys the same spec is opened for the indexes 1, 2 and 3; when the index reaches 4,
  // AdvanceSpec takes over.
  if (JVRun.JVKeyCount >= 2 && ++JVRun.JVKeyIndex <= JVRun.JVKeyCount)
    JVRun.JVState = kJVOpen;
  else
    step.outcome = AdvanceSpec();
  return step;
}

bool IsDisposableSaveFolder(const std::string& folder) {
  if (folder.empty() || folder[0] != '/' || !sys::DirectoryExists(folder)) return false;
  const std::optional<std::string> real = sys::ResolvedPath(folder);
  // Compared in resolved form, so that another spelling of the root or, below, of the home folder
  // is refused as well.
  if (!real || *real == "/") return false;
  const std::string home = sys::HomeFolder();
  return home.empty() || sys::ResolvedPath(home) != real;
}


}  // namespace tavrin
