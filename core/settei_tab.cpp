/*
 * Builds the settings tab and carries its clicks into the global settings, the settings file and
 * other windows. The constructor lays out the groups and then connects the handlers;
 * SetInitialState fills the controls from the globals. The option handlers share one path:
 * BeginOptionHandler decides whether the click counts, the global changes, ShowOptionSettings
 * shows it and SaveSettings writes it. The globals hold the truth and the check marks mirror them,
 * so showing_ keeps a mark set by code from being taken for a click. Set-up, migration and the
 * live panel are reached through SetteiLinks.
 */
#include "core/settei_tab.h"

#include <utility>

#include "core/companion_windows.h"
#include "core/data_service.h"
#include "core/folders.h"
#include "core/help_texts.h"
#include "core/lha_prompt.h"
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
#include "sys/fs.h"

namespace tavrin {

namespace {

constexpr int kLineHeight = 16;

// A label at left, top with caption.
void PlaceLabel(ui::TLabel& label, int left, int top, const char* caption) {
  label.Left = left;
  label.Top = top;
  label.Transparent = true;
  label.SetCaption(caption);
}

// A read-only memo holding lines, as high as they need.
void PlaceMemo(ui::TMemo& memo, int left, int top, int width, std::initializer_list<const char*> lines) {
  // Three lines give a height of 3 * 16 + 6 = 54.
  memo.SetBounds(left, top, width, static_cast<int>(lines.size()) * kLineHeight + 6);
  memo.ReadOnly = true;
  memo.TabStop = false;
  for (const char* line : lines) memo.Lines.Add(line);
}

// A failed write is reported and nothing is rolled back: the changed setting stays in force for
// this run.
void SaveSettings() {
  if (!SaveIniFile()) ReportIniWriteFailure();
}

void UpdateMainWindow() {
  if (MainForm) MainForm->Update();
}

}  // namespace

// Clears the files of the folders BRSE, HNSE1 and HNSE2 under JraDataDir, for when the progeny
// windows are switched off. BRSE decides: without it the other two are not looked at.
void RemoveProgenyFiles() {
  const std::string brse = JraDataDir + "/BRSE";
  if (!sys::DirectoryExists(brse)) return;
  // From here to EndWait there must be no return, or the wait display would stay up. The early
  // return above comes before it for that reason.
  BeginWait("不要になったデータを削除しています");
  DeleteFolderFiles(brse, false);
  const std::string hnse1 = JraDataDir + "/HNSE1";
  if (sys::DirectoryExists(hnse1)) DeleteFolderFiles(hnse1, false);
  const std::string hnse2 = JraDataDir + "/HNSE2";
  if (sys::DirectoryExists(hnse2)) {
    DeleteFolderFiles(hnse2, false);
    // Makes sure that the subfolders HNSE2/0 to HNSE2/9 are there after the clearing. One that
    // cannot be made is reported and the loop goes on with the next digit.
    for (char digit = '0'; digit <= '9'; ++digit) {
      const std::string sub = hnse2 + "/" + digit;
      if (sys::DirectoryExists(sub)) continue;
      if (const sys::IoStatus made = sys::CreateDir(sub); !made)
        ShowFileError(sub, made.Error(), FileOperation::kCreateFolder);
    }
  }
  EndWait();
}

TSetteiTab::TSetteiTab(ui::TTabSheet* sheet) : sheet_(sheet), FolderDlg(sheet->OwnerForm(), "FolderDlg") {
  LayOutHomePage();
  LayOutDataServices();
  LayOutKolSheet();
  LayOutWindowAndMigration();
  LayOutOptions();
  // Connected last, so that the layout above cannot set off a handler.
  ConnectHandlers();
}

// The home page, top left.
void TSetteiTab::LayOutHomePage() {
  PlaceLabel(HomepageLbl, 10, 8, "サポート掲示板や予想コーナー等");
  HomepageLbl.Font.Color = ui::clWhite;
  HomepageBtn.Caption = "「タヴリン」ホームページへ";
  HomepageBtn.SetBounds(8, 26, 220, 25);
}

// The data services' group with its two pages, and the JRA-VAN page: the
// set-up steps.
void TSetteiTab::LayOutDataServices() {
  FolderGrp.Caption = "「JRA-VAN Data Lab.（データラボ）」「競馬道OnLine」データの設定";
  FolderGrp.SetBounds(4, 58, 640, 352);
  FolderGrp.Font.Color = ui::clWhite;
  FolderPage.SetBounds(8, 20, 624, 324);
  HelpBtn.Caption = "ヘルプ";
  HelpBtn.SetBounds(564, 30, 80, 25);
  JraVanSheet.Caption = "  JRA-VAN Data Lab.  ";
  KolSheet.Caption = "   競馬道OnLine   ";
  // The group around the pages is set to white, so the pages are given a dark colour of their own.
  for (ui::TTabSheet* page : {&JraVanSheet, &KolSheet}) page->Font.Color = ui::clBlack;

  HajimeLbl.AutoSize = false;
  HajimeLbl.WordWrap = true;
  HajimeLbl.SetBounds(10, 8, 600, 2 * kLineHeight);
  HajimeLbl.SetCaption(
      "使いはじめに、下の「１」「２」の手順をおこなってください。以後は、手間なく「タヴリン」の世界を楽しんでいただけます。");
  JVTorikomiLbl.AutoSize = false;
  JVTorikomiLbl.SetBounds(10, 44, 600, kLineHeight);
  JVTorikomiLbl.Font.Color = ui::clRed;
  JVTorikomiLbl.Font.Style = ui::fsBold;
  PlaceLabel(JVSetteiLbl, 10, 68, "１.サービスキーの入力");
  JVSetteiBtn.Caption = "JVLink設定";
  JVSetteiBtn.SetBounds(26, 86, 160, 25);
  PlaceMemo(JVSetteiMemo, 26, 114, 586,
            {"初めて「Data Lab.（データラボ）」対応ソフトをお使いの場合、まずこのボタンを押して「サービスキー」の",
             "入力をおこなってください。（Data Lab.サービスお申し込み時に、サービスキーの設定をされた場合は、",
             "すでに入力が完了しています。このボタンを押すと、どのサービスキーをご利用中か確認できます。）"});
  PlaceLabel(JVSetupLbl, 10, 178, "２.JRA-VANデータのセットアップ");
  JVTorikomiBtn.Caption = "初期データ全取り込み";
  JVTorikomiBtn.SetBounds(26, 196, 160, 25);
  PlaceMemo(JVTorikomiMemo, 26, 224, 586,
            {"初めて「タヴリン」をお使いの場合、最初にこのボタンを押して、JRA-VANデータの取り込み（セットアップ）を",
             "おこなってください。取り込みの時間は、データの量とお使いのパソコン環境によります。",
             "このボタンは、1度だけ実行すればOKです。以後、新しいデータは、起動時と必要時に自動で更新されます。"});
  for (ui::TLabel* label : {&JVSetteiLbl, &JVSetupLbl}) label->Font.Style = ui::fsBold;
}

// The KOL page: the archive folders.
void TSetteiTab::LayOutKolSheet() {
  // One row for each kind of archive, so that label, edit and button of a kind stay together. A
  // new kind needs a row here, a handler and a folder setting.
  const struct {
    ui::TLabel* label;
    ui::TEdit* edit;
    ui::TButton* button;
    const char* caption;
  } folders[] = {
      {&ReadLblK, &ReadEditK, &ReadHenkouBtnK,
       "「競馬道OnLine 出馬表 ファイル（b?xxyyzz.lzh，h?xxyyzz.lzh）」のあるフォルダ（調教データ部分のみ対応）"},
      {&OReadLblK, &OReadEditK, &OReadHenkouBtnK, "「競馬道OnLine 予想オッズ ファイル（j xxyyzz.lzh）」のあるフォルダ"},
      {&SReadLblK, &SReadEditK, &SReadHenkouBtnK,
       "「競馬道OnLine コメント ファイル（mbxxyyzz.lzh，lbxxyyzz.lzh）」のあるフォルダ"},
  };
  // The rows start at 8, 60 and 112. The last button ends at 112 + 17 + 23 = 152, above the UNLHA
  // label at 168, so a fourth row would need the lower part moved.
  int top = 8;
  for (const auto& folder : folders) {
    PlaceLabel(*folder.label, 10, top, folder.caption);
    folder.edit->SetBounds(10, top + 18, 530, 21);
    folder.button->Caption = "変更";
    folder.button->SetBounds(548, top + 17, 64, 23);
    top += 52;
  }
  PlaceLabel(KOLUnlhaLbl, 10, 168, "競馬道データのご使用には");
  PlaceLabel(KOLUnlhaLbl2, 10, 184, "UNLHA32.DLLが必要です。");
  // Both labels are dressed as a link because a press on either is handled; see ConnectHandlers.
  for (ui::TLabel* label : {&KOLUnlhaLbl, &KOLUnlhaLbl2}) {
    label->Font.Color = ui::clBlue;
    label->Font.Style = ui::fsUnderline;
    label->Cursor = ui::crHandPoint;
  }
  PlaceMemo(SetteiKeibadouMemo, 10, 210, 602,
            {"ここで設定したフォルダに、毎回、ダウンロードしたファイルを放り込んでおけば、使用ＯＫです。",
             "面倒な場合は、上記のフォルダを全て同じ場所にしてもかまいません。",
             "ファイルを置く際に、「サブフォルダ」（１階層だけ）の中に置いてもＯＫです。"});
}

// Window positions and the previous product, below the data services.
void TSetteiTab::LayOutWindowAndMigration() {
  WindowGrp.Caption = "ウィンドウの位置";
  WindowGrp.SetBounds(4, 416, 640, 76);
  PlaceLabel(WindowLbl, 12, 22,
             "競走馬ウィンドウ、成績ウィンドウ、買い目ウィンドウ等の位置は、お好みの位置にドラッグできます。");
  WinIniBtn.Caption = "競走馬ウィンドウ・成績ウィンドウ等の位置を初期化";
  WinIniBtn.SetBounds(12, 42, 320, 25);
  Nalve2Grp.Caption = "前作「ナルヴ３」のデータをコンバート";
  Nalve2Grp.SetBounds(4, 498, 640, 76);
  PlaceLabel(Nalve2Lbl, 12, 22, "前作「ナルヴ３」を使用していた方は、１度だけ実行してください。");
  PlaceLabel(Nalve2Lbl2, 12, 40, "入力した予想やメモなどを移行できます。");
  Nalve3Btn.Caption = "前作「ナルヴ３」のデータをコンバート";
  Nalve3Btn.SetBounds(400, 40, 228, 25);
}

// The options, right.
void TSetteiTab::LayOutOptions() {
  IrowakeGrp.Caption = "出馬表の色分け";
  IrowakeGrp.SetBounds(652, 4, 342, 66);
  IroUmaChk.Caption = "関東馬・関西馬を色分けする";
  IroUmaChk.SetBounds(12, 20, 320, 17);
  IroKishuChk.Caption = "関東騎手・関西騎手を色分けする";
  IroKishuChk.SetBounds(12, 42, 320, 17);
  VerUpGrp.Caption = "バージョンアップのチェック";
  VerUpGrp.SetBounds(652, 76, 342, 46);
  VerUpChk.Caption = "起動時に新しいバージョンが公開されていないかチェック";
  VerUpChk.SetBounds(12, 20, 324, 17);
  JikkyouTateGrp.Caption = "実況ウィンドウ「縦表示」の１枠の表示位置";
  JikkyouTateGrp.SetBounds(652, 128, 342, 88);
  const std::pair<ui::TRadioButton*, const char*> sides[] = {
      {&TateAutoBtn, "右回りコースか左回りコースかによって自動決定"},
      {&TateHidariBtn, "常に左側から１枠を表示"},
      {&TateMigiBtn, "常に右側から１枠を表示"}};
  // The buttons stand at 20, 42 and 64 within a group 88 high.
  int top = 20;
  for (const auto& [button, caption] : sides) {
    button->Caption = caption;
    button->SetBounds(12, top, 324, 17);
    top += 22;
  }
  JikkyouTateGrp2.Caption = "実況ウィンドウ「縦表示」のウィンドウ固定位置";
  JikkyouTateGrp2.SetBounds(652, 222, 342, 66);
  JKKoteiHidariBtn.Caption = "ウィンドウ左端の位置を固定";
  JKKoteiHidariBtn.SetBounds(12, 20, 324, 17);
  JKKoteiMigiBtn.Caption = "ウィンドウ右端の位置を固定";
  JKKoteiMigiBtn.SetBounds(12, 42, 324, 17);
  ShubobaKoushinGrp.Caption = "種牡馬・繁殖牝馬ウィンドウ利用";
  ShubobaKoushinGrp.SetBounds(652, 294, 342, 84);
  PlaceLabel(ShubobaLbl, 8, 20, "種牡馬や繁殖牝馬の出走馬達の一覧表示を利用しない場合");
  PlaceLabel(ShubobaLbl2, 8, 36, "このチェックを外すことで毎週のデータ取り込み速度が上がります。");
  ShubobaKoushinChk.Caption = "各種牡馬・繁殖牝馬の出走馬達の表示機能を使う";
  ShubobaKoushinChk.SetBounds(12, 58, 324, 17);
  // Includes the two groups filled by LayOutWindowAndMigration. FolderGrp is left out, as it sets
  // its own colours. Controls that are a TButton keep their font colour.
  for (ui::TGroupBox* group :
       {&WindowGrp, &Nalve2Grp, &IrowakeGrp, &VerUpGrp, &JikkyouTateGrp, &JikkyouTateGrp2, &ShubobaKoushinGrp}) {
    group->Font.Color = ui::clWhite;
    for (ui::TControl* control : group->Controls())
      if (!dynamic_cast<ui::TButton*>(control)) control->Font.Color = ui::clWhite;
  }
}

// The controls' events to their handlers.
void TSetteiTab::ConnectHandlers() {
  HomepageBtn.OnClick = [this] { HomepageBtnClick(); };
  WinIniBtn.OnClick = [this] { WinIniBtnClick(); };
  HelpBtn.OnClick = [this] { HelpBtnClick(); };
  JVSetteiBtn.OnClick = [this] { JVSetteiBtnClick(); };
  JVTorikomiBtn.OnClick = [this] { JVTorikomiBtnClick(); };
  Nalve3Btn.OnClick = [this] { Nalve3BtnClick(); };
  ReadHenkouBtnK.OnClick = [this] { ReadHenkouBtnKClick(); };
  OReadHenkouBtnK.OnClick = [this] { OReadHenkouBtnKClick(); };
  SReadHenkouBtnK.OnClick = [this] { SReadHenkouBtnKClick(); };
  // The two labels hold one sentence, so they share a handler; the mouse button and position do
  // not matter to it.
  for (ui::TLabel* label : {&KOLUnlhaLbl, &KOLUnlhaLbl2})
    label->OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { KOLUnlhaLblMouseDown(); };
  IroUmaChk.OnClick = [this] { IroUmaChkClick(); };
  IroKishuChk.OnClick = [this] { IroKishuChkClick(); };
  VerUpChk.OnClick = [this] { VerUpChkClick(); };
  TateAutoBtn.OnClick = [this] { TateAutoBtnClick(); };
  TateHidariBtn.OnClick = [this] { TateHidariBtnClick(); };
  TateMigiBtn.OnClick = [this] { TateMigiBtnClick(); };
  JKKoteiHidariBtn.OnClick = [this] { JKKoteiHidariBtnClick(); };
  JKKoteiMigiBtn.OnClick = [this] { JKKoteiMigiBtnClick(); };
  ShubobaKoushinChk.OnClick = [this] { ShubobaKoushinChkClick(); };
}

// Copies the globals into the controls, so the settings must have been read before. The handlers
// are connected by then, which is why the options go through ShowOptionSettings and its showing_
// flag.
void TSetteiTab::SetInitialState() {
  FolderPage.SetActivePage(&JraVanSheet);
  ReadEditK.SetText(KolCardDir);
  SReadEditK.SetText(KolCommentDir);
  OReadEditK.SetText(KolOddsDir);
  ShowOptionSettings();
}

// Sets the option controls from the globals. Handlers call it after a change and also after a
// refused click, to put the mark back.
void TSetteiTab::ShowOptionSettings() {
  // Setting a mark may raise OnClick, and the handlers flip their setting; without the flag,
  // showing a setting could change it.
  showing_ = true;
  IroUmaChk.SetChecked(IroUma == 1);
  IroKishuChk.SetChecked(IroKishu == 1);
  // -1 stands for no check at startup; other values show the box ticked.
  VerUpChk.SetChecked(VerCheckSkipNo != -1);
  // 1 is left and 2 is right; other values fall back to the automatic choice, so an odd stored
  // number still selects a button.
  if (JikkyouWaku1Side == 1)
    TateHidariBtn.SetChecked(true);
  else if (JikkyouWaku1Side == 2)
    TateMigiBtn.SetChecked(true);
  else
    TateAutoBtn.SetChecked(true);
  if (JikkyouKoteiSide == 1)
    JKKoteiMigiBtn.SetChecked(true);
  else
    JKKoteiHidariBtn.SetChecked(true);
  ShubobaKoushinChk.SetChecked(ShubobaIndexFrom != "00000000");
  showing_ = false;
}

// Takes the focus off the clicked control and tells whether the action may run. The focus moves
// even when the answer is false.
bool TSetteiTab::BeginHandler() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  return UIReady;
}

bool TSetteiTab::BeginOptionHandler() {
  // Tested before BeginHandler, so that marks set by code neither move the focus nor call
  // ShowOptionSettings again from within itself.
  if (showing_) return false;
  if (BeginHandler()) return true;
  // The click has already changed the control's mark although the action is refused, so the mark
  // is set back from the global.
  ShowOptionSettings();
  return false;
}

void TSetteiTab::HomepageBtnClick() {
  if (BeginHandler()) ShellOpenPage(MakerHomePage());
}

void TSetteiTab::WinIniBtnClick() {
  if (BeginHandler()) AskResetSubWindowPositions();
}

void TSetteiTab::HelpBtnClick() {
  if (BeginHandler()) ShowFirstStepsHelp();
}

void TSetteiTab::JVSetteiBtnClick() {
  // Without a service object the click does nothing more here.
  if (!BeginHandler()) return;
  // The control's dialog tells the user what went wrong itself.
  if (sys::JVLink* service = DataService()) service->JVSetUIProperties();
}

void TSetteiTab::JVTorikomiBtnClick() {
  if (BeginHandler()) CallLink(SetteiLinks.RunJVSetup);
}

void TSetteiTab::Nalve3BtnClick() {
  if (BeginHandler()) CallLink(SetteiLinks.MigrateFromNalve3);
}

// folder is the global setting itself, so a pick takes effect at once. Writing it to the settings
// file is left to the caller, which does so when the result is true.
bool TSetteiTab::PickKolFolder(std::string& folder, ui::TEdit& edit, const std::string& title) {
  if (!sys::DirectoryExists(folder)) folder = KolDefaultDir();
  FolderDlg.Title = title;
  // The desktop is handed to the dialog as an empty root instead of its path.
  FolderDlg.Root = folder == DesktopDir ? std::string() : folder;
  const bool picked = FolderDlg.Execute();
  if (picked) {
    folder = FolderDlg.FolderName;
    edit.SetText(folder);
  }
  return picked;
}

void TSetteiTab::ReadHenkouBtnKClick() {
  if (PickKolFolder(KolCardDir, ReadEditK, "「競馬道OnLine 出馬表 ファイル」のあるフォルダ")) {
    // On yes the card folder is copied to the comment and odds settings and to their edits. The
    // save below runs for either answer, since the card folder itself has changed.
    if (AskYesNo({"その他の「競馬道OnLineファイル」", "を置いておくフォルダ", "も同じ場所にしますか？"}) == 1) {
      KolCommentDir = KolCardDir;
      KolOddsDir = KolCardDir;
      SReadEditK.SetText(KolCommentDir);
      OReadEditK.SetText(KolOddsDir);
    }
    SaveSettings();
  }
  // Called for the move of the focus alone; its result is not used.
  BeginHandler();
}

void TSetteiTab::SReadHenkouBtnKClick() {
  if (PickKolFolder(KolCommentDir, SReadEditK, "「競馬道OnLine コメント ファイル」のあるフォルダ")) SaveSettings();
  BeginHandler();
}

void TSetteiTab::OReadHenkouBtnKClick() {
  if (PickKolFolder(KolOddsDir, OReadEditK, "「競馬道OnLine 予想オッズ ファイル」のあるフォルダ")) SaveSettings();
  BeginHandler();
}

void TSetteiTab::KOLUnlhaLblMouseDown() {
  // Tests UIReady directly, so unlike the buttons a press here leaves the focus where it is.
  if (!UIReady) return;
  if (LhaDllExists)
    ShowMessage({"このコンピューターには、すでにUNLHA32.DLLが", "インストールされていますので",
                 "競馬道OnLineデータが利用できる状態です。"});
  else
    ShowUnlhaNeeded("競馬道OnLineデータのご利用には");
}

void TSetteiTab::IroUmaChkClick() {
  if (!BeginOptionHandler()) return;
  // Flips the global without asking the check box: 1 becomes 0 and any other value becomes 1.
  // ShowOptionSettings then makes the box agree.
  IroUma = IroUma == 1 ? 0 : 1;
  ShowOptionSettings();
  UpdateMainWindow();
  SaveSettings();
}

void TSetteiTab::IroKishuChkClick() {
  if (!BeginOptionHandler()) return;
  IroKishu = IroKishu == 1 ? 0 : 1;
  ShowOptionSettings();
  UpdateMainWindow();
  SaveSettings();
}

void TSetteiTab::VerUpChkClick() {
  if (!BeginOptionHandler()) return;
  // Switching off overwrites the stored number: 5 becomes -1, and the next click gives 0, not 5
  // again.
  VerCheckSkipNo = VerCheckSkipNo == -1 ? 0 : -1;
  ShowOptionSettings();
  UpdateMainWindow();
  SaveSettings();
}

// Common path of the five radio buttons. setting refers to the global to change, and value is the
// number that ShowOptionSettings maps back to the same button.
void TSetteiTab::StoreJikkyouSide(std::int32_t& setting, std::int32_t value) {
  if (!BeginOptionHandler()) return;
  UpdateMainWindow();
  setting = value;
  ShowOptionSettings();
  // The new side is stored before the panel is refreshed. The link is asked whether the panel is
  // open just when the vertical display is on, as && stops at the first false.
  if (JikkyouTate == 1 && CallLink(SetteiLinks.LivePanelOpen)) CallLink(SetteiLinks.RefreshJikkyouPanel);
  SaveSettings();
}

void TSetteiTab::TateAutoBtnClick() { StoreJikkyouSide(JikkyouWaku1Side, 0); }
void TSetteiTab::TateHidariBtnClick() { StoreJikkyouSide(JikkyouWaku1Side, 1); }
void TSetteiTab::TateMigiBtnClick() { StoreJikkyouSide(JikkyouWaku1Side, 2); }
// Here left is 0 and right is 1, whereas JikkyouWaku1Side above has 1 for left and 2 for right.
void TSetteiTab::JKKoteiHidariBtnClick() { StoreJikkyouSide(JikkyouKoteiSide, 0); }
void TSetteiTab::JKKoteiMigiBtnClick() { StoreJikkyouSide(JikkyouKoteiSide, 1); }

void TSetteiTab::ShubobaKoushinChkClick() {
  if (!BeginOptionHandler()) return;
  // Whatever differs from "00000000" counts as on, the same test that ShowOptionSettings uses for
  // the tick. Switching off deletes data and is therefore confirmed first; switching on is not.
  if (ShubobaIndexFrom != "00000000") {
    if (AskYesNo({"種牡馬・繁殖牝馬ウィンドウを利用しない設定に", "切り替えます。代わりに毎週のデータ取り込み時間が",
                  "少し短縮されます。"}) == 1) {
      // The window is closed before the files are removed, so that it is not left open over
      // deleted data.
      CallLink(SetteiLinks.CloseShubobaWindow);
      ShubobaIndexFrom = "00000000";
      RemoveProgenyFiles();
    }
  } else {
    // Switching on again sets this fixed value; the one held before the switch-off is not kept.
    ShubobaIndexFrom = "99999999";
  }
  // Also needed after a no: the click has cleared the tick while the setting is still on, and this
  // puts it back.
  ShowOptionSettings();
  UpdateMainWindow();
  SaveSettings();
}

}  // namespace tavrin
