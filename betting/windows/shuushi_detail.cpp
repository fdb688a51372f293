/*
 * Turns clicks on the breakdown's rows into a selection and then into a detail window. The first
 * click on a data row stores it in ShuushiGridRow; a click on the stored row, or a double click,
 * opens the window that suits ShuushiKoumoku. The explorer windows are reached through the links
 * in ExplorersEntry. ShuushiGridRow counts from 1, because grid row 0 is the header, and 0 means
 * that nothing is selected.
 */
#include "betting/windows/shuushi_detail.h"

#include <functional>
#include <string>

#include "betting/windows/balance_tab.h"
#include "betting/windows/shuushi_breakdown.h"
#include "core/dates.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "explorers/windows/entry.h"
#include "prediction/kaime_payout_rows.h"

namespace tavrin {

namespace {

TShuushiTab* Tab() { return MainForm ? MainForm->ShuushiTab : nullptr; }

using ShowPair = std::function<void(const std::string&, const std::string&, const std::string&)>;

// The person window keeps both panes when the row's person is already in the
// left one; otherwise the row's person goes left and the former left right.
void ShowPerson(const ShuushiRow& row, const ShowPair& show, const std::function<std::string(int)>& paneCode,
                const char* missing) {
  // A name in parentheses marks a row without a stored record, so there is no window to open.
  if (row.name.starts_with("(")) {
    ShowMessage({missing});
    return;
  }
  // With A left and B right, a click on A shows A and B again, while a click on C shows C and A.
  const std::string left = CallLink(paneCode, 1);
  if (row.key == left)
    CallLink(show, left, CallLink(paneCode, 2), TodayStr);
  else
    CallLink(show, row.key, left, TodayStr);
}

void ShowSire(const ShuushiRow& row) {
  if (row.name.starts_with("(")) {
    ShowMessage({"この種牡馬のデータは登録されていません。"});
    return;
  }
  UIReadyGuard busy;
  const ExplorersEntries& e = ExplorersEntry;
  // A window already open on this horse is only brought to the front; otherwise it is shown for
  // the row's horse.
  if (CallLink(e.ShubobaOpen) && CallLink(e.ShubobaCode) == row.key)
    CallLink(e.BringShubobaToFront);
  else
    CallLink(e.ShowShuboba, 1, row.name, row.key);
}

}  // namespace

void ShuushiGridClick() {
  TShuushiTab* t = Tab();
  if (!t) return;
  t->ShuushiGrid.Invalidate();
  if (!UIReady) {
    // SetShuushiGridRow silences OnClick, so putting the row back does not call this handler
    // again.
    if (ShuushiGridRow > 0) SetShuushiGridRow(ShuushiGridRow);
    return;
  }
  const int r = t->ShuushiGrid.Row();
  if (r == ShuushiGridRow) {
    OpenShuushiRowDetail();
    return;
  }
  // Rows below the data count as no selection: with 12 rows, the total in row 13 gives 0, and
  // clicking it again opens nothing.
  ShuushiGridRow = r > static_cast<int>(ShuushiRows.size()) ? 0 : r;
}

void ShuushiGridDblClick() {
  if (UIReady) OpenShuushiRowDetail();
}

void OpenShuushiRowDetail() {
  // Also turns away a selection whose rows have been cleared since. The upper bound is inclusive
  // because the index below is one less.
  if (ShuushiGridRow < 1 || ShuushiGridRow > static_cast<int>(ShuushiRows.size())) return;
  // A copy: the windows opened may pump messages.
  const ShuushiRow row = ShuushiRows[static_cast<size_t>(ShuushiGridRow - 1)];
  const ExplorersEntries& e = ExplorersEntry;
  switch (ShuushiKoumoku) {
    case 1:
      ShowPerson(row, e.ShowKishu, e.KishuPaneCode, "この騎手のデータは登録されていません。");
      break;
    case 2:
      ShowPerson(row, e.ShowChou, e.ChouPaneCode, "この調教師のデータは登録されていません。");
      break;
    case 3:
    case 4:
    case 5:
      ShowSire(row);
      break;
    default:
      break;
  }
}

void ShuushiGridMouseMove(int y) {
  TShuushiTab* t = Tab();
  if (!t || !UIReady) return;
  // The same height test as in ShuushiGridMouseDown, so the hand shows just where a click sorts.
  t->ShuushiGrid.Cursor = y <= t->ShuushiGrid.RowHeights(0) ? ui::crHandPoint : ui::crDefault;
}

void ShuushiShtMouseDown() {
  TShuushiTab* t = Tab();
  if (!t) return;
  ui::TStringGrid& g = t->ShuushiGrid;
  // A press beside the grids drops the selection: the grid's row is parked at the end without a
  // click, and the stored row becomes 0.
  SetShuushiGridRow(g.RowCount() - 1);
  ShuushiGridRow = 0;
  g.SetTopRow(1);
  g.Invalidate();
  FocusIfVisible(t->IShutsuGrid);
}

}  // namespace tavrin
