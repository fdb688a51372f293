/*
 * Lays out the pace page, fills it for the open race and answers the mouse on it. The constructor
 * places the controls and wires the handlers, which reach the page again through MainForm.
 * ShowPaceTab blanks the page, runs PredictPace and then fills the comment labels, the style
 * labels and the grid from the results. Grid row and runner number are the same, so the handlers
 * use TenkaiSelRow directly as an index into the runner arrays.
 */
#include "racecard_view/pace_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/grid_layout.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "explorers/windows/entry.h"
#include "prediction/pace_prediction.h"
#include "prediction/pace_scenario.h"
#include "prediction/running_styles.h"
#include "racecard/race_card_state.h"
#include "racecard_view/card_detail_windows.h"
#include "racecard_view/pace_grid.h"
#include "sys/text.h"

namespace tavrin {

TTenkaiPage::TTenkaiPage(ui::TTabSheet* sheet) : sheet_(sheet) {
  nigePnl_.SetBounds(3, 2, 325, 110);
  nigePnl_.Color = ui::clWhite;
  int top = 8;
  for (ui::TLabel* nige : {&NigeLbl1, &NigeLbl2, &NigeLbl3, &NigeLbl4, &NigeLbl5}) {
    nige->Left = 8;
    nige->Top = top;
    top += 16;
  }
  YPaceLbl3.Left = 9;
  YPaceLbl3.Top = 91;
  YPaceLbl.Left = 117;
  YPaceLbl.Top = 89;
  YPaceLbl.Font.Style = ui::fsBold;
  YPaceLbl2.Left = 160;
  YPaceLbl2.Top = 89;
  YIchiPnl.SetBounds(328, 2, 374, 110);
  YIchiPnl.Color = ui::clWhite;
  top = 12;
  // Same order as StyleLabels(), since both are walked with one index; each name sits on the same
  // line as its label of circled numbers.
  const char* const names[] = {"逃", "先", "好", "差", "追"};
  for (int k = 0; k < 5; ++k) {
    ui::TLabel* style = StyleLabels()[k];
    style->Left = 16;
    style->Top = top;
    style->Cursor = ui::crHandPoint;
    // A circled number is 16 pixels wide.
    style->Font.Name = "ＭＳ ゴシック";
    style->Font.Height = 16;
    styleNames_[k].Font = style->Font;
    styleNames_[k].Left = 2;
    styleNames_[k].Top = top;
    styleNames_[k].SetCaption(names[k]);
    top += 18;
  }
  YYuuriLbl.Left = 252;
  YYuuriLbl.Top = 5;
  YBameiLbl.Left = 120;
  YBameiLbl.Top = 84;
  // ShowStyleLabels sets the width itself, so the label must not resize with each name shown under
  // the mouse.
  YBameiLbl.AutoSize = false;
  YIchiMigiPnl.SetBounds(702, 2, 4, 110);
  YIchiMigiPnl.BevelOuter = ui::bvNone;
  LayOutGrid(ShussouGrid, {16, 124, 28, 52, 100, 64, 89, 38, 324}, 20);
  ShussouGrid.Font.Name = "ＭＳ ゴシック";
  ShussouGrid.SetBounds(3, 134, 852, 322);
  hintLbl_.Left = 3;
  hintLbl_.Top = 460;
  hintLbl_.SetCaption("馬・騎手・調教師名を２回クリックすると、詳細が見られます。");
  WireHandlers();
}

void TTenkaiPage::WireHandlers() {
  // Wired to everything around the style labels, so that a runner's name disappears once the mouse
  // leaves the circled numbers.
  const auto clearName = [](ui::TShiftState, int, int) { TenkaiShtMouseMove(); };
  sheet_->OnMouseDown = [](ui::TMouseButton, ui::TShiftState, int, int) { TenkaiShtMouseDown(); };
  for (ui::TControl* plain : std::initializer_list<ui::TControl*>{
           sheet_, &nigePnl_, &YIchiPnl, &YIchiMigiPnl, &NigeLbl1, &NigeLbl2, &NigeLbl3, &NigeLbl4,
           &NigeLbl5, &YPaceLbl, &YPaceLbl2, &YPaceLbl3, &YYuuriLbl, &YBameiLbl, &hintLbl_}) {
    plain->OnMouseMove = clearName;
  }
  for (ui::TLabel& name : styleNames_) name.OnMouseMove = clearName;
  for (ui::TLabel* style : StyleLabels()) {
    // The handler keeps a pointer to a member label, so the page must stay at its address while
    // its controls are in use.
    style->OnMouseMove = [style](ui::TShiftState, int x, int) { YStyleLblMouseMove(*style, x); };
  }
  ShussouGrid.OnMouseMove = [](ui::TShiftState, int x, int y) { ShussouGridMouseMove(x, y); };
  ShussouGrid.OnClick = [] { ShussouGridClick(); };
  ShussouGrid.OnDblClick = [] { ShussouGridDblClick(); };
}

std::array<ui::TLabel*, 5> TTenkaiPage::StyleLabels() {
  return {&YNigeLbl, &YSenkouLbl, &YKouiLbl, &YSashiLbl, &YOikomiLbl};
}

// The fixed texts, styleNames_ and hintLbl_, are left out, so ClearLabels does not wipe them.
std::array<ui::TLabel*, 15> TTenkaiPage::Labels() {
  return {&NigeLbl1, &NigeLbl2, &NigeLbl3,   &NigeLbl4,   &NigeLbl5,  &YPaceLbl3, &YPaceLbl, &YPaceLbl2,
          &YNigeLbl, &YSenkouLbl, &YKouiLbl, &YSashiLbl, &YOikomiLbl, &YYuuriLbl, &YBameiLbl};
}

void TTenkaiPage::ClearLabels() {
  for (ui::TLabel* label : Labels()) label->SetCaption("");
}

void TTenkaiPage::SetUpGrid() {
  SetGridHeader(ShussouGrid, {"番", " 馬名", "脚質", "先行指数", " 乗り替わり", " 同厩舎", " 同馬主", "  Ｂ",
                              " 前５走逃数(最速前3F～最遅前3F)[逃げたペース内訳]"});
  ShussouGrid.SetRow(19);
}

namespace {

constexpr int kGridRows = 18;
constexpr int kNoneRow = 19;
constexpr std::size_t kPaceBytes = 10;

// From the fifth byte on: the comment lines start with two full-width spaces.
std::string FromFifthByte(const std::string& line) { return line.size() > 4 ? line.substr(4) : ""; }

void ShowPaceComment(TTenkaiPage& page) {
  const std::vector<std::string> lines = PaceCommentLines;
  const int n = static_cast<int>(lines.size());
  ui::TLabel* const nige[] = {&page.NigeLbl1, &page.NigeLbl2, &page.NigeLbl3, &page.NigeLbl4, &page.NigeLbl5};
  for (int k = 0; k < 5 && 3 + k <= n - 3; ++k) {
    const std::string& line = lines[2 + k];
    nige[k]->Left = line.compare(4, 2, "先") == 0 ? 10 : 8;
    nige[k]->SetCaption(FromFifthByte(line));
  }
  if (n > 0) page.YPaceLbl.SetCaption(sys::SjisSafeLeft(FromFifthByte(lines.back()), kPaceBytes));
  // Follows the caption set just above, because the label's width depends on its text.
  page.YPaceLbl2.Left = page.YPaceLbl.Left + page.YPaceLbl.Width;
  page.YPaceLbl2.SetCaption("【" + PaceScenario + "】");
  page.YPaceLbl3.SetCaption("今回の予想ペース…");
  // The lines are used up here, so the next fill depends on PredictPace writing new ones.
  PaceCommentLines.clear();
}

void ShowStyleLabels(TTenkaiPage& page) {
  const char* const styles[] = {"逃", "先", "好", "差", "追"};
  const std::array<ui::TLabel*, 5> labels = page.StyleLabels();
  int widest = 0;
  for (int k = 0; k < 5; ++k) {
    std::string text;
    for (std::int32_t i = 1; i <= RunnerCount; ++i) {
      // Runners with a nonzero IjouArr are left out. Going through the rows in order keeps the
      // numbers ascending, and YStyleLblMouseMove relies on the caption holding nothing but
      // circled numbers.
      if (IjouArr[i] == 0 && KyakushitsuArr[i] == styles[k]) text += NumberToMaru(static_cast<std::uint8_t>(i));
    }
    labels[k]->SetCaption(text);
    widest = std::max(widest, labels[k]->Width);
  }
  // The name starts 12 pixels right of the longest row of numbers and ends one pixel before the
  // panel's edge. If the widest label is 64 pixels, Left is 16 + 64 + 12 = 92 and Width is 702 -
  // 328 - 92 - 1 = 281.
  page.YBameiLbl.Left = page.YOikomiLbl.Left + widest + 12;
  page.YBameiLbl.Width = page.YIchiMigiPnl.Left - page.YIchiPnl.Left - page.YBameiLbl.Left - 1;
  // A lone leader is announced when there is one 逃 and at most one 先, or no 逃, one 先 and at most
  // one 好. Otherwise the label stays empty from ClearLabels. The text quotes a style label, so
  // those captions must be set first.
  if (NigeCount == 1 && SenkouCount <= 1)
    page.YYuuriLbl.SetCaption("※" + page.YNigeLbl.Caption + "の単騎逃げ有利");
  else if (NigeCount == 0 && SenkouCount == 1 && KouiCount <= 1)
    page.YYuuriLbl.SetCaption("※" + page.YSenkouLbl.Caption + "の単騎逃げ有利");
}

}  // namespace

StoreFaults ShowPaceTab() {
  StoreFaults faults;
  if (!MainForm || !MainForm->TenkaiPage) return faults;
  TTenkaiPage& page = *MainForm->TenkaiPage;
  // Needed because several labels are set only under a condition and would otherwise keep the
  // previous race's text.
  page.ClearLabels();
  // All 18 rows are blanked, so a smaller field leaves no runners of the last card behind. The
  // single space is also what OpenShussouDetail takes as an empty cell.
  for (int row = 1; row <= kGridRows; ++row) {
    for (int col = 0; col < kPaceGridCols; ++col) page.ShussouGrid.SetCells(col, row, " ");
  }
  page.ShussouGrid.SetRow(kNoneRow);
  TenkaiSelRow = 0;
  // Has to come before the fills below, which read the comment lines, scenario and styles.
  PredictPace();
  ShowPaceComment(page);
  ShowStyleLabels(page);
  // Limits the fill to the 18 runner rows, so that row 19 stays empty for the state without a
  // selection.
  const std::int32_t rows = std::clamp(RunnerCount, 0, kGridRows);
  for (std::int32_t i = 1; i <= rows; ++i) {
    const auto cells = PaceGridCells(i, faults);
    for (int col = 0; col < kPaceGridCols; ++col) page.ShussouGrid.SetCells(col, i, cells[col]);
  }
  page.ShussouGrid.Invalidate();
  return faults;
}

namespace {

// Must agree with the font set for the style labels in the constructor, or the mouse would pick
// the wrong runner.
constexpr int kMaruWidth = 16;  // pixels of a circled number on a style label
constexpr int kMaruBytes = 2;

TTenkaiPage* Page() { return MainForm ? MainForm->TenkaiPage : nullptr; }

// The grid column under x; each column boundary counts one pixel of grid line.
int ColumnAt(const ui::TStringGrid& grid, int x) {
  // Adds up the column widths from the left until x falls inside; -1 means right of the last
  // column, which opens nothing.
  int right = 0;
  for (int col = 0; col < grid.ColCount(); ++col) {
    right += grid.ColWidths(col) + grid.GridLineWidth;
    if (x < right) return col;
  }
  return -1;
}

}  // namespace

void TenkaiShtMouseDown() {
  TTenkaiPage* page = Page();
  if (!page) return;
  FocusIfVisible(MainForm->MainPage);
  // Both are reset together: the grid's cursor goes to the empty row, and a later click on the
  // same runner selects it again instead of opening a window.
  page->ShussouGrid.SetRow(kNoneRow);
  TenkaiSelRow = 0;
}

void TenkaiShtMouseMove() {
  if (TTenkaiPage* page = Page()) page->YBameiLbl.SetCaption("");
}

void YStyleLblMouseMove(const ui::TLabel& style, int x) {
  TTenkaiPage* page = Page();
  if (!page) return;
  const std::string& caption = style.Caption;
  // Whole numbers are counted by pixel width and turned into bytes: x = 20 gives number 1, which
  // starts at byte 2. Past the caption's end the result is empty and the name is cleared.
  const std::size_t at = x < 0 ? caption.size() : static_cast<std::size_t>(x / kMaruWidth) * kMaruBytes;
  const std::string maru = at + kMaruBytes <= caption.size() ? caption.substr(at, kMaruBytes) : "";
  const std::int32_t u = MaruToNumber(maru);
  page->YBameiLbl.SetCaption(u >= 1 && u <= RunnerCount ? maru + UmaNameArr[u] : "");
}

void ShussouGridMouseMove(int x, int y) {
  // Saved for OpenShussouDetail, since OnClick and OnDblClick pass no position.
  TenkaiMouseX = x;
  TenkaiMouseY = y;
  TenkaiShtMouseMove();
}

void ShussouGridClick() {
  TTenkaiPage* page = Page();
  if (!page) return;
  const int row = page->ShussouGrid.Row();
  // The first click on a row only records it; when the same row is clicked again, the window for
  // the column under the mouse opens.
  if (row == TenkaiSelRow)
    OpenShussouDetail();
  else
    TenkaiSelRow = static_cast<std::uint8_t>(row);
}

void ShussouGridDblClick() { OpenShussouDetail(); }

void OpenShussouDetail() {
  TTenkaiPage* page = Page();
  // Also covers 0 for no selection and row 19, so the runner arrays below are read only for rows
  // on the card.
  if (!page || !UIReady || TenkaiSelRow < 1 || TenkaiSelRow > RunnerCount) return;
  const int u = TenkaiSelRow;
  const int col = ColumnAt(page->ShussouGrid, TenkaiMouseX);
  if (col == 0 || col == 1) {
    OpenCardUmaWindow(u);
  } else if (col == 4 && page->ShussouGrid.Cells(4, u) != " ") {
    CallLink(ExplorersEntry.ShowKishuPairForRace, KishuCodeArr[u], GosouKishuCode[u][1], RaceShibaDa,
             RaceHiduke);
  } else if (col == 5 && page->ShussouGrid.Cells(5, u) != " ") {
    CallLink(ExplorersEntry.ShowChouForRace, ChouCodeArr[u], RaceShibaDa, RaceHiduke);
  }
}

}  // namespace tavrin
