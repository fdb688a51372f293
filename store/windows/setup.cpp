#include "store/windows/setup.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

#include "core/companion_windows.h"
#include "core/dates.h"
#include "core/file_fault.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/settei_tab.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/wait_form.h"
#include "home/windows/entry.h"
#include "racecard_view/entry.h"
#include "store/download_request.h"
#include "store/import_run.h"
#include "store/import_tally.h"
#include "store/setup_plan.h"
#include "store/store_catalogue.h"
#include "store/store_error.h"
#include "store/store_files.h"
#include "store/store_space.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/setup_form.h"
#include "sys/fs.h"
#include "ui/application.h"

namespace tavrin {
namespace {

constexpr char kNoIndexDate[] = "00000000";
constexpr std::uint64_t kMB = 1048576;

// Texts that differ by kind, indexed by SetupKind - kSetupMinimal (minimal, full, 10-year).
constexpr std::array<const char*, 3> kResumeTitle = {"最小セットアップ（過去２年のJRA-VANデータの取り込み）",
                                                     "フルセットアップ（全てのJRA-VANデータの取り込み）",
                                                     "10年セットアップ（過去10年のJRA-VANデータの取り込み）"};
constexpr std::array<const char*, 3> kDiskLine = {"ハードディスクの空き容量は、２Ｇバイト以上必要です。",
                                                  "ハードディスクの空き容量は、８Ｇバイト以上必要です。",
                                                  "ハードディスクの空き容量は、４Ｇバイト以上必要です。"};
constexpr std::array<const char*, 3> kStartWhat = {"只今から、過去２年のJRA-VANデータの取り込みを",
                                                   "只今から、全てのJRA-VANデータの取り込みを",
                                                   "只今から、過去10年のJRA-VANデータの取り込みを"};

// Writes the settings file; a failure is told, unless the download window
// has told of a full disk already (the file then keeps the state that the
// set-up wrote before its import, from which it resumes).
void SaveSettings() {
  if (!SaveIniFile() && !DownloadToldDiskFull()) ReportIniWriteFailure();
}

// The date years back from TodayStr (year at least 1000).
std::string YearsBack(int years) { return SetupFromTime(years).substr(0, 8); }

// Whether the space for plan is there: the free space, plus what a wipe
// frees. Tells the user when it is not, or when it cannot be measured.
bool EnoughSpace(const SetupPlan& plan) {
  const sys::IoResult<std::uint64_t> free = FreeBytes(JraDataDir);
  if (!free) {
    ShowFileError(JraDataDir, free.Error(), FileOperation::kSize);
    return false;
  }
  const std::uint64_t available = *free + (plan.wipe ? FolderBytes(JraDataDir) : 0);
  if (available / kMB >= plan.neededMB) return true;
  ShowMessage({"ハードディスクの空き容量が不足しています。", plan.freeLine, "「初期データ全取り込み」ボタンをお押しください。"});
  return false;
}

// Deletes the store's contents and resets the state to none. False, with the
// entry that stayed shown in the file-error box, when something could not be
// deleted.
bool WipeStore() {
  BeginWait("以前に取込んだデータを削除中");
  // The catalogue goes with the files it tells of.
  CloseStoreCatalogue();
  DeleteFolderFiles(JraDataDir, false);
  // Whatever was kept of the store's files is gone with them; the store
  // begins empty, and so catalogued whole.
  ++StoreGeneration;
  if (!NoteCatalogueMade()) ShowFileFault(LastStoreError());
  EndWait();
  JVSetupLevel = 0;
  ClearIndexStarts();
  SaveSettings();
  ShowSetupState();
  // An entry that stayed is tried once more for the reason it stays.
  for (const std::string& name : sys::ListFiles(JraDataDir)) {
    const std::string path = JraDataDir + "/" + name;
    if (name.starts_with(".")) continue;
    if (const sys::IoStatus deleted = sys::DeleteFile(path); !deleted) {
      ShowFileError(path, deleted.Error(), FileOperation::kDelete);
      return false;
    }
  }
  for (const std::string& name : sys::ListDirs(JraDataDir)) {
    const std::string path = JraDataDir + "/" + name;
    if (name.starts_with(".")) continue;
    if (const sys::IoStatus removed = sys::RemoveDir(path); !removed) {
      ShowFileError(path, removed.Error(), FileOperation::kDelete);
      return false;
    }
  }
  return true;
}

// The index data of persons and of sires and dams start no earlier than two
// years back once a larger set-up builds on a smaller one.
void MoveIndexStarts() {
  DeleteRankFiles();
  const std::string twoYearsBack = YearsBack(2);
  for (std::string* from : {&KishuChouIndexFrom, &ShubobaIndexFrom}) {
    if (*from != kNoIndexDate && *from < twoYearsBack) *from = twoYearsBack;
  }
  SaveSettings();
}

// The resume offer for an interrupted set-up of kind; true on "はい".
bool OfferResume(int kind) {
  const size_t i = static_cast<size_t>(kind - kSetupMinimal);
  return AskYesNo({kResumeTitle[i], "を前回中断した続きからおこないます。", "お手数お掛けします。", kDiskLine[i],
                   "時間と容量ぶん以上に楽しめるソフトに仕上げましたので",
                   "どうぞお楽しみいただけると幸いです。", "続きからでなく、最初からセットアップする場合は「いいえ」",
                   "を押してください。"}) == 1;
}

// The set-up window, then the confirmation of the chosen kind; true when the
// user confirmed.
bool ChooseSetup() {
  auto* form = ui::Application->CreateForm<TJVSetupForm>();
  const ui::TModalResult result = form->ShowModal();
  ui::Application->ReleaseForm(form);
  if (result != 1 || SetupKind < kSetupMinimal || SetupKind > kSetupTenYear) return false;
  const size_t i = static_cast<size_t>(SetupKind - kSetupMinimal);
  DialogResult = AskYesNo({kStartWhat[i], "おこないます。取り込みの時間は、データの量と", "お使いのパソコン環境によります。",
                           "独自の取り込み処理をおこなうため、他の一般的なソフト", "よりも若干時間はかかりますが、そのぶん取り込み完了後",
                           "は、より高速に動作いたします。", kDiskLine[i], "時間と容量ぶん以上に楽しめるソフトに仕上げましたので",
                           "どうぞお楽しみいただけると幸いです。"});
  return DialogResult == 1;
}

void RestoreMainWindow() {
  if (!MainForm) return;
  MainForm->SetWindowState(ui::wsNormal);
  MainForm->Show();
}

// True when no file lies in folder or below it (the empty folders of a
// wiped store that nothing was imported into).
bool HoldsNoFile(const std::string& folder) {
  if (!sys::ListFiles(folder).empty()) return false;
  for (const std::string& sub : sys::ListDirs(folder)) {
    if (!HoldsNoFile(folder + "/" + sub)) return false;
  }
  return true;
}

bool StoreIsEmpty() { return HoldsNoFile(JraDataDir); }

}  // namespace

void RunJVSetup() {
  // Resume offer, else the choice.
  const int interruptedKind = JVSetupLevel > 90 ? SetupKindOf(JVSetupLevel) : kSetupNone;
  const bool resume = interruptedKind != kSetupNone && OfferResume(interruptedKind);
  if (resume) {
    SetupKind = interruptedKind;
    ShowSetupInfo();
    JVOpenOption = kJVOpenSetup;
    JVRealtimeSpec = ResumeSpecs();
    JVDifnResume = ImportStamp[kSpecDIFN] != ImportStampBackup[kSpecDIFN];
    JVSetupSkipSK = SetupKind != kSetupFull;
  } else {
    if (!ChooseSetup()) return;
    ShowSetupInfo();
    JVOpenOption = kJVOpenSetup;
    UpdateNowStamp();
    // Data a year old or older count as no set-up; the space is checked
    // before anything changes.
    const bool stale = ImportStamp[kSpecRACE].substr(0, 8) <= YearsBack(1);
    const int doneKind = stale || JVSetupLevel > 90 ? kSetupNone : SetupKindOf(JVSetupLevel);
    const SetupPlan plan = PlanSetup(SetupKind, doneKind);
    if (!EnoughSpace(plan)) return;
    if (stale) {
      JVSetupLevel = 0;
      ClearIndexStarts();
      SaveSettings();
    }
    if (plan.wipe) {
      if (!WipeStore()) return;
    } else {
      MoveIndexStarts();
      JVDifnResume = true;
    }
    JVRealtimeSpec = "YSCHTOKUBLDNHOSNDIFNRACE";
    SetFromTimes(SetupKind, plan.wipe, doneKind);
    JVSetupSkipSK = SetupKind != kSetupFull;
    ShowSetupState();
    ImportStampBackup = ImportStamp;
  }

  // The run: the interrupted state first, so that a run cut off resumes.
  const std::string specs = JVRealtimeSpec;
  const std::uint8_t levelBefore = JVSetupLevel;
  const bool storeEmptyBefore = StoreIsEmpty();
  JVSetupLevel = static_cast<std::uint8_t>(SetupKind + 93);
  if (!SaveIniFile()) {
    ReportIniWriteFailure();
    JVSetupSkipSK = JVDifnResume = false;
    RestoreMainWindow();
    return;
  }
  JVRealtimeKey.clear();
  DialogResult = ShowJVDownload();
  if (MainForm) MainForm->Repaint();
  JVSetupSkipSK = false;
  JVDifnResume = false;
  // Records the store refused are told once, whatever became of the run.
  if (const std::vector<std::string> refused = RefusedRecordLines(JVRun.tally); !refused.empty()) ShowMessage(refused);

  const bool raceDone =
      ImportStamp[kSpecRACE] != ImportStampBackup[kSpecRACE] || specs.find("RACE") == std::string::npos;
  if (DialogResult == 1 && raceDone) {
    JVSetupLevel = static_cast<std::uint8_t>(SetupKind + 3);
    SaveSettings();
    ShowSetupState();
    ShowMessage({"本当にお疲れ様でした。", "セットアップ（JRA-VANデータの取り込み）が", "無事すべて完了しました。",
                 "存分に「タヴリン」をお楽しみいただけると幸いです。"});
  }
  if (JVSetupLevel > 90 && JVDownloadFailed && storeEmptyBefore && StoreIsEmpty()) {
    // The service failed before anything was imported (the download window
    // told why): nothing to resume, the state stays as it was.
    JVSetupLevel = levelBefore;
    SaveSettings();
    ShowSetupState();
  }
  if (JVSetupLevel > 90) {
    SaveSettings();
    ShowSetupState();
  }
  // A full disk was told with what to do; the service is not to blame.
  if (JVSetupLevel > 90 && !DownloadToldDiskFull()) {
    ShowMessage({"セットアップが途中で中断されました。", "・JRA-VANのメンテナンスが終了するまで待つ",
                 "・インターネットに常時接続していること", "等を確認し、もう一度セットアップを行ってみてください。",
                 "続きからセットアップできます。"});
  }
  RestoreMainWindow();
}

void ShowSetupState() {
  if (MainForm && MainForm->SetteiTab) MainForm->SetteiTab->JVTorikomiLbl.SetCaption(SetupStateText(JVSetupLevel));
}

void ClearIndexStarts() {
  KishuChouIndexFrom = ShubobaIndexFrom = kNoIndexDate;
  if (MainForm && MainForm->SetteiTab) MainForm->SetteiTab->ShowOptionSettings();
}

void ShowSetupInfo() {
  ShowMessage({"セットアップ中は、データのダウンロードもおこなわれます。",
               "セットアップが完了するまでは『インターネットに常時接続』", "した状態のままにしておいてください。",
               "また、JRA-VANがメンテナンス中の場合、途中で中断して", "しまう場合があります。その際は、続きからもう一度セット",
               "アップなさってください。", "このウィンドウを閉じると、セットアップが開始されます。"});
  for (ui::TForm* form : CallLink(Companions.OpenCompanions)) {
    if (form != CallLink(RaceCardViewEntry.LivePanel)) form->Close();
  }
}

void DeleteRankFiles() {
  const ui::TCursor saved = ui::Screen->Cursor();
  ui::Screen->SetCursor(ui::crHourGlass);
  DeleteRankFilesOf(CallLink(HomeEntry.RankAgeItems));
  ui::Screen->SetCursor(saved);
}

}  // namespace tavrin
