// The three small dialogs of the analysis panels: the range dialog
// TBOmosaForm, the date dialog TBHidukeForm and the setting dialog
// TBYosouForm. Each is made for one use, shown modally with its top-left
// corner just under the control that asked for it (kept inside the main
// window and the screen) and released. The panels reach them through
// BunsekiDialogs (bunseki_dialogs.h), whose hooks a test may set.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/bunseki_inputs.h"
#include "analysis/windows/bunseki_dialogs.h"
#include "store/year_list.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/lists.h"

namespace tavrin {

// Moves form to (left, top), then back inside the main window's right and
// bottom edges, then inside the screen's; a negative left or top becomes 0.
void PlaceBunsekiDialog(ui::TForm& form, int left, int top);

// A free lower and upper bound. "決定" closes with modal result 1; Esc or
// closing the window with 2.
class TBOmosaForm : public ui::TForm {
 public:
  TBOmosaForm();

  ui::TEdit OmosaEditA{this, "OmosaEditA"};
  ui::TLabel TaniLbl1{this, "TaniLbl1"};
  ui::TLabel Label165{this, "Label165"};
  ui::TEdit OmosaEditB{this, "OmosaEditB"};
  ui::TLabel TaniLbl2{this, "TaniLbl2"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};

  // Where the caller put the dialog.
  int WantedLeft = 0, WantedTop = 0;

  void FormShow();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
};

// A year, a month and a day: the end of a panel's date window.
class TBHidukeForm : public ui::TForm {
 public:
  TBHidukeForm();

  ui::TComboBox YearBox{this, "YearBox"};
  ui::TComboBox MonthBox{this, "MonthBox"};
  ui::TComboBox DayBox{this, "DayBox"};
  ui::TButton KetteiBtn{this, "KetteiBtn"};

  int WantedLeft = 0, WantedTop = 0;
  // The year box's items (BHidukeYearItems); this year alone when none are
  // set.
  std::vector<std::string> YearItems;

  // The days of the month chosen in MonthBox of the year chosen in
  // YearBox: "１日" .. "９日", "10日" .., as many as that month has.
  void FillDayBox();

  // Placed, then the years of YearItems, and the date of the panel in
  // BHidukePanel (today when it has none) chosen; UIReady is clear until
  // the end.
  void FormShow();
  void FormKeyDown(ui::Word& key, ui::TShiftState shift);
  void YearBoxSelect();
  void MonthBoxSelect();
  void YearBoxCloseUp();
};

// The prediction setting of an analysis run.
class TBYosouForm : public ui::TForm {
 public:
  TBYosouForm();

  ui::TLabel Label1{this, "Label1"};
  ui::TLabel Label2{this, "Label2"};
  ui::TLabel Label3{this, "Label3"};
  ui::TComboBox BYosouBox{this, "BYosouBox"};
  ui::TButton JikkouBtn{this, "JikkouBtn"};

  int WantedLeft = 0, WantedTop = 0;

  void FormShow();
  void BYosouBoxCloseUp();
  // BunsekiYosouIndex takes the setting chosen.
  void JikkouBtnClick();
};

// The dialogs as BunsekiDialogs offers them, each shown under the control
// that asked for it. The date dialog's years come from the store's year
// list, whose lines that hold no year (or a file that cannot be read) are
// told first. BunsekiYosouForm fills its setting box from the race-card
// tab's box and chooses the setting in use.
std::optional<std::pair<std::string, std::string>> ShowBOmosaForm(const std::string& caption, const std::string& unit,
                                                                  ui::TControl& under);
std::optional<BHidukeItems> ShowBHidukeForm(ui::TControl& under);
bool ShowBYosouForm(ui::TControl& button);

}  // namespace tavrin
