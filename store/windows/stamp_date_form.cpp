/*
 * Lets the user pick a date from three lists and passes it through the global HidukeInStamp, read
 * when the window shows and written only once a choice is accepted. The lists hold display texts
 * that begin with their digits, so entries are found and read back by prefix. The day list depends
 * on the other two and is rebuilt after either changes.
 */
#include "store/windows/stamp_date_form.h"

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/message_windows.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "store/import_stamps.h"

namespace tavrin {
namespace {

// The first n characters of the chosen entry; empty when none is chosen.
std::string Chosen(const ui::TComboBox& box, size_t n) { return box.Text().substr(0, n); }

// The number in the first n characters of the chosen entry; 0 when none is chosen.
int ChosenNumber(const ui::TComboBox& box, size_t n) {
  // std::stoi throws on text that does not begin with a number, so each entry has to start with
  // its digits; "08月" cut to two characters gives 8.
  const std::string text = Chosen(box, n);
  return text.empty() ? 0 : std::stoi(text);
}

void SetItems(ui::TComboBox& box, const std::vector<std::string>& items) {
  box.Items.Clear();
  for (const std::string& item : items) box.Items.Add(item);
}

// Selects the entry whose first characters are prefix; else the entry at fallback.
void SelectByPrefix(ui::TComboBox& box, const std::string& prefix, int fallback) {
  for (int i = 0; i < box.Items.Count(); ++i) {
    if (box.Items[i].starts_with(prefix)) {
      box.SetItemIndex(i);
      return;
    }
  }
  box.SetItemIndex(fallback);
}

}  // namespace

TJVHidukeInForm::TJVHidukeInForm() : ui::TForm("TJVHidukeInForm") {
  Caption = "取得済み日付の変更";
  BorderStyle = ui::bsToolWindow;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  KeyPreview = true;
  SetClientWidth(316);
  SetClientHeight(46);
  const struct {
    ui::TComboBox* box;
    int left, width, dropDownCount;
  } boxes[] = {{&YearBox, 12, 80, 20}, {&MonthBox, 98, 62, 13}, {&DayBox, 166, 62, 16}};
  for (const auto& b : boxes) {
    b.box->Style = ui::csDropDownList;
    b.box->DropDownCount = b.dropDownCount;
    b.box->SetBounds(b.left, 13, b.width, 21);
    b.box->OnCloseUp = [this] { YearBoxCloseUp(); };
  }
  YearBox.OnSelect = [this] { YearBoxSelect(); };
  MonthBox.OnSelect = [this] { MonthBoxSelect(); };
  KetteiBtn.Caption = "決定";
  KetteiBtn.SetBounds(240, 11, 64, 25);
  KetteiBtn.Default = true;
  KetteiBtn.OnClick = [this] { KetteiBtnClick(); };
  OnShow = [this] { FormShow(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
}

void TJVHidukeInForm::FillDayBox() {
  SetItems(DayBox, StampDayItems(ChosenNumber(YearBox, 4), ChosenNumber(MonthBox, 2)));
  // Refilling leaves no day selected, so each caller selects one afterwards.
  DayBox.SetItemIndex(-1);
}

void TJVHidukeInForm::FormShow() {
  CenterOnActiveWindow(*this);
  SetItems(YearBox, StampYearItems(TodayYear));
  SetItems(MonthBox, StampMonthItems());
  // A stamp too short for a part gives question marks, which match no entry that starts with
  // digits, so the fallback is selected. "20240315000000" gives "2024", "03" and "15".
  auto stampPart = [](size_t pos, size_t n) {
    return pos + n <= HidukeInStamp.size() ? HidukeInStamp.substr(pos, n) : std::string(n, '?');
  };
  SelectByPrefix(YearBox, stampPart(0, 4), 0);
  SelectByPrefix(MonthBox, stampPart(4, 2), TodayMonth - 1);
  // The days follow the year and month just chosen.
  FillDayBox();
  SelectByPrefix(DayBox, stampPart(6, 2), TodayDay - 1);
}

void TJVHidukeInForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_ESCAPE) {
    key = 0;
    ModalResult = ui::mrCancel;
  }
}

void TJVHidukeInForm::YearBoxSelect() {
  // The month is reset before the refill because FillDayBox reads both the year and the month.
  MonthBox.SetItemIndex(0);
  FillDayBox();
  DayBox.SetItemIndex(0);
}

void TJVHidukeInForm::MonthBoxSelect() {
  FillDayBox();
  DayBox.SetItemIndex(0);
}

void TJVHidukeInForm::YearBoxCloseUp() { FocusIfVisible(KetteiBtn); }

void TJVHidukeInForm::KetteiBtnClick() {
  // "2024年", "03月" and "15日" join to "20240315"; a list without a selection adds nothing, leaving
  // the date short.
  const std::string date = Chosen(YearBox, 4) + Chosen(MonthBox, 2) + Chosen(DayBox, 2);
  if (!IsStampChoice(date)) {
    ShowMessage({"存在しない日付です。", "年・月・日を選び直してください。",
                 "（最初から取り込み直すときは「0000年」「00月」「00日」）"});
    // ModalResult is left unset, so the window stays open, and HidukeInStamp keeps its old value.
    return;
  }
  HidukeInStamp = date + "000000";
  ModalResult = 1;
}

}  // namespace tavrin
