// The date picker "取得済み日付の変更" of the stamps window: a year, a month
// and a day from three lists. It starts from HidukeInStamp and leaves the
// chosen date there as yyyymmdd followed by "000000".
#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

// Shown modally by its caller, who sets the caption and HidukeInStamp
// first. "決定" closes it with result 1 when the choice is "0000年 00月 00日"
// or a real date; any other choice is refused with a message. Esc closes it
// with mrCancel.
class TJVHidukeInForm : public ui::TForm {
 public:
  TJVHidukeInForm();

  ui::TComboBox YearBox{this, "YearBox"};
  ui::TComboBox MonthBox{this, "MonthBox"};
  ui::TComboBox DayBox{this, "DayBox"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};

  // Fills DayBox with "00日" and the days of the chosen year and month.
  void FillDayBox();

  void FormShow();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void YearBoxSelect();
  void MonthBoxSelect();
  void YearBoxCloseUp();
  void KetteiBtnClick();
};

}  // namespace tavrin
