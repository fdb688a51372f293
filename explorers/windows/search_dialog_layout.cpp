// The controls of the search dialogs and where they lie: the choice box and
// "から検索" on top (the horse dialog's "新馬" at the top right), the name
// edit with "検索" and "消去", the hint labels, the list and "閉じる".
#include "explorers/windows/search_dialogs.h"

#include "core/shared_files.h"

namespace tavrin {
namespace {

constexpr int kClientWidth = 372;
// These three fix the height: the list is 29 * 13 + 4 = 381 pixels high and the client area 96 +
// 377 + 40 = 513. The close button then starts at y 483 and ends 6 pixels above the lower edge.
constexpr int kListTop = 96;
constexpr int kListRowsShown = 29;
constexpr int kRowHeight = 13;

void WhiteText(ui::TLabel& label, const char* text, int left, int top) {
  label.Font.Color = ui::clWhite;
  // Lets the green of the form show behind the white text.
  label.Transparent = true;
  label.Left = left;
  label.Top = top;
  label.SetCaption(text);
}

// The order of the items matters: the dialogs use the chosen index itself as the search range, so
// an item put in between would change what the later ones search.
void Choice(ui::TComboBox& box, ui::TLabel& label, std::initializer_list<const char*> items, const char* hint) {
  // The user can pick an item but not type one.
  box.Style = ui::csDropDownList;
  for (const char* item : items) box.Items.Add(item);
  box.SetBounds(8, 8, 132, 20);
  box.Hint = hint;
  WhiteText(label, "から検索", 146, 12);
}

}  // namespace

// textBytes limits the name in the edit and again in Kensaku; openRows is the number of blank rows
// the list gets when the dialog is shown.
TKensakuForm::TKensakuForm(std::string className, const char* editName, const char* listName,
                           std::size_t textBytes, int openRows)
    : ui::TForm(std::move(className)),
      NameEdit(this, editName),
      NameLst(this, listName),
      textBytes_(textBytes),
      openRows_(openRows) {
  BorderStyle = ui::bsDialog;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  ShowHint = true;
  SetClientWidth(kClientWidth);
  SetClientHeight(kListTop + kListRowsShown * kRowHeight + 40);
  NameEdit.SetBounds(8, 36, 182, 22);
  // Only a first limit on typing; Kensaku still cuts the text to textBytes_ bytes.
  NameEdit.MaxLength = static_cast<int>(textBytes);
  // Opens the Japanese input method for the edit, since the names are typed in Japanese.
  NameEdit.ImeMode = ui::imOpen;
  KensakuBtn.Caption = "検索";
  // Enter presses this button, and Esc presses the one with Cancel set below.
  KensakuBtn.Default = true;
  KensakuBtn.SetBounds(196, 35, 56, 24);
  ClearBtn.Caption = "消去";
  ClearBtn.SetBounds(256, 35, 48, 24);
  NameLst.SetBounds(8, kListTop, kClientWidth - 16, kListRowsShown * kRowHeight + 4);
  NameLst.Font.Name = "ＭＳ ゴシック";
  NameLst.ItemHeight = kRowHeight;
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Cancel = true;
  TojiruBtn.SetBounds(kClientWidth - 84, kListTop + kListRowsShown * kRowHeight + 10, 76, 24);
}

TGUmaInForm::TGUmaInForm() : TKensakuForm("TGUmaInForm", "BameiEdit", "BameiLst", 36, 29) {
  Caption = "チームに競走馬を追加";
  Choice(BareiBox, Label1, {"２歳馬", "３歳馬", "古馬（15歳以下）", "全馬（15歳以下）", "全馬（全馬齢）"},
         "検索範囲を指定します。");
  // Only a first selection: ResetChoice puts the box on item 4 when the dialog is shown.
  BareiBox.SetItemIndex(Barei);
  KensakuBtn.Hint =
      "左のボックスに、馬名（途中まででもＯＫです）を入れて、このボタンをお押しください。検索結果が、下のリストに表示"
      "されます。";
  ClearBtn.Hint = "検索馬名をクリアします。";
  ShinbaBtn.Caption = "新馬";
  ShinbaBtn.Hint = "新馬（まだJRA-VANデータに登録されていない馬）をチームに登録します。";
  ShinbaBtn.SetBounds(kClientWidth - 64, 6, 56, 24);
  WhiteText(GUSetumeiLbl, "リストを２回クリックするとチームに登録できます。", 42, 64);
  WhiteText(GUSetumeiLbl2, "未登録馬は新馬ボタン（画面右上）をお押しください。", 36, 78);
  // A new range starts the search again at once, and closing the box returns the focus to the edit
  // so that typing can go on.
  BareiBox.OnSelect = [this] { BareiBoxSelect(); };
  BareiBox.OnCloseUp = [this] { FocusIfVisible(BameiEdit); };
  Label1.OnClick = [this] { FocusIfVisible(TojiruBtn); };
  ShinbaBtn.OnClick = [this] { ShinbaBtnClick(); };
  // Only assigns handlers. The virtual methods they lead to run later, when the form is fully
  // built.
  WireCommon();
}

// This dialog has no choice box; its range comes from HNKensakuKubun, which PickShubobaWithDialog
// sets.
TGShubobaInForm::TGShubobaInForm() : TKensakuForm("TGShubobaInForm", "BameiEdit", "BameiLst", 36, 29) {
  Caption = "チームに種牡馬を追加";
  KensakuBtn.Hint =
      "左のボックスに、馬名（途中まででもＯＫです）を入れて、このボタンをお押しください。検索結果が、下のリストに表示"
      "されます。";
  ClearBtn.Hint = "検索馬名をクリアします。";
  WhiteText(InfoLbl, "リストを２回クリックするとチームに登録できます。", 42, 68);
  WireCommon();
}

// One class for both kinds of person: kind picks the class name, the texts and the blank rows at
// opening, 29 for jockeys and 31 for trainers. Names are limited to 20 bytes, ten full-width
// characters.
TPersonInForm::TPersonInForm(PersonFile kind, const char* editName, const char* listName, const char* hintName,
                             const char* hint2Name)
    : TKensakuForm(kind == PersonFile::kKishu ? "TGKishuInForm" : "TGChouInForm", editName, listName, 20,
                   kind == PersonFile::kKishu ? 29 : 31),
      SetumeiLbl(this, hintName),
      SetumeiLbl2(this, hint2Name),
      kind_(kind) {
  const bool kishu = kind == PersonFile::kKishu;
  Caption = kishu ? "チームに騎手を追加" : "チームに調教師を追加";
  if (kishu)
    Choice(SeirekiBox, Label1, {"現役騎手", "全騎手"}, "");
  else
    Choice(SeirekiBox, Label1, {"現役調教師", "全調教師"}, "");
  SeirekiBox.SetItemIndex(Seireki);
  if (kishu) NameEdit.Hint = "苗字のみ、もしくは名前のみ、を入力して検索してください。";
  KensakuBtn.Hint = std::string("左のボックスに、") + (kishu ? "騎手名" : "調教師名") +
                    "（苗字or名前。一部でもＯＫです）を入れて、このボタンをお押しください。検索結果が、下のリストに表示"
                    "されます。";
  ClearBtn.Hint = kishu ? "検索騎手名をクリアします。" : "検索調教師名をクリアします。";
  TojiruBtn.ModalResult = ui::mrCancel;
  WhiteText(SetumeiLbl, "リストを２回クリックすると", 108, 64);
  WhiteText(SetumeiLbl2, "チームに登録できます。", 120, 78);
  SeirekiBox.OnSelect = [this] { SeirekiBoxSelect(); };
  SeirekiBox.OnCloseUp = [this] { FocusIfVisible(NameEdit); };
  Label1.OnClick = [this] { FocusIfVisible(TojiruBtn); };
  WireCommon();
}

// Only the kind and the control names are given here; the rest of the behaviour is
// TPersonInForm's.
TGKishuInForm::TGKishuInForm() : TPersonInForm(PersonFile::kKishu, "KishumeiEdit", "KishumeiLst", "GKSetumeiLbl",
                                               "GKSetumeiLbl2") {}

TGChouInForm::TGChouInForm() : TPersonInForm(PersonFile::kChou, "ChoumeiEdit", "ChoumeiLst", "GCSetumeiLbl",
                                             "GCSetumeiLbl2") {}

}  // namespace tavrin
