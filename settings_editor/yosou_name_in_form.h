// The dialog "予想設定の名称を入力": a name for a new or renamed prediction
// setting. It closes with modal result 1 only with a name that can name a
// setting; YosouShinkiName then holds it blank-padded to 12 bytes.
// "キャンセル", Esc and the close box close it without a name (modal
// result 2).
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

class TMKYosouNameInForm : public ui::TForm {
 public:
  TMKYosouNameInForm();

  ui::TLabel InfoLbl{this, "InfoLbl"};
  ui::TEdit YosouNameEdit{this, "YosouNameEdit"};
  ui::TButton ClearBtn{this, "ClearBtn"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};
  ui::TButton CancelBtn{this, "CancelBtn"};

  void FormShow();
  void FormCloseQuery(bool& canClose);
};

// Shows the dialog with info and the preset name; the modal result (1 with an
// accepted name in YosouShinkiName).
int AskYosouName(const std::string& info, const std::string& preset);

}  // namespace tavrin
