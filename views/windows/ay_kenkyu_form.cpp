/*
 * Shows how one day's predictions would have hit and paid back at five sizes of bet. The
 * constructor lays out the grids, lists and fixed labels; FormShow adds what depends on the day,
 * reads the payouts once per fill and has FillAYKenkyuColumn compute one grid column per budget,
 * with TableMarks supplying each race's marks. The hits of the largest budget also fill four
 * lists, whose race keys sit at the same indexes in AYTekichuKeys. Clicking a listed race goes
 * through those keys to ShowKenkyuRace.
 */
#include "views/windows/ay_kenkyu_form.h"

#include "core/grid_layout.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "prediction/day_table.h"
#include "racecard/race_day_state.h"
#include "store/windows/store_faults_run.h"
#include "views/windows/seiseki_open.h"
#include "views/windows/uma_form.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

const char* const kBudgetHeads[] = {"１点買い", "２点買い", "４点買い", "７点買い", "17点買い"};
// Runs parallel to kBudgetHeads: grid column k uses entry k - 1 of both.
const int kBudgets[] = {1, 2, 4, 7, 17};
// Entry 0 is the corner heading; entries 1 to 3 label the data rows of the same number.
const char* const kGradeRows[] = {"勝負度", "穴のみ", "ＡとＢ", "Ａのみ"};

void Heads(ui::TStringGrid& g, int columns, const char* corner) {
  g.SetCells(0, 0, corner);
  for (int c = 1; c <= columns; ++c) g.SetCells(c, 0, kBudgetHeads[c - 1]);
}

void LayGrid(ui::TStringGrid& g, int cols, int rows, int left, int top) {
  g.SetColCount(cols + 1);
  g.SetRowCount(rows + 2);  // a blank row below the data takes the selection
  g.SetFixedCols(1);
  g.SetFixedRows(1);
  g.SetDefaultRowHeight(18);
  g.SetColWidths(0, 70);
  for (int c = 1; c <= cols; ++c) g.SetColWidths(c, 150);
  // The height covers the heading and the data rows only, so the blank last row stays out of
  // sight: 4 data rows give 18 * 5 + 6 = 96.
  g.SetBounds(left, top, 74 + 152 * cols, 18 * (rows + 1) + 6);
}

ui::TLabel* Title(ui::TForm& f, std::vector<ui::TLabel*>& keep, const char* text, int left, int top) {
  // The form takes ownership of the label; keep only collects plain pointers to it.
  ui::TLabel* l = f.Adopt(std::make_unique<ui::TLabel>(&f, ""));
  l->SetCaption(text);
  l->Left = left;
  l->Top = top;
  keep.push_back(l);
  return l;
}

// The marks of a race as the one-day table holds them.
bool TableMarks(std::int32_t venue, std::int32_t race, AYRaceMarks& m) {
  // Nothing is written to m for a race outside the table. Otherwise horses and ranked are added
  // to, so m has to arrive empty.
  if (!InDayTable(venue, race)) return false;
  const auto& t = IchinichiTbl[venue];
  for (int c = 1; c <= 18; ++c) {
    const std::string& cell = t[c][race];
    // Marks are packed from column 1, so the first short or blank cell ends the list.
    if (cell.size() < 3 || cell == " ") break;
    const std::int32_t horse = ValInt(ToHankaku(cell.substr(1, 2)));
    if (horse <= 0) break;
    if (c == 1) m.sign = cell[0];
    m.horses.push_back(horse);
    // Ranked counts the first horse and those with a blank sign, while horses takes them all:
    // "A05", " 12", "?07" give horses 5, 12, 7, sign A and ranked 2.
    if (c == 1 || cell[0] == ' ') ++m.ranked;
  }
  const std::string& g = t[24][race];
  m.grade = g.size() >= 3 ? g.substr(1, 2) : "";
  return true;
}

}  // namespace

TAYKenkyuForm::TAYKenkyuForm() : ui::TForm("TAYKenkyuForm") {
  Caption = "１日予想の的中率・回収率を研究";
  BorderStyle = ui::bsDialog;
  SetClientWidth(1000);
  SetClientHeight(640);
  ZenRaceLbl.SetCaption("全レース馬連（");
  ZenRaceLbl.Left = 8;
  ZenRaceLbl.Top = 4;
  LayGrid(UmarenAGrid, 5, 4, 8, 20);
  Title(*this, titles_, "勝負レース馬連", 8, 134);
  LayGrid(UmarenSGrid, 5, 3, 8, 150);
  Title(*this, titles_, "勝負レース・ワイド", 8, 246);
  LayGrid(WideGrid, 5, 3, 8, 262);
  ZenRaceTanLbl.SetCaption("全レース単勝（");
  ZenRaceTanLbl.Left = 8;
  ZenRaceTanLbl.Top = 358;
  LayGrid(TanshouAGrid, 1, 4, 8, 374);
  Title(*this, titles_, "勝負レース単勝", 240, 358);
  LayGrid(TanshouGrid, 2, 4, 240, 374);
  Title(*this, titles_, "勝負レース複勝", 624, 358);
  LayGrid(FukushouGrid, 1, 4, 624, 374);
  const char* listTitles[] = {"馬連的中レース一覧", "馬単的中レース一覧", "３連複的中レース一覧", "３連単的中レース一覧"};
  const auto lists = Lists();
  for (int l = 0; l < 4; ++l) {
    Title(*this, titles_, listTitles[l], 8 + 248 * l, 494);
    lists[l]->SetBounds(8 + 248 * l, 510, 240, 88);
    // The index is captured by value because the handler runs long after this loop has ended.
    lists[l]->OnClick = [this, l] { ListClick(l); };
    lists[l]->OnDblClick = [this, l] { ListDblClick(l); };
  }
  Title(*this, notes_, "※17点買いの欄は「総流し」ではなく、無印以外の全馬（「？」も含みます）に流した場合の結果です。（無印馬は無購入）", 8, 116);
  Title(*this, notes_, "↑↓堅そうなレース（人気馬狙い）は、少ない買い目で。荒れそうなレースは、来そうな馬までは買い目点数を伸ばして確実に。", 8, 340);
  Title(*this, notes_, "↑↓勝負度「穴」の表示は、オッズによって変動します。このページは最終オッズ状態での結果です。締切直前とほぼ同等です。", 8, 476);
  Title(*this, notes_, "※レース名を２回クリックすると、レース成績詳細ウィンドウを開くことができます。", 8, 604);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.ModalResult = static_cast<ui::TModalResult>(2);
  TojiruBtn.Default = TojiruBtn.Cancel = true;
  TojiruBtn.SetBounds(900, 606, 90, 26);
  // The header cells and row labels.
  for (ui::TStringGrid* g : {&UmarenAGrid, &TanshouAGrid}) {
    Heads(*g, g == &UmarenAGrid ? 5 : 1, "競馬場");
    // Row 4 is the total over the venues; rows 1 to 3 get their names in FormShow, since they
    // change with the day.
    g->SetCells(0, 4, "全競馬場");
  }
  Heads(UmarenSGrid, 5, kGradeRows[0]);
  Heads(WideGrid, 5, kGradeRows[0]);
  Heads(TanshouGrid, 2, kGradeRows[0]);
  Heads(FukushouGrid, 1, kGradeRows[0]);
  for (ui::TStringGrid* g : {&UmarenSGrid, &WideGrid, &TanshouGrid, &FukushouGrid})
    for (int r = 1; r <= 3; ++r) g->SetCells(0, r, kGradeRows[r]);
  TanshouGrid.SetCells(0, 4, "A&B転がし");
  FukushouGrid.SetCells(0, 4, "A&B転がし");
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
  OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FormMouseDown(); };
}

std::array<ui::TListBox*, 4> TAYKenkyuForm::Lists() {
  return {&TekichuUmaRenLst, &TekichuUmaTanLst, &Tekichu3RenLst, &Tekichu3TanLst};
}

void TAYKenkyuForm::ParkGrids() {
  for (ui::TStringGrid* g : {&UmarenAGrid, &TanshouAGrid, &TanshouGrid, &FukushouGrid}) {
    // Row 5 is the blank row of a grid with four data rows; the grids with three have it at row 4.
    // Selecting it can scroll the grid, so the top row is set back afterwards.
    g->SetRow(5);
    g->SetTopRow(1);
  }
  for (ui::TStringGrid* g : {&UmarenSGrid, &WideGrid}) {
    g->SetRow(4);
    g->SetTopRow(1);
  }
}

void TAYKenkyuForm::FormShow() {
  ShowSubWindows();
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  ParkGrids();
  Caption = "１日予想の的中率・回収率を研究　" + HidukeCaption;
  for (int v = 1; v <= 3; ++v) {
    UmarenAGrid.SetCells(0, v, JouNames[v - 1]);
    TanshouAGrid.SetCells(0, v, JouNames[v - 1]);
  }
  const auto fill = [this] {
    const AYPayouts payouts = ReadAYPayouts(RaceDate);
    // The fill can run a second time, so lists and keys are emptied together; otherwise hits would
    // be listed twice or the indexes of the two would part.
    for (ui::TListBox* l : Lists()) l->Items.Clear();
    for (auto& keys : AYTekichuKeys) keys.clear();
    for (int k = 1; k <= 5; ++k) FillAYKenkyuColumn(k, kBudgets[k - 1], payouts.records);
    // No row has been clicked yet, so the first click on any race only selects it.
    AYTekichuLast = {-1, -1, -1, -1};
    return payouts.faults;
  };
  // The figures are those of the races the damage leaves whole, told once;
  // filled again when the user had the day fetched again.
  DoAndTellStoreFaults(fill);
}

void TAYKenkyuForm::FormMouseDown() {
  ParkGrids();
  FocusIfVisible(TojiruBtn);
}

void TAYKenkyuForm::FillAYKenkyuColumn(int k, int budget, const std::vector<std::string>& payouts) {
  std::vector<std::string> venues;
  for (int v = 1; v <= KaisaiCount; ++v) venues.push_back(KaisaiJyoCD[v]);
  // The qualifier is needed because the member function of the same name hides the free one.
  const AYColumn col = tavrin::FillAYKenkyuColumn(payouts, budget, venues, RaceDate, TableMarks);
  for (int r = 1; r <= 4; ++r) UmarenAGrid.SetCells(k, r, AYCellText(col.umarenVenue[r]));
  for (int r = 1; r <= 3; ++r) {
    UmarenSGrid.SetCells(k, r, AYCellText(col.umarenGrade[r]));
    WideGrid.SetCells(k, r, AYCellText(col.wideGrade[r]));
  }
  ZenRaceLbl.SetCaption("全レース馬連（" + std::to_string(col.umarenVenue[kAYAll].races) + "戦）");
  // The all-race win grid and the place grid have a single column, filled from the one-point
  // budget; the other win grid takes the first two budgets.
  if (k == 1) {
    for (int r = 1; r <= 4; ++r) TanshouAGrid.SetCells(1, r, AYCellText(col.tanVenue[r]));
    ZenRaceTanLbl.SetCaption("全レース単勝（" + std::to_string(col.tanVenue[kAYAll].races) + "戦）");
    for (int r = 1; r <= 3; ++r) FukushouGrid.SetCells(1, r, AYCellText(col.fukuGrade[r]));
    FukushouGrid.SetCells(1, 4, AYRollingText(col.fukuRolling));
  }
  if (k <= 2) {
    for (int r = 1; r <= 3; ++r) TanshouGrid.SetCells(k, r, AYCellText(col.tanGrade[r]));
    TanshouGrid.SetCells(k, 4, AYRollingText(col.tanRolling));
  }
  // Each list is filled from one budget only, as every column's pass would otherwise append its
  // hits again.
  if (budget != 17) return;
  const auto lists = Lists();
  for (int l = 0; l < 4; ++l) {
    for (const AYHit& hit : col.hitLists[l]) {
      lists[l]->Items.Add(hit.text);
      AYTekichuKeys[l].push_back(hit.key);
    }
  }
}

void TAYKenkyuForm::ListClick(int list) {
  if (!UIReady) return;
  const int index = Lists()[list]->ItemIndex();
  // The first click on a row only remembers it; a second click on the same row opens the race.
  // With no selection the index is -1, which never opens anything.
  if (index >= 0 && index == AYTekichuLast[list]) {
    if (index < static_cast<int>(AYTekichuKeys[list].size())) ShowKenkyuRace(AYTekichuKeys[list][index], "");
    return;
  }
  AYTekichuLast[list] = index;
}

void TAYKenkyuForm::ListDblClick(int list) {
  if (!UIReady) return;
  const int index = Lists()[list]->ItemIndex();
  // A double click opens the race whatever was clicked before, and remembers the row for
  // ListClick.
  AYTekichuLast[list] = index;
  if (index >= 0 && index < static_cast<int>(AYTekichuKeys[list].size()))
    ShowKenkyuRace(AYTekichuKeys[list][index], "");
}

void ShowKenkyuRace(const std::string& key, const std::string& name1) {
  if (key.empty()) return;
  // Position 0 makes the result window's history count as empty, so a request pushed next lands on
  // entry 1. The horse window's history is cut to its current entry instead, so that request is
  // kept.
  SeisekiHistPos = 0;
  if (UmaHistPos > 0) ResetUmaHistory();
  ShowSeisekiForm(key, name1, "", 0, 0);
}

}  // namespace tavrin
