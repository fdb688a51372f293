/*
 * Shows the runners of the open race with their earlier and current win odds, marks and movement
 * grade, and lets the user fetch newer odds. The constructor lays out the window and writes the
 * headings; FormShow fills the grid from the shared race and odds arrays and then sets
 * OddsBunsekiOpen. The update button starts a fetch but does not refill the grid itself: that is
 * left to the arriving odds, for which the flag marks the window as open. FormClose clears the
 * flag and sets UIReady.
 */
#include "racecard/windows/odds_bunseki_form.h"

#include "core/grid_layout.h"
#include "core/hour_glass.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/training.h"
#include "racecard/windows/odds_grid_cells.h"
#include "store/windows/entry.h"

namespace tavrin {

TOddsBunsekiForm::TOddsBunsekiForm() : ui::TForm("TOddsBunsekiForm") {
  Caption = "オッズを分析";
  BorderStyle = ui::bsSingle;
  BorderIcons = ui::biSystemMenu;
  Color = ui::clGreen;
  SetClientWidth(466);
  SetClientHeight(424);
  OBOddsLbl.Font.Color = ui::clWhite;
  OBOddsLbl.Font.Style = ui::fsBold;
  OBOddsLbl.Left = 8;
  OBOddsLbl.Top = 12;
  OKoushinBtn.Caption = "オッズ更新";
  OKoushinBtn.SetBounds(370, 6, 88, 25);
  LayOutGrid(OddsGrid, {20, 20, 120, 40, 40, 36, 26, 26, 26, 26, 26, 28}, 20);
  OddsGrid.Font.Name = "ＭＳ ゴシック";
  OddsGrid.FixedColor = ui::RGB(176, 192, 255);
  OddsGrid.SetBounds(8, 36, 450, 324);
  FootPnl.SetBounds(0, 366, 466, 58);
  FootPnl.BevelOuter = ui::bvNone;
  FootPnl.Color = ui::clGreen;
  NoteLbl.Caption = "締切70・50分前オッズの取得は、その時刻までにタヴリンを起動し";
  NoteLbl2.Caption = "その日の出馬表を開いておくことで、自動的に取得されます。";
  for (ui::TLabel* note : {&NoteLbl, &NoteLbl2}) {
    note->Font.Color = ui::clWhite;
    note->Left = 8;
  }
  NoteLbl.Top = 10;
  NoteLbl2.Top = 28;
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.Default = true;
  // Enter and Escape both close the window, as there is nothing to confirm.
  TojiruBtn.Cancel = true;
  TojiruBtn.ModalResult = ui::mrCancel;
  TojiruBtn.SetBounds(378, 16, 80, 25);

  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
  // One handler for the form, the label and the foot panel, so a click on any of these backgrounds
  // moves the focus to the close button.
  auto mouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { FormMouseDown(); };
  OnMouseDown = mouseDown;
  OBOddsLbl.OnMouseDown = mouseDown;
  FootPnl.OnMouseDown = mouseDown;
  OKoushinBtn.OnClick = [this] { OKoushinBtnClick(); };
  // Called directly, not through OnCreate, so the headings stand as soon as the object exists.
  FormCreate();
}

void TOddsBunsekiForm::FormCreate() {
  SetGridHeader(OddsGrid,
                {"枠", "番", " 馬名", "70分前", "50分前", " 現在", "人気", "着順", "ﾌﾞｯｸ", "Tavr", "User", "評価"});
}

void TOddsBunsekiForm::FormShow() {
  CenterOnMainWindow(*this);
  KeepOnScreen(*this);
  // Passes the window itself, so filling does not depend on OddsBunsekiForm being set yet.
  FillOddsBunsekiGrid(*this);
  OddsBunsekiOpen = true;
}

void TOddsBunsekiForm::FormActivate() { Repaint(); }

void TOddsBunsekiForm::FormMouseDown() { FocusIfVisible(TojiruBtn); }

void TOddsBunsekiForm::FormClose(ui::TCloseAction&) {
  OddsBunsekiOpen = false;
  if (MainForm) MainForm->SetWindowState(ui::wsNormal);
  UIReady = true;
}

void TOddsBunsekiForm::OKoushinBtnClick() {
  if (!UIReady) return;
  FocusIfVisible(TojiruBtn);
  // Final odds do not change any more, so another fetch is refused with a message.
  if (OddsKakutei && OddsKubun == "5") {
    ShowMessage({"すでに最終確定オッズを取得しています。"});
    FocusIfVisible(TojiruBtn);
    return;
  }
  {
    // The scope ends the hourglass before the windows are brought back.
    HourGlassCursor wait;
    CallLink(StoreWindowsEntry.FetchRaceOdds, 1);
  }
  // The main window comes first and this one last, so that this one ends up in front.
  if (MainForm) MainForm->SetWindowState(ui::wsNormal);
  SetWindowState(ui::wsNormal);
  BringToFront();
}

void FillOddsBunsekiGrid() {
  if (OddsBunsekiForm) FillOddsBunsekiGrid(*OddsBunsekiForm);
}

void FillOddsBunsekiGrid(TOddsBunsekiForm& form) {
  form.OBOddsLbl.SetCaption(OddsTimeCaption("単勝オッズ…"));
  ui::TStringGrid& grid = form.OddsGrid;
  FillRunnerCells(grid);
  // Row 0 holds the headings, so the runner number serves as both grid row and array index.
  for (int n = 1; n <= RunnerCount; ++n) {
    grid.SetCells(3, n, " " + FitText(Tan70DispArr[n], 4));
    grid.SetCells(4, n, " " + FitText(Tan50DispArr[n], 4));
    grid.SetCells(5, n, " " + FitText(TanOddsDispArr[n], 4));
    grid.SetCells(6, n, " " + FitText(NinkiArr[n], 2));
    grid.SetCells(7, n, " " + FitText(ChakujunArr[n], 2));
    grid.SetCells(8, n, " " + BookShirushiArr[n] + " ");
    FillMarkCells(grid, 9, n);
    grid.SetCells(11, n, GradeCell(OddsHendouArr[n]));
  }
  // Clears the rows below the last runner, where text from an earlier filling could remain.
  for (int n = RunnerCount + 1; n < grid.RowCount(); ++n)
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCells(col, n, "");
  // Rests the selection below the rows of up to eighteen runners.
  grid.SetRow(19);
}

}  // namespace tavrin
