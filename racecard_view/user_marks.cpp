/*
 * Lets the user set a mark or a comment for the runner under the mouse on the prediction page.
 * ShowYUser and ShowYComment turn the hovered row into a runner and that runner into its card data
 * index, and run a modal form that lives only for this one use. The mark picker writes
 * UserShirushiArr itself, while the comment dialog only hands back its text and ShowYComment
 * stores it. Afterwards the dependent displays are refreshed and the prediction is saved, in that
 * order.
 */
#include "racecard_view/user_marks.h"

#include <algorithm>
#include <string>

#include "betting/windows/entry.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "home/windows/entry.h"
#include "prediction/day_table.h"
#include "prediction/prediction_file_state.h"
#include "prediction/race_prediction.h"
#include "racecard/race_card_services.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/jikkyou_panel.h"
#include "racecard_view/page_layout.h"
#include "racecard_view/prediction_info.h"
#include "racecard_view/yosou_page.h"
#include "racecard_view/yosou_rows.h"
#include "sys/text.h"
#include "ui/application.h"

namespace tavrin {
namespace {

// The position in this table is the list item's index, and the last item, "…", stands for no mark.
constexpr const char* kMarkItems[] = {"◎", "○", "▲", "△", "×", "注", "？", "無", "…"};
// Serves also as the count of the real marks before it, so an entry added to the table has to go
// before "…" and raise this number.
constexpr int kNoMarkItem = 8;
// Wider than the 60 set as the edit field's MaxLength, so typed text normally passes without being
// shortened.
constexpr int kCommentStoreBytes = 200;

// The card row (user data index) of runner row runner; 0 when none.
std::int32_t EntryOf(std::int32_t runner) {
  if (runner < 1 || runner > kMaxCardRows) return 0;
  const std::int32_t entry = CardOrder[runner];
  // An index out of range counts as no entry, so callers that test for 0 can index the mark and
  // comment arrays directly.
  return entry >= 1 && entry <= kMaxNominees ? entry : 0;
}

// The runner of the hovered prediction-page row; 0 when none.
std::int32_t HoveredRunner() {
  if (SelUma < 1 || SelUma > kMaxCardRows) return 0;
  // Rows not yet sorted show the runners in card order.
  const std::int32_t runner = YosouRowOrder[SelUma] ? YosouRowOrder[SelUma] : SelUma;
  return runner >= 1 && runner <= RunnerCount ? runner : 0;
}

TYosouPage* YosouPageOf() { return MainForm ? MainForm->YosouPage : nullptr; }

void RepaintMain() {
  if (MainForm) MainForm->Repaint();
}

// A user mark that counts: neither empty nor a full-width space.
bool UserMarkSet(const std::string& mark) { return !mark.empty() && mark != "　"; }

// Keeps the ticket source and its button on the page in step; the source changes even when the
// page does not exist.
void SetKaimeSource(std::int32_t source) {
  KaimeSource = source;
  if (TYosouPage* page = YosouPageOf()) (source == kKaimeUser ? page->KaimeNBtn : page->KaimeMBtn).SetChecked(true);
}

// The one-day grid's user-mark cell of the open race follows the marks.
void UpdateDayGridMark() {
  if (!IchinichiZumi) return;
  if (SelKeibajou < 1 || SelKeibajou > kDayTableVenues || SelRace < 1 || SelRace > kDayTableRaces) return;
  std::string& cell = IchinichiTbl[SelKeibajou][25][SelRace];
  // Only a blank cell and a cell with this sign are switched; a cell that holds anything else
  // keeps its text.
  if (cell == "　" && UserShirushiExists) cell = "印";
  else if (cell == "印" && !UserShirushiExists) cell = "　";
  CallLink(HomeEntry.ShowDayGridRow, SelKeibajou, SelRace);
}

}  // namespace

std::string WholeCharacterText(const std::string& text, std::size_t maxBytes) {
  std::string cut = sys::SjisSafeLeft(text, maxBytes);
  // The second byte of a Shift-JIS character can also lie in the lead-byte range, so the value
  // alone does not show a stray byte. IsFullWidthAt tells whether the last byte belongs to a
  // complete character.
  if (!cut.empty() && sys::IsSjisLeadByte(static_cast<unsigned char>(cut.back())) &&
      !sys::IsFullWidthAt(cut, cut.size() - 1))
    cut.pop_back();
  return cut;
}

std::pair<std::string, std::string> YCommentLines(const std::string& comment) {
  const std::string first = sys::SjisSafeLeft(comment, 30);
  // The rest starts where the first line really ended, so a character that did not fit at byte 30
  // opens the second line instead of being lost.
  const std::string rest = comment.substr(first.size());
  return {first, sys::SjisSafeLeft(rest, 30)};
}

TYUserForm::TYUserForm(std::int32_t runner) : ui::TForm("TYUserForm"), runner_(runner) {
  Caption = "予想印";
  BorderStyle = ui::bsToolWindow;
  Color = ui::clGreen;
  // The form gets Enter and Escape before the focused list does.
  KeyPreview = true;
  SetClientWidth(116);
  SetClientHeight(206);
  // Nine items of 15 pixels and 4 for the border, 139 in all.
  ShirushiLst.SetBounds(4, 4, 108, 9 * 15 + 4);
  ShirushiLst.ItemHeight = 15;
  ShirushiLst.Font.Name = "ＭＳ Ｐゴシック";
  ShirushiLst.Font.SetSize(11);
  // ApplyUserShirushi reads the mark back out of this text by byte position, so the padding on the
  // left may not change without it.
  for (const char* mark : kMarkItems) ShirushiLst.Items.Add(std::string("　　") + mark + "　　");
  ClearBtn.Caption = "全馬クリア";
  ClearBtn.SetBounds(4, 148, 108, 25);
  HimoBtn.Caption = "◎ﾋﾓTavrin";
  HimoBtn.SetBounds(4, 177, 108, 25);
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  OnKeyDown = [this](ui::Word& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  // Shared by the form and the list, so a right click closes the picker over either.
  const auto mouseDown = [this](ui::TMouseButton button, ui::TShiftState, int, int) { FormMouseDown(button); };
  OnMouseDown = mouseDown;
  ShirushiLst.OnMouseDown = mouseDown;
  ShirushiLst.OnClick = [this] { ShirushiLstClick(); };
  ShirushiLst.OnDblClick = [this] { ApplyUserShirushi(); };
  ClearBtn.OnClick = [this] { ClearBtnClick(); };
  HimoBtn.OnClick = [this] { HimoBtnClick(); };
}

// Pulls the picker back inside the right and bottom edges of the main window, then onto the
// screen, and selects the runner's present mark.
void TYUserForm::FormShow() {
  if (MainForm) {
    Left = std::min(Left, MainForm->Left + MainForm->Width - Width);
    Top = std::min(Top, MainForm->Top + MainForm->Height - Height);
  }
  KeepOnScreen(*this);
  Caption = runner_ >= 1 && runner_ <= kMaxCardRows ? UmaNameArr[runner_] : std::string();
  const std::int32_t entry = EntryOf(runner_);
  const std::string mark = entry ? UserShirushiArr[entry] : std::string();
  // Stays the choice when the stored mark is empty or not in the table.
  int item = kNoMarkItem;
  for (int i = 0; i < kNoMarkItem; ++i)
    if (mark == kMarkItems[i]) item = i;
  ShirushiLst.SetItemIndex(item);
  // Makes the preselected item count as already chosen, so that one click on it applies it.
  LastShirushiIndex = item;
}

// The first click on an item only selects it; a click on the item already selected applies it and
// closes the picker.
void TYUserForm::ShirushiLstClick() {
  const int item = ShirushiLst.ItemIndex();
  if (item < 0) return;
  if (item == LastShirushiIndex) {
    ApplyUserShirushi();
    return;
  }
  LastShirushiIndex = item;
}

void TYUserForm::FormKeyDown(ui::Word& key, ui::TShiftState) {
  if (key == ui::VK_RETURN) {
    // Setting the key to 0 marks it as handled, so the list does not get it as well.
    key = 0;
    ApplyUserShirushi();
  } else if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  }
}

void TYUserForm::FormMouseDown(ui::TMouseButton button) {
  if (button == ui::mbRight) Close();
}

// Closes the picker in either case, also when the runner has no entry or no item is selected and
// nothing was stored.
void TYUserForm::ApplyUserShirushi() {
  const int item = ShirushiLst.ItemIndex();
  if (const std::int32_t entry = EntryOf(runner_); entry && item >= 0 && item < ShirushiLst.Items.Count()) {
    // The two full-width spaces in front take four bytes in Shift-JIS, so the mark is bytes 4 and
    // 5.
    const std::string mark = ShirushiLst.Items[item].substr(4, 2);
    UserShirushiArr[entry] = mark == "…" ? std::string() : mark;
  }
  Close();
}

void TYUserForm::ClearBtnClick() {
  DialogResult = AskYesNo({"全馬のユーザー予想印をクリアします。", "よろしいですか？"});
  // Anything but yes leaves the marks alone and the picker open.
  if (DialogResult != 1) {
    FocusIfVisible(ShirushiLst);
    return;
  }
  // Goes over the data entries themselves and not over the runner rows, so CardOrder is not needed
  // here.
  for (std::int32_t e = 1; e <= std::min(EntryCount, kMaxNominees); ++e) UserShirushiArr[e].clear();
  Close();
}

void TYUserForm::HimoBtnClick() {
  DialogResult = AskYesNo({"この馬を◎にして、ヒモ（相手馬）に「タヴリンの予想印」", "を入力します。"});
  if (DialogResult != 1) {
    FocusIfVisible(ShirushiLst);
    return;
  }
  for (std::int32_t n = 1; n <= std::min(RunnerCount, kMaxCardRows); ++n) {
    // The program's own "◎" is lowered to "○", because the chosen horse is to be the only one with
    // "◎".
    if (const std::int32_t entry = EntryOf(n)) UserShirushiArr[entry] = ShirushiArr[n] == "◎" ? "○" : ShirushiArr[n];
  }
  // Has to come after the loop, which also writes the chosen horse. With the program's "◎" on
  // runner 3 and runner 7 chosen, 3 ends with "○" and 7 with "◎"; with 3 chosen, its "○" is
  // overwritten here.
  if (const std::int32_t entry = EntryOf(runner_)) UserShirushiArr[entry] = "◎";
  Close();
}

TYCommentForm::TYCommentForm(std::int32_t runner) : ui::TForm("TYCommentForm"), runner_(runner) {
  Caption = "コメント";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  SetClientWidth(530);
  SetClientHeight(66);
  CommentEdit.SetBounds(8, 8, 514, 20);
  CommentEdit.Font.Name = "ＭＳ ゴシック";
  CommentEdit.Font.SetSize(9);
  CommentEdit.ImeMode = ui::imOpen;
  CommentEdit.MaxLength = kCommentMaxBytes;
  ClearBtn.Caption = "クリア";
  ClearBtn.SetBounds(8, 36, 75, 25);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.SetBounds(366, 36, 75, 25);
  // The modal results end the dialog without click handlers, and Cancel and Default tie the two
  // buttons to Escape and Enter.
  TojiruBtn.ModalResult = ui::mrCancel;
  TojiruBtn.Cancel = true;
  KetteiBtn.Caption = "決定";
  KetteiBtn.SetBounds(447, 36, 75, 25);
  KetteiBtn.ModalResult = ui::mrOk;
  KetteiBtn.Default = true;
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  ClearBtn.OnClick = [this] { ClearBtnClick(); };
}

void TYCommentForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  Caption = runner_ >= 1 && runner_ <= kMaxCardRows ? UmaNameArr[runner_] : std::string();
  const std::int32_t entry = EntryOf(runner_);
  CommentEdit.SetText(entry ? YCommentArr[entry] : std::string());
}

// Empties only the field; the stored comment stays until the dialog is confirmed.
void TYCommentForm::ClearBtnClick() {
  CommentEdit.SetText(std::string());
  FocusIfVisible(CommentEdit);
}

// Everything after the picker runs whether or not a mark was changed, since the picker can alter
// one runner, fill the field or clear it.
void ShowYUser() {
  const std::int32_t runner = HoveredRunner();
  if (!runner) return;
  // Shows the user's tickets while the picker is open; the final choice is made further down.
  SetKaimeSource(kKaimeUser);
  RepaintMain();
  {
    TYUserForm picker(runner);
    if (TYosouPage* page = YosouPageOf(); page && MainForm) {
      const ui::TPoint at = MainWindowScreenPoint(page->YosouImg);
      // Places the picker a little left of and above the mouse, so the pointer ends up just inside
      // it.
      picker.Left = at.X + MouseX - 12;
      picker.Top = at.Y + MouseY - 8;
    }
    DialogResult = picker.ShowModal();
    RepaintMain();
  }
  // Counted afresh over all runners, because removing one mark may or may not have removed the
  // last.
  UserShirushiExists = false;
  for (std::int32_t n = 1; n <= std::min(RunnerCount, kMaxCardRows); ++n)
    if (const std::int32_t entry = EntryOf(n); entry && UserMarkSet(UserShirushiArr[entry])) UserShirushiExists = true;
  SortYosouRows();
  // Without any user mark and without KaimeExists the source returns to the program's tickets.
  // UserShirushiExists has to be up to date by now.
  SetKaimeSource(UserShirushiExists || KaimeExists ? kKaimeUser : kKaimeTavrin);
  ShowPredictionInfo();
  RepaintMain();
  if (JikkyouOpen) RefreshJikkyouPanel();
  UpdateDayGridMark();
  SaveRacePrediction();
}

// The comment column is switched on before the dialog opens and stays on when the dialog is
// cancelled.
void ShowYComment() {
  const std::int32_t runner = HoveredRunner();
  const std::int32_t entry = EntryOf(runner);
  if (!entry) return;
  if (YCommentMode != 1) {
    if (TYosouPage* page = YosouPageOf()) page->YKirikaeLbl.SetCaption("コメント");
    YCommentMode = 1;
    RepaintMain();
  }
  std::string text;
  {
    TYCommentForm dialog(runner);
    DialogResult = dialog.ShowModal();
    RepaintMain();
    // The text has to be copied out here, since the dialog and its edit field are gone after this
    // block.
    text = dialog.CommentEdit.Text();
  }
  // Closing with anything but the confirm button leaves the stored comment and the saved
  // prediction untouched.
  if (DialogResult != ui::mrOk) return;
  YCommentArr[entry] = WholeCharacterText(text, kCommentStoreBytes);
  PaintYosouPage();
  SaveRacePrediction();
}

}  // namespace tavrin
