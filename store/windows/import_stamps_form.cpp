/*
 * Shows a modal window with one row per stored data spec, each with its import stamp as a date and
 * a button to change it. A single table, kRows, drives the layout, the refresh on show and the
 * change itself, so a row's controls, spec and texts stay together. A button's click handler
 * passes its fixed row index to ChangeRowStamp, which asks for confirmation, runs the date picker
 * and stores the chosen stamp. ShuuseiChanged records that a stamp moved; it silences later
 * confirmations and decides the modal result on closing.
 */
#include "store/windows/import_stamps_form.h"

#include <string>

#include "core/folders.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/web_pages.h"
#include "core/window_placement.h"
#include "store/import_stamps.h"
#include "store/windows/stamp_date_form.h"

namespace tavrin {
namespace {

// Controls and handler are pointers to members, so one constant table serves every form instance;
// they are applied with this->*.
struct StampRow {
  ui::TLabel TShuuseiForm::*label;
  ui::TLabel TShuuseiForm::*note;
  ui::TEdit TShuuseiForm::*edit;
  ui::TButton TShuuseiForm::*button;
  void (TShuuseiForm::*click)();
  ImportSpec spec;
  const char* caption;
  const char* noteText;
  const char* pickerCaption;
};

using F = TShuuseiForm;
// The order is both the order on screen and the index the click handlers pass to ChangeRowStamp:
// moving or inserting a row means renumbering those handlers too.
const StampRow kRows[] = {
    {&F::RaceLbl, &F::RaceNoteLbl, &F::RaceEdit, &F::RaceBtn, &F::RaceBtnClick, kSpecRACE, "レースデータ…",
     "出馬表・成績・払戻・オッズ・票数", "「レースデータ」取得済み日付の変更"},
    {&F::ChikusekiLbl, &F::ChikusekiNoteLbl, &F::ChikusekiEdit, &F::ChikusekiBtn, &F::ChikusekiBtnClick,
     kSpecDIFN, "蓄積データ…", "馬・騎手・調教師・馬主・生産者・地方海外レース等",
     "「蓄積データ」取得済み日付の変更"},
    {&F::TokubetsuLbl, &F::TokubetsuNoteLbl, &F::TokubetsuEdit, &F::TokubetsuBtn, &F::TokubetsuBtnClick,
     kSpecTOKU, "特別データ…", "週初めの特別登録", "「特別データ」取得済み日付の変更"},
    {&F::KettouLbl, &F::KettouNoteLbl, &F::KettouEdit, &F::KettouBtn, &F::KettouBtnClick, kSpecBLDN,
     "血統データ…", "種牡馬・繁殖牝馬・産駒", "「血統データ」取得済み日付の変更"},
    {&F::ShikaLbl, &F::ShikaNoteLbl, &F::ShikaEdit, &F::ShikaBtn, &F::ShikaBtnClick, kSpecHOSN, "市価データ…",
     "競走馬市場取引価格", "「市価データ」取得済み日付の変更"},
    {&F::HanroLbl, &F::HanroNoteLbl, &F::HanroEdit, &F::HanroBtn, &F::HanroBtnClick, kSpecSLOP, "坂路データ…",
     "坂路調教", "「坂路データ」取得済み日付の変更"},
    {&F::KaisaiLbl, &F::KaisaiNoteLbl, &F::KaisaiEdit, &F::KaisaiBtn, &F::KaisaiBtnClick, kSpecYSCH,
     "開催データ…", "開催スケジュール", "「開催データ」取得済み日付の変更"},
};

// With seven rows the last one starts at 84 + 6 * 32 = 276 and the loop leaves top at 308. The
// bottom buttons then sit at 320 and end at 345, inside the client height of 356; another row
// needs a taller window.
constexpr int kRowsTop = 84, kRowStep = 32;

void WhiteLabel(ui::TLabel& label, int left, int top, const char* caption, bool bold) {
  label.Left = left;
  label.Top = top;
  label.Transparent = true;
  label.Font.Color = ui::clWhite;
  label.Font.Height = 12;
  if (bold) label.Font.Style = ui::fsBold;
  label.SetCaption(caption);
}

}  // namespace

TShuuseiForm::TShuuseiForm() : ui::TForm("TShuuseiForm") {
  Caption = "JRA-VANデータの「取り込み済み日付」を変更";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  SetClientWidth(600);
  SetClientHeight(356);
  WhiteLabel(Label1, 16, 12, "各データの「取り込み済み日付」を過去の日付に戻すことで、過去に取り込み済みのデータを",
             false);
  WhiteLabel(Label2, 16, 30, "もう一度取り込み直すことができます。", false);
  WhiteLabel(Label3, 16, 54, "※通常は変更しないでください。不具合が起きてしまった場合のみ、お使いください。", true);
  int top = kRowsTop;
  for (const StampRow& r : kRows) {
    WhiteLabel(this->*r.label, 16, top + 4, r.caption, true);
    WhiteLabel(this->*r.note, 264, top + 4, r.noteText, false);
    ui::TEdit& edit = this->*r.edit;
    edit.SetBounds(112, top, 84, 21);
    // The date can't be typed: it changes only through the row's button, so the text always comes
    // from a stored stamp.
    edit.ReadOnly = true;
    edit.TabStop = false;
    edit.Color = ui::clWhite;
    ui::TButton& button = this->*r.button;
    button.Caption = "変更";
    button.SetBounds(202, top - 1, 50, 23);
    button.OnClick = [this, click = r.click] { (this->*click)(); };
    top += kRowStep;
  }
  JraFolderBtn.Caption = "JraDataフォルダを開く";
  JraFolderBtn.SetBounds(16, top + 12, 170, 25);
  JraFolderBtn.OnClick = [this] { JraFolderBtnClick(); };
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.SetBounds(514, top + 12, 70, 25);
  TojiruBtn.OnClick = [this] { TojiruBtnClick(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
}

bool TShuuseiForm::ConfirmStampChange() {
  FocusIfVisible(TojiruBtn);
  if (ShuuseiChanged) return true;
  // Only answer 1 goes on; any other result leaves the stamp alone.
  DialogResult = AskYesNo({"特に不具合のない場合、取得済み日付の変更は", "なさらないでください。",
                           "取得済み日付の変更をおこないますか？"});
  return DialogResult == 1;
}

// Rereads each date from ImportStamp and clears the change flag, so the confirmation and the modal
// result count only changes made since this showing.
void TShuuseiForm::FormShow() {
  CenterOnActiveWindow(*this);
  SetWindowState(ui::wsNormal);
  for (const StampRow& r : kRows) (this->*r.edit).SetText(FormatStampDate(ImportStamp[r.spec]));
  ShuuseiChanged = false;
}

void TShuuseiForm::FormActivate() { Repaint(); }

void TShuuseiForm::FormClose(ui::TCloseAction&) {
  // While UIReady is clear, the modal result stays as it was.
  if (UIReady) ModalResult = ShuuseiChanged ? 1 : 2;
}

void TShuuseiForm::ChangeRowStamp(int row) {
  if (!ConfirmStampChange()) return;
  const StampRow& r = kRows[row];
  ui::TModalResult result;
  {
    // HidukeInStamp carries the row's current stamp in and the chosen one out, so it must be set
    // before ShowModal. The block destroys the picker before the stamp is changed; result is
    // declared outside to outlive it.
    TJVHidukeInForm picker;
    picker.Caption = r.pickerCaption;
    HidukeInStamp = ImportStamp[r.spec];
    result = picker.ShowModal();
    Repaint();
  }
  // Leaving the picker with any other result keeps the stamp, the shown date and ShuuseiChanged as
  // they were.
  if (result != 1) return;
  ChangeImportStamp(r.spec, HidukeInStamp);
  (this->*r.edit).SetText(FormatStampDate(ImportStamp[r.spec]));
  ShuuseiChanged = true;
}

void TShuuseiForm::RaceBtnClick() { ChangeRowStamp(0); }
void TShuuseiForm::ChikusekiBtnClick() { ChangeRowStamp(1); }
void TShuuseiForm::TokubetsuBtnClick() { ChangeRowStamp(2); }
void TShuuseiForm::KettouBtnClick() { ChangeRowStamp(3); }
void TShuuseiForm::ShikaBtnClick() { ChangeRowStamp(4); }
void TShuuseiForm::HanroBtnClick() { ChangeRowStamp(5); }
void TShuuseiForm::KaisaiBtnClick() { ChangeRowStamp(6); }

void TShuuseiForm::TojiruBtnClick() { Close(); }

void TShuuseiForm::JraFolderBtnClick() {
  // The folder under VirtualStoreDir is opened when that is set, otherwise the one beside the
  // program.
  ShellOpenPage((VirtualStoreDir.empty() ? ExeDir : VirtualStoreDir) + "/JraData/");
  FocusIfVisible(TojiruBtn);
}

int ShowImportStampsWindow() {
  TShuuseiForm form;
  return form.ShowModal();
}

}  // namespace tavrin
