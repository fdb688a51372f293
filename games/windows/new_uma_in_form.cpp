/*
 * Asks for an unregistered horse's name, birth year and sex, and hands the entries back as text.
 * The constructor fixes the layout and the sex list, while FormShow fills the year list from the
 * store each time the dialog is shown. ShowNewUmaInForm sets the owner window and name first, runs
 * the dialog, then copies the fields out while the form still exists.
 */
#include "games/windows/new_uma_in_form.h"

#include <algorithm>
#include <memory>

#include "core/dates.h"
#include "core/text_routines.h"
#include "core/window_placement.h"

namespace tavrin {

std::vector<std::string> SeinenItems(const YearList& years, std::int32_t thisYear) {
  // The list has at least three entries, which FormShow relies on. With thisYear 2024, an oldest
  // year of 2021 gives 2024 to 2021; an empty store or an oldest year of 2023 gives 2024 to 2022.
  const std::int32_t oldest = std::min(years.Oldest().value_or(thisYear - 2), thisYear - 2);
  std::vector<std::string> items;
  for (std::int32_t y = thisYear; y >= oldest; --y) {
    // Adding 100 and dropping the first digit keeps the leading zero: 2005 gives 105, then "05".
    const std::string yy = std::to_string(100 + y % 100).substr(1);
    items.push_back(ToZenkaku(yy) + "年");
  }
  return items;
}

TGNewUmaInForm::TGNewUmaInForm() : ui::TForm("TGNewUmaInForm") {
  Caption = "チームに新しい（JRA未登録の）競走馬を追加";
  Color = ui::clGreen;
  SetClientWidth(400);
  SetClientHeight(150);
  const struct {
    ui::TLabel* label;
    const char* text;
    int left, top;
  } labels[] = {{&bameiLbl_, "馬名", 12, 16},
                {&seinenLbl_, "生まれ", 12, 52},
                {&seibetsuLbl_, "性別", 160, 52},
                {&noteLbl_, "性別がわからない場合は、「不明」を選択してください。", 12, 86}};
  for (const auto& l : labels) {
    l.label->SetCaption(l.text);
    l.label->Font.Color = ui::clWhite;
    l.label->Left = l.left;
    l.label->Top = l.top;
    l.label->OnClick = [this] { KetteiBtn.SetFocus(); };
  }
  BameiEdit.SetBounds(60, 12, 200, 22);
  BameiEdit.MaxLength = 18;
  BameiEdit.ImeMode = ui::imOpen;
  ClearBtn.Caption = "消去";
  ClearBtn.SetBounds(268, 12, 60, 24);
  SeinenBox.Style = ui::csDropDownList;
  SeinenBox.DropDownCount = 16;
  SeinenBox.SetBounds(60, 48, 80, 22);
  SeibetsuBox.Style = ui::csDropDownList;
  SeibetsuBox.SetBounds(200, 48, 80, 22);
  for (const char* item : {"牡馬", "牝馬", "ｾﾝ馬", "不明"}) SeibetsuBox.Items.Add(item);
  // Index 3 is "不明", so the sex counts as unknown until the user picks one.
  SeibetsuBox.SetItemIndex(3);
  KetteiBtn.Caption = "決定";
  KetteiBtn.Default = true;
  KetteiBtn.ModalResult = ui::mrOk;
  KetteiBtn.SetBounds(220, 116, 80, 26);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = ui::mrCancel;
  TojiruBtn.SetBounds(308, 116, 80, 26);
  ClearBtn.OnClick = [this] {
    BameiEdit.SetText("");
    BameiEdit.SetFocus();
  };
  SeinenBox.OnCloseUp = SeibetsuBox.OnCloseUp = OnClick = [this] { KetteiBtn.SetFocus(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
}

void TGNewUmaInForm::FormShow() {
  CenterOnWindowOrMain(*this, Over);
  BameiEdit.SetFocus();
  // Emptied first, since a second showing would otherwise append the years again.
  SeinenBox.Items.Clear();
  const YearList years = ReadStoreYearList();
  TellYearListFaults(years);
  for (const std::string& item : SeinenItems(years, TodayYear)) SeinenBox.Items.Add(item);
  // Preselects this year − 2, the third entry; SeinenItems guarantees that it exists.
  SeinenBox.SetItemIndex(2);
}

NewUmaInput ShowNewUmaInForm(const std::string& bamei, ui::TForm& over) {
  auto form = std::make_unique<TGNewUmaInForm>();
  form->Over = &over;
  form->BameiEdit.SetText(bamei);
  NewUmaInput input;
  input.ModalResult = form->ShowModal();
  input.Bamei = form->BameiEdit.Text();
  // A box without a selection has a negative index, which must not reach Items; it yields an empty
  // string instead.
  const auto chosen = [](const ui::TComboBox& box) {
    return box.ItemIndex() >= 0 ? box.Items[box.ItemIndex()] : std::string();
  };
  // The year goes back as the list shows it, full-width digits with "年", not as a number. The
  // fields are filled after a cancel too, so ModalResult decides whether they count.
  input.Seinen = chosen(form->SeinenBox);
  input.Seibetsu = chosen(form->SeibetsuBox);
  return input;
}

}  // namespace tavrin
