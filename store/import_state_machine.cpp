#include "store/import_state_machine.h"

#include <optional>
#include <string_view>

#include "core/data_service.h"
#include "core/message_windows.h"
#include "core/program_clock.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/wait_form.h"
#include "store/download_request.h"
#include "store/jv_download_form.h"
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

constexpr int kBarRange = 1000000;
constexpr const char* kStoredSpecs[kImportSpecCount] = {"YSCH", "DIFN", "RACE", "TOKU", "BLDN", "SLOP", "HOSN"};

std::uint32_t Tick() { return ProgramTick(); }
// The file the reads of the open request last named.
std::string readFile;
TJVDownloadForm& Form() { return *JVDownloadForm; }
sys::JVLink* Link() { return DataService(); }
bool IsRealtime(const std::string& spec) { return !spec.empty() && spec[0] == '0'; }
std::string Num(long long n) { return std::to_string(n); }

void SetBar(TProgressBar& bar, int position) { bar.SetPosition(position); }
int SpecShare() { return kBarRange / std::max(JVSpecCount, 1); }

// The window closes; ShowModal's loop asks FormCloseQuery first.
void EndRun(ui::TModalResult result) {
  JVState = 0;
  if (result == ui::mrCancel)
    Form().Close();
  else
    Form().ModalResult = result;
}

void DefaultCursor() { ui::Screen->SetCursor(ui::crDefault); }

// Schedules the call of this tick again after the wait; false when the
// retries are used up (the counter then starts afresh).
bool ScheduleRetry() {
  if (JVRetryCount < kJVRetries) {
    ++JVRetryCount;
    JVRetryPending = true;
    JVRetryStart = Tick();
    return true;
  }
  JVRetryCount = 0;
  return false;
}

void ShowDownloadDone() {
  Form().DownloadLbl.SetCaption("JRA-VAN ダウンロード完了(" + Num(JVDownloadCount) + "/" + Num(JVDownloadCount) + ")");
  SetBar(Form().DownloadBar, SpecShare() * JVSpecIndex);
}

void ShowNameLabelsEmpty(const std::string& first, const std::string& fifth = "") {
  Form().SetNameLabels({first, "", "", "", fifth});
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
void AdvanceSpec() {
  ++JVSpecIndex;
  if (JVSpecIndex > JVSpecCount) {
    EndRun(ui::mrOk);
    return;
  }
  JVState = 1;
  ApplyDifnRepetition();
}

void OpenFailure(int result, bool stored) {
  DefaultCursor();
  MsgLine1 = "ダウンロードに失敗しました。";
  MsgLine2 = "エラーコード" + Num(result);
  int lines = 2;
  if (result >= -431 && result <= -411) {
    MsgLine3 = "JRA-VANのサーバーが混雑している可能性があります。";
    MsgLine4 = "少し時間を置いて、再度試してみてください。";
    lines = 4;
  } else if (stored && result == -301) {
    MsgLine3 = "JRA-VANの利用権が無効になっています。";
    MsgLine4 = "JRA-VANのホームページで利用権を再発行してください。";
    lines = 4;
  } else if (stored && result == -302) {
    MsgLine3 = "JRA-VANの利用期限が切れています。";
    MsgLine4 = "JRA-VANのホームページで利用権を購入してください。";
    lines = 4;
  } else if (stored && result == -303) {
    MsgLine3 = "JRA-VANのサービスキーが設定されていません。";
    MsgLine4 = "設定ページの「JVLink設定」ボタンで設定してください。";
    lines = 4;
  }
  ShowMessageLines(lines);
  if (sys::JVLink* link = Link()) link->JVClose();
  EndRun(ui::mrCancel);
}

void BrokenDataLines() {
  MsgLine1 = "データの読み込みに失敗しました。";
  MsgLine2 = "ダウンロードしたデータが破損している可能性があります。";
}

// The service's save folder: its "cache" and "data" emptied.
void DiscardDownloadedData(sys::JVLink& link) {
  const std::string folder = link.SaveFolder();
  if (!IsDisposableSaveFolder(folder)) return;
  DeleteFolderFiles(folder + "/cache", true);
  DeleteFolderFiles(folder + "/data", true);
}

// A file that cannot be read (or holds a record that names no file): the
// service deletes it; when it cannot, the user is told, and for stored data
// offered once per request to discard the downloaded data and start again.
// False when the run ended.
bool BrokenFile(sys::JVLink& link, const std::string& fileName) {
  if (link.JVFiledelete(fileName) != -1) return true;
  DefaultCursor();
  BrokenDataLines();
  if (IsRealtime(JVCurSpec) || JVWipeOffered) {
    ShowMessageLines(2);
    link.JVClose();
    EndRun(ui::mrCancel);
    return false;
  }
  JVWipeOffered = true;
  MsgLine3 = "ダウンロードしたデータを破棄してセットアップし直します。";
  DialogResult = AskYesNo(3);
  if (DialogResult == 1) {
    DiscardDownloadedData(link);
    link.JVClose();
    StartJVRun();
    return true;
  }
  link.JVClose();
  EndRun(ui::mrCancel);
  return false;
}

void FileErrorStop() {
  const StoreError& error = LastStoreError();
  ShowFileError(error.path, error.errorNumber);
}

// The key of slot j of JVRealtimeKey; blanks when the request has none.
std::string KeyAt(int j) {
  const size_t at = static_cast<size_t>(j - 1) * 16;
  if (j < 1 || at + 16 > JVRealtimeKey.size()) return std::string(16, ' ');
  return JVRealtimeKey.substr(at, 16);
}

// State 1.
void OpenStep() {
  sys::JVLink* link = Link();
  const bool retry = JVRetryPending;
  JVRetryPending = false;
  if (!retry) {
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
        GatherDayOdds();
        ShowDownloadDone();
        Form().NameLbl1.SetCaption("ダウンロード中データ…");
        Form().NameLbl5.SetCaption("（ダウンロード完了）");
        Form().ReadBar.Max = 1;
        SetBar(Form().ReadBar, 1);
        Form().Repaint();
        NextJVStep();
        return;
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
          SetBar(Form().DownloadBar, SpecShare() * JVSpecIndex);
          JVOpenOption = 1;
          JVDifnRepeat = 1;
        } else {
          JVDifnRepeat = 0;
        }
      }
    }
  }
  if (!link) {
    OpenFailure(sys::kJVNotInitialised, !IsRealtime(JVCurSpec));
    return;
  }

  if (IsRealtime(JVCurSpec)) {
    const int result = link->JVRTOpen(JVCurSpec, JVCurKey);
    if (result != 0 && result != -1 && result != -504 && ScheduleRetry()) return;
    JVRetryCount = 0;
    if (result == 0) {
      JVDownloadCount = 1;
      JVReadCount = 1;
      StartJVReading();
    } else if (result == -1) {
      if (JVKeyCount > 1 && ++JVKeyIndex <= JVKeyCount) return;
      ShowDownloadDone();
      AdvanceSpec();
    } else {
      OpenFailure(result, false);
    }
    return;
  }

  const int option = JVCurFromTime == "00000000000000" ? 4 : JVOpenOption;
  JVLastFileStamp.clear();
  int readCount = 0, downloadCount = 0;
  const int result = link->JVOpen(JVCurSpec, JVCurFromTime, option, readCount, downloadCount, JVLastFileStamp);
  if (result != 0 && result != -1 && result != -2 && result != -504 && ScheduleRetry()) return;
  JVRetryCount = 0;
  JVReadCount = readCount;
  JVDownloadCount = downloadCount;
  if (result == -1) {
    ShowDownloadDone();
    Form().Repaint();
    if (!HNPassList.empty())
      StartHNIndexPass();
    else
      AdvanceSpec();
  } else if (result == 0) {
    JVState = 2;
    if (JVDownloadCount == 0) {
      StartJVReading();
      return;
    }
    Form().Caption = "そのままお待ち下さい。。。";
    Form().DownloadLbl.SetCaption("JRA-VAN ダウンロード(0/" + Num(JVDownloadCount) + ")");
    if (JVDifnRepeat < 1 && !JVDifnInserted)
      SetBar(Form().DownloadBar, SpecShare() * (JVSpecIndex - 1) + SpecShare() / JVDownloadCount);
    ShowNameLabelsEmpty("ダウンロード中データ…");
  } else if (result == -2) {
    DefaultCursor();
    link->JVClose();
    EndRun(ui::mrCancel);
  } else {
    OpenFailure(result, true);
  }
}

// State 2.
void StatusStep() {
  sys::JVLink& link = *Link();
  JVRetryPending = false;
  const int n = link.JVStatus();
  if (n < 0 && ScheduleRetry()) return;
  JVRetryCount = 0;
  if (n < 0) {
    MsgLine1 = "ダウンロードに失敗しました。";
    MsgLine2 = "エラーコード" + Num(n);
    int lines = 2;
    if (n == -502) {
      MsgLine3 = "JRA-VANのサーバーが混雑している可能性があります。";
      MsgLine4 = "少し時間を置いて、再度試してみてください。";
      lines = 4;
    }
    DefaultCursor();
    ShowMessageLines(lines);
    link.JVClose();
    EndRun(ui::mrCancel);
  } else if (n < JVDownloadCount) {
    Form().DownloadLbl.SetCaption("JRA-VAN ダウンロード(" + Num(n) + "/" + Num(JVDownloadCount) + ")");
    if (JVDifnRepeat < 1 && !JVDifnInserted)
      SetBar(Form().DownloadBar,
             SpecShare() * (JVSpecIndex - 1) + SpecShare() / JVDownloadCount * (n + 1));
    Form().SetNameLabels({"ダウンロード中データ…「", "", "", "", JVSpecLabel + "」"});
  } else if (n == JVDownloadCount) {
    StartJVReading();
  } else {
    MsgLine1 = "エラーが出たためダウンロードを中止しました。";
    MsgLine2 = "CD-ROMからのセットアップをお使いの場合";
    MsgLine3 = "2004年４月現在、JRA-VAN側の不具合で";
    MsgLine4 = "エラーが起こります。";
    MsgLine5 = "CD-ROMを使用しないでのセットアップを";
    MsgLine6 = "おこなってください。";
    MsgLine7 = "大変お手数お掛けします。";
    ShowMessageLines(7);
    link.JVClose();
    EndRun(ui::mrCancel);
  }
}

// Types the state machine reads from stored specs; any other makes the rest
// of its file be passed over.
bool IsListedType(std::string_view type) { return FindStoredKind(type) || IsSkippedKind(type); }

void ShowFileCounter() {
  const int f = JVFilesRead + 1;
  Form().ReadLbl.SetCaption("JRA-VAN 取り込み(" + Num(f) + "/" + Num(JVReadCount) + ")");
  SetBar(Form().ReadBar, f);
}

// The control's skip; the file counter goes on, its label waits.
void SkipFile(sys::JVLink& link) {
  link.JVSkip();
  ++JVFilesRead;
}

// State 3: records for one time slice (and at most kJVSliceFiles files).
// What a record or a new file shows (the file counter, the name labels of
// the last record filed) is put on the window once, when the slice ends or
// before the spec's end changes it: nothing is painted in between.
// False when the machine stops.
bool ReadStep() {
  sys::JVLink& link = *Link();
  JVRetryPending = false;
  // Two read buffers in turn: the one of the last filed record is kept for
  // the name labels at the end of the slice, without copying each record.
  static std::vector<char> buffers[2];
  int next = 0, lastFiled = -1;
  size_t lastFiledSize = 0;
  std::int32_t filesShown = JVFilesRead;
  auto showProgress = [&] {
    if (JVFilesRead != filesShown) {
      ShowFileCounter();
      filesShown = JVFilesRead;
    }
    if (lastFiled >= 0) {
      std::array<std::string, 5> labels =
          RecordNameLabels(std::string_view(buffers[lastFiled].data(), lastFiledSize));
      if (!labels[0].empty()) Form().SetNameLabels(labels);
      lastFiled = -1;
    }
  };
  // Shows the progress and writes what the store files hold back; false
  // (the user told) on a file error.
  auto settle = [&] {
    showProgress();
    if (FlushStoreFiles()) return true;
    FileErrorStop();
    return false;
  };
  std::string fileName;
  int filesBegun = 0;
  unsigned reads = 0;
  bool goOn = true;
  while (goOn && JVState == 3) {
    std::vector<char>& buffer = buffers[next];
    const int result = link.JVRead(buffer, JVReadSize, fileName);
    if (!fileName.empty()) readFile = fileName;
    if (result < -1) {
      if (ScheduleRetry()) break;
      if (!settle()) return false;
      JVDownloadPump();
      goOn = BrokenFile(link, readFile);
      break;
    }
    JVRetryCount = 0;
    if (result > 0) {
      const std::string_view rec(buffer.data(), std::min<size_t>(result, buffer.size()));
      const FileResult filed = FileRecord(rec, JVCurSpec);
      if (filed == FileResult::kFileError) {
        FileErrorStop();
        return false;
      }
      if (filed == FileResult::kStopped) {
        if (!settle()) return false;
        link.JVClose();
        EndRun(ui::mrCancel);
        return false;
      }
      if (filed == FileResult::kBadRecord) {
        if (!settle()) return false;
        goOn = BrokenFile(link, readFile);
        break;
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
      if (!FlushRecBatch()) {
        FileErrorStop();
        return false;
      }
      if (!settle()) return false;
      if (!CornerPassList.empty())
        StartCornerPass();
      else if (!HNPassList.empty())
        StartHNIndexPass();
      else
        NextJVStep();
      break;
    }
    // The clock is read every 16 reads: reading it costs as much as a short record.
    if ((++reads & 15) == 0 && Tick() - JVSliceStart >= kJVSliceMs) break;
  }
  if (!settle()) return false;
  Form().Repaint();
  return goOn && JVState != 0;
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

void StartJVRun() {
  ui::Screen->SetCursor(ui::crHourGlass);
  JVSpecCount = static_cast<std::int32_t>(JVRealtimeSpec.size() / 4);
  JVSpecIndex = 1;
  JVDifnRepeat = -1;
  JVDifnInserted = false;
  JVKeyCount = static_cast<std::int32_t>(JVRealtimeKey.size() / 16);
  JVKeyIndex = 1;
  JVRetryPending = false;
  JVRetryCount = 0;
  if (!ResetRecordWriter()) FileErrorStop();
  JVState = 1;
  WaitStartTick = Tick();
  Form().JVTimer.SetEnabled(true);
}

void JVDownloadPump() {
  ui::Application->ProcessMessages();
  const std::uint32_t now = Tick();
  if (now < WaitStartTick) WaitStartTick = now;
  const std::uint32_t elapsed = now - WaitStartTick;
  if (elapsed >= 500) {
    std::string caption = "そのままお待ち下さい。";
    for (std::uint32_t k = ((elapsed - 500) / 500) % 3; k > 0; --k) caption += "。";
    Form().Caption = caption;
  }
  Form().Repaint();
}

bool RunJVStep() {
  if (JVState < 1 || JVState > 8) return true;
  if (!Link() && JVState != 1) {
    OpenFailure(sys::kJVNotInitialised, !IsRealtime(JVCurSpec));
    return false;
  }
  switch (JVState) {
    case 1:
      OpenStep();
      break;
    case 2:
      StatusStep();
      break;
    case 3:
      return ReadStep();
    case 4:
      HNIndexPassStep();
      break;
    case 5:
      JO1PassStep();
      break;
    case 6:
      JO2PassStep();
      break;
    case 7:
      CornerPassStep();
      break;
    case 8:
      OddsPassStep();
      break;
  }
  return JVState != 0;
}

bool RunJVSlice() {
  JVSliceStart = Tick();
  for (;;) {
    const std::int32_t before = JVState;
    if (!RunJVStep() || JVDownloadForm->ModalResult != ui::mrNone) return false;
    // What waits for a later tick: a retry, a download still under way, the
    // rest of a spec's records, a follow-up pass (an entry a tick).
    const bool progressed = JVState == 1 || (JVState == 2 && before != 2) || (JVState == 3 && before != 3);
    if (!progressed || JVRetryPending || JVClosePending || Tick() - JVSliceStart >= kJVSliceMs) return true;
  }
}

void StartJVReading() {
  TJVDownloadForm& form = Form();
  ShowDownloadDone();
  form.NameLbl1.SetCaption("ダウンロード中データ…");
  form.NameLbl5.SetCaption("（ダウンロード完了）");
  form.Repaint();
  JVFilesRead = 0;
  readFile.clear();
  form.ReadLbl.SetCaption("JRA-VAN 取り込み(1/" + Num(JVReadCount) + ")");
  form.ReadBar.Max = JVReadCount;
  SetBar(form.ReadBar, 1);
  ShowNameLabelsEmpty("取り込み中データ…");
  JVState = 3;
  WaitStartTick = Tick();
  form.JVTimer.SetEnabled(true);
}

void SkipJVFile() {
  if (sys::JVLink* link = Link())
    SkipFile(*link);
  else
    ++JVFilesRead;
  ShowFileCounter();
  Form().Repaint();
}

void NextJVStep() {
  TJVDownloadForm& form = Form();
  if (sys::JVLink* link = Link()) link->JVClose();
  const std::string r = Num(JVReadCount);
  auto startPass = [&](const std::string& list, const char* kind, const std::string& name, int state) {
    JVPassTotal = static_cast<std::int32_t>(list.size() / 16);
    form.ReadLbl.SetCaption("JRA-VAN 取り込み(" + r + "/" + r + ") " + kind + "(");
    form.ReadLbl2.SetCaption("0");
    form.ReadLbl3.SetCaption("/" + Num(JVPassTotal) + ")");
    form.PlacePassCounter();
    ShowNameLabelsEmpty(name);
    JVPassIndex = 0;
    JVState = state;
  };
  if (!HNPassList.empty()) {
    JVRealtimeSpec.replace(static_cast<size_t>(JVSpecIndex - 1) * 4, 4, "DIFN");
    JVDifnInserted = true;
    JVState = 1;
    return;
  }
  if (!OddsPassList.empty()) {
    startPass(OddsPassList, "１日オッズ", JVDayOddsMode ? "取り込み中データ…オッズ" : "取り込み中データ…最終オッズ", 8);
    return;
  }
  if (!JO1PassList.empty()) {
    startPass(JO1PassList, "追加処理", "取り込み中データ…時系列オッズ（単複枠）", 5);
    return;
  }
  if (!JO2PassList.empty()) {
    startPass(JO2PassList, "追加処理", "取り込み中データ…時系列オッズ（馬連）", 6);
    return;
  }
  form.ReadLbl.SetCaption("JRA-VAN 取り込み完了(" + r + "/" + r + ")");
  form.ReadLbl2.SetCaption("");
  form.ReadLbl3.SetCaption("");
  SetBar(form.ReadBar, JVReadCount);
  form.Repaint();
  const int k = ImportSpecIndex(JVCurSpec);
  if (k >= 0) {
    // A service that names no stamp leaves the spec's from-time as it was.
    if (JVLastFileStamp.size() >= 14) {
      ImportStamp[k] = JVLastFileStamp.substr(0, 14);
      if (k == kSpecDIFN && JVDifnInserted) ImportStamp[kSpecRACE] = ImportStamp[k];
    }
    JVDifnInserted = false;
    if (!SaveIniFile()) ReportIniWriteFailure();
  }
  if (JVKeyCount >= 2 && ++JVKeyIndex <= JVKeyCount) {
    JVState = 1;
    return;
  }
  AdvanceSpec();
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
  JVSliceStart = 0;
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
  JVReadSize = 131072;
  JVMinShowMs = 1000;
  JVActivateTick = 0;
  JVActivated = false;
  JVRetryPending = false;
  JVRetryCount = 0;
  JVRetryStart = 0;
  JVWipeOffered = false;
  JVClosePending = false;
  JVCloseResult = 0;
}

}  // namespace tavrin
