/*
 * Builds both name dialogs from one shared form, with the derived classes passing in only their
 * texts and edit name. A request runs from AskGameName or AskTeamName into Ask, which stores the
 * preset; FormShow copies it into the field, and the answer is read back before the form is
 * released.
 */
#include "games/windows/name_in_forms.h"

#include <memory>

#include "core/main_form.h"
#include "core/window_placement.h"

namespace tavrin {
namespace {

constexpr const char* kGameHelp[3] = {"ゲームの大会名など、適当な名前をご入力ください。",
                                      "ゲームだけでなく、「お気に入り」としても使えます。",
                                      "（お気に入り馬・騎手などに素速くアクセスできます）"};
constexpr const char* kTeamHelp[3] = {"ご自分のお名前など、チーム名（仮想馬主名）を", "ご入力ください。",
                                      "１つのゲームに１０００チームまで参加できます。"};

// Preset must be set before ShowModal, because FormShow reads it while the dialog opens. The text
// is returned after a cancel too, so callers have to check result before using it.
NameInAnswer Ask(TNameInForm& form, const std::string& preset) {
  form.Preset = preset;
  NameInAnswer answer;
  answer.result = form.ShowModal();
  answer.text = form.NameEdit.Text();
  RepaintMainWindow();
  return answer;
}

}  // namespace

TNameInForm::TNameInForm(const char* className, const char* caption, const char* heading, const char* editName,
                         const char* const (&help)[3])
    : ui::TForm(className), NameEdit(this, editName) {
  Caption = caption;
  Color = ui::clGreen;
  SetClientWidth(380);
  SetClientHeight(150);
  HeadingLbl.SetCaption(heading);
  HeadingLbl.Font.Color = ui::clWhite;
  HeadingLbl.SetBounds(16, 14, 120, 16);
  NameEdit.SetBounds(16, 34, 200, 22);
  NameEdit.MaxLength = 20;
  NameEdit.ImeMode = ui::imOpen;
  for (int i = 0; i < 3; ++i) {
    HelpLbl[i].SetCaption(help[i]);
    HelpLbl[i].Font.Color = ui::clWhite;
    HelpLbl[i].Left = 16;
    // The help lines stand 18 pixels apart, at 68, 86 and 104, which keeps them above the buttons
    // at 120.
    HelpLbl[i].Top = 68 + 18 * i;
  }
  ClearBtn.Caption = "消去";
  ClearBtn.SetBounds(224, 34, 60, 24);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.SetBounds(200, 120, 80, 24);
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = ui::mrCancel;
  KetteiBtn.Caption = "決定";
  KetteiBtn.SetBounds(288, 120, 80, 24);
  KetteiBtn.Default = true;
  KetteiBtn.ModalResult = ui::mrOk;
  ClearBtn.OnClick = [this] { ClearBtnClick(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
}

void TNameInForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  NameEdit.SetText(Preset);
  NameEdit.SetFocus();
}

// Only the field is emptied; Preset stays as it is. The focus goes back to the field so that
// typing can go on at once.
void TNameInForm::ClearBtnClick() {
  NameEdit.SetText("");
  NameEdit.SetFocus();
}

TGameInForm::TGameInForm()
    : TNameInForm("TGameInForm", "ゲームファイル名入力", "ゲームファイル名", "GameNameEdit", kGameHelp) {}

TTeamInForm::TTeamInForm() : TNameInForm("TTeamInForm", "チーム名入力", "チーム名", "TeamNameEdit", kTeamHelp) {}

NameInAnswer AskGameName() {
  auto form = std::make_unique<TGameInForm>();
  // The typed name is not written back to GameInName; it reaches the caller only in the answer.
  return Ask(*form, GameInName);
}

NameInAnswer AskTeamName() {
  auto form = std::make_unique<TTeamInForm>();
  return Ask(*form, TeamInName);
}

}  // namespace tavrin
