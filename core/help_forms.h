// The two plain text viewers: the floating help window and the modal memo
// window. Both live for the whole run.
#pragma once

#include <cstdint>

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

class THelpForm : public ui::TForm {
 public:
  THelpForm();
  ui::TPanel LabelPnl{this, "LabelPnl"};
  ui::TLabel HelpLbl{&LabelPnl, "HelpLbl"};
  ui::TButton TojiruBtn{&LabelPnl, "TojiruBtn"};
  ui::TMemo HelpMem{this, "HelpMem"};

  void FormShow();
  void FormActivate();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void FormClose(ui::TCloseAction& action);
  void TojiruBtnClick();

 private:
  bool firstShow_ = true;
};

class TPrintMemoForm : public ui::TForm {
 public:
  TPrintMemoForm();
  ui::TMemo PPrintMemo{this, "PPrintMemo"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  void FormShow();
  void FormActivate();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
};

inline THelpForm* HelpForm = nullptr;
inline TPrintMemoForm* PrintMemoForm = nullptr;
inline std::uint8_t HelpOpen = 0;

}  // namespace tavrin
