/*
 * Lets the user search the store for a horse, a breeding horse, a jockey or a trainer and hands
 * the choice to the caller. A Pick...WithDialog function builds the form and Pick shows it
 * modally; Kensaku lists the hits, with list row n standing for KensakuTbl[n], and Take passes the
 * chosen entry to the dialog's own TakeEntry and closes with mrOk. The choice travels through the
 * shared PickedName, PickedCode and PickedSex, so Pick empties the name before showing the form
 * and reads them straight after.
 */
#include "explorers/windows/search_dialogs.h"

#include <algorithm>
#include <memory>

#include "core/dates.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "core/window_placement.h"
#include "games/windows/entry.h"
#include "store/finders.h"
#include "store/layouts_master.h"
#include "store/record.h"
#include "store/windows/store_faults_run.h"
#include "sys/text.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

// Rows the list holds at least: empty rows are one blank.
constexpr int kListRows = 29;
constexpr char kBlankRow[] = " ";

// The hourglass while a search reads the store.
class HourglassCursor {
 public:
  // With on false the object does nothing, so a caller can create it without a condition.
  explicit HourglassCursor(bool on) : on_(on) {
    if (on_ && ui::Screen) ui::Screen->SetCursor(ui::crHourGlass);
  }
  ~HourglassCursor() {
    if (on_ && ui::Screen) ui::Screen->SetCursor(ui::crDefault);
  }
  // A copy would reset the cursor when it is destroyed, while the search is still going on.
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;

 private:
  bool on_;
};


}  // namespace

void TKensakuForm::WireCommon() {
  KensakuBtn.OnClick = [this] { KensakuBtnClick(); };
  ClearBtn.OnClick = [this] { ClearBtnClick(); };
  NameLst.OnClick = [this] { LstClick(); };
  NameLst.OnDblClick = [this] { LstDblClick(); };
  TojiruBtn.OnClick = [this] {
    // Ignored while another command runs, so the dialog does not close under it.
    if (UIReady) ModalResult = ui::mrCancel;
  };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] {
    Repaint();
    // Activating the dialog could cover the busy window, which is therefore raised again.
    if (WaitForm && WaitForm->Visible) WaitForm->BringToFront();
  };
  OnClick = [this] { FocusIfVisible(TojiruBtn); };
  OnClose = [this](ui::TCloseAction&) { FormClose(); };
}

// Each showing starts afresh, with the default range, no text, blank rows and no marked row.
void TKensakuForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  ResetChoice();
  NameEdit.SetText("");
  FillBlankRows(openRows_);
  KensakuRow = -1;
  NameLst.SetItemIndex(-1);
  FocusIfVisible(NameEdit);
}

void TKensakuForm::FillBlankRows(int rows) {
  NameLst.Items.Clear();
  for (int i = 0; i < rows; ++i) NameLst.Items.Add(kBlankRow);
}

void TKensakuForm::KensakuBtnClick() {
  if (UIReady) Kensaku();
}

// The marked row is dropped together with the old hits; otherwise a single click on the same row
// number could take an entry of the new list.
void TKensakuForm::Kensaku() {
  NameLst.Items.Clear();
  KensakuRow = -1;
  NameLst.SetItemIndex(-1);
  KensakuTbl.clear();
  KensakuDetails.clear();
  // Cuts by bytes without splitting a two-byte character.
  const std::string text = sys::SjisSafeLeft(NameEdit.Text(), textBytes_);
  KensakuResult found;
  // This may run again after a store fault is mended, so found is assigned whole and not appended
  // to. An empty text reads nothing and leaves found empty.
  DoAndTellStoreFaults([&] {
    if (text.empty()) return StoreFaults{};
    // Lives inside the lambda, so the hourglass is gone before any faults are told.
    HourglassCursor busy(ReadsManyFiles());
    found = Search(text);
    return found.faults;
  });
  // The hits that did come back are still listed after the message.
  if (found.tooMany) TellTooMany();
  KensakuTbl = std::move(found.entries);
  KensakuDetails = std::move(found.details);
  for (const std::string& entry : KensakuTbl) NameLst.Items.Add(RowText(entry));
  // A search that lists nothing says what to type; these rows pick nothing.
  if (KensakuTbl.empty())
    for (const std::string& line : text.empty() ? EmptyTextHint() : NoHitHint()) NameLst.Items.Add(line);
  while (NameLst.Items.Count() < kListRows) NameLst.Items.Add(kBlankRow);
}

std::string TKensakuForm::DetailOf(const std::string& entry, std::size_t at) const {
  // The key is the whole rest of the entry after the name field. The min keeps substr from
  // throwing on an entry shorter than that, which then looks up the empty key.
  const auto it = KensakuDetails.find(entry.substr(std::min(at, entry.size())));
  return it == KensakuDetails.end() ? std::string() : it->second;
}

void TKensakuForm::ClearBtnClick() {
  if (!UIReady && !ClearsAlways()) return;
  NameEdit.SetText("");
  FocusIfVisible(NameEdit);
}

// With three hits, rows 0 to 2 pass and the padding from row 3 on fails. A search without hits
// leaves the table empty, so its hint rows fail as well.
bool TKensakuForm::IsEntryRow(int row) const {
  return row >= 0 && row < static_cast<int>(KensakuTbl.size()) && row < NameLst.Items.Count() &&
         NameLst.Items[row] != kBlankRow;
}

void TKensakuForm::LstClick() {
  if (!UIReady) return;
  const int row = NameLst.ItemIndex();
  if (!IsEntryRow(row)) return;
  // The first click marks a row and a second click on it takes it: clicking 2, 5, 5 takes row 5 at
  // the third click.
  if (row == KensakuRow) {
    Take(row);
  } else {
    KensakuRow = row;
  }
}

// Takes the row that LstClick marked, provided that both it and the selected row hold entries.
void TKensakuForm::LstDblClick() {
  if (!UIReady || !IsEntryRow(NameLst.ItemIndex()) || !IsEntryRow(KensakuRow)) return;
  Take(KensakuRow);
}

// The row must have passed IsEntryRow, as the index is not checked here.
void TKensakuForm::Take(int row) {
  TakeEntry(KensakuTbl[static_cast<size_t>(row)]);
  ModalResult = ui::mrOk;
}

void TKensakuForm::FormClose() {
  // Pick reads an empty name as no choice, so a closed or cancelled dialog leaves none behind.
  if (ModalResult != ui::mrOk) PickedName.clear();
}

// The horse dialog.

void TGUmaInForm::ResetChoice() {
  // Item 4 is the widest range, all horses of all ages, which is also why NoHitHint suggests it
  // only for other choices.
  Barei = 4;
  BareiBox.SetItemIndex(Barei);
}

void TGUmaInForm::BareiBoxSelect() {
  if (!UIReady) return;
  Barei = BareiBox.ItemIndex();
  Kensaku();
}

KensakuResult TGUmaInForm::Search(const std::string& text) { return GUmaInKensaku(text, Barei); }

void TGUmaInForm::TellTooMany() {
  ShowMessage({"該当馬が多すぎて全馬の表示はできません。", "キーワードをお絞りください。"});
}

std::string TGUmaInForm::RowText(const std::string& entry) const {
  return entry.substr(0, kUmaEntryName) + " " + DetailOf(entry, kUmaEntryName);
}

std::vector<std::string> TGUmaInForm::EmptyTextHint() const {
  return {"馬名（最初の何文字かでもＯＫです）を入れて、", "「検索」ボタンをお押しください。"};
}

std::vector<std::string> TGUmaInForm::NoHitHint() const {
  std::vector<std::string> lines{"該当する馬は見つかりませんでした。", "馬名は最初の文字から入力してください。"};
  if (Barei != 4) lines.push_back("「全馬（全馬齢）」から検索すると見つかるかもしれません。");
  return lines;
}

void TGUmaInForm::TakeEntry(const std::string& entry) {
  PickedName = entry.substr(0, kUmaEntryName);
  // The ten bytes after the name field are the code. The entry's sex is not cut from it but looked
  // up by name and code, with any store faults told.
  PickedCode = entry.substr(kUmaEntryName, 10);
  DoAndTellStoreFaults([&] {
    StoreFaults faults;
    PickedSex = UmaSexText(PickedName, PickedCode, faults);
    return faults;
  });
}

SearchPick NewUmaPick(const std::string& bamei, const std::string& seinenItem, const std::string& seibetsuItem,
                      std::int32_t todayYear) {
  SearchPick pick;
  pick.Name = sys::SjisSafeLeft(NormalizeName(bamei), 36);
  // Two full-width digits are four bytes. The year is put in the current century and moved back if
  // it lies ahead: with todayYear 2024, 23 gives 2023, while 98 gives 2098 and so 1998.
  std::int32_t year = ValInt(ToHankaku(seinenItem.substr(0, 4))) + todayYear / 100 * 100;
  if (year > todayYear) year -= 100;
  // Four digits and six blanks make ten bytes, the length of the code TakeEntry cuts from an
  // entry.
  pick.Code = std::to_string(year) + "      ";
  // Two bytes: "牡", "牝", "ｾﾝ" (half-width) or "不".
  std::string sex = seibetsuItem.empty() ? "？" : seibetsuItem.substr(0, 2);
  // An undecided sex is stored the same way as an empty choice.
  if (sex == "不") sex = "？";
  pick.Sex = sex;
  return pick;
}

void TGUmaInForm::ShinbaBtnClick() {
  if (!UIReady || !ShinbaBtn.Visible) return;
  const NewUmaInput input = CallLink(GamesEntry.ShowNewUmaInForm, NormalizeName(BameiEdit.Text()),
                                     static_cast<ui::TForm&>(*this));
  DialogResult = input.ModalResult;
  const SearchPick pick = NewUmaPick(input.Bamei, input.Seinen, input.Seibetsu, TodayYear);
  PickedName = pick.Name;
  PickedCode = pick.Code;
  PickedSex = pick.Sex;
  Repaint();
  // mrNone keeps this dialog open when the new-horse window was cancelled. The picked values are
  // already overwritten by then, but FormClose empties the name if this dialog is cancelled too.
  ModalResult = input.ModalResult == ui::mrOk ? ui::mrOk : ui::mrNone;
}

// The breeding-horse dialog.

KensakuResult TGShubobaInForm::Search(const std::string& text) { return GShubobaInKensaku(text, HNKensakuKubun); }

void TGShubobaInForm::TellTooMany() {
  ShowMessage({"該当馬が多すぎて全馬の表示はできません。", "キーワードをお絞りください。"});
}

std::string TGShubobaInForm::RowText(const std::string& entry) const {
  // Only the shown name is cut to 26 bytes; the detail is looked up behind the full name field,
  // and TakeEntry keeps that full field.
  return sys::SjisSafeLeft(entry, 26) + " " + DetailOf(entry, kShubobaEntryName);
}

std::vector<std::string> TGShubobaInForm::EmptyTextHint() const {
  return {"馬名（最初の何文字かでもＯＫです）を入れて、", "「検索」ボタンをお押しください。"};
}

std::vector<std::string> TGShubobaInForm::NoHitHint() const {
  return {"該当する馬は見つかりませんでした。", "馬名は最初の文字から入力してください。"};
}

void TGShubobaInForm::TakeEntry(const std::string& entry) {
  PickedName = entry.substr(0, kShubobaEntryName);
  PickedCode = entry.substr(kShubobaEntryName, 10);
}

// The jockey and trainer dialogs.

void TPersonInForm::ResetChoice() {
  // Item 1 is everyone; item 0 limits the search to those now active, which Search passes on as a
  // flag.
  Seireki = 1;
  SeirekiBox.SetItemIndex(Seireki);
}

void TPersonInForm::SeirekiBoxSelect() {
  if (!UIReady) return;
  Seireki = SeirekiBox.ItemIndex();
  Kensaku();
}

KensakuResult TPersonInForm::Search(const std::string& text) { return GPersonInKensaku(kind_, text, Seireki == 0); }

void TPersonInForm::TellTooMany() {
  ui::MessageBox(kind_ == PersonFile::kKishu ? "該当騎手が多すぎて表示できません。キーワードを絞ってください。"
                                             : "該当調教師が多すぎて表示できません。キーワードを絞ってください。");
}

std::string TPersonInForm::RowText(const std::string& entry) const {
  return sys::SjisSafeLeft(entry, 18) + " " + DetailOf(entry, kPersonEntryName);
}

std::vector<std::string> TPersonInForm::EmptyTextHint() const {
  return {std::string(kind_ == PersonFile::kKishu ? "騎手名" : "調教師名") + "（苗字か名前。一部でもＯＫです）を入れて、",
          "「検索」ボタンをお押しください。"};
}

std::vector<std::string> TPersonInForm::NoHitHint() const {
  const bool kishu = kind_ == PersonFile::kKishu;
  std::vector<std::string> lines{std::string("該当する") + (kishu ? "騎手" : "調教師") + "は見つかりませんでした。",
                                 "苗字のみ、もしくは名前のみで検索してください。"};
  if (Seireki == 0)
    lines.push_back(std::string("「") + (kishu ? "全騎手" : "全調教師") + "」から検索すると見つかるかもしれません。");
  return lines;
}

void TPersonInForm::TakeEntry(const std::string& entry) {
  PickedName = entry.substr(0, kPersonEntryName);
  // A person's code has five bytes, against ten for a horse.
  PickedCode = entry.substr(kPersonEntryName, 5);
}

// Showing a dialog for a caller.

namespace {

void PlaceHint(ui::TLabel& label, const SearchDialogLook& look) {
  if (look.Hint) label.SetCaption(*look.Hint);
  // A HintLeft of 0 or more is an absolute place; a negative one means shifting from the layout's
  // place, so a label at 120 with a shift of -10 goes to 110. The shift adds up, so call this once
  // for a form.
  if (look.HintLeft >= 0) {
    label.Left = look.HintLeft;
  } else {
    label.Left += look.HintShift;
  }
}

// hint is the label that look may reword and move. withSex is for the horse dialog alone: the
// others do not write PickedSex, which may still hold an earlier horse's.
template <class Form>
std::optional<SearchPick> Pick(Form& form, const SearchDialogLook& look, ui::TLabel& hint, bool withSex = false) {
  if (look.Caption) form.Caption = *look.Caption;
  PlaceHint(hint, look);
  PickedName.clear();
  const ui::TModalResult result = form.ShowModal();
  if (MainForm) MainForm->Repaint();
  // Both tests count: the dialog must have ended with OK and a name must have been set.
  if (result != ui::mrOk || PickedName.empty()) return std::nullopt;
  return SearchPick{PickedName, PickedCode, withSex ? PickedSex : std::string()};
}

}  // namespace

std::optional<SearchPick> PickUmaWithDialog(const SearchDialogLook& look) {
  auto form = std::make_unique<TGUmaInForm>();
  if (look.Hint2) form->GUSetumeiLbl2.SetCaption(*look.Hint2);
  form->ShinbaBtn.Visible = look.Shinba;
  return Pick(*form, look, form->GUSetumeiLbl, true);
}

std::optional<SearchPick> PickShubobaWithDialog(const SearchDialogLook& look, std::uint8_t kubun) {
  auto form = std::make_unique<TGShubobaInForm>();
  // Must be set before Pick shows the form, because Search reads it.
  HNKensakuKubun = kubun;
  return Pick(*form, look, form->InfoLbl);
}

std::optional<SearchPick> PickKishuWithDialog(const SearchDialogLook& look) {
  auto form = std::make_unique<TGKishuInForm>();
  // For jockeys and trainers it is the second hint line that a caller can change.
  return Pick(*form, look, form->GKSetumeiLbl2);
}

std::optional<SearchPick> PickChouWithDialog(const SearchDialogLook& look) {
  auto form = std::make_unique<TGChouInForm>();
  return Pick(*form, look, form->GCSetumeiLbl2);
}

// The shared values outlive the dialogs, so this drops the last choice and the breeding-horse
// range together.
void ResetSearchPick() {
  PickedName.clear();
  PickedCode.clear();
  PickedSex.clear();
  HNKensakuKubun = 0;
}

}  // namespace tavrin
