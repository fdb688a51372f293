/*
 * Runs the dialog that reorders and deletes prediction settings. Grid rows count from 0 and
 * entries from 1, so row r shows entry r + 1. Each change goes into the shared name and stamp
 * lists first and then to the index file; if that write fails, the lists are put back. Only after
 * a successful write does YosouSetteiNo follow the moved or removed entry and go to the ini file.
 */
#include "settings_editor/narabikae_form.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include "core/button_hold.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/shared_files.h"
#include "core/window_placement.h"
#include "prediction/setting_file.h"
#include "prediction/setting_index.h"
#include "prediction/yosou_settei.h"
#include "settings_editor/setting_selection.h"
#include "settings_editor/settings_editor.h"
#include "sys/fs.h"

namespace tavrin {

namespace {

// Least number of grid rows; a short list is filled up with blank ones.
constexpr int kGridRows = 36;

// Where a setting's file waits while the index that drops it is written.
std::string DeletedPath(const std::string& path) { return path + ".del"; }

}  // namespace

TMKNarabikaeForm::TMKNarabikaeForm() : ui::TForm("TMKNarabikaeForm") {
  Caption = "削除・並替";
  SetClientWidth(214);
  SetClientHeight(420);
  YosouNameGrid.SetBounds(8, 8, 198, 340);
  YosouNameGrid.SetColCount(1);
  YosouNameGrid.SetFixedCols(0);
  YosouNameGrid.SetFixedRows(0);
  YosouNameGrid.Options |= ui::goRowSelect;
  UpBtn.Caption = "↑";
  UpBtn.Hint = "選択した「予想設定」の表示順を、１つ上にします。";
  UpBtn.ShowHint = true;
  UpBtn.SetBounds(8, 354, 40, 26);
  DownBtn.Caption = "↓";
  DownBtn.Hint = "選択した「予想設定」の表示順を、１つ下にします。";
  DownBtn.ShowHint = true;
  DownBtn.SetBounds(52, 354, 40, 26);
  SakujoBtn.Caption = "削除";
  SakujoBtn.SetBounds(130, 354, 76, 26);
  TojiruBtn.Caption = "閉じる";
  TojiruBtn.SetBounds(130, 386, 76, 26);
  // Default and Cancel together let both Enter and Escape close the dialog.
  TojiruBtn.ModalResult = ui::mrCancel;
  TojiruBtn.Default = true;
  TojiruBtn.Cancel = true;
  // The move starts on mouse-down so that it can repeat while the button is held; OnClick only
  // hands the focus back to the grid.
  UpBtn.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { UpBtnMouseDown(); };
  DownBtn.OnMouseDown = [this](ui::TMouseButton, ui::TShiftState, int, int) { DownBtnMouseDown(); };
  for (ui::TButton* b : {&UpBtn, &DownBtn})
    b->OnMouseUp = [this](ui::TMouseButton, ui::TShiftState, int, int) { held_ = false; };
  UpBtn.OnClick = [this] { FocusIfVisible(YosouNameGrid); };
  DownBtn.OnClick = [this] { FocusIfVisible(YosouNameGrid); };
  SakujoBtn.OnClick = [this] { SakujoBtnClick(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { Repaint(); };
}

void TMKNarabikaeForm::ShowNames() {
  // There is at least one blank row after the last name: 5 settings give 36 rows, 40 give 41.
  YosouNameGrid.SetRowCount(std::max(kGridRows, YosouSetteiCount + 1));
  for (int row = 0; row < YosouNameGrid.RowCount(); ++row)
    YosouNameGrid.SetCells(0, row, row < YosouSetteiCount ? TrimRightBlanks(YosouSetteiName[row + 1]) : " ");
}

void TMKNarabikaeForm::FormShow() {
  CenterOnMainWindow(*this);
  ShowNames();
  YosouNameGrid.SetRow(0);
  FocusIfVisible(YosouNameGrid);
}

bool TMKNarabikaeForm::MoveEntry(int a, int b) {
  SwapYosouEntries(a, b);
  if (!SaveYosouIndex()) {
    // Swapping the same pair again restores the order that is still in the file.
    SwapYosouEntries(a, b);
    return false;
  }
  // The selected setting keeps its identity, not its number: with 3 selected, swapping 3 and 4
  // makes it 4.
  if (YosouSetteiNo == a || YosouSetteiNo == b) {
    YosouSetteiNo = YosouSetteiNo == a ? b : a;
    if (!SaveIniFile()) ReportIniWriteFailure();
  }
  ShowNames();
  return true;
}

bool TMKNarabikaeForm::MoveUp() {
  const int r = YosouNameGrid.Row();
  // Row r is entry r + 1, so row 2 swaps entries 2 and 3. Blank rows and the top row have nothing
  // to swap.
  if (r >= YosouSetteiCount || r == 0 || !MoveEntry(r, r + 1)) return false;
  YosouNameGrid.SetRow(r - 1);
  return true;
}

bool TMKNarabikaeForm::MoveDown() {
  const int r = YosouNameGrid.Row();
  // With 5 settings, row 4 is the last and stays; row 3 swaps entries 4 and 5.
  if (r >= YosouSetteiCount || r + 1 == YosouSetteiCount || !MoveEntry(r + 1, r + 2)) return false;
  YosouNameGrid.SetRow(r + 1);
  return true;
}

void TMKNarabikaeForm::UpBtnMouseDown() {
  if (YosouNameGrid.Row() >= YosouSetteiCount) return;
  RepeatWhileHeld(held_, [this] { return MoveUp(); });
  FocusIfVisible(YosouNameGrid);
}

void TMKNarabikaeForm::DownBtnMouseDown() {
  if (YosouNameGrid.Row() >= YosouSetteiCount) return;
  RepeatWhileHeld(held_, [this] { return MoveDown(); });
  FocusIfVisible(YosouNameGrid);
}

void TMKNarabikaeForm::SakujoBtnClick() {
  FocusIfVisible(YosouNameGrid);
  const int n = YosouNameGrid.Row() + 1;
  if (n < 1 || n > YosouSetteiCount) return;
  const std::string name = TrimRightBlanks(YosouSetteiName[n]);
  DialogResult = AskYesNo({"予想設定「" + name + "」を削除します。よろしいですか？"});
  if (DialogResult != 1) return;
  // The file steps aside until the index without the setting is written.
  const std::string path = YosouSetteiFilePath(YosouSetteiName[n]);
  // A setting without a file can still be deleted; then only its index entry goes.
  const bool hadFile = sys::FileExists(path);
  if (hadFile) {
    if (const sys::IoStatus aside = sys::RenameFile(path, DeletedPath(path)); !aside) {
      ShowFileError(path, aside.Error(), FileOperation::kDelete);
      return;
    }
  }
  // Full copies, because a removal, unlike a swap, cannot be undone by repeating it.
  const auto names = YosouSetteiName;
  const auto stamps = YosouSetteiStamp;
  const std::int32_t count = YosouSetteiCount;
  RemoveYosouEntry(n);
  if (!SaveYosouIndex()) {
    YosouSetteiName = names;
    YosouSetteiStamp = stamps;
    YosouSetteiCount = count;
    if (hadFile) sys::RenameFile(DeletedPath(path), path);
    return;
  }
  // The file is destroyed only now, when the index no longer names it; until here a rename could
  // bring it back.
  if (hadFile) sys::DeleteFile(DeletedPath(path));
  ShowNames();
  Repaint();
  // Deleting the selected setting leaves none selected. The modified flag is cleared and the index
  // reloaded under the guard, whose scope ends before SelectYosouSetting runs.
  if (YosouSetteiNo == n) {
    YosouSetteiNo = 0;
    if (!SaveIniFile()) ReportIniWriteFailure();
    YosouSetteiHenkou = false;
    {
      UIReadyGuard busy;
      LoadYosouIndex();
    }
    SelectYosouSetting();
  } else if (YosouSetteiNo > n) {
    // Entries behind the deleted one move down by one: with 5 selected, deleting 3 makes it 4.
    --YosouSetteiNo;
    if (!SaveIniFile()) ReportIniWriteFailure();
  }
  // With nothing left to arrange, the dialog closes itself.
  if (YosouSetteiCount == 0) ModalResult = ui::mrCancel;
}

}  // namespace tavrin
