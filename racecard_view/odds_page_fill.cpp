/*
 * Loads the race's odds, training and comments and writes them into the odds page. LoadOddsTab
 * empties the page, loads the data into shared arrays and then calls ShowOddsGrids, ShowChoukyou
 * and ShowComments, which only format what is loaded and so can also redraw after a new selection.
 * KakoOddsMode switches the figures from the current arrays to the time-series ones with the Jk
 * prefix. OddsSelUma and RenSelUma choose the runners the pair and triple grids are built around.
 */
#include "racecard_view/odds_page_fill.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/links.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "prediction/yosou_row_order.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_state.h"
#include "racecard/odds_time_series.h"
#include "racecard/race_card_services.h"
#include "racecard/race_card_state.h"
#include "racecard/runner_comments.h"
#include "racecard/training.h"
#include "racecard/windows/odds_grid_cells.h"
#include "racecard/windows/odds_kako_form.h"
#include "racecard_view/odds_page.h"
#include "store/windows/entry.h"

namespace tavrin {
namespace {

constexpr int kLastRow = 19;

// The page is reached through the main window each time, and the callers test for null, so a load
// or redraw without a page does nothing.
TOddsPage* Page() { return MainForm ? MainForm->OddsPage : nullptr; }

// Every cell of the three grids from row first down to row 19 shows " ".
void BlankRows(TOddsPage& page, int first) {
  for (ui::TStringGrid* grid : {&page.OddsGrid, &page.RenGrid, &page.Ren3Grid})
    for (int row = first; row <= kLastRow && row < grid->RowCount(); ++row)
      for (int col = 0; col < grid->ColCount(); ++col) grid->SetCells(col, row, " ");
}

void SetLines(ui::TMemo& memo, const std::vector<std::string>& lines) {
  memo.Lines.Clear();
  for (const std::string& line : lines) memo.Lines.Add(line);
}

// KOL predicted odds carry capped values, shown as such.
bool CappedOdds() { return OddsSource == 2 && OddsTimeCode.empty(); }

// Only the exact text "1000" is replaced, and only for capped odds; another figure passes through
// unchanged.
std::string CappedRen(std::string figure) { return CappedOdds() && figure == "1000" ? "999-" : figure; }

// An empty figure becomes six spaces, the width of a four-character figure with a space on each
// side.
std::string FigureCell(const std::string& figure) { return figure.empty() ? "      " : " " + figure + " "; }

std::string Caption() {
  if (KakoOddsMode) {
    const std::string time = FitText(KakoOddsTime, 8);
    // The time holds month and day, then hour and minute, but no year, so the year comes from the
    // race date: "05281430" ends in "14:30時点".
    const std::string day = KakoDayLabel(RaceHiduke.substr(0, 4) + time.substr(0, 4));
    return "オッズ…" + day + time.substr(4, 2) + ":" + time.substr(6, 2) + "時点";
  }
  return OddsTimeCaption("オッズ…");
}

// A text of exactly 10 bytes has its first four bytes narrowed and two spaces appended; other
// texts go in as they are. Both are then fitted to 12 behind a leading space.
std::string RotationCell(const std::string& rotation) {
  const std::string text = rotation.size() == 10 ? ToHankaku(rotation.substr(0, 4)) + rotation.substr(4) + "  " : rotation;
  return " " + FitText(text, 12);
}

// Columns 3 to 9 are written here, in the order of the headers set by SetUpGrids; FillMarkCells
// starts at column 10. Rows beyond RunnerCount are left to BlankRows.
void FillOddsGrid(ui::TStringGrid& grid) {
  FillRunnerCells(grid);
  for (int n = 1; n <= RunnerCount; ++n) {
    const std::string& win = KakoOddsMode ? JkTanOddsDispArr[n] : TanOddsDispArr[n];
    const std::string& rank = KakoOddsMode ? JkNinkiArr[n] : NinkiArr[n];
    const std::string& place = KakoOddsMode ? JkFukuDispArr[n] : FukuDispArr[n];
    grid.SetCells(3, n, " " + FitText(win, 4));
    grid.SetCells(4, n, " " + FitText(rank, 2));
    grid.SetCells(5, n, " " + FitText(place, 8));
    grid.SetCells(6, n, RotationCell(RotationArr[n]));
    grid.SetCells(7, n, " " + FitText(BataijuuArr[n], 8));
    grid.SetCells(8, n, GradeCell(ChoukyouHyoukaArr[n]));
    grid.SetCells(9, n, " " + BookShirushiArr[n] + " ");
    FillMarkCells(grid, 10, n);
  }
}

// A bracket pair is sold unless both numbers name one bracket that holds a
// single runner.
bool BracketPairSold(int a, int b) {
  // Two different brackets need no count. For 3-3 the runners in bracket 3 are counted: one gives
  // false, two or more give true.
  if (a != b) return true;
  int runners = 0;
  for (int n = 1; n <= RunnerCount; ++n)
    if (WakubanArr[n] == a) ++runners;
  return runners >= 2;
}

// Row r pairs the selected runner s with runner r. Without a valid s or without OddsKakutei the
// cells are blank, and the arrays are not indexed with s.
void FillRenGrid(ui::TStringGrid& grid, int s) {
  const bool shown = s >= 1 && s <= RunnerCount && OddsKakutei;
  bool anyQuinella = false;
  std::string lastPair;
  for (int r = 1; r <= RunnerCount; ++r) {
    if (shown) {
      std::string cells[4] = {" ---- ", " ---- ", " ---- ", " -------- "};
      if (r != s) {
        // The quinella and wide odds ignore order, so the smaller number goes first; the exacta
        // below keeps s before r. With s = 5 and r = 3 the pair index is that of (3, 5), the
        // exacta index that of (5, 3).
        const int pair = UmarenIndex(std::min(s, r), std::max(s, r));
        const std::string quinella = CappedRen(RenFigure((KakoOddsMode ? JkUmarenArr : UmarenArr)[pair]));
        anyQuinella = anyQuinella || !quinella.empty();
        cells[0] = UmabanText(s) + "－" + UmabanText(r);
        cells[1] = FigureCell(quinella);
        cells[2] = KakoOddsMode ? FigureCell("") : FigureCell(CappedRen(RenFigure(UmatanArr[UmatanIndex(s, r)])));
        std::string low, high;
        if (!KakoOddsMode) {
          low = WideBound(WideLowArr[pair]);
          // When the lower bound is the dashes, the upper one stays empty so that dashes are not
          // followed by a figure.
          if (low != "------") high = WideBound(WideHighArr[pair]);
        }
        // Both bounds are empty in time-series mode, which gives ten spaces. Otherwise the lower
        // bound keeps its full length, at least 3: "2.5" and "3.1" give " 2.5～3.1 ".
        cells[3] = low.empty() && high.empty() ? std::string(10, ' ')
                                               : " " + FitText(low, std::max<std::size_t>(3, low.size())) + "～" +
                                                     FitText(high, 3) + " ";
      }
      for (int c = 0; c < 4; ++c) grid.SetCells(c, r, cells[c]);
    } else {
      for (int c = 0; c < 4; ++c) grid.SetCells(c, r, "　　　");
    }
    std::string bracketCell = " 　　　      ";
    if (shown) {
      const int a = WakubanArr[std::min(s, r)];
      const int b = WakubanArr[std::max(s, r)];
      const std::string pair = std::to_string(a) + "-" + std::to_string(b);
      // Neighbouring runners of one bracket give the same pair text, so the figure appears only on
      // the first of their rows. If s is in bracket 2 and runners 7 and 8 are in bracket 4, row 7
      // shows 2-4 and row 8 stays blank. The range tests keep WakurenIndex to brackets 1..8 in
      // ascending order.
      if (pair != lastPair && a >= 1 && b >= a && b <= 8 && BracketPairSold(a, b)) {
        std::string figure = WakurenFigure((KakoOddsMode ? JkWakurenArr : WakurenArr)[WakurenIndex(a, b)]);
        if (CappedOdds() && figure == " 100") figure = "100-";
        bracketCell =
            figure.empty() ? std::string(11, ' ') : UmabanText(a) + "-" + UmabanText(b) + "(" + figure + ")";
      }
      // Remembered even when the pair was not shown, so the next row of the same pair stays blank
      // too.
      lastPair = pair;
    }
    grid.SetCells(4, r, bracketCell);
  }
  // With odds shown, row s already holds these dashes. The step matters before OddsKakutei, when
  // the other rows are blank and this one still marks the selected runner.
  if (!anyQuinella && s >= 1 && s <= RunnerCount) {
    const char* dashes[4] = {" ---- ", " ---- ", " ---- ", " -------- "};
    for (int c = 0; c < 4; ++c) grid.SetCells(c, s, dashes[c]);
  }
}

// Row r completes the triple begun by s and t. The two must be different, valid runners, otherwise
// both columns are blank; the rows of s and t themselves get dashes.
void FillRen3Grid(ui::TStringGrid& grid, int s, int t) {
  const bool shown = s >= 1 && s <= RunnerCount && t >= 1 && t <= RunnerCount && s != t && OddsKakutei;
  for (int r = 1; r <= RunnerCount; ++r) {
    std::string cells[2] = {std::string(15, ' '), std::string(15, ' ')};
    if (shown) {
      cells[0] = cells[1] = " ------------- ";
      if (r != s && r != t) {
        int h[3] = {s, t, r};
        // Only the trio is sorted; the trifecta keeps the order s, t, r. With s = 5, t = 2 and r =
        // 9 the row shows trio 2-5-9 and trifecta 5-2-9.
        std::sort(h, h + 3);
        // The time-series set has no trio or trifecta odds.
        const std::string trio =
            KakoOddsMode ? "" : CappedRen(RenFigure(SanrenpukuArr[SanrenpukuIndex(h[0], h[1], h[2])]));
        const std::string trifecta = KakoOddsMode ? "" : SanrentanFigure(SanrentanArr[SanrentanIndex(s, t, r)]);
        const auto cell = [](const std::string& label, const std::string& figure) {
          return label + (figure.empty() ? std::string(7, ' ') : " (" + figure + ")");
        };
        cells[0] = cell(UmabanText(h[0]) + "-" + UmabanText(h[1]) + "-" + UmabanText(h[2]), trio);
        cells[1] = cell(UmabanText(s) + "-" + UmabanText(t) + "-" + UmabanText(r), trifecta);
      }
    }
    grid.SetCells(0, r, cells[0]);
    grid.SetCells(1, r, cells[1]);
  }
}

// A text without a leading number gives 0, which GouseiLines takes as odds not yet known.
double ShownNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// s must be a valid runner number, which ShowOddsGrids checks first. Place odds are reported as
// not sold below 5 runners, wide below 4. The time-series set fills in only the win, place and
// quinella lines.
std::vector<std::string> GouseiLines(int s) {
  const std::string& win = KakoOddsMode ? JkTanOddsDispArr[s] : TanOddsDispArr[s];
  const std::string& place = KakoOddsMode ? JkFukuDispArr[s] : FukuDispArr[s];
  std::vector<std::string> lines{""};
  lines.push_back("　 単勝…" + win +
                  (RunnerCount < 5 ? std::string("　複勝…発売なし") : "　複勝…" + (place.empty() ? "0.0～0.0" : place)));
  if (KakoOddsMode)
    lines.push_back(RunnerCount < 4 ? "　 馬単…    　ﾜｲﾄﾞ…発売なし" : "　 馬単…    　ﾜｲﾄﾞ…");
  else
    lines.push_back("　 馬単…" + GouseiUmatanArr[s] +
                    (RunnerCount < 4 ? std::string("　ﾜｲﾄﾞ…発売なし") : "　ﾜｲﾄﾞ…" + GouseiWideArr[s]));
  lines.push_back("　 馬連…" + (KakoOddsMode ? JkGouseiUmarenArr : GouseiUmarenArr)[s]);
  if (!KakoOddsMode) {
    const double w = ShownNumber(win);
    const double e = ShownNumber(GouseiUmatanArr[s]);
    lines.push_back("");
    // Compares the win odds with the combined exacta odds: 3.2 against 2.8 recommends the win bet,
    // 2.8 against 3.2 the exacta. Equal odds fall to the last case, and zero is caught first so
    // that missing odds are not compared.
    if (e == 0)
      lines.push_back("　 馬単オッズがまだ未定です。");
    else if (w > e)
      lines.push_back("　 相手が人気なら馬単より単勝");
    else
      lines.push_back("　 単勝よりも馬単総流しがお得");
  }
  return lines;
}

void FillVoteTotals(TOddsPage& page) {
  struct Total {
    ui::TLabel* label;
    const char* prefix;
    std::int64_t votes;
    const std::int64_t* kako;  // the time-series total; null: none
  };
  const Total totals[] = {
      {&page.HyouAllLbl, "全投票…", HyouTotal, nullptr},
      {&page.HyouTanLbl, "単勝…", HyouTan, &JkHyouTan},
      {&page.HyouFukuLbl, "複勝…", HyouFuku, &JkHyouFuku},
      {&page.HyouUmaRenLbl, "馬連…", HyouUmaren, &JkHyouUmaren},
      {&page.HyouUmaTanLbl, "馬単…", HyouUmatan, nullptr},
      {&page.HyouWakuLbl, "枠連…", HyouWakuren, &JkHyouWakuren},
      {&page.HyouWideLbl, "ﾜｲﾄﾞ…", HyouWide, nullptr},
      {&page.Hyou3RenPukuLbl, "３連複…", HyouSanrenpuku, nullptr},
      {&page.Hyou3RenTanLbl, "３連単…", HyouSanrentan, nullptr},
  };
  for (const Total& t : totals) {
    const std::string suffix = t.label == &page.Hyou3RenPukuLbl || t.label == &page.Hyou3RenTanLbl ? "円　" : "円";
    // In time-series mode a total without a time-series counterpart shows its prefix alone, so a
    // current total never stands beside past odds.
    if (!KakoOddsMode)
      t.label->SetCaption(VoteTotalText(t.prefix, t.votes, suffix));
    else if (t.kako)
      t.label->SetCaption(VoteTotalText(t.prefix, *t.kako, suffix));
    else
      t.label->SetCaption(t.prefix);
  }
}

}  // namespace

bool LoadOddsTab() {
  TOddsPage* page = Page();
  if (!page) return true;
  UIReadyGuard busy;
  page->OOddsLbl.SetCaption("");
  BlankRows(*page, 1);
  // Clamped because a selection of 0 would name the header row; OddsSelUma itself is not changed.
  page->OddsGrid.SetRow(std::clamp<int>(OddsSelUma, 1, kLastRow));
  page->RenGrid.SetRow(std::clamp<int>(RenSelUma, 1, kLastRow));
  page->Ren3Grid.SetRow(kLastRow);
  page->ChoukyouMemo.Lines.Clear();
  page->CommentLbl.SetCaption("前走終了後の騎手･厩舎コメント");
  page->CommentLbl2.SetCaption("前走終了後の競馬ブック紙コメント");
  page->CommentMemo.Lines.Clear();
  page->CommentMemo2.Lines.Clear();
  // Paints the emptied page before the load starts, so the previous race's figures are not on
  // screen meanwhile.
  MainForm->Repaint();
  page->OKaimeBtn.Enabled = !MokuyouCard;
  // The loaders collect their faults in one object, returned at the end, so a fault recorded by
  // one does not stop the later steps or the display.
  DoAndTellStoreFaultsLinked([] {
    StoreFaults faults;
    if (KakoOddsMode)
      LoadJikeiretsuOdds(faults);
    else
      LoadRaceOdds(0, faults);
    SortYosouRows();
    LoadChoukyou(faults);
    // Comments are loaded only while CommentLoaded is false; a reload needs that flag cleared
    // beforehand.
    if (!CommentLoaded) LoadComments();
    ShowOddsGrids();
    ShowChoukyou();
    ShowComments();
    if (MainForm) MainForm->Repaint();
    return faults;
  });
  return true;
}

void ShowOddsGrids() {
  TOddsPage* page = Page();
  if (!page) return;
  const int s = OddsSelUma;
  const int t = RenSelUma;
  page->OOddsLbl.SetCaption(Caption());
  FillOddsGrid(page->OddsGrid);
  FillRenGrid(page->RenGrid, s);
  FillRen3Grid(page->Ren3Grid, s, t);
  // The fill routines write rows 1..RunnerCount only, so the rows below are blanked here; after 18
  // runners, a field of 12 would otherwise keep rows 13 to 18.
  BlankRows(*page, RunnerCount + 1);

  const bool runner = s >= 1 && s <= RunnerCount;
  page->GouseiBameiLbl.SetCaption(runner ? UmabanText(s) + UmaNameArr[s] : "");
  page->GouseiOddsMemo.Lines.Clear();
  // The runner check also guards the arrays GouseiLines indexes with s. Without confirmed odds the
  // memo stays empty.
  if (OddsKakutei && runner) SetLines(page->GouseiOddsMemo, GouseiLines(s));
  FillVoteTotals(*page);
  // Puts the triple grid's selection back on row 19, below the runners.
  page->Ren3Grid.SetRow(kLastRow);
  MainForm->Repaint();
}

void ShowChoukyou() {
  if (TOddsPage* page = Page()) SetLines(page->ChoukyouMemo, ChoukyouLines());
}

void ShowComments() {
  TOddsPage* page = Page();
  if (!page) return;
  const CommentView view = ShownComments();
  // An empty label falls back to the standard heading, the same text LoadOddsTab shows while
  // loading.
  page->CommentLbl.SetCaption(view.label.empty() ? "前走終了後の騎手･厩舎コメント" : view.label);
  page->CommentLbl2.SetCaption(view.label2.empty() ? "前走終了後の競馬ブック紙コメント" : view.label2);
  SetLines(page->CommentMemo, view.lines);
  SetLines(page->CommentMemo2, view.lines2);
}

}  // namespace tavrin
