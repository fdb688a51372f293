/*
 * Lets the user pick the first and last day of a period from six drop-down lists. FormShow fills
 * the lists and selects the period found in GKikanInStart and GKikanInEnd, or today when none is
 * set; choosing a month refills its day list. "決定" joins the choices into two eight-digit dates,
 * checks them and writes them back to the same two globals, which are the dialog's input as well
 * as its result. Closing with "閉じる" leaves them as they were.
 */
#include "games/windows/kikan_in_form.h"

#include <algorithm>
#include <utility>

#include "core/dates.h"
#include "core/message_windows.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "games/game_dates.h"
#include "store/record_checks.h"
#include "store/year_list.h"

namespace tavrin {
namespace {

// Replaces the day list for a month counted from 0. No day is selected here, so the caller must
// set the item index afterwards.
void FillDays(ui::TComboBox& box, std::int32_t monthIndex) {
  box.Items.Clear();
  for (const std::string& item : KikanDayItems(KikanMonthDays(monthIndex))) box.Items.Add(item);
}

// Selects the first item whose first `chars` characters (made half-width)
// have the value of `value`; otherwise the item at `fallback`.
void SelectByValue(ui::TComboBox& box, std::int32_t value, std::size_t chars, int fallback) {
  for (int i = 0; i < box.Items.Count(); ++i) {
    // For a year item such as "2024年" with 4 characters, "2024" is compared as the number 2024, so
    // the unit behind the digits doesn't matter.
    if (ValInt(ToHankaku(box.Items[i].substr(0, chars))) == value) {
      box.SetItemIndex(i);
      return;
    }
  }
  box.SetItemIndex(fallback);
}

std::string Chosen(const ui::TComboBox& box) { return box.ItemIndex() >= 0 ? box.Items[box.ItemIndex()] : box.Text(); }

}  // namespace

TGKikanInForm::TGKikanInForm() : ui::TForm("TGKikanInForm") {
  Caption = "ゲームの集計（開催）期間を設定";
  Color = ui::clGreen;
  SetClientWidth(456);
  SetClientHeight(136);
  kikanGrp_.Caption = "集計期間";
  kikanGrp_.SetBounds(8, 6, 440, 84);
  kikanGrp_.Font.Color = ui::clWhite;
  headLbl_.SetCaption("ゲーム集計期間");
  headLbl_.SetBounds(12, 20, 120, 16);
  headLbl_.Font.Color = ui::clWhite;
  karaLbl_.SetCaption("～");
  karaLbl_.SetBounds(216, 48, 16, 16);
  karaLbl_.Font.Color = ui::clWhite;
  const struct {
    ui::TComboBox* box;
    int left, width;
  } boxes[] = {{&SYearBox, 12, 76}, {&SMonthBox, 90, 60}, {&SDayBox, 152, 60},
               {&EYearBox, 236, 76}, {&EMonthBox, 314, 60}, {&EDayBox, 376, 60}};
  for (const auto& b : boxes) {
    b.box->Style = ui::csDropDownList;
    b.box->DropDownCount = 16;
    b.box->SetBounds(b.left, 44, b.width, 22);
    b.box->OnCloseUp = [this] { KetteiBtn.SetFocus(); };
  }
  KetteiBtn.Caption = "決定";
  // This button is given no ModalResult, unlike "閉じる": its click handler sets one itself, which
  // lets a refused date keep the dialog open.
  KetteiBtn.Default = true;
  KetteiBtn.SetBounds(192, 100, 80, 26);
  ClearBtn.Caption = "消去";
  ClearBtn.SetBounds(280, 100, 80, 26);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = ui::mrCancel;
  TojiruBtn.SetBounds(368, 100, 80, 26);
  SMonthBox.OnSelect = [this] { SMonthBoxSelect(); };
  EMonthBox.OnSelect = [this] { EMonthBoxSelect(); };
  KetteiBtn.OnClick = [this] { KetteiBtnClick(); };
  ClearBtn.OnClick = [this] { ClearBtnClick(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  OnClick = [this] { KetteiBtn.SetFocus(); };
  headLbl_.OnClick = karaLbl_.OnClick = [this] { KetteiBtn.SetFocus(); };
}

void TGKikanInForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  const std::int32_t thisYear = TodayYear;
  const YearList years = ReadStoreYearList();
  TellYearListFaults(years);
  const std::int32_t oldest = years.Oldest().value_or(thisYear);
  SYearBox.Items.Clear();
  EYearBox.Items.Clear();
  // The years run from newest to oldest, and next year is offered for the end alone. With 2024 as
  // this year and 2020 as the oldest, the end list holds 2025 to 2020 and the start list 2024 to
  // 2020. The min keeps this year listed even if the oldest stored year lies after it.
  for (std::int32_t y = thisYear + 1; y >= std::min(oldest, thisYear); --y) {
    const std::string item = std::to_string(y) + "年";
    if (y <= thisYear) SYearBox.Items.Add(item);
    EYearBox.Items.Add(item);
  }
  for (ui::TComboBox* box : {&SMonthBox, &EMonthBox}) {
    box->Items.Clear();
    for (const std::string& item : KikanMonthItems()) box->Items.Add(item);
  }
  // Day lists must exist before a day index is set below. They are filled for month index 0
  // whatever month gets selected, so a day the month lacks may be on offer; KetteiBtnClick checks
  // for that.
  FillDays(SDayBox, 0);
  FillDays(EDayBox, 0);
  const std::int32_t month = TodayMonth, day = TodayDay;
  if (GKikanInStart == "00000000") {
    SYearBox.SetItemIndex(0);
    // Item 0 of the end list is next year, so this year is item 1, while in the start list it is
    // item 0.
    EYearBox.SetItemIndex(EYearBox.Items.Count() > 1 ? 1 : 0);
    SMonthBox.SetItemIndex(month - 1);
    EMonthBox.SetItemIndex(month - 1);
    SDayBox.SetItemIndex(day - 1);
    EDayBox.SetItemIndex(day - 1);
    return;
  }
  const struct {
    const std::string& date;
    ui::TComboBox *year, *month, *day;
  } dates[] = {{GKikanInStart, &SYearBox, &SMonthBox, &SDayBox}, {GKikanInEnd, &EYearBox, &EMonthBox, &EDayBox}};
  // "20240105" selects 2024, 1 and 5 by value. A year not in the list falls back to item 0, the
  // newest; month and day fall back to today's.
  for (const auto& d : dates) {
    SelectByValue(*d.year, ValInt(d.date.substr(0, 4)), 4, 0);
    SelectByValue(*d.month, ValInt(d.date.substr(4, 2)), 2, month - 1);
    SelectByValue(*d.day, ValInt(d.date.substr(6, 2)), 2, day - 1);
  }
}

// Refilling drops the day chosen before, so the first day is selected again.
void TGKikanInForm::SMonthBoxSelect() {
  FillDays(SDayBox, SMonthBox.ItemIndex());
  SDayBox.SetItemIndex(0);
}

void TGKikanInForm::EMonthBoxSelect() {
  FillDays(EDayBox, EMonthBox.ItemIndex());
  EDayBox.SetItemIndex(0);
}

void TGKikanInForm::KetteiBtnClick() {
  const std::string start = KikanDate(Chosen(SYearBox), Chosen(SMonthBox), Chosen(SDayBox));
  const std::string end = KikanDate(Chosen(EYearBox), Chosen(EMonthBox), Chosen(EDayBox));
  // A day its month does not have (31 April, 29 February of a common year)
  // is refused; the dialog stays open to set it again.
  for (const auto& [date, which] : {std::pair{start, "開始日"}, std::pair{end, "終了日"}}) {
    if (IsRealDate(date)) continue;
    ShowMessage({std::string(which) + "の" + date.substr(0, 4) + "年" + date.substr(4, 2) + "月" + date.substr(6, 2) +
                     "日は、存在しない日付です。",
                 "もう一度、期間を設定し直してください。"});
    KetteiBtn.SetFocus();
    return;
  }
  GKikanInStart = start;
  GKikanInEnd = end;
  // As eight-digit numbers the dates sort by time, 20240331 before 20240401; equal dates pass as a
  // period of one day. An end before the start resets both to "00000000", and the dialog still
  // closes with mrOk, so the opener receives an unset period.
  if (ValInt(start) > ValInt(end)) {
    ShowMessage({"終了期間が、開始期間よりも前の日付になっています。", "もう一度、期間を設定し直してください。"});
    GKikanInStart = GKikanInEnd = "00000000";
  }
  ModalResult = ui::mrOk;
}

void TGKikanInForm::ClearBtnClick() {
  GKikanInStart = GKikanInEnd = "00000000";
  ModalResult = ui::mrOk;
}

}  // namespace tavrin
