#include "store/import_state_machine.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "core/data_service.h"
#include "core/program_clock.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/wait_form.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/race_index.h"
#include "store/realtime_passes.h"
#include "store/record.h"
#include "store/record_labels.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "ui/application.h"

namespace tavrin {
namespace {

constexpr const char* kStoredSpecs[kImportSpecCount] = {"YSCH", "DIFN", "RACE", "TOKU", "BLDN", "SLOP", "HOSN"};

std::uint32_t Tick() { return ProgramTick(); }
sys::JVLink* Link() { return DataService(); }
ImportProgress& Progress() { return JVRun.progress; }
bool IsRealtime(const std::string& spec) { return !spec.empty() && spec[0] == '0'; }
std::string Num(long long n) { return std::to_string(n); }
int SpecShare() { return kDownloadBarRange / std::max(JVSpecCount, 1); }

// The run ends (JVState 0) with outcome and the message to tell.
ImportStep EndRun(ImportOutcome outcome, std::vector<std::string> message = {}) {
  JVState = 0;
  return ImportStep(outcome, std::move(message));
}

// A store file could not be written: the machine stops where it is.
void NoteDownloadDone() {
  Progress().downloadLbl = "JRA-VAN ダウンロード完了(" + Num(JVDownloadCount) + "/" + Num(JVDownloadCount) + ")";
  Progress().downloadBar = SpecShare() * JVSpecIndex;
}

void NoteFileCounter() {
  const int f = JVFilesRead + 1;
  Progress().readLbl = "JRA-VAN 取り込み(" + Num(f) + "/" + Num(JVReadCount) + ")";
  Progress().readBar = f;
}

// The DIFN repetition rule, after JVSpecIndex was increased.
void ApplyDifnRepetition() {
  if (JVDifnRepeat < 0) return;
  if (JVDifnRepeat == 2) {
    JVOpenOption = 4;
    JVDifnRepeat = -1;
  } else {
    --JVSpecIndex;
    JVOpenOption = 1;
    ++JVDifnRepeat;
  }
}

// The next spec, or the end of the request.
ImportOutcome AdvanceSpec() {
  ++JVSpecIndex;
  if (JVSpecIndex > JVSpecCount) {
    JVState = 0;
    return ImportOutcome::kDone;
  }
  JVState = 1;
  ApplyDifnRepetition();
  return ImportOutcome::kGoOn;
}

// From the first spec of the request; false when the record writer could
// not be reset (JVState 0).
bool BeginRun() {
  JVSpecCount = static_cast<std::int32_t>(JVRealtimeSpec.size() / 4);
  JVSpecIndex = 1;
  JVDifnRepeat = -1;
  JVDifnInserted = false;
  JVKeyCount = static_cast<std::int32_t>(JVRealtimeKey.size() / 16);
  JVKeyIndex = 1;
  JVRun.retryPending = false;
  JVRun.retryCount = 0;
  JVRun.reopened = false;
  if (!ResetRecordWriter()) {
    JVState = 0;
    return false;
  }
  JVState = 1;
  WaitStartTick = Tick();
  return true;
}

ImportStep OpenFailure(int result, bool stored) {
  if (sys::JVLink* link = Link()) link->JVClose();
  return EndRun(ImportOutcome::kEnded, OpenFailureMessage(result, stored));
}

// A broken file that the service could not delete: the run ends with the
// message, or while a stored spec is read the user is asked once per
// request whether to discard the downloaded data and start again.
ImportStep UndeletableFile(sys::JVLink& link) {
  if (JVState != 3 || IsRealtime(JVCurSpec) || JVRun.discardOffered) {
    link.JVClose();
    return EndRun(ImportOutcome::kEnded, BrokenDataMessage(false));
  }
  JVRun.discardOffered = true;
  return ImportStep(ImportOutcome::kAskDiscard, BrokenDataMessage(true));
}

// A file holding a record that names no store file: the service deletes it
// and the run goes on (UndeletableFile when it cannot).
ImportStep BrokenFile(sys::JVLink& link, const std::string& fileName) {
  if (!fileName.empty() && link.JVFiledelete(fileName) != -1) return {};
  return UndeletableFile(link);
}

// The key of slot j of JVRealtimeKey; blanks when the request has none.
std::string KeyAt(int j) {
  const size_t at = static_cast<size_t>(j - 1) * 16;
  if (j < 1 || at + 16 > JVRealtimeKey.size()) return std::string(16, ' ');
  return JVRealtimeKey.substr(at, 16);
}

// State 1.
ImportStep OpenStep() {
  sys::JVLink* link = Link();
  const bool retry = JVRun.retryPending;
  JVRun.retryPending = false;
  if (!retry) {
    JVRun.reopened = false;
    DropRecBatch();
    JO1PassList.clear();
    JO2PassList.clear();
    CornerPassList.clear();
    OddsPassList.clear();
    if (!JVDifnInserted) HNPassList.clear();
    JVCurSpec = JVRealtimeSpec.substr(static_cast<size_t>(JVSpecIndex - 1) * 4, 4);
    JVDownloadCount = 0;
    if (IsRealtime(JVCurSpec)) {
      const std::string key = KeyAt(JVKeyIndex);
      if (JVCurSpec == "0B30" && JVDayOddsMode) {
        GatherDayOdds(JVDayOdds);
        NoteDownloadDone();
        Progress().nameLbls[0] = "ダウンロード中データ…";
        Progress().nameLbls[4] = "（ダウンロード完了）";
        Progress().readBarMax = 1;
        Progress().readBar = 1;
        return NextJVStep();
      }
      const bool dateOnly = JVCurSpec == "0B14" || JVCurSpec == "0B51" ||
                            ((JVCurSpec == "0B11" || JVCurSpec == "0B12") && key.substr(8) == "        ");
      JVCurKey = dateOnly ? key.substr(0, 8) : key;
    } else {
      const int k = ImportSpecIndex(JVCurSpec);
      JVCurFromTime = k >= 0 ? ImportStamp[k] : "00000000000000";
      JVSpecLabel = JVSpecName(JVCurSpec);
      if (JVCurSpec == "DIFN" && JVOpenOption == 4) {
        if (JVDifnResume) {
          Progress().downloadBar = SpecShare() * JVSpecIndex;
          JVOpenOption = 1;
          JVDifnRepeat = 1;
        } else {
          JVDifnRepeat = 0;
        }
      }
    }
  }
  if (!link) return OpenFailure(sys::kJVNotInitialised, !IsRealtime(JVCurSpec));

  if (IsRealtime(JVCurSpec)) {
    const int result = link->JVRTOpen(JVCurSpec, JVCurKey);
    if (result != 0 && result != -1 && result != -504 && ScheduleRetry()) return {};
    JVRun.retryCount = 0;
    if (result == 0) {
      JVDownloadCount = 1;
      JVReadCount = 1;
      StartJVReading();
      return {};
    }
    if (result != -1) return OpenFailure(result, false);
    if (JVKeyCount > 1 && ++JVKeyIndex <= JVKeyCount) return {};
    NoteDownloadDone();
    return ImportStep(AdvanceSpec());
  }

  const int option = JVCurFromTime == "00000000000000" ? 4 : JVOpenOption;
  JVLastFileStamp.clear();
  int readCount = 0, downloadCount = 0;
  const int result = link->JVOpen(JVCurSpec, JVCurFromTime, option, readCount, downloadCount, JVLastFileStamp);
  if (result != 0 && result != -1 && result != -2 && result != -504 && ScheduleRetry()) return {};
  JVRun.retryCount = 0;
  JVReadCount = readCount;
  JVDownloadCount = downloadCount;
  if (result == -1) {
    NoteDownloadDone();
    if (!HNPassList.empty()) return StartHNIndexPass();
    return ImportStep(AdvanceSpec());
  }
  if (result == -2) {
    link->JVClose();
    return EndRun(ImportOutcome::kEnded);
  }
  if (result != 0) return OpenFailure(result, true);
  JVState = 2;
  if (JVDownloadCount == 0) {
    StartJVReading();
    return {};
  }
  Progress().caption = "そのままお待ち下さい。。。";
  Progress().downloadLbl = "JRA-VAN ダウンロード(0/" + Num(JVDownloadCount) + ")";
  if (JVDifnRepeat < 1 && !JVDifnInserted)
    Progress().downloadBar = SpecShare() * (JVSpecIndex - 1) + SpecShare() / JVDownloadCount;
  Progress().nameLbls = {"ダウンロード中データ…", "", "", "", ""};
  return {};
}

// State 2.
ImportStep StatusStep() {
  sys::JVLink& link = *Link();
  JVRun.retryPending = false;
  const int n = link.JVStatus();
  if (n < 0 && ScheduleRetry()) return {};
  JVRun.retryCount = 0;
  if (n < 0) {
    link.JVClose();
    return EndRun(ImportOutcome::kEnded, StatusFailureMessage(n));
  }
  if (n < JVDownloadCount) {
    Progress().downloadLbl = "JRA-VAN ダウンロード(" + Num(n) + "/" + Num(JVDownloadCount) + ")";
    if (JVDifnRepeat < 1 && !JVDifnInserted)
      Progress().downloadBar = SpecShare() * (JVSpecIndex - 1) + SpecShare() / JVDownloadCount * (n + 1);
    Progress().nameLbls = {"ダウンロード中データ…「", "", "", "", JVSpecLabel + "」"};
    return {};
  }
  if (n == JVDownloadCount) {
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
  ++JVFilesRead;
}

// State 3: records for one time slice (and at most kJVSliceFiles files).
// What a record or a new file shows (the file counter, the name labels of
// the last record filed) goes into the progress once, when the slice ends or
// before the spec's end changes it.
ImportStep ReadStep() {
  sys::JVLink& link = *Link();
  JVRun.retryPending = false;
  std::array<std::vector<char>, 2>& buffers = JVRun.readBuffers;
  int next = 0, lastFiled = -1;
  size_t lastFiledSize = 0;
  std::int32_t filesNoted = JVFilesRead;
  // Notes the progress and writes what the store files hold back; false on
  // a file error.
  auto settle = [&] {
    if (JVFilesRead != filesNoted) {
      NoteFileCounter();
      filesNoted = JVFilesRead;
    }
    if (lastFiled >= 0) {
      std::array<std::string, 5> labels =
          RecordNameLabels(std::string_view(buffers[lastFiled].data(), lastFiledSize), JVCurSpec);
      if (!labels[0].empty()) Progress().nameLbls = std::move(labels);
      lastFiled = -1;
    }
    return FlushStoreFiles();
  };
  ImportStep step;
  std::string fileName;
  int filesBegun = 0;
  unsigned reads = 0;
  while (JVState == 3) {
    std::vector<char>& buffer = buffers[next];
    const int result = link.JVRead(buffer, JVReadSize, fileName);
    if (!fileName.empty()) JVRun.readFile = fileName;
    if (result < -1) {
      if (ScheduleRetry()) break;
      if (!settle()) return HaltedStep();
      JVDownloadPump();
      return UnreadableFile(result);
    }
    JVRun.retryCount = 0;
    if (result > 0) {
      const std::string_view rec(buffer.data(), std::min<size_t>(result, buffer.size()));
      const FileResult filed = FileRecord(rec, JVCurSpec);
      if (filed == FileResult::kFileError) return HaltedStep();
      if (filed == FileResult::kBadRecord) {
        if (!settle()) return HaltedStep();
        return BrokenFile(link, JVRun.readFile);
      }
      if (filed == FileResult::kSkipFile || (!IsRealtime(JVCurSpec) && !IsListedType(RecordType(rec)))) {
        SkipFile(link);
      } else {
        lastFiled = next;
        lastFiledSize = rec.size();
        next ^= 1;
      }
    } else if (result == -1) {
      ++JVFilesRead;
      if (++filesBegun >= kJVSliceFiles) break;
    } else {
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
  if (JVState < 1 || JVState > 8) return {};
  if (JVRun.retryPending && Tick() - JVRun.retryStart < kJVRetryWaitMs) return {};
  if (!Link() && JVState != 1) return OpenFailure(sys::kJVNotInitialised, !IsRealtime(JVCurSpec));
  switch (JVState) {
    case 1:
      return OpenStep();
    case 2:
      return StatusStep();
    case 3:
      return ReadStep();
    case 4:
      return HNIndexPassStep();
    case 5:
      return JO1PassStep();
    case 6:
      return JO2PassStep();
    case 7:
      return CornerPassStep();
    case 8:
      return OddsPassStep();
  }
  return {};
}

ImportStep WithProgress(ImportStep step) {
  step.progress = JVRun.progress;
  return step;
}

}  // namespace

ImportStep HaltedStep() {
  ImportStep step(ImportOutcome::kHalted);
  step.fileError = LastStoreError();
  return step;
}

bool ScheduleRetry() {
  if (JVRun.retryCount < kJVRetries) {
    ++JVRun.retryCount;
    JVRun.retryPending = true;
    JVRun.retryStart = Tick();
    return true;
  }
  JVRun.retryCount = 0;
  return false;
}

ImportStep UnreadableFile(int code) {
  sys::JVLink& link = *Link();
  if (!JVRun.readFile.empty() && link.JVFiledelete(JVRun.readFile) == -1) return UndeletableFile(link);
  link.JVClose();
  if (JVRun.reopened) return EndRun(ImportOutcome::kEnded, ReadFailureMessage(code));
  JVRun.reopened = true;
  // The open's retry opens the same spec and key (a pass: the same race)
  // from the same stamp.
  if (JVState == 3) JVState = 1;
  JVRun.readRetry = false;
  JVRun.retryPending = true;
  JVRun.retryCount = 0;
  JVRun.retryStart = Tick();
  JVRun.namesBeforeReopen = Progress().nameLbls;
  Progress().nameLbls = {"読み込めなかったデータを取り込み直しています…", "", "", "", ""};
  return {};
}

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
  JVRun.progress = ImportProgress{};
  JVRun.discardOffered = false;
  return BeginRun();
}

void JVDownloadPump() {
  ui::Application->ProcessMessages();
  const std::uint32_t now = Tick();
  if (now < WaitStartTick) WaitStartTick = now;
  if (std::string caption = WaitCaption(now - WaitStartTick); !caption.empty()) Progress().caption = std::move(caption);
  if (JVRun.drawProgress) JVRun.drawProgress(JVRun.progress);
}

ImportStep RunJVStep() { return WithProgress(StateStep()); }

ImportStep RunJVSlice() {
  JVRun.sliceStart = Tick();
  for (;;) {
    const std::int32_t before = JVState;
    ImportStep step = StateStep();
    if (step.EndsSlice() || JVState == 0) return WithProgress(std::move(step));
    // What waits for a later tick: a retry, a download still under way, the
    // rest of a spec's records, a follow-up pass (an entry a tick).
    const bool progressed = JVState == 1 || (JVState == 2 && before != 2) || (JVState == 3 && before != 3);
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

void StartJVReading() {
  NoteDownloadDone();
  JVFilesRead = 0;
  JVRun.readFile.clear();
  Progress().readLbl = "JRA-VAN 取り込み(1/" + Num(JVReadCount) + ")";
  Progress().readBarMax = JVReadCount;
  Progress().readBar = 1;
  Progress().nameLbls = {"取り込み中データ…", "", "", "", ""};
  JVState = 3;
  WaitStartTick = Tick();
}

void SkipJVFile() {
  if (sys::JVLink* link = Link())
    SkipFile(*link);
  else
    ++JVFilesRead;
  NoteFileCounter();
}

ImportStep NextJVStep() {
  if (sys::JVLink* link = Link()) link->JVClose();
  JVRun.reopened = false;
  // What a pass added to the race indexes is written before the spec goes on.
  if (!FlushHeldFiles()) return HaltedStep();
  const std::string r = Num(JVReadCount);
  auto startPass = [&](const std::string& list, const char* kind, const std::string& name, int state) {
    JVPassTotal = static_cast<std::int32_t>(list.size() / 16);
    Progress().readLbl = "JRA-VAN 取り込み(" + r + "/" + r + ") " + kind + "(";
    Progress().readLbl2 = "0";
    Progress().readLbl3 = "/" + Num(JVPassTotal) + ")";
    Progress().passCounter = true;
    Progress().nameLbls = {name, "", "", "", ""};
    JVPassIndex = 0;
    JVState = state;
    return ImportStep{};
  };
  if (!HNPassList.empty()) {
    JVRealtimeSpec.replace(static_cast<size_t>(JVSpecIndex - 1) * 4, 4, "DIFN");
    JVDifnInserted = true;
    JVState = 1;
    return {};
  }
  if (!OddsPassList.empty())
    return startPass(OddsPassList, "１日オッズ", JVDayOddsMode ? "取り込み中データ…オッズ" : "取り込み中データ…最終オッズ", 8);
  if (!JO1PassList.empty()) return startPass(JO1PassList, "追加処理", "取り込み中データ…時系列オッズ（単複枠）", 5);
  if (!JO2PassList.empty()) return startPass(JO2PassList, "追加処理", "取り込み中データ…時系列オッズ（馬連）", 6);
  Progress().readLbl = "JRA-VAN 取り込み完了(" + r + "/" + r + ")";
  Progress().readLbl2.clear();
  Progress().readLbl3.clear();
  Progress().passCounter = false;
  Progress().readBar = JVReadCount;
  ImportStep step;
  const int k = ImportSpecIndex(JVCurSpec);
  if (k >= 0) {
    // A service that names no stamp leaves the spec's from-time as it was.
    if (JVLastFileStamp.size() >= 14) {
      ImportStamp[k] = JVLastFileStamp.substr(0, 14);
      if (k == kSpecDIFN && JVDifnInserted) ImportStamp[kSpecRACE] = ImportStamp[k];
    }
    JVDifnInserted = false;
    step.settingsNotSaved = !SaveIniFile();
  }
  if (JVKeyCount >= 2 && ++JVKeyIndex <= JVKeyCount)
    JVState = 1;
  else
    step.outcome = AdvanceSpec();
  return step;
}

bool IsDisposableSaveFolder(const std::string& folder) {
  if (folder.empty() || folder[0] != '/' || !sys::DirectoryExists(folder)) return false;
  const std::optional<std::string> real = sys::ResolvedPath(folder);
  if (!real || *real == "/") return false;
  const std::string home = sys::HomeFolder();
  return home.empty() || sys::ResolvedPath(home) != real;
}

void ResetImportState() {
  JVState = 0;
  JVSpecCount = JVSpecIndex = 0;
  JVKeyCount = JVKeyIndex = 0;
  JVDifnRepeat = -1;
  JVDifnInserted = false;
  JVCurSpec.clear();
  JVCurKey.clear();
  JVCurFromTime.clear();
  JVDownloadCount = JVReadCount = 0;
  JVLastFileStamp.clear();
  JVFilesRead = 0;
  JVSpecLabel.clear();
  JVPassIndex = JVPassTotal = 0;
  JVReadSize = sys::kJVReadSize;
  JVMinShowMs = 1000;
  JVActivateTick = 0;
  JVActivated = false;
  JVRun = ImportRun{};
}

}  // namespace tavrin
