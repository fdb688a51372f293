/*
 * Fills and serves the matrix of past meetings between the runners of the open card.
 * BuildTaisenPage writes names, marks and win-loss cells and parks both selections. A click on a
 * new matrix cell runs ShowTaisenDetail, which stores the cell in TaisenSelCol and TaisenSelRow
 * and the listed race keys in TaisenDetailKeys. The two open routines work from that stored state
 * and not from the grids, so it has to be set before they are called. Without a main window or
 * page the entry points that touch the grids return early.
 */
#include "racecard_view/taisen_page.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/grid_layout.h"
#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "racecard/race_card_state.h"
#include "racecard/taisen_tables.h"
#include "racecard_view/card_detail_windows.h"
#include "sys/text.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

// Has to stay within TaisenDetailKeys, whose 11 elements leave slots 1 to 10 for the rows.
constexpr int kDetailRows = 10;

TTaisenPage* Page() { return MainForm ? MainForm->TaisenPage : nullptr; }

// 18 bytes are nine double-byte characters; SjisSafeLeft keeps the cut from splitting one.
std::string NameBytes(int n) { return sys::SjisSafeLeft(UmaNameArr[n], 18); }

void ClearDetailCells(TTaisenPage& page) {
  for (int r = 1; r <= kDetailRows; ++r)
    for (int c = 0; c <= 2; ++c) page.TaisenGrid2.SetCells(c, r, " ");
}

// Runner i owns row i and column i + 3, so runner 5 is row 5 and is headed as an opponent in
// column 8. The loop runs over kMaxCardRows and not RunnerCount, so that a smaller field leaves no
// names or results of the previous card behind.
void FillRunnerRows(TTaisenPage& page) {
  ui::TStringGrid& g = page.TaisenGrid;
  for (int i = 1; i <= kMaxCardRows; ++i) {
    g.SetCells(0, i, " ");
    g.SetCells(1, i, " ");
    if (i <= RunnerCount) {
      g.SetCells(2, i, ZenkakuBelow10(i));
      g.SetCells(3, i, IjouArr[i] > 0 ? "(" + NameBytes(i) + ")" : " " + NameBytes(i));
      g.SetCells(i + 3, 0, ZenkakuBelow10(i) + sys::SjisSafeLeft(UmaNameArr[i], 4));
    } else {
      g.SetCells(2, i, " ");
      g.SetCells(3, i, " ");
      g.SetCells(i + 3, 0, " ");
    }
    for (int c = 4; c <= 21; ++c) g.SetCells(c, i, " ");
  }
}

// A position with its mark against the other's: "○" ahead, "×" behind.
std::string Versus(std::int32_t mine, std::int32_t theirs) {
  // A lower finishing position is the better one; equal positions give the square.
  return mine < theirs ? "○" : mine > theirs ? "×" : "□";
}

// The race number comes with a leading zero when it has one digit: "05" is cut to "5" and widened
// by ToZenkaku, while "11" stays as it is. Year() must have at least two characters, since
// substr(2) throws on a shorter string.
std::string RaceText(const TaisenMeeting& m) {
  const RaceKey k(m.Key);
  const std::string num = k.RaceNum();
  std::string text = " " + k.Year().substr(2) + "/" + k.Month() + "/" + k.Day() + " " +
                     GetKeibajouName(k.JyoCD()) + (num[0] == '0' ? ToZenkaku(num.substr(1)) : num) + "Ｒ";
  const std::string name = TrimRightZen(m.RaceName);
  if (!IsBlankText(name)) text += " " + name;
  return text + "（" + TrimRightZen(m.Class) + "）";
}

// One meeting with its positions turned to the screen's sides, whichever horse's list it was taken
// from.
struct Listed {
  TaisenMeeting meeting;
  std::int32_t a, b;  // positions of the left and right horse
};

}  // namespace

TTaisenPage::TTaisenPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  LayOutGrid(TaisenGrid, {27, 27, 16, 124, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39},
             20);
  // Cells have to be selectable one by one, because the column of the current cell names the
  // opponent.
  TaisenGrid.Options &= ~ui::goRowSelect;
  TaisenGrid.FixedColor = ui::RGB(176, 192, 255);
  TaisenGrid.SetBounds(4, 4, 926, 322);
  LegendLbl.Caption = "◎…２勝以上勝ち越し ○…勝ち越し □…互角 △…負け越し ×…２敗以上負け越し";
  NoteLbl.Caption = "※勝敗は、前５走の「入線着順」で決定しています。";
  DetailLbl.Caption = "↓選択箇所の詳細";
  VsLbl.Caption = "vs";
  const std::pair<ui::TLabel*, int> names[] = {
      {&TaisenBameiLbl1, 8}, {&TaisenBameiLbl2, 240}, {&LegendLbl, 440}, {&DetailLbl, 8}, {&VsLbl, 204}};
  for (const auto& [label, left] : names) {
    label->Left = left;
    label->Top = 343;
    label->Font.Color = ui::clWhite;
    label->Font.Style = ui::fsBold;
  }
  // These two replace the 343 that the loop above gave every label in its table.
  LegendLbl.Top = 330;
  DetailLbl.Top = 330;
  NoteLbl.Left = 440;
  NoteLbl.Top = 350;
  NoteLbl.Font.Color = ui::clWhite;
  LayOutGrid(TaisenGrid2, {52, 296, 52}, 20);
  TaisenGrid2.SetBounds(4, 360, 428, 188);
  TaisenGrid.OnClick = [] { TaisenGridClick(); };
  TaisenGrid.OnDblClick = [] { TaisenGridDblClick(); };
  TaisenGrid2.OnClick = [] { TaisenGrid2Click(); };
  TaisenGrid2.OnDblClick = [] { TaisenGrid2DblClick(); };
  sheet_->OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FocusIfVisible(TaisenGrid); };
}

void TTaisenPage::SetInitialState() {
  SetGridHeader(TaisenGrid, {"ナルヴ", "User", "番", " 馬名"});
  SetGridHeader(TaisenGrid2, {"  着順", " レース名", "  着順"});
  TaisenBameiLbl1.SetCaption("");
  TaisenBameiLbl2.SetCaption("");
  TaisenGrid.SetRow(19);
  TaisenGrid2.SetRow(11);
}

// Writes names and marks before the tables are built, then fills the result cells from TaisenWin
// and TaisenLose. Without a page the tables are not built and no faults are reported.
StoreFaults BuildTaisenPage() {
  TTaisenPage* page = Page();
  if (!page) return {};
  FillRunnerRows(*page);
  // With the stored row at 0, the first click on a runner's row counts as a new cell and lists
  // meetings instead of opening a window.
  TaisenSelCol = TaisenSelRow = 0;
  page->TaisenGrid.SetSelection({0, 19, 0, 19});
  TaisenDetailRow = 0;
  page->TaisenGrid2.SetSelection({0, 11, 2, 11});
  page->TaisenGrid2.SetTopRow(1);
  ui::TStringGrid& g = page->TaisenGrid;
  for (int i = 1; i <= RunnerCount; ++i) {
    const bool out = IjouArr[i] > 0;
    g.SetCells(0, i, out ? " 消" : " " + ShirushiArr[i]);
    // The user's marks are kept by card data index, hence CardOrder; ShirushiArr goes by runner
    // number.
    g.SetCells(1, i, out ? " 消" : " " + UserShirushiArr[CardOrder[i]]);
  }
  StoreFaults faults = BuildTaisenTables(WaitPump);
  for (int j = 1; j <= RunnerCount; ++j)
    for (int a = 1; a <= RunnerCount; ++a) g.SetCells(a + 3, j, TaisenCellText(TaisenWin[j][a], TaisenLose[j][a]));
  g.Invalidate();
  return faults;
}

// Takes over the current cell as the selection and rebuilds the list below it. Old rows and keys
// are cleared before the range check, so a cell without a pair leaves nothing that OpenTaisenRace
// could open.
void ShowTaisenDetail() {
  TTaisenPage* page = Page();
  if (!page) return;
  TaisenSelCol = page->TaisenGrid.Col();
  TaisenSelRow = page->TaisenGrid.Row();
  TaisenDetailRow = 0;
  page->TaisenGrid2.SetSelection({0, 11, 2, 11});
  page->TaisenGrid2.SetTopRow(1);
  ClearDetailCells(*page);
  TaisenDetailKeys = {};
  // Row 2, column 8 gives A = 2 on the left and B = 5 on the right. Columns 0 to 3 give B below 1
  // and end in the empty branch.
  const int A = TaisenSelRow, B = TaisenSelCol - 3;
  if (A < 1 || A > RunnerCount || B < 1 || B > RunnerCount) {
    page->TaisenBameiLbl1.SetCaption("");
    page->TaisenBameiLbl2.SetCaption("");
    return;
  }
  page->TaisenBameiLbl1.SetCaption(ZenkakuBelow10(A) + TrimRightZen(UmaNameArr[A]));
  page->TaisenBameiLbl2.SetCaption(ZenkakuBelow10(B) + NormalizeName(UmaNameArr[B]));
  // Keeps the right edge of the second name at 398 whatever its length, so it has to follow the
  // caption.
  page->TaisenBameiLbl2.Left = 398 - page->TaisenBameiLbl2.Width;
  std::vector<Listed> list;
  // In TaisenMeetings[x][y] Own is the position of x. The list of B is therefore swapped: Own 3
  // and Opp 1 become a = 1, b = 3, which puts the win on the left side.
  for (const TaisenMeeting& m : TaisenMeetings[B][A]) list.push_back({m, m.Opp, m.Own});
  for (const TaisenMeeting& m : TaisenMeetings[A][B]) list.push_back({m, m.Own, m.Opp});
  // Oldest meeting first; on equal dates the entries from B's list stay ahead. Entries past the
  // tenth are not shown.
  std::stable_sort(list.begin(), list.end(), [](const Listed& x, const Listed& y) {
    return RaceKey(x.meeting.Key).Hiduke() < RaceKey(y.meeting.Key).Hiduke();
  });
  for (int r = 1; r <= std::min<int>(kDetailRows, static_cast<int>(list.size())); ++r) {
    const Listed& l = list[r - 1];
    TaisenDetailKeys[r] = l.meeting.Key;
    page->TaisenGrid2.SetCells(1, r, RaceText(l.meeting));
    page->TaisenGrid2.SetCells(0, r, " " + Versus(l.a, l.b) + ZenkakuBelow10(l.a) + "着");
    page->TaisenGrid2.SetCells(2, r, " " + ZenkakuBelow10(l.b) + "着" + Versus(l.b, l.a));
  }
}

// Columns 0 to 3 open the row runner alone. For row 2, column 8 the pair window gets runner 5
// first and runner 2 second.
void OpenTaisenHorse() {
  if (!UIReady || TaisenSelRow < 1 || TaisenSelRow > RunnerCount) return;
  if (TaisenSelCol <= 3) return OpenCardUmaWindow(TaisenSelRow);
  const int b = TaisenSelCol - 3;
  if (b < 1 || b > RunnerCount) return;
  CallLink(ViewsEntry.ShowPairUmaForm, CardUmaPane(b), CardUmaPane(TaisenSelRow), RaceKyori, RaceShibaDa, RaceHiduke,
           RaceYoubi);
}

void OpenTaisenRace() {
  TTaisenPage* page = Page();
  // TaisenGrid2Click stores the grid's row unchecked, and the parked row 11 lies outside
  // TaisenDetailKeys, so the range test must come before the key is read. An empty key marks a row
  // without a meeting.
  if (!page || TaisenDetailRow < 1 || TaisenDetailRow > kDetailRows || TaisenDetailKeys[TaisenDetailRow].empty())
    return;
  const int b = TaisenSelCol - 3;
  if (TaisenSelRow < 1 || TaisenSelRow > RunnerCount || b < 1 || b > RunnerCount) return;
  FocusIfVisible(page->TaisenGrid);
  CallLink(ViewsEntry.ShowPairRaceResult, TaisenDetailKeys[TaisenDetailRow], UmaNameArr[TaisenSelRow], UmaNameArr[b]);
}

// The first click on a cell lists its meetings, a second click on the same cell opens the horse
// window.
void TaisenGridClick() {
  TTaisenPage* page = Page();
  if (!page) return;
  if (page->TaisenGrid.Col() == TaisenSelCol && page->TaisenGrid.Row() == TaisenSelRow)
    OpenTaisenHorse();
  else
    ShowTaisenDetail();
}

void TaisenGridDblClick() { OpenTaisenHorse(); }

// Works like the matrix: the first click only stores the row, the next one on it opens the race.
void TaisenGrid2Click() {
  TTaisenPage* page = Page();
  if (!page) return;
  const int row = page->TaisenGrid2.Row();
  if (row != TaisenDetailRow)
    TaisenDetailRow = row;
  else if (UIReady)
    OpenTaisenRace();
}

void TaisenGrid2DblClick() {
  if (UIReady) OpenTaisenRace();
}

}  // namespace tavrin
