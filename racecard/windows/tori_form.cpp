/*
 * Compares each runner's earlier weight and jockey with the current ones in two grids whose rows
 * match: row i of both belongs to runner i. FormShow reads the card arrays once per showing and
 * writes nothing back. Row 19 stays empty, and ClearSelection parks the selection there.
 */
#include "racecard/windows/tori_form.h"

#include <algorithm>
#include <string>

#include "core/grid_layout.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/sub_windows.h"
#include "core/text_routines.h"
#include "core/window_placement.h"
#include "racecard/race_card_state.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr int kGridRows = 20;    // header, 18 runners and the empty row
constexpr int kEmptyRow = 19;    // selected so that no runner shows as selected
constexpr int kRowHeight = 16;
constexpr std::size_t kNameBytes = 18;
constexpr std::size_t kJockeyBytes = 9;  // the jockey before a change and its "*"

// Starts at row 1 to keep the headers that FormCreate wrote.
void BlankRows(ui::TStringGrid& grid) {
  for (int row = 1; row <= kMaxCardRows; ++row)
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCells(col, row, "");
}

}  // namespace

TToriForm::TToriForm() : ui::TForm("TToriForm") {
  Caption = "出走取消馬・騎手変更の確認";
  BorderStyle = ui::bsDialog;
  BorderIcons = ui::biSystemMenu;
  KeyPreview = true;
  SetClientWidth(384);
  SetClientHeight(384);

  // The header and 18 rows in view; the empty row 19 below them.
  const int gridHeight = (kMaxCardRows + 1) * (kRowHeight + 1);
  for (ui::TStringGrid* grid : {&ShussouGrid, &HenkouGrid}) {
    grid->Font.Name = "ＭＳ ゴシック";
    grid->Font.Height = 12;
    grid->Color = ui::clWhite;
    grid->FixedColor = ui::RGB(255, 255, 128);
  }
  LayOutGrid(ShussouGrid, {16, 124, 28, 58}, kGridRows, kRowHeight);
  ShussouGrid.SetBounds(8, 8, 16 + 124 + 28 + 58 + 5, gridHeight);
  Label1.SetCaption("→");
  Label1.SetBounds(247, 8 + gridHeight / 2 - 6, 16, 12);
  LayOutGrid(HenkouGrid, {28, 58}, kGridRows, kRowHeight);
  HenkouGrid.SetBounds(266, 8, 28 + 58 + 3, gridHeight);

  Label2.SetCaption("取消・変更はオッズ取得時にも自動で確認されます。");
  Label2.SetBounds(8, gridHeight + 20, 280, 12);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = 2;
  TojiruBtn.SetBounds(296, gridHeight + 14, 80, 25);

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  auto mouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FormMouseDown(); };
  OnMouseDown = mouseDown;
  Label1.OnMouseDown = mouseDown;
  Label2.OnMouseDown = mouseDown;
}

void TToriForm::FormCreate() {
  SetGridHeader(ShussouGrid, {"番", " 馬名", "重量", "騎手"});
  SetGridHeader(HenkouGrid, {"重量", "騎手"});
}

void TToriForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  ShowHelpIfOpen();
  UIReady = false;
  BlankRows(ShussouGrid);
  BlankRows(HenkouGrid);
  bool anyChange = false;
  // The limit keeps a larger RunnerCount from writing into the empty row.
  for (std::int32_t i = 1; i <= std::min(RunnerCount, kMaxCardRows); ++i) {
    anyChange |= HenkouArr[i] != 0 || IjouArr[i] != 0;
    ShussouGrid.SetCells(0, i, ZenkakuBelow10(i));
    const std::string name = sys::SjisSafeLeft(UmaNameArr[i], kNameBytes);
    // The leading space takes the place of the bracket, so names line up.
    ShussouGrid.SetCells(1, i, IjouArr[i] != 0 ? "(" + name + ")" : " " + name);
    if (HenkouArr[i] == 0) {
      ShussouGrid.SetCells(2, i, FutanArr[i]);
      ShussouGrid.SetCells(3, i, KishuNameArr[i]);
    } else {
      // An empty earlier weight means the current one is shown on both sides.
      ShussouGrid.SetCells(2, i, MaeFutanArr[i].empty() ? FutanArr[i] : MaeFutanArr[i]);
      // The star marks a replaced jockey; an 8-byte name and the star fill the 9 bytes exactly.
      ShussouGrid.SetCells(3, i, sys::SjisSafeLeft(MaeKishuNameArr[i] + "*", kJockeyBytes));
      HenkouGrid.SetCells(0, i, FutanArr[i]);
      HenkouGrid.SetCells(1, i, KishuNameArr[i]);
    }
    // Comes after the change branch on purpose: a scratched runner's mark replaces any new weight
    // and jockey. Code 1 gives 取消, any other nonzero code 除外.
    if (IjouArr[i] != 0) {
      HenkouGrid.SetCells(0, i, "");
      HenkouGrid.SetCells(1, i, IjouArr[i] == 1 ? "【取消】" : "【除外】");
    }
  }
  // Nothing scratched or changed: the column says so rather than stay blank.
  if (!anyChange && RunnerCount > 0) HenkouGrid.SetCells(0, 1, "なし");
  ClearSelection();
  UIReady = true;
}

void TToriForm::FormActivate() { Repaint(); }

// UIReady is lowered during the work so that a nested call returns at once.
void TToriForm::FormMouseDown() {
  if (!UIReady) return;
  UIReady = false;
  ClearSelection();
  FocusIfVisible(TojiruBtn);
  Repaint();
  UIReady = true;
}

void TToriForm::ClearSelection() {
  for (ui::TStringGrid* grid : {&ShussouGrid, &HenkouGrid}) {
    // The row is set first, since selecting row 19 can scroll the grid; SetTopRow then brings
    // runner 1 back to the top.
    grid->SetRow(kEmptyRow);
    grid->SetTopRow(1);
  }
}

// DoCreate must come before ShowModal, as it runs FormCreate, which writes the headers.
void ShowToriForm() {
  TToriForm form;
  form.DoCreate();
  form.ShowModal();
}

}  // namespace tavrin
