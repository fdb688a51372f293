/*
 * Drives the twin jockey and trainer tabs through one set of routines, told apart by a
 * LeadingKind. The exported functions and the event handlers go through WithPage or OpenPage,
 * which ask PageOf for a Page of references to that tab's controls and its LeadingPageState.
 * Ranking data flows from ForYear, which fills the year box, to Compute, which stores a table, to
 * ShowRanking, which filters that table into the grid; region and JRA-only changes enter at
 * ShowRanking and need no new computation. A search fills searchHits and the name list, and a
 * selected hit or ranking row opens the detail window by its code.
 */
#include "home/windows/leading_page.h"

#include <algorithm>
#include <optional>

#include "core/dates.h"
#include "core/grid_layout.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/shared_files.h"
#include "core/wait.h"
#include "explorers/windows/entry.h"
#include "home/leading_choice.h"
#include "home/windows/detail_openers.h"
#include "home/windows/leading_pages.h"
#include "home/windows/leading_tabs.h"
#include "store/windows/entry.h"
#include "store/windows/store_faults_run.h"
#include "sys/text.h"

namespace tavrin {

namespace {

// What each leading tab shows; reset with the home subsystem.
LeadingPageState KishuLeading;
LeadingPageState ChouLeading;

// Rows of the name list, and the least number of rows the ranking grid has, header included.
constexpr int kListRows = 35;

// One tab as its routines see it.
struct Page {
  LeadingKind kind;
  LeadingPageState& state;
  ui::TEdit& nameEdit;
  ui::TListBox& nameLst;
  ui::TLabel& hidukeLbl;
  ui::TComboBox& yearBox;
  ui::TRadioButton* regionBtns[3];
  ui::TCheckBox& jraOnlyChk;
  ui::TStringGrid& rankGrid;
  ui::TScrollBar& rankBar;
  ui::TLabel& rankHaniLbl;
  ui::TComboBox& rangeBox;
  const char* tooMany;
};

// Checks the main form and the tab at each call and binds the references afresh, so a Page should
// not be kept beyond the call it was made for. The names are easy to mix up: yearBox is the
// SeirekiBoxR control, while rangeBox, the search range, is the SeirekiBox one.
std::optional<Page> PageOf(LeadingKind kind) {
  if (!MainForm) return std::nullopt;
  if (kind == LeadingKind::kKishu) {
    if (!MainForm->KishuTab) return std::nullopt;
    TKishuTab& t = *MainForm->KishuTab;
    return Page{kind, KishuLeading, t.KKishumeiEdit, t.KKishumeiLst, t.KHidukeLbl, t.KSeirekiBoxR,
                {&t.KZenkokuBtn, &t.KKansaiBtn, &t.KKantouBtn}, t.KJraOnlyChk, t.KRankGrid, t.KRankScrollBar,
                t.KRankHaniLbl, t.KSeirekiBox, "該当騎手が多すぎて表示できません。キーワードを絞ってください。"};
  }
  if (!MainForm->ChouTab) return std::nullopt;
  TChouTab& t = *MainForm->ChouTab;
  return Page{kind, ChouLeading, t.CChoumeiEdit, t.CChoumeiLst, t.CHidukeLbl, t.CSeirekiBoxR,
              {&t.CZenkokuBtn, &t.CKansaiBtn, &t.CKantouBtn}, t.CJraOnlyChk, t.CRankGrid, t.CRankScrollBar,
              t.CRankHaniLbl, t.CSeirekiBox, "該当調教師が多すぎて表示できません。キーワードを絞ってください。"};
}

void BlankNameList(Page& p) {
  p.nameLst.Items.Clear();
  for (int i = 0; i < kListRows; ++i) p.nameLst.Items.Add(" ");
  p.state.searchSel = -1;
  p.nameLst.SetItemIndex(-1);
}

// Works from the table already held in the state, so it can run after each filter change. It
// rebuilds rowCodes and rows together with the grid, because OpenFromRanking looks up the code by
// grid row.
void ShowRanking(Page& p) {
  LeadingPageState& s = p.state;
  const std::int32_t region = std::clamp(s.region, 1, 3);
  p.rankHaniLbl.SetCaption(LeadingTitle(p.kind, region));
  const std::vector<LeadingRow> rows = LeadingRows(s.table, region, s.jraOnly);
  const int n = static_cast<int>(rows.size());
  ui::TStringGrid& g = p.rankGrid;
  // Held until the routine returns, so it also covers the row selection and the repaint below.
  UIReadyGuard filling;
  // One header row, n persons and at least one blank row: 40 persons give 42 rows with row 41
  // blank, 10 persons give 35 rows with rows 11 to 34 blank.
  g.SetRowCount(std::max(kListRows, n + 2));
  // The placeholder stands for the header row, so rowCodes[r] belongs to grid row r without an
  // offset.
  s.rowCodes.assign(1, "");
  for (int r = 1; r < g.RowCount(); ++r) {
    const bool filled = r <= n;
    for (int c = 0; c < 10; ++c) g.SetCells(c, r, filled ? rows[static_cast<std::size_t>(r - 1)].cells[c] : " ");
    if (filled) s.rowCodes.push_back(rows[static_cast<std::size_t>(r - 1)].code);
  }
  // The blank last row is selected, so that no person looks chosen.
  g.SetRow(g.RowCount() - 1);
  g.SetTopRow(1);
  SyncGridScrollBar(g, p.rankBar);
  // Cleared after the grid's own selection has moved, so that the next click on a row only selects
  // it.
  s.sel = 0;
  s.rows = n;
  MainForm->Repaint();
}

// The result goes into a local table first and replaces the state's table only when it has entries
// and no faults; otherwise the earlier table and its ranking stay.
void Compute(Page& p) {
  LeadingTable table;
  // A table a damaged year file left persons out of is told, not shown.
  DoAndTellStoreFaults([&] {
    // Ends with the lambda, so the wait display is gone before any faults are told.
    WaitScope wait("ランキングを算出しています");
    table = ComputeLeadingChoice(p.kind, p.yearBox.ItemIndex(), p.yearBox.Items.Items());
    return table.faults;
  });
  if (table.entries.empty() || table.faults.Any()) return;
  p.state.table = std::move(table);
  p.hidukeLbl.SetCaption(LeadingAsOfLabel(p.state.table.asOf));
  ShowRanking(p);
  if (p.state.table.cut) ShowMessage(LeadingCutMessage(p.kind));
}

// Rebuilds the year list, chooses its second item when there is one and otherwise the first, and
// computes for it.
void ForYear(Page& p) {
  p.yearBox.Items.Clear();
  for (const std::string& item : LeadingYearItems(p.kind)) p.yearBox.Items.Add(item);
  p.yearBox.SetItemIndex(p.yearBox.Items.Count() >= 2 ? 1 : 0);
  Compute(p);
}

// List row i shows searchHits[i], so both are emptied and filled together. An empty key finds
// nothing and leaves a list of blanks.
void Search(Page& p) {
  LeadingPageState& s = p.state;
  p.nameLst.Items.Clear();
  s.searchSel = -1;
  p.nameLst.SetItemIndex(-1);
  s.searchHits.clear();
  // Cut to 18 bytes without splitting a double-byte character.
  const std::string key = sys::SjisSafeLeft(p.nameEdit.Text(), 18);
  if (!key.empty()) {
    LeadingSearch found;
    DoAndTellStoreFaults([&] {
      found = SearchLeadingNames(p.kind, key, s.searchRange == 0, TodayYear);
      return found.faults;
    });
    if (found.tooMany) ShowMessage({p.tooMany});
    s.searchHits = found.hits;
  }
  // A hit is a fixed-width string: the first 18 bytes are the name shown here, and the 5 bytes
  // from offset 18 are the code that OpenFromList takes.
  for (const std::string& hit : s.searchHits) p.nameLst.Items.Add(hit.substr(0, 18));
  while (p.nameLst.Items.Count() < kListRows) p.nameLst.Items.Add(" ");
}

void OpenFromList(Page& p) {
  const LeadingPageState& s = p.state;
  if (s.searchSel < 0 || s.searchSel >= static_cast<std::int32_t>(s.searchHits.size())) return;
  const std::string code = s.searchHits[static_cast<std::size_t>(s.searchSel)].substr(18, 5);
  if (p.kind == LeadingKind::kKishu)
    OpenKishuWindow(code);
  else
    OpenChouWindow(code);
}

void OpenFromRanking(Page& p) {
  const LeadingPageState& s = p.state;
  // Rows 1 to rows hold persons; 0 means none is chosen.
  if (s.sel <= 0 || s.sel > s.rows) return;
  const std::string asOf = LeadingChoiceAsOf(p.yearBox.ItemIndex(), p.yearBox.Items.Items());
  const std::string code = s.rowCodes[static_cast<std::size_t>(s.sel)];
  const bool kishu = p.kind == LeadingKind::kKishu;
  // The person chosen goes in front and the one in the first pane is passed second. With A and B
  // in the panes, choosing C calls show with C, A; choosing A, already first, calls it with A, B,
  // so that A is not passed twice.
  const std::string first = CallLink(kishu ? ExplorersEntry.KishuPaneCode : ExplorersEntry.ChouPaneCode, 1);
  const auto& show = kishu ? ExplorersEntry.ShowKishu : ExplorersEntry.ShowChou;
  if (code == first)
    CallLink(show, first, CallLink(kishu ? ExplorersEntry.KishuPaneCode : ExplorersEntry.ChouPaneCode, 2), asOf);
  else
    CallLink(show, code, first, asOf);
}

// Each visit resets the search field, range and list, while the ranking is computed only until
// done is set and then stays as it was left.
void OpenPage(LeadingKind kind) {
  std::optional<Page> p = PageOf(kind);
  if (!p) return;
  p->state.searchRange = 1;
  p->rangeBox.SetItemIndex(1);
  p->nameEdit.SetText("");
  BlankNameList(*p);
  MainForm->Repaint();
  if (!p->state.done) {
    ForYear(*p);
    p->state.done = true;
  }
  FocusIfVisible(p->nameEdit);
}

// Does nothing when the main form or the tab does not exist, so callers need no check of their
// own.
template <class F>
void WithPage(LeadingKind kind, F&& f) {
  if (std::optional<Page> p = PageOf(kind)) f(*p);
}

}  // namespace

void OpenKishuPage() { OpenPage(LeadingKind::kKishu); }
void OpenChouPage() { OpenPage(LeadingKind::kChou); }
void KishuLeadingForYear() { WithPage(LeadingKind::kKishu, ForYear); }
void ChouLeadingForYear() { WithPage(LeadingKind::kChou, ForYear); }
void ComputeKishuLeading() { WithPage(LeadingKind::kKishu, Compute); }
void ComputeChouLeading() { WithPage(LeadingKind::kChou, Compute); }
void ShowKishuRanking() { WithPage(LeadingKind::kKishu, ShowRanking); }
void ShowChouRanking() { WithPage(LeadingKind::kChou, ShowRanking); }
void SearchKishuName() { WithPage(LeadingKind::kKishu, Search); }
void SearchChouName() { WithPage(LeadingKind::kChou, Search); }
void OpenKishuFromList() { WithPage(LeadingKind::kKishu, OpenFromList); }
void OpenChouFromList() { WithPage(LeadingKind::kChou, OpenFromList); }
void OpenKishuFromRanking() { WithPage(LeadingKind::kKishu, OpenFromRanking); }
void OpenChouFromRanking() { WithPage(LeadingKind::kChou, OpenFromRanking); }
void KishuShtMouseDown() { LeadingShtMouseDown(LeadingKind::kKishu); }
void ChouShtMouseDown() { LeadingShtMouseDown(LeadingKind::kChou); }

void LeadingKensakuBtnClick(LeadingKind kind) {
  if (UIReady) WithPage(kind, Search);
}

void LeadingClearBtnClick(LeadingKind kind) {
  if (!UIReady) return;
  WithPage(kind, [](Page& p) {
    p.nameEdit.SetText("");
    FocusIfVisible(p.nameEdit);
  });
}

// The first click on a name selects it and a second click on the same row opens it. Clicks on the
// blank rows below the hits leave the selection unchanged.
void LeadingNameLstClick(LeadingKind kind) {
  if (!UIReady) return;
  WithPage(kind, [](Page& p) {
    const int i = p.nameLst.ItemIndex();
    if (i < 0 || i >= static_cast<int>(p.state.searchHits.size())) return;
    if (i == p.state.searchSel)
      OpenFromList(p);
    else
      p.state.searchSel = i;
  });
}

void LeadingNameLstDblClick(LeadingKind kind) {
  if (!UIReady) return;
  WithPage(kind, [](Page& p) {
    const int i = p.nameLst.ItemIndex();
    if (i < 0 || i >= static_cast<int>(p.state.searchHits.size())) return;
    // Set here so that OpenFromList finds the row whatever was selected before.
    p.state.searchSel = i;
    OpenFromList(p);
  });
}

void LeadingRangeBoxSelect(LeadingKind kind) {
  if (!UIReady) return;
  WithPage(kind, [](Page& p) {
    // The item index is the range itself, 0 for active persons and 1 for all, in the order LayOut
    // adds the items.
    p.state.searchRange = p.rangeBox.ItemIndex();
    Search(p);
  });
}

void LeadingRangeBoxCloseUp(LeadingKind kind) {
  // The edit takes the focus with its caret at the end and nothing selected.
  WithPage(kind, [](Page& p) { FocusIfVisible(p.nameEdit); });
}

void LeadingYearBoxSelect(LeadingKind kind) {
  if (MainForm) MainForm->Repaint();
  if (UIReady) WithPage(kind, Compute);
}

void LeadingYearBoxCloseUp() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
}

// Same two-step selection as the name list. With 20 persons, a click on row 5 sets sel to 5 and
// another one opens that person, while a click on row 30 sets sel back to 0.
void LeadingRankGridClick(LeadingKind kind) {
  WithPage(kind, [](Page& p) {
    p.rankGrid.Invalidate();
    if (!UIReady) return;
    const int row = p.rankGrid.Row();
    // The test for row > 0 is needed because the header row's number equals the value for no
    // selection.
    if (row == p.state.sel && row > 0) {
      OpenFromRanking(p);
      return;
    }
    p.state.sel = row > p.state.rows ? 0 : row;
  });
}

void LeadingRankGridDblClick(LeadingKind kind) {
  if (UIReady) WithPage(kind, OpenFromRanking);
}

// The region must be 1 to 3, as it indexes regionBtns after subtracting 1.
void LeadingRegionMouseDown(LeadingKind kind, std::int32_t region) {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (!UIReady) return;
  WithPage(kind, [region](Page& p) {
    p.regionBtns[region - 1]->SetChecked(true);
    p.state.region = region;
    ShowRanking(p);
  });
}

// The state is flipped as the button goes down, and the box is set to follow it.
// LeadingJraOnlyClick then puts the box right if its own click handling has toggled it again.
void LeadingJraOnlyMouseDown(LeadingKind kind) {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (!UIReady) return;
  WithPage(kind, [](Page& p) {
    p.state.jraOnly = !p.state.jraOnly;
    p.jraOnlyChk.SetChecked(p.state.jraOnly);
    ShowRanking(p);
  });
}

void LeadingJraOnlyClick(LeadingKind kind) {
  WithPage(kind, [](Page& p) {
    // The state decides, not the box. The comparison also ends the chain: a click event raised by
    // SetChecked finds both equal and does nothing more.
    if (p.jraOnlyChk.Checked() != p.state.jraOnly) p.jraOnlyChk.SetChecked(p.state.jraOnly);
  });
}

void LeadingTourokuBtnClick(LeadingKind kind) {
  WithPage(kind, [](Page& p) { FocusIfVisible(p.nameEdit); });
  // A false result from the update leaves the list and the ranking as they are.
  if (!UIReady || !CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1})) return;
  UIReadyGuard busy;
  WithPage(kind, [](Page& p) {
    BlankNameList(p);
    // The year list is filled again too, not just the ranking, so the choice returns to its
    // default year.
    ForYear(p);
  });
}

void LeadingShtMouseDown(LeadingKind kind) {
  WithPage(kind, [](Page& p) { FocusIfVisible(p.nameEdit); });
}

// Puts both states back to their defaults, with done false, so the next visit computes again. The
// controls are not touched here.
void ResetLeadingPages() {
  KishuLeading = {};
  ChouLeading = {};
}

}  // namespace tavrin
