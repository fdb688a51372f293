#include "app/startup.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "analysis/windows/analysis_tab.h"
#include "app/initial_state.h"
#include "app/program.h"
#include "betting/ipat_account.h"
#include "core/data_service.h"
#include "core/dates.h"
#include "core/dummy_form.h"
#include "core/file_fault.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/title_form.h"
#include "core/wait_form.h"
#include "core/web_pages.h"
#include "core/welcome_form.h"
#include "core/window_placement.h"
#include "home/windows/leading_pages.h"
#include "home/windows/rireki_box.h"
#include "prediction/race_prediction.h"
#include "racecard/race_card_services.h"
#include "racecard_view/card_header.h"
#include "racecard_view/jikkyou_form.h"
#include "settings_editor/settings_editor.h"
#include "store/setup_recovery.h"
#include "store/store_catalogue.h"
#include "store/store_error.h"
#include "store/windows/catalogue_pass_run.h"
#include "store/windows/data_update.h"
#include "store/windows/setup.h"
#include "sys/folders.h"
#include "sys/fs.h"
#include "ui/application.h"
#include "ui/message_box.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/seiseki_memo.h"
#include "views/windows/uma_form.h"

namespace tavrin {

namespace {

// The control's software identifier: the service's fixed text and the version.
std::string SoftwareId() { return "UNKNOWN" + ProgramVersion; }

// The first-activation steps are running (a window they show may activate
// the main window again).
bool firstActivationRunning = false;
// The welcome message waits while the former-format clean-up runs.
bool welcomeHeld = false;

// Holds the welcome back for a scope.
struct WelcomeHold {
  WelcomeHold() { welcomeHeld = true; }
  ~WelcomeHold() { welcomeHeld = false; }
  WelcomeHold(const WelcomeHold&) = delete;
  WelcomeHold& operator=(const WelcomeHold&) = delete;
};

void SetMainWindowNormal(TMainForm& form) { form.SetWindowState(ui::wsNormal); }

// A message, then the data service's download page, then the end of the run.
void ReportControlAndClose(TMainForm& form, std::initializer_list<std::string> lines) {
  ShowMessage(lines);
  ShellOpenPage(kJVLinkDownloadPage);
  form.Close();
}

// The first activation announces a newer program version.
// Returns true when the run ends.
bool AnnounceNewVersion(TMainForm& form) {
  if (!NewVersionFound || NewVersionNo == VerCheckSkipNo) return false;
  std::string digits = std::to_string(NewVersionNo);
  std::string version = digits.substr(0, 1) + "." + digits.substr(1, 2);
  MsgLine1 = "公式ホームページに、改良された新しいバージョン";
  MsgLine2 = "「タヴリンver" + version + "」が公開されています。";
  MsgLine3 = "一旦終了し、「タヴリン」のホームページを開きますか？";
  SelCaption1 = "あとで";
  SelCaption2 = "いいえ";
  SelCaption3 = "はい";
  int answer = AskChoice(3, 3, 3, 3, 1);
  if (answer == 2) {
    VerCheckSkipNo = NewVersionNo;
    if (!SaveIniFile()) ReportIniWriteFailure();
  } else if (answer == 3) {
    ShowMessage({"このウィンドウを「閉じる」と、タヴリンを終了し", "公式ホームページを開きます。",
                 "（ホームページ左上辺りからダウンロード可能です）",
                 "アンインストールはせずに、そのまま「上書きインストール」", "なさってください。"});
    ShellOpenPage(MakerHomePage());
    form.Close();
    return true;
  }
  return false;
}

// A set-up made in the data service's former format is deleted and a new
// set-up offered.
void ReplaceFormerSetup(TMainForm& form) {
  WelcomeHold hold;
  ShowMessage({"8月8日よりJRA-VANデータラボの公式データ仕様が", "変更になりました。そのため、データを再セットアップ",
               "する必要があります。お手数お掛けします。", "［閉じる］を押すと旧データの削除を開始します。",
               "（数分の時間を要しますのでそのままお待ち下さい）"});
  BeginWait("以前に取込んだデータを削除中");
  CloseStoreCatalogue();
  DeleteFolderFiles(JraDataDir, true);
  // The store begins empty, and so catalogued whole.
  if (!NoteCatalogueMade()) ShowFileFault(LastStoreError());
  EndWait();
  SetMainWindowNormal(form);
  JVSetupLevel = 0;
  ClearIndexStarts();
  if (!SaveIniFile()) ReportIniWriteFailure();
  NewJVDataFound = false;
  welcomeHeld = false;
  if (AskYesNo({"旧セットアップデータの削除が完了しました。", "続いて新しい仕様のデータでセットアップを行います。",
                "［はい」を押すとセットアップ選択に移ります。"}) == 1)
    RunJVSetup();
}

// An interrupted set-up is offered for resuming before anything else; the
// welcome waits meanwhile and is due only when no set-up is complete after it.
void ResumeInterruptedSetup() {
  WelcomeHold hold;
  RunJVSetup();
  WelcomePending = JVSetupLevel == 0 || JVSetupLevel > 90;
}

// An update cut off in its import is completed before the store is used.
void ResumeInterruptedUpdate() {
  UIReady = false;
  ResumeJVUpdate();
  UIReady = true;
  NewJVDataFound = false;
}

// True when the store folder holds anything (a set-up has written to it).
bool StoreHoldsData() { return !sys::ListDirs(JraDataDir).empty() || !sys::ListFiles(JraDataDir).empty(); }

// Tells the user what a damaged settings file lost, after taking back from
// the store what the store can tell: a lost set-up state and lost import
// stamps. A lost set-up state over a store that holds data is no new user.
void ReportDamagedSettings(IniDamage& damage) {
  std::vector<size_t>& lost = damage.defaultedLines;
  const auto isLost = [&](size_t line) { return std::find(lost.begin(), lost.end(), line) != lost.end(); };
  const bool levelLost = isLost(kSetupLevelLine);
  std::vector<ImportSpec> stampsLost;
  for (int spec = 0; spec < kImportSpecCount; ++spec) {
    if (isLost(kImportStampLines[spec]) && isLost(kImportStampBackupLines[spec]))
      stampsLost.push_back(static_cast<ImportSpec>(spec));
  }
  const SetupRecovery recovery = RecoverSetupFromStore(levelLost, stampsLost, TodayStr);
  const auto taken = [&](size_t line) {
    if (recovery.level && line == kSetupLevelLine) return true;
    for (ImportSpec spec : recovery.stamps) {
      if (line == kImportStampLines[spec] || line == kImportStampBackupLines[spec]) return true;
    }
    return false;
  };
  lost.erase(std::remove_if(lost.begin(), lost.end(), taken), lost.end());
  const bool setupLostOverData = levelLost && !recovery.level && StoreHoldsData();
  WelcomePending = (JVSetupLevel == 0 || JVSetupLevel > 90) && !setupLostOverData;
  // What was put back is kept at once, so the next start finds a sound
  // file; the windows are not placed yet, so their lines come from the
  // settings as read.
  if ((recovery.level || !recovery.stamps.empty()) && !WriteDefaultIniFile()) ReportIniWriteFailure();
  ui::MessageBox(IniDamageMessage(damage, SetupRecoveryLines(recovery), setupLostOverData));
}

}  // namespace

void MainFormCreate(TMainForm& form) {
  // The version constants are fixed in code; the timer resolution needs no
  // raising here.
  UIReady = false;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  UpdateNowStamp();
  // Hints show late and stay.
  ui::Application->HintPause = 800;
  ui::Application->HintHidePause = 3600000;
  FirstActivateDone = false;
  AppInactive = false;
  PrintShown = KakuninShown = SelectShown = false;
  if (!SetUpFolders())
    ui::MessageBox("プログラムのフォルダを作成できませんでした。\n" + sys::ExeDir());
  // The settings, or the defaults with the window centred.
  IniDamage damage;
  IniFileStatus status = LoadIniFile(&damage);
  if (status == IniFileStatus::kMissing || status == IniFileStatus::kFolder) {
    ResetSettingsGlobals();
    MainPosLeft = std::max(ui::Screen->Width() / 2 - form.Width / 2, 0);
    MainPosTop = std::max(ui::Screen->Height() / 2 - form.Height / 2, 0);
  }
  if (status == IniFileStatus::kMissing && !WriteDefaultIniFile()) ReportIniWriteFailure();
  if (status == IniFileStatus::kFolder) ui::MessageBox(IniFolderMessage());
  // A number in the clear leaves the file; the user hears first when it
  // cannot be kept anywhere else.
  if (const ClearIPatSecrets clear = MoveClearIPatSecrets(); clear.found) {
    if (!clear.kept) ui::MessageBox(ClearIPatSecretsLostText());
    if (!SaveIniFile()) ReportIniWriteFailure();
  }
  // The betting-service PINs are never kept.
  WelcomePending = JVSetupLevel == 0 || JVSetupLevel > 90;
  if (status == IniFileStatus::kDamaged) ReportDamagedSettings(damage);
  // The main window from the recorded place, kept on the screen.
  PlaceMainWindow(form, MainPosLeft, MainPosTop);
  // The other subsystems' parts of the window.
  BuildScenarioTabs();
  FillRirekiBox();
  SetInitialState(form);
  KakuninHaiDefault = true;
  UIReady = true;
}

void MainFormShow() { ResetCardImages(); }

void MainFormActivate(TMainForm& form) {
  // Every activation brings the open dialogs back.
  if (JikkyouOpen) form.Show();
  form.Update();
  if (!AppInactive) RestoreModalWindows();
  // The rest runs once, at the first activation.
  if (FirstActivateDone || firstActivationRunning) return;
  firstActivationRunning = true;
  struct Done {
    ~Done() { firstActivationRunning = false; }
  } done;
  // The data service's control: installed, initialised, recent enough.
  JVLinkObj = sys::CreateJVLink ? sys::CreateJVLink() : nullptr;
  if (!JVLinkObj) {
    ReportControlAndClose(form, {"「タヴリン」をお使いいただきありがとうございます。",
                                 "JRA-VAN対応ソフトを使用するためには、JRA-VANの",
                                 "「ＪＶ-Ｌｉｎｋ」という基本ソフトのインストールが必須です。",
                                 "お手数ですが「ＪＶ-Ｌｉｎｋ」をインストール後、「タヴリン」",
                                 "を再度起動なさってください。",
                                 "（「閉じる」ボタンを押すとJRA-VANのHPを開きます）"});
    return;
  }
  if (JVLinkObj->JVInit(SoftwareId()) != 0) {
    ReportControlAndClose(form, {"JRA-VAN Data Lab.のJV-Link初期化に失敗しました。",
                                 "最新バージョンのJV-LinkをJRA-VANのホームページから",
                                 "ダウンロード＆インストールなさってください。",
                                 "（「閉じる」ボタンを押すとJRA-VANのHPを開きます）"});
    return;
  }
  std::string version = JVLinkObj->Version();
  if (version < "0210") {
    ReportControlAndClose(form, {"JV-Linkのバージョンが古いため起動できませんでした。", "JRA-VANのホームページから",
                                 "「最新バージョンのＪＶ-Ｌｉｎｋ」をダウンロード＆", "インストールなさってください。",
                                 "（「閉じる」ボタンを押すとJRA-VANのHPを開きます）"});
    return;
  }
  // The title window and its start-up checks.
  if (TitleForm) {
    TitleForm->ShowModal();
    form.Update();
    ui::Application->ReleaseForm(TitleForm);
    TitleForm = nullptr;
  }
  ui::Screen->SetCursor(ui::crDefault);
  FirstActivateDone = true;
  if (AnnounceNewVersion(form)) return;
  if (version < "0490") {
    ReportControlAndClose(form, {"8月8日よりJRA-VANデータラボのデータ仕様が", "変更になりました。",
                                 "JV-Linkのバージョンアップをなさってください。",
                                 "［閉じる］を押すとJV-Linkのダウンロードページ（公式）", "を開き、タヴリンを終了します。",
                                 "JV-Linkの更新が完了後、タヴリンを起動して下さい。"});
    return;
  }
  // The store's catalogue of what it wrote: made once for a store from
  // before it, and the files a kill left being written checked.
  CatalogueStoreAtStart();
  if ((JVSetupLevel >= 1 && JVSetupLevel <= 3) || (JVSetupLevel >= 91 && JVSetupLevel <= 93))
    ReplaceFormerSetup(form);
  else if (JVSetupLevel > 93)
    ResumeInterruptedSetup();
  else if (JVSetupLevel >= 1 && JVSetupLevel <= 90 && JVUpdateInterrupted())
    ResumeInterruptedUpdate();
  form.Repaint();
  // New data found by the title window's probe is offered for import.
  if (NewJVDataFound) {
    if (AskYesNo({"新しいJRA-VANデータが登録されています。", "ダウンロードして取り込みます。"}) == 1) {
      ImportFoundJVData();
    } else {
      SetMainWindowNormal(form);
      form.Show();
    }
  }
}

void ShowWelcomeIfPending() {
  if (!FirstActivateDone || !WelcomePending || welcomeHeld) return;
  WelcomePending = false;
  // Modeless, so that the menu entry it points to takes a click.
  ShowWelcome({"「タヴリン」をご使用いただきありがとうございます。", "まずは、メニュー左上の「初めて使う方へ」をクリック",
               "なさってください。", "表示された説明の手順で操作していただければ",
               "それほど難しくなく、利用していただけると思います。"});
}

void CloseMainWindow(TMainForm&) {
  ui::Screen->SetCursor(ui::crHourGlass);
  // What is open is saved, then the settings with the window positions.
  if (YosouSetteiHenkou) SaveYosouSettings();
  SaveRacePrediction();
  SaveSeisekiMemo();
  if (!SaveIniFile()) ReportIniWriteFailure();
  // The result and horse windows' histories are cut.
  UmaHistPos = 1;
  SeisekiHistPos = 1;
  if (JikkyouForm) {
    ui::Application->ReleaseForm(JikkyouForm);
    JikkyouForm = nullptr;
    JikkyouOpen = false;
  }
  if (DummyForm) {
    ui::Application->ReleaseForm(DummyForm);
    DummyForm = nullptr;
  }
  JVLinkObj.reset();
  ui::Screen->SetCursor(ui::crDefault);
  // Everything is written: a program started while the window goes may run.
  ReleaseProgramLocks();
  ui::Application->Terminate();
}

}  // namespace tavrin
