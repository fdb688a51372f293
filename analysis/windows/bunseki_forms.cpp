/*
 * Builds and runs the modal dialogs through which an analysis panel asks for a range, a date or a
 * prediction setting. Each Show function makes a form, sets the wanted corner and calls ShowModal,
 * and the form's FormShow then does the placing. Only modal result 1 counts as an answer;
 * otherwise the caller gets nullopt or false. Range and date come back as the texts of the
 * controls, while the setting is left in BunsekiYosouIndex. The date dialog also reads shared
 * state that must be set beforehand: BHidukePanel, BHidukeDate and today's date.
 */
#include "analysis/windows/bunseki_forms.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "analysis/bunseki_state.h"
#include "core/dates.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "prediction/yosou_settei.h"
#include "racecard_view/entry.h"

namespace tavrin {
namespace {

// The forms set KeyPreview so that they see the key before the focused control does. Zeroing it
// marks it as handled, and 2 ends the modal loop as a cancel.
void EscCloses(ui::TForm& form, ui::Word& key) {
  if (key != ui::VK_ESCAPE) return;
  key = 0;
  form.ModalResult = 2;
}

void SetItems(ui::TComboBox& box, const std::vector<std::string>& items) {
  box.Items.Clear();
  for (const std::string& item : items) box.Items.Add(item);
}

// The first item whose first two bytes name code ("01" for "１月" or "１日").
int ItemOfCode(const ui::TComboBox& box, const std::string& code) {
  // Two bytes hold either one full-width digit, as in "１月", or two half-width ones, as in "12月".
  // In MonthBox "01" thus finds index 0 and "12" index 11; no match gives -1, which leaves nothing
  // chosen.
  for (int i = 0; i < box.Items.Count(); ++i)
    if (ZenDigitToCode(box.Items[i].substr(0, 2)) == code) return i;
  return -1;
}

// The screen point just under control's bottom left corner.
ui::TPoint Under(const ui::TControl& control) {
  if (!MainForm) return {0, 0};
  const ui::TPoint p = MainWindowScreenPoint(control);
  return {p.X, p.Y + control.Height};
}

}  // namespace

void PlaceBunsekiDialog(ui::TForm& form, int left, int top) {
  form.Left = left;
  form.Top = top;
  if (MainForm) {
    // With the main window at Left 100 and 1000 wide, a form 236 wide asked for at 900 would end
    // at 1136, past 1100, so it moves to 864.
    if (form.Left + form.Width > MainForm->Left + MainForm->Width) form.Left = MainForm->Left + MainForm->Width - form.Width;
    if (form.Top + form.Height > MainForm->Top + MainForm->Height) form.Top = MainForm->Top + MainForm->Height - form.Height;
  }
  // Done last, so the screen's limits win where they conflict with the main window's.
  KeepOnScreen(form);
}

TBOmosaForm::TBOmosaForm() : ui::TForm("TBOmosaForm") {
  Caption = "負担重量の入力";
  BorderStyle = ui::bsToolWindow;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  KeyPreview = true;
  SetClientWidth(236);
  SetClientHeight(40);
  OmosaEditA.SetBounds(10, 10, 56, 21);
  // With the IME off, digits go in directly as half-width characters.
  OmosaEditA.ImeMode = ui::imDisable;
  for (ui::TLabel* label : {&TaniLbl1, &Label165, &TaniLbl2}) {
    label->Top = 14;
    label->Font.Color = ui::clWhite;
  }
  TaniLbl1.Left = 69;
  Label165.Left = 88;
  Label165.SetCaption("～");
  OmosaEditB.SetBounds(106, 10, 56, 21);
  OmosaEditB.ImeMode = ui::imDisable;
  TaniLbl2.Left = 165;
  KetteiBtn.Caption = "決定";
  KetteiBtn.SetBounds(184, 8, 44, 25);
  KetteiBtn.Default = true;
  // The button's own modal result closes the dialog, so no click handler is needed.
  KetteiBtn.ModalResult = 1;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
}

// Placing waits until the form is shown because the caller sets WantedLeft and WantedTop after
// construction.
void TBOmosaForm::FormShow() {
  PlaceBunsekiDialog(*this, WantedLeft, WantedTop);
  FocusIfVisible(OmosaEditA);
}

void TBOmosaForm::FormKeyDown(ui::Word& key, ui::TShiftState) { EscCloses(*this, key); }

TBHidukeForm::TBHidukeForm() : ui::TForm("TBHidukeForm") {
  Caption = "日付の入力";
  BorderStyle = ui::bsToolWindow;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  KeyPreview = true;
  SetClientWidth(276);
  SetClientHeight(40);
  const struct {
    ui::TComboBox* box;
    int left, width, dropDownCount;
  } boxes[] = {{&YearBox, 8, 72, 20}, {&MonthBox, 84, 56, 12}, {&DayBox, 144, 56, 16}};
  for (const auto& b : boxes) {
    b.box->Style = ui::csDropDownList;
    b.box->DropDownCount = b.dropDownCount;
    b.box->SetBounds(b.left, 10, b.width, 21);
    b.box->OnCloseUp = [this] { YearBoxCloseUp(); };
  }
  std::vector<std::string> months;
  for (int m = 1; m <= 12; ++m) months.push_back(ZenkakuBelow10(m) + "月");
  SetItems(MonthBox, months);
  YearBox.OnSelect = [this] { YearBoxSelect(); };
  MonthBox.OnSelect = [this] { MonthBoxSelect(); };
  KetteiBtn.Caption = "決定";
  KetteiBtn.SetBounds(208, 8, 60, 25);
  KetteiBtn.Default = true;
  KetteiBtn.ModalResult = 1;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
}

// The first four characters of "2010年" give the year, and the month index counts from 0: index 1
// with 2010 lists the 28 days of February. Refilling drops the chosen day, so each caller sets
// DayBox afterwards.
void TBHidukeForm::FillDayBox() {
  SetItems(DayBox, BHidukeDayItems(ValInt(YearBox.Text().substr(0, 4)), MonthBox.ItemIndex() + 1));
}

void TBHidukeForm::FormShow() {
  PlaceBunsekiDialog(*this, WantedLeft, WantedTop);
  // While this is clear, YearBoxSelect and MonthBoxSelect return at once and cannot replace the
  // stored date with their defaults.
  UIReady = false;
  SetItems(YearBox, YearItems.empty() ? BHidukeYearItems({}, TodayYear) : YearItems);
  const std::string& date = BHidukeDate[static_cast<std::size_t>(BHidukePanel == 2 ? 2 : 1)];
  // A stored date is eight digits: "20100501" chooses "2010年", "５月" and "１日". Any other length
  // counts as no date and leads to today. A year not in the list falls back to the first item,
  // with month and day kept.
  if (date.size() == 8) {
    const int year = YearBox.Items.IndexOf(date.substr(0, 4) + "年");
    YearBox.SetItemIndex(year < 0 ? 0 : year);
    MonthBox.SetItemIndex(ItemOfCode(MonthBox, date.substr(4, 2)));
    FillDayBox();
    DayBox.SetItemIndex(ItemOfCode(DayBox, date.substr(6, 2)));
  } else {
    YearBox.SetItemIndex(0);
    MonthBox.SetItemIndex(TodayMonth - 1);
    FillDayBox();
    DayBox.SetItemIndex(TodayDay - 1);
  }
  UIReady = true;
}

void TBHidukeForm::FormKeyDown(ui::Word& key, ui::TShiftState) { EscCloses(*this, key); }

// Item 0 is treated as the current year and leads to today. Another year leads to its last day, 31
// December, which is month index 11 and day index 30.
void TBHidukeForm::YearBoxSelect() {
  if (!UIReady) return;
  if (YearBox.ItemIndex() != 0) {
    MonthBox.SetItemIndex(11);
    FillDayBox();
    DayBox.SetItemIndex(30);
  } else {
    MonthBox.SetItemIndex(TodayMonth - 1);
    FillDayBox();
    DayBox.SetItemIndex(TodayDay - 1);
  }
}

void TBHidukeForm::MonthBoxSelect() {
  if (!UIReady) return;
  FillDayBox();
  if (YearBox.ItemIndex() == 0 && MonthBox.ItemIndex() + 1 == TodayMonth) {
    DayBox.SetItemIndex(TodayDay - 1);
  } else {
    // Another month ends on its last day, read from the list just refilled: April has 30 items, so
    // index 29.
    DayBox.SetItemIndex(DayBox.Items.Count() - 1);
  }
}

void TBHidukeForm::YearBoxCloseUp() { FocusIfVisible(KetteiBtn); }

TBYosouForm::TBYosouForm() : ui::TForm("TBYosouForm") {
  Caption = "分析の際の「予想設定」";
  BorderStyle = ui::bsToolWindow;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  SetClientWidth(360);
  SetClientHeight(92);
  const char* const texts[] = {"予想に使用する設定を選択して、実行ボタンを押してください。",
                               "なお、まだ予想されていないレースを参照するときは、分析にそ",
                               "れなりの時間を要します。"};
  ui::TLabel* labels[] = {&Label1, &Label2, &Label3};
  for (int i = 0; i < 3; ++i) {
    labels[i]->Left = 8;
    labels[i]->Top = 6 + 16 * i;
    labels[i]->Font.Color = ui::clWhite;
    labels[i]->SetCaption(texts[i]);
  }
  BYosouBox.Style = ui::csDropDownList;
  BYosouBox.SetBounds(8, 60, 200, 21);
  BYosouBox.Hint =
      "「標準予想」か「カスタマイズ予想」かを選択します。カスタマイズ予想は、画面左上から３番目の「予想作成」ページで作成できます。";
  BYosouBox.ShowHint = true;
  BYosouBox.OnCloseUp = [this] { BYosouBoxCloseUp(); };
  JikkouBtn.Caption = "実行";
  JikkouBtn.SetBounds(272, 58, 76, 25);
  JikkouBtn.Default = true;
  JikkouBtn.ModalResult = 1;
  JikkouBtn.OnClick = [this] { JikkouBtnClick(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState) { EscCloses(*this, key); };
  KeyPreview = true;
}

void TBYosouForm::FormShow() {
  PlaceBunsekiDialog(*this, WantedLeft, WantedTop);
  FocusIfVisible(JikkouBtn);
}

void TBYosouForm::BYosouBoxCloseUp() { FocusIfVisible(JikkouBtn); }

// Runs within the click, before ShowModal returns, so the index is set when the caller sees true.
// No choice counts as 0; closing the dialog leaves the old index.
void TBYosouForm::JikkouBtnClick() { BunsekiYosouIndex = BYosouBox.ItemIndex() < 0 ? 0 : BYosouBox.ItemIndex(); }

std::optional<std::pair<std::string, std::string>> ShowBOmosaForm(const std::string& caption, const std::string& unit,
                                                                  ui::TControl& under) {
  auto form = std::make_unique<TBOmosaForm>();
  const ui::TPoint at = Under(under);
  form->WantedLeft = at.X;
  form->WantedTop = at.Y;
  form->Caption = caption;
  form->TaniLbl1.SetCaption(unit);
  form->TaniLbl2.SetCaption(unit);
  form->OmosaEditA.SetText("");
  form->OmosaEditB.SetText("");
  if (form->ShowModal() != 1) return std::nullopt;
  // Both texts are passed on as typed, so either may be empty.
  return std::make_pair(form->OmosaEditA.Text(), form->OmosaEditB.Text());
}

std::optional<BHidukeItems> ShowBHidukeForm(ui::TControl& under) {
  const YearList years = ReadStoreYearList();
  TellYearListFaults(years, "その行は日付の入力に使いません。");
  auto form = std::make_unique<TBHidukeForm>();
  // Must be set before ShowModal, as FormShow fills the year box from it.
  form->YearItems = BHidukeYearItems(years, TodayYear);
  const ui::TPoint at = Under(under);
  form->WantedLeft = at.X;
  form->WantedTop = at.Y;
  if (form->ShowModal() != 1) return std::nullopt;
  return BHidukeItems{form->YearBox.Text(), form->MonthBox.Text(), form->DayBox.Text()};
}

bool ShowBYosouForm(ui::TControl& button) {
  auto form = std::make_unique<TBYosouForm>();
  const ui::TPoint at = MainForm ? MainWindowScreenPoint(button) : ui::TPoint{0, 0};
  form->WantedLeft = at.X;
  // Measured from the button's top by the setting box's height plus 2, not by the button's own
  // height: 23 pixels for a box 21 high.
  form->WantedTop = at.Y + form->BYosouBox.Height + 2;
  std::vector<std::string> items = CallLink(RaceCardViewEntry.YosouBoxItems);
  if (items.empty()) {
    // Used when the race-card view gives no items. The standard setting is item 0 and the named
    // ones start at 1, so an item's index equals its setting number, which the selection below
    // relies on.
    items.emplace_back("標準予想");
    for (std::int32_t n = 1; n <= YosouSetteiCount; ++n) items.push_back(YosouSetteiName[static_cast<std::size_t>(n)]);
  }
  SetItems(form->BYosouBox, items);
  // A setting number outside the list, such as 3 with three items, falls back to item 0.
  form->BYosouBox.SetItemIndex(YosouSetteiNo >= 0 && YosouSetteiNo < form->BYosouBox.Items.Count() ? YosouSetteiNo : 0);
  return form->ShowModal() == 1;
}

}  // namespace tavrin
