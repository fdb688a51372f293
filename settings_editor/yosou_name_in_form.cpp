/*
 * Asks for a setting name in a modal dialog and hands it back through the shared YosouShinkiName,
 * while the return value tells how the dialog closed. AskYosouName fills the form before showing
 * it. A button's modal result then starts the close, and FormCloseQuery lets it through or keeps
 * the dialog open with a message.
 */
#include "settings_editor/yosou_name_in_form.h"

#include <memory>

#include "core/message_windows.h"
#include "core/window_placement.h"
#include "prediction/setting_file.h"
#include "prediction/setting_index.h"
#include "prediction/yosou_settei.h"

namespace tavrin {

TMKYosouNameInForm::TMKYosouNameInForm() : ui::TForm("TMKYosouNameInForm") {
  Caption = "予想設定の名称を入力";
  SetClientWidth(330);
  SetClientHeight(96);
  InfoLbl.SetBounds(12, 10, 306, 16);
  YosouNameEdit.SetBounds(12, 34, 150, 22);
  YosouNameEdit.MaxLength = static_cast<int>(kYosouNameBytes);
  ClearBtn.Caption = "消去";
  ClearBtn.SetBounds(170, 34, 60, 24);
  KetteiBtn.Caption = "決定";
  KetteiBtn.SetBounds(240, 34, 78, 24);
  KetteiBtn.Default = true;
  KetteiBtn.ModalResult = ui::mrOk;
  CancelBtn.Caption = "キャンセル";
  CancelBtn.SetBounds(240, 64, 78, 24);
  CancelBtn.Cancel = true;
  CancelBtn.ModalResult = ui::mrCancel;
  ClearBtn.OnClick = [this] { YosouNameEdit.SetText(""); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
}

void TMKYosouNameInForm::FormShow() {
  CenterOnMainWindow(*this);
  YosouShinkiName = YosouNameEdit.Text();
  YosouNameEdit.SetFocus();
}

void TMKYosouNameInForm::FormCloseQuery(bool& canClose) {
  // Stored before any check, so a cancelled or refused close also leaves the typed text here;
  // callers must go by the modal result.
  YosouShinkiName = PadYosouName(YosouNameEdit.Text());
  // Only "決定" has its name checked, so a bad name cannot block cancelling.
  if (ModalResult != ui::mrOk) return;
  switch (CheckYosouName(YosouNameEdit.Text())) {
    case YosouNameProblem::kNone:
      return;
    case YosouNameProblem::kEmpty:
      ShowMessage({"予想名を入力後、決定ボタンをお押しください。"});
      break;
    case YosouNameProblem::kBadName:
      ShowMessage({"予想名に使えない文字（\\ / : * ? \" < > | ..）が含まれています。",
                   "新しい予想名を入力後、決定ボタンをお押しください。"});
      break;
    case YosouNameProblem::kBadText:
      ShowMessage({"予想名に、ファイル名にできない文字が含まれています。", "新しい予想名を入力後、決定ボタンをお押しください。"});
      break;
    case YosouNameProblem::kDuplicate:
      ShowMessage({"すでに同じ名前の予想名が存在しています。", "新しい予想名を入力後、決定ボタンをお押しください。"});
      break;
  }
  // Each refused name ends here, with the focus back in the edit for another try.
  YosouNameEdit.SetFocus();
  canClose = false;
}

int AskYosouName(const std::string& info, const std::string& preset) {
  auto form = std::make_unique<TMKYosouNameInForm>();
  form->InfoLbl.SetCaption(info);
  // Must come before ShowModal, since FormShow copies the edit's text.
  form->YosouNameEdit.SetText(preset);
  return form->ShowModal();
}

}  // namespace tavrin
