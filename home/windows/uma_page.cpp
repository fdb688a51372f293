/*
 * Runs the horse tab: a speed ranking by age, and a search for horses by name. A ranking goes from
 * the age box or the update button through OpenUmaRanking into UmaRankTable, is ordered by
 * SortUmaRanking and drawn by ShowUmaRanking; a change of surface or distance re-enters at the
 * ordering, a sex or check box filter at the drawing. UmaRankAge is -1 until a ranking has been
 * loaded, and several steps depend on that. The search keeps its hits in UmaSearchHits, index for
 * index with the list. In both grid and list a first click chooses a horse and a second on the
 * same one opens it.
 */
#include "home/windows/uma_page.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/dates.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "home/windows/detail_openers.h"
#include "home/uma_name_search.h"
#include "home/uma_rank_assembly.h"
#include "home/uma_rank_order.h"
#include "home/uma_rank_rows.h"
#include "home/uma_rank_state.h"
#include "home/uma_rank_table.h"
#include "home/windows/uma_tab.h"
#include "store/rank_uma_file.h"
#include "store/windows/store_faults_run.h"
#include "store/windows/entry.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// Least number of rows in the ranking grid, header included, and of items in the search list;
// blanks fill what the data does not.
constexpr int kBlankRows = 35;

// Null while there is no main form, so callers have to test it.
TUmaTab* Tab() { return MainForm ? MainForm->UmaTab : nullptr; }

void FocusMainPage() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
}

// Empty when nothing is chosen in the age box.
std::string SelectedItem(TUmaTab& tab) {
  const int i = tab.USeirekiBoxR.ItemIndex();
  return i >= 0 && i < tab.USeirekiBoxR.Items.Count() ? tab.USeirekiBoxR.Items[i] : std::string();
}

// Surface 2 is dirt and distance 2 is short; other values fall to turf and to middle and long.
std::string RankTitle() {
  if (UmaRankSurface == 2)
    return UmaRankDistance == 2 ? "競走馬「ダート（短距離）」SP指数ランキング" : "競走馬「ダート（中長距離）」SP指数ランキング";
  return UmaRankDistance == 2 ? "競走馬「芝（短距離）」スピード指数ランキング" : "競走馬「芝（中長距離）」スピード指数ランキング";
}

// （２０２４年１月５日現在）
std::string AsOfText(const std::string& date) {
  // Going through a number drops the leading zero: 20240105 gives month "01", then 1, then "１".
  // The year is widened as text.
  const auto zen = [](int n) { return ToZenkaku(std::to_string(n)); };
  return "（" + ToZenkaku(date.substr(0, 4)) + "年" + zen(ValInt(date.substr(4, 2))) + "月" +
         zen(ValInt(date.substr(6, 2))) + "日現在）";
}

void BlankRow(ui::TStringGrid& grid, int row) {
  for (int c = 0; c < 9; ++c) grid.SetCells(c, row, " ");
}

// The chosen index goes with the items: a stale one would make the first click on a new hit open
// it at once.
void ClearSearchList(TUmaTab& tab) {
  tab.UBameiLst.Items.Clear();
  tab.UBameiLst.SetItemIndex(-1);
  UmaSearchSel = -1;
}

// The filler is a single space, the very text IsBlankItem looks for; change both together.
void PadSearchList(TUmaTab& tab) {
  while (tab.UBameiLst.Items.Count() < kBlankRows) tab.UBameiLst.Items.Add(" ");
}

// Asks before a single age's ranking is first computed.
std::int32_t AskComputeRanking() {
  return AskYesNo({"競走馬データのランキング算出には、少し時間を", "要します。次回から（同馬齢のランキング）は、素早く",
                   "表示できます。"});
}

// True for no item and for filler, so clicks there neither choose nor open anything.
bool IsBlankItem(const ui::TListBox& list, int i) {
  return i < 0 || i >= list.Items.Count() || list.Items[i] == " ";
}

// The handlers of the category and filter buttons: guarded, the button set
// to the state, and the ranking shown again.
void CategoryChosen(ui::TRadioButton& button, std::int32_t& state, std::int32_t value, bool reorder) {
  FocusMainPage();
  if (!UIReady) return;
  UIReadyGuard guard;
  button.SetChecked(true);
  state = value;
  // Another surface or distance needs a new order; without a ranking, ShowUmaRanking still renews
  // the title. A sex filter does not change the title, so without a ranking there is nothing to
  // do.
  if (reorder && UmaRankAge != -1)
    SortUmaRanking();
  else if (reorder || UmaRankAge != -1)
    ShowUmaRanking();
}

// Setting a check box from here raises its click again: that one is not
// the user's.
bool settingFilterBox = false;

void FilterToggled(ui::TCheckBox& box, bool& flag) {
  if (settingFilterBox) return;
  FocusMainPage();
  const bool act = UIReady;
  // While the page is busy the flag stays as it is, and the box, which the click has already
  // changed, is put back to it below.
  if (act) flag = !flag;
  // The box shows the flag, never the click alone.
  settingFilterBox = true;
  box.SetChecked(flag);
  settingFilterBox = false;
  if (!act) return;
  UIReadyGuard guard;
  // Filters just leave rows out, so the table's order still holds and no sort is needed.
  if (UmaRankAge != -1) ShowUmaRanking();
}

}  // namespace

void ShowUmaRanking() {
  TUmaTab* tab = Tab();
  if (!tab) return;
  // Set before the test for a loaded ranking, so that the title follows the category buttons from
  // the start.
  tab->URankHaniLbl.SetCaption(RankTitle());
  if (UmaRankAge == -1) return;
  HourGlassCursor hourglass;
  ui::TStringGrid& grid = tab->URankGrid;
  const UmaRankRowsShown shown = UmaRankGridRows(
      UmaRankTable.entries, {UmaRankSurface, UmaRankDistance, UmaRankSex, UmaRankJraOnly, UmaRankActiveOnly});
  const int rows = static_cast<int>(shown.cells.size());
  // The header, the horses and at least one blank row: 100 horses give 102 rows, 10 horses give
  // 35.
  grid.SetRowCount(std::max(rows + 2, kBlankRows));
  // Entry 0 stands for the header, so a grid row number indexes names and ids directly.
  UmaRankRowNames.assign(1, "");
  UmaRankRowIds.assign(1, "");
  for (int r = 1; r <= rows; ++r) {
    for (int c = 0; c < 9; ++c) grid.SetCells(c, r, shown.cells[r - 1][c]);
    UmaRankRowNames.push_back(shown.names[r - 1]);
    UmaRankRowIds.push_back(shown.ids[r - 1]);
  }
  for (int r = rows + 1; r < grid.RowCount(); ++r) BlankRow(grid, r);
  // The last row is always blank thanks to the spare row above, so no horse looks chosen. The top
  // row is set afterwards, because selecting the last row can scroll the grid down.
  grid.SetRow(grid.RowCount() - 1);
  UmaRankSel = 0;
  grid.SetTopRow(1);
  grid.Repaint();
  UmaRankRows = rows;
}

void SortUmaRanking() {
  // With fewer than two entries there is nothing to order, and no busy window appears.
  if (UmaRankTable.entries.size() > 1) {
    WaitScope wait("競走馬を並び替えています");
    OrderUmaRanking(UmaRankTable.entries, UmaRankSurface, UmaRankDistance);
  }
  ShowUmaRanking();
}

void ShowRankProgress(const std::string& text) {
  if (WaitForm) WaitForm->SetProgress(text);
}

namespace {

// The ranking of the age chosen computed and shown; what the computation
// met of damaged store files comes back.
StoreFaults ComputeUmaRanking(TUmaTab* tab, bool ask) {
  // Read before the work begins; the index becomes UmaRankAge only when the table has been loaded.
  const int index = tab->USeirekiBoxR.ItemIndex();
  const std::string item = SelectedItem(*tab);
  {
    // Lives until the closing brace, so this busy window is gone before the faults go back to be
    // told.
    WaitScope wait("ランキングを設定しています");
    const CombinedItem combined = CombinedItemOf(item);
    if (combined.highestAge > 0) {
      UmaRankTable = OpenCombinedRanking(combined, tab->USeirekiBoxR.Items.Items(), ask, ShowRankProgress);
    } else {
      // A single age is kept under this year minus the age: age 3 in 2024 gives "2021".
      const std::string year = std::to_string(static_cast<std::int32_t>(TodayYear) - RankItemAge(item));
      UmaRankTable = OpenSingleRanking(year, RankItemAgeText(item), ShowRankProgress);
    }
    WaitPump();
    if (UmaRankTable.latestDate != "00000000") tab->UHidukeLbl.SetCaption(AsOfText(UmaRankTable.latestDate));
    // Has to come before the next assignment, since -1 is what marks the first load.
    if (UmaRankAge == -1) tab->UKoushinBtn.Caption = "更新";
    // Set before the sorting, because ShowUmaRanking stops after the title while this is -1.
    UmaRankAge = index;
    SortUmaRanking();
  }
  if (MainForm) MainForm->SetWindowState(ui::wsNormal);
  // Moves the faults out and leaves the table with none, so they are not reported again from it.
  return std::exchange(UmaRankTable.faults, StoreFaults{});
}

}  // namespace

void OpenUmaRanking(bool ask) {
  TUmaTab* tab = Tab();
  if (!tab) return;
  // The damage the computation met, once, after the busy window: the
  // ranking shown leaves those runs out and is not kept; once the damage
  // is mended it is computed again.
  DoAndTellStoreFaults([tab, ask] { return ComputeUmaRanking(tab, ask); });
}

void SearchUmaName() {
  TUmaTab* tab = Tab();
  if (!tab) return;
  ClearSearchList(*tab);
  UmaSearchHits.clear();
  const std::string key = tab->UBameiEdit.Text();
  // An empty key is no search: the old hits are gone and the list shows filler alone.
  if (key.empty()) {
    PadSearchList(*tab);
    return;
  }
  HourGlassCursor hourglass;
  UmaSearchResult found;
  // The helper takes back just the faults, so the result itself is carried out through found.
  DoAndTellStoreFaults([&] {
    found = SearchUmaNames(key, UmaSearchRange);
    return found.faults;
  });
  if (found.tooMany) ShowMessage({"該当馬が多すぎて全馬の表示はできません。", "キーワードをお絞りください。"});
  UmaSearchHits = std::move(found.hits);
  // Shows 18 bytes of the name field. Items are added in the order of the hits, so a list index is
  // also a hit index.
  for (const std::string& hit : UmaSearchHits) tab->UBameiLst.Items.Add(hit.substr(0, 18));
  PadSearchList(*tab);
}

void OpenUmaFromList() {
  if (!UIReady || UmaSearchSel < 0 || UmaSearchSel >= static_cast<int>(UmaSearchHits.size())) return;
  const std::string& hit = UmaSearchHits[UmaSearchSel];
  // A hit holds the name in bytes 0 to 35 and the id in the 10 bytes from 36; substr would throw
  // on a hit shorter than 36 bytes.
  OpenUmaWindow(hit.substr(0, 36), hit.substr(36, 10));
}

void OpenUmaFromRanking() {
  // Row 0 is the header and rows past UmaRankRows are filler; neither opens a window.
  if (!UIReady || UmaRankSel <= 0 || UmaRankSel > UmaRankRows) return;
  if (UmaRankSel >= static_cast<int>(UmaRankRowNames.size())) return;
  // The category is handed on as one distance, 1200 or 1800, together with the surface.
  OpenUmaWindowAt(UmaRankRowNames[UmaRankSel], UmaRankRowIds[UmaRankSel], UmaRankDistance == 2 ? 1200 : 1800,
                  UmaRankSurface == 2 ? "ダ" : "芝");
}

// Recomputes by deleting the kept ranking files and opening the ranking again, which computes what
// it no longer finds.
void UKoushinBtnClick() {
  TUmaTab* tab = Tab();
  if (!tab) return;
  FocusMainPage();
  if (!UIReady || tab->USeirekiBoxR.ItemIndex() < 0) return;
  UIReadyGuard guard;
  const std::string item = SelectedItem(*tab);
  // Bytes 1 to 6 of the item name it in the question; a shorter item is used whole.
  const std::string text = item.size() >= 7 ? item.substr(1, 6) : item;
  const CombinedItem combined = CombinedItemOf(item);
  if (combined.highestAge > 0) {
    if (AskYesNo({text + "のランキングを算出し直します。", "１馬齢ずつ算出するため、少し時間を要します。"}) != 1) return;
    // One file for each age from 2 up: a highest age of 4 in 2024 covers 2022, 2021 and 2020.
    // Years without a file are passed over, and a failed delete is told without ending the loop.
    for (std::int32_t a = 2; a <= combined.highestAge; ++a) {
      const std::string path = RankUmaFilePath(JraDataDir, std::to_string(static_cast<std::int32_t>(TodayYear) - a));
      if (!sys::FileExists(path)) continue;
      if (const sys::IoStatus deleted = sys::DeleteFile(path); !deleted)
        ShowFileError(path, deleted.Error(), FileOperation::kDelete);
    }
    // False, because the user has just agreed to the computation and need not be asked for each
    // age.
    OpenUmaRanking(false);
    return;
  }
  const std::string path =
      RankUmaFilePath(JraDataDir, std::to_string(static_cast<std::int32_t>(TodayYear) - RankItemAge(item)));
  if (sys::FileExists(path)) {
    if (AskYesNo({"その馬齢のランキングは、すでに算出されています。", "再計算しますか？（少し時間を要します）"}) != 1)
      return;
    if (const sys::IoStatus deleted = sys::DeleteFile(path); !deleted)
      ShowFileError(path, deleted.Error(), FileOperation::kDelete);
  } else if (AskComputeRanking() != 1) {
    return;
  }
  OpenUmaRanking(false);
}

void USeirekiBoxRSelect() {
  TUmaTab* tab = Tab();
  if (!tab) return;
  if (MainForm) MainForm->Repaint();
  if (!UIReady || tab->USeirekiBoxR.ItemIndex() < 0) return;
  UIReadyGuard guard;
  const std::string item = SelectedItem(*tab);
  // Back to the item of the ranking on show, or to index 3 while none is loaded.
  const auto back = [&] { tab->USeirekiBoxR.SetItemIndex(UmaRankAge == -1 ? 3 : UmaRankAge); };
  const CombinedItem combined = CombinedItemOf(item);
  if (combined.highestAge == 99) {
    if (AskYesNo({"全馬齢のランキング算出には", "少し時間を要します。"}) == 1)
      OpenUmaRanking(true);
    else
      tab->USeirekiBoxR.SetItemIndex(UmaRankAge);
    return;
  }
  if (combined.highestAge > 0) {
    OpenUmaRanking(true);
    return;
  }
  const std::string path =
      RankUmaFilePath(JraDataDir, std::to_string(static_cast<std::int32_t>(TodayYear) - RankItemAge(item)));
  // The question comes only when no file is kept for that age; a kept ranking opens without one.
  if (sys::FileExists(path) || AskComputeRanking() == 1) {
    OpenUmaRanking(true);
    return;
  }
  back();
}

void URankGridClick() {
  TUmaTab* tab = Tab();
  if (!tab) return;
  tab->URankGrid.Repaint();
  const int row = tab->URankGrid.Row();
  if (row == UmaRankSel && row != 0) {
    OpenUmaFromRanking();
    return;
  }
  // Filler rows count as no choice: with 10 horses, a click on row 20 stores 0, so a second click
  // there opens nothing.
  UmaRankSel = row > UmaRankRows ? 0 : row;
}

// Most handlers hold the tab by reference, so it must outlive its controls' events and stay in
// place.
void WireUmaTab(TUmaTab& tab) {
  tab.UKensakuBtn.OnClick = [] {
    if (UIReady) SearchUmaName();
  };
  tab.UBareiBox.OnSelect = [&tab] {
    if (!UIReady) return;
    UmaSearchRange = tab.UBareiBox.ItemIndex();
    SearchUmaName();
  };
  tab.UBareiBox.OnCloseUp = [&tab] { FocusIfVisible(tab.UBameiEdit); };
  tab.UBameiLst.OnClick = [&tab] {
    const int i = tab.UBameiLst.ItemIndex();
    if (IsBlankItem(tab.UBameiLst, i)) return;
    if (i == UmaSearchSel)
      OpenUmaFromList();
    else
      UmaSearchSel = i;
  };
  tab.UBameiLst.OnDblClick = [&tab] {
    const int i = tab.UBameiLst.ItemIndex();
    if (IsBlankItem(tab.UBameiLst, i)) return;
    // Chosen here as well, so that the opening does not depend on what the single click did
    // before.
    UmaSearchSel = i;
    OpenUmaFromList();
  };
  tab.UTourokuBtn.OnClick = [&tab] {
    FocusIfVisible(tab.UBameiEdit);
    if (UIReady) CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1});
  };
  tab.UClearBtn.OnClick = [&tab] {
    tab.UBameiEdit.SetText("");
    FocusIfVisible(tab.UBameiEdit);
  };
  tab.UKoushinBtn.OnClick = [] { UKoushinBtnClick(); };
  tab.USeirekiBoxR.OnSelect = [] { USeirekiBoxRSelect(); };
  tab.USeirekiBoxR.OnCloseUp = [] { FocusMainPage(); };
  // The first four buttons ask for a new order, as surface and distance decide it; the three for
  // sex only redraw.
  tab.UShibaBtn.OnClick = [&tab] { CategoryChosen(tab.UShibaBtn, UmaRankSurface, 1, true); };
  tab.UDartBtn.OnClick = [&tab] { CategoryChosen(tab.UDartBtn, UmaRankSurface, 2, true); };
  tab.UChuChouBtn.OnClick = [&tab] { CategoryChosen(tab.UChuChouBtn, UmaRankDistance, 1, true); };
  tab.UTanBtn.OnClick = [&tab] { CategoryChosen(tab.UTanBtn, UmaRankDistance, 2, true); };
  tab.UZenbaBtn.OnClick = [&tab] { CategoryChosen(tab.UZenbaBtn, UmaRankSex, 1, false); };
  tab.UBobaBtn.OnClick = [&tab] { CategoryChosen(tab.UBobaBtn, UmaRankSex, 2, false); };
  tab.UHinbaBtn.OnClick = [&tab] { CategoryChosen(tab.UHinbaBtn, UmaRankSex, 3, false); };
  tab.UJraOnlyChk.OnClick = [&tab] { FilterToggled(tab.UJraOnlyChk, UmaRankJraOnly); };
  tab.UGenekiOnlyChk.OnClick = [&tab] { FilterToggled(tab.UGenekiOnlyChk, UmaRankActiveOnly); };
  tab.URankGrid.OnClick = [] { URankGridClick(); };
  tab.URankGrid.OnDblClick = [] { OpenUmaFromRanking(); };
}

}  // namespace tavrin
