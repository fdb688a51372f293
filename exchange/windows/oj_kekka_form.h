// The result list of an old-format export run, "旧JRA-VANデータ生成結果":
// the archives the run wrote or skipped, one line each, and at the bottom
// how many archives could not be written and the first of them, else
// whether a race card was made with missing data; a press on that line
// explains it.
#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace tavrin {

class TOJKekkaForm : public ui::TForm {
 public:
  TOJKekkaForm();

  ui::TMemo KekkaMemo{this, "KekkaMemo"};
  ui::TLabel KekkaLbl{this, "KekkaLbl"};
  ui::TButton TojiruBtn{this, "TojiruBtn"};

  // Fills the memo and the bottom line from OldJravanResultLines and
  // OldJravanShortage.
  void ShowLines();

  void FormShow();
  void FormActivate();
  void KekkaLblMouseDown();
  void TojiruBtnClick();
};

// Creates the result window on the current run's lines, shows it modally,
// repaints the export window and releases the result window.
void ShowOldJravanResult();

}  // namespace tavrin
