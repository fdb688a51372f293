// The ticket window's list of the race's tickets: selecting a ticket, moving
// it, deleting one or all, and the voted marks. Every change goes to
// KaimeSaveLst and the race's ticket file at once.
#include <algorithm>

#include "betting/windows/entry.h"
#include "betting/windows/kaime_form.h"
#include "betting/kaime_form_shared.h"
#include "betting/kaime_list_lines.h"
#include "betting/kaime_save_edits.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "prediction/kaime_file.h"

namespace tavrin {
namespace {

// Edits the tickets in two parallel forms: the lines of KaimeLst, where a ticket runs from a head
// line to its amount line, and the entries of KaimeSaveLst. The ticket number k, counted from 1,
// ties the two together, so an edit has to change both and adjust the total when a ticket goes.
// The button handlers make a KaimeChange before the first edit and call Save after the last; when
// Save returns false the old state is back and they skip what would follow. TakeOutKaime edits
// both forms but leaves saving to its caller.
std::vector<std::string> LinesOf(const ui::TListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Items.Count(); ++i) lines.push_back(list.Items[i]);
  return lines;
}

// The first character of ticket k's mark line.
std::string MarkOf(std::int32_t k) { return KaimeMarkOf(KaimeSaveLst, k); }

// The amount line of ticket k (1-based) in the window's list, -1 without.
int AmountLineOf(const ui::TListBox& list, std::int32_t k) {
  // The countdown runs on amount lines alone, since --k is reached just when the kind matches: for
  // k = 2 the first amount line brings it to 1 and the second to 0.
  for (int i = 0; i < list.Items.Count(); ++i)
    if (KaimeLineKindOf(list.Items[i]) == KaimeLineKind::kAmount && --k == 0) return i;
  return -1;
}

// True means that no valid line is selected and the hint has been shown, so the caller simply
// returns.
bool SelectionMissing(const ui::TListBox& list, std::initializer_list<std::string> message) {
  if (list.ItemIndex() >= 0 && list.ItemIndex() < list.Items.Count()) return false;
  ShowMessage(message);
  return true;
}

bool Yes(std::initializer_list<std::string> question) { return AskYesNo(question) == 1; }

// The list and the working copy hold no ticket: the race's file goes.
void ForgetKaimeFile(KaimeChange& change) {
  // After a rollback the tickets are back, so KaimeExists must stay as it is. Otherwise it is
  // cleared before MarkIchinichiKaime, which reads it.
  if (!change.Save()) return;
  KaimeExists = false;
  MarkIchinichiKaime();
}

// An empty mark takes the mark off. The working copy is changed first; without an amount line for
// k the window is left alone.
void SetMark(ui::TListBox& list, std::int32_t k, const std::string& mark) {
  SetKaimeMarkLine(KaimeSaveLst, k, mark);
  const int amount = AmountLineOf(list, k);
  if (amount < 0) return;
  // The old mark is stripped before the new one is added, so that marks do not pile up on the
  // line.
  const std::string bare = KaimeAmountWithoutMark(list.Items[amount]);
  list.Items.Set(amount, mark.empty() ? bare : bare + KaimeMarkText(mark));
}

// The question before taking the mark off.
bool YesToUnmark(const std::string& mark) {
  if (mark == kKaimeVotedOnline)
    return Yes({"選択した買い目は、ＩＰＡＴで【投票済み】です。", "通常は、表示を解除する必要はありません。",
                "表示を解除してもよろしいですか？"});
  if (mark == kKaimeInvalid) return Yes({"選択した買い目の【無効投票】表示を解除します。"});
  if (mark == kKaimeTooLate) return Yes({"選択した買い目の【締切無効】表示を解除します。"});
  // Marks other than the three above get the plain question, which covers those set by hand.
  return Yes({"選択した買い目の【投票済み】表示を解除します。"});
}

}  // namespace

void TKaimeForm::PlaceKaimeListButtons() {
  const struct {
    ui::TButton* button;
    const char* caption;
    int left, width;
  } buttons[] = {{&KaimeUpBtn, "↑", 630, 28},   {&KaimeDownBtn, "↓", 660, 28},   {&DeleteBtn, "削除", 692, 48},
                 {&SumiBtn, "投票済", 744, 60}, {&AllClearBtn, "全クリア", 852, 70}, {&AllSumiBtn, "全投票済", 926, 70}};
  // The buttons share one row and differ in caption, left edge and width: the first ends at 630 +
  // 28 = 658 and the next starts at 660.
  for (const auto& b : buttons) {
    b.button->Caption = b.caption;
    b.button->SetBounds(b.left, 216, b.width, 22);
  }
  KaimeLst.OnClick = [this] { KaimeLstMouseDown(); };
  KaimeUpBtn.OnClick = [this] { KaimeUpBtnClick(); };
  KaimeDownBtn.OnClick = [this] { KaimeDownBtnClick(); };
  DeleteBtn.OnClick = [this] { DeleteBtnClick(); };
  SumiBtn.OnClick = [this] { SumiBtnClick(); };
  AllClearBtn.OnClick = [this] { AllClearBtnClick(); };
  AllSumiBtn.OnClick = [this] { AllSumiBtnClick(); };
}

void TKaimeForm::KaimeLstMouseDown() {
  const int at = KaimeLst.ItemIndex();
  if (at >= 0) {
    // A click on any line of a ticket selects its head line. If a ticket fills rows 3 to 5, a
    // click on 5 moves the selection to 3.
    KaimeLst.SetItemIndex(KaimeSpanAt(LinesOf(KaimeLst), at).head);
    Repaint();
  }
  FocusIfVisible(TojiruBtn);
}

void TKaimeForm::KaimeUpBtnClick() { MoveKaime(true); }
void TKaimeForm::KaimeDownBtnClick() { MoveKaime(false); }

void TKaimeForm::MoveKaime(bool up) {
  FocusIfVisible(KakekinEdit);
  if (!UIReady) return;
  if (SelectionMissing(KaimeLst, {"下のリストで、移動したい買い目をクリックしてから",
                                  "このボタンを押すと、買い目を移動することができます。"}))
    return;
  const std::vector<std::string> lines = LinesOf(KaimeLst);
  const KaimeListSpan span = KaimeSpanAt(lines, KaimeLst.ItemIndex());
  const std::int32_t count = KaimeTicketCount(KaimeSaveLst);
  // The window and the working copy must hold the same number of tickets; otherwise k could name
  // different tickets in the two and the swap would pair them wrongly.
  if (span.k > count || KaimeAmountLines(lines) != count) return;
  if (up ? span.k == 1 : span.k == count) return;
  KaimeChange change(*this);
  // The ticket and its neighbour swap places: [first, last] of the list.
  const KaimeListSpan other = KaimeSpanAt(lines, up ? span.head - 1 : span.amount + 1);
  const int first = up ? other.head : span.head;
  const int last = up ? span.amount : other.amount;
  const int mid = up ? span.head : other.head;  // the lower block starts here
  // The lower block is put before the upper one. With tickets on rows 0 to 2 and 3 to 4, mid is 3
  // and the new order is 3, 4, 0, 1, 2. The sources come from the copy in lines, so writing to
  // KaimeLst cannot disturb them.
  std::vector<std::string> block(lines.begin() + mid, lines.begin() + last + 1);
  block.insert(block.end(), lines.begin() + first, lines.begin() + mid);
  for (int i = first; i <= last; ++i) KaimeLst.Items.Set(i, block[static_cast<std::size_t>(i - first)]);
  // The swap is named by the upper ticket of the pair: moving ticket 3 up gives 2, moving it down
  // gives 3.
  const std::int32_t upper = up ? span.k - 1 : span.k;
  SwapKaimeTickets(KaimeSaveLst, upper);
  if (!change.Save()) return;
  // A ticket moved down starts after its neighbour's lines: in the same example the lower block
  // has 4 - 3 + 1 = 2 lines, so the new head is row 2.
  KaimeLst.SetItemIndex(up ? first : first + (last - mid + 1));
  Repaint();
}

void TKaimeForm::DeleteBtnClick() {
  FocusIfVisible(KakekinEdit);
  if (!UIReady) return;
  if (SelectionMissing(KaimeLst, {"下のリストで、削除したい買い目をクリックしてから",
                                  "このボタンを押すと、買い目を削除することができます。"}))
    return;
  if (!Yes({"選択した買い目を削除します。よろしいですか？"})) return;
  KaimeChange change(*this);
  const KaimeListSpan span = KaimeSpanAt(LinesOf(KaimeLst), KaimeLst.ItemIndex());
  KaimeLst.Items.Delete(span.head);
  // The following lines slide up after each deletion, so the index stays at span.head until the
  // next ticket's head line or the end of the list arrives there.
  while (span.head < KaimeLst.Items.Count() && KaimeLineKindOf(KaimeLst.Items[span.head]) != KaimeLineKind::kHead)
    KaimeLst.Items.Delete(span.head);
  if (span.k <= KaimeTicketCount(KaimeSaveLst)) {
    const KaimeTicket ticket = KaimeTicketAt(KaimeSaveLst, span.k);
    // The units are taken off before the erase, while k still names this ticket.
    KaimeGoukei -= KaimeTicketUnits(ticket);
    EraseKaimeTicket(KaimeSaveLst, span.k);
  }
  ShowKaimeGoukei();
  if (KaimeLst.Items.Count() == 0) {
    // With no ticket left, the working copy goes back to the version line alone, and the empty
    // case ends in ForgetKaimeFile instead of the plain save.
    KaimeSaveLst.assign(1, KaimeFileVersion);
    KaimeLst.SetItemIndex(-1);
    ForgetKaimeFile(change);
    return;
  }
  if (!change.Save()) return;
  // The selection passes to the ticket that slid into the gap, so repeated deletes work down the
  // list; after the last ticket there is none.
  KaimeLst.SetItemIndex(span.head < KaimeLst.Items.Count() ? span.head : -1);
  Repaint();
}

void TKaimeForm::TakeOutKaime(std::int32_t k) {
  if (k < 1 || k > KaimeTicketCount(KaimeSaveLst)) return;
  const int amount = AmountLineOf(KaimeLst, k);
  // A ticket starts right after the amount line of the one before it. With amount lines on rows 2
  // and 4, ticket 2 covers rows 3 and 4.
  const int head = k == 1 ? 0 : AmountLineOf(KaimeLst, k - 1) + 1;
  if (amount < 0 || head > amount) return;
  // Deleting from the bottom up keeps the remaining indexes valid.
  for (int i = amount; i >= head; --i) KaimeLst.Items.Delete(i);
  KaimeGoukei -= KaimeTicketUnits(KaimeTicketAt(KaimeSaveLst, k));
  EraseKaimeTicket(KaimeSaveLst, k);
  KaimeLst.SetItemIndex(-1);
  ShowKaimeGoukei();
}

void TKaimeForm::AllClearBtnClick() {
  FocusIfVisible(KakekinEdit);
  if (!UIReady) return;
  if (!Yes({"買い目を全てクリアします。よろしいですか？"})) return;
  // The old lines, tickets and total are recorded before the clearing, so that a damaged result in
  // Save can bring them back.
  KaimeChange change(*this);
  KaimeLst.Items.Clear();
  KaimeLst.SetItemIndex(-1);
  KaimeSaveLst.assign(1, KaimeFileVersion);
  KaimeGoukei = 0;
  ShowKaimeGoukei();
  ForgetKaimeFile(change);
  Repaint();
}

void TKaimeForm::SumiBtnClick() {
  FocusIfVisible(KakekinEdit);
  if (!UIReady) return;
  if (SelectionMissing(KaimeLst, {"下のリストで、【投票済み】表示をセット・解除したい買い目",
                                  "をクリックしてから、このボタンをお押しください。"}))
    return;
  const KaimeListSpan span = KaimeSpanAt(LinesOf(KaimeLst), KaimeLst.ItemIndex());
  if (span.k > KaimeTicketCount(KaimeSaveLst)) return;
  const std::string mark = MarkOf(span.k);
  KaimeChange change(*this);
  // The button toggles: an unmarked ticket gets the by-hand mark, and a mark of whatever kind is
  // taken off after the question that fits it. Answering no returns before either form is touched.
  if (mark.empty()) {
    if (!Yes({"選択した買い目を、【投票済み】表示にします。"})) return;
    SetMark(KaimeLst, span.k, kKaimeVotedByHand);
  } else {
    if (!YesToUnmark(mark)) return;
    SetMark(KaimeLst, span.k, "");
  }
  if (change.Save()) Repaint();
}

void TKaimeForm::AllSumiBtnClick() {
  FocusIfVisible(TojiruBtn);
  if (!UIReady) return;
  if (KaimeLst.Items.Count() == 0) {
    ShowMessage({"下のリスト「全て買い目」の【投票済み】表示を", "セット・解除したい場合に、このボタンをお押しください。"});
    return;
  }
  // The smaller of the two counts keeps k valid in both the window and the working copy.
  const std::int32_t count = std::min(KaimeAmountLines(LinesOf(KaimeLst)), KaimeTicketCount(KaimeSaveLst));
  KaimeChange change(*this);
  bool allMarked = true;
  for (std::int32_t k = 1; k <= count; ++k) allMarked = allMarked && !MarkOf(k).empty();
  if (!allMarked) {
    if (!Yes({"全ての買い目を、【投票済み】表示にします。"})) return;
    // Tickets that already carry a mark keep it, so a voted-online or invalid mark is not
    // overwritten. With tickets 1 and 3 marked, just 2 changes, and the next press finds them all
    // marked and offers to clear them.
    for (std::int32_t k = 1; k <= count; ++k)
      if (MarkOf(k).empty()) SetMark(KaimeLst, k, kKaimeVotedByHand);
  } else {
    if (!Yes({"ＩＰＡＴで自動的に【投票済み】表示された買い目", "の【投票済み】表示も、解除されます。",
              "表示を全て解除してもよろしいですか？"}))
      return;
    for (std::int32_t k = 1; k <= count; ++k) SetMark(KaimeLst, k, "");
  }
  if (change.Save()) Repaint();
}

}  // namespace tavrin
