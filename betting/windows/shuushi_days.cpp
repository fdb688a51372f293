/*
 * Lists the race days of the chosen year and shows the ticket totals of the selected one.
 * ShuushiYearIndex and ShuushiDayRow hold the choice; the handlers change them first and then fill
 * the list or show the day from them. ShuushiDayRow is a 0-based position in the list, so its grid
 * row is one more. Handlers that act hold a UIReadyGuard, and events that come while UIReady is
 * false put the old choice back or do nothing. A change of year or mark also clears a breakdown on
 * the screen, as it was made for the former choice.
 */
#include "betting/windows/shuushi_days.h"

#include <vector>

#include "betting/windows/balance_tab.h"
#include "betting/windows/shuushi_breakdown.h"
#include "betting/shuushi_main_race.h"
#include "betting/shuushi_text.h"
#include "betting/windows/shuushi_reports.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/line_faults.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/seiseki_position.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "prediction/kaime_payout.h"
#include "racecard/race_day_list.h"
#include "store/windows/store_faults_run.h"
#include "store/windows/entry.h"

namespace tavrin {

namespace {

TShuushiTab* Tab() { return MainForm ? MainForm->ShuushiTab : nullptr; }

std::string ChosenYear(const TShuushiTab& t) {
  // An index of -1, or one past the box's items, gives an empty year.
  if (ShuushiYearIndex < 0 || ShuushiYearIndex >= t.ISeirekiBox.Items.Count()) return "";
  return RaceDayLinePart(t.ISeirekiBox.Items[ShuushiYearIndex], 2, 4);
}

}  // namespace

void FillShuushiDays() {
  TShuushiTab* t = Tab();
  if (!t) return;
  UIReadyGuard busy;  // the grid's own selection events must not act
  ui::TStringGrid& g = t->IShutsuGrid;
  g.SetRowCount(32);
  for (int r = 1; r <= 31; ++r)
    for (int c = 0; c < 3; ++c) g.SetCells(c, r, " ");
  // Row 31 is the resting place of the selection while no year is chosen.
  g.SetRow(31);
  g.SetTopRow(1);
  if (ShuushiYearIndex == -1) return;
  HourGlassCursor hourglass;
  const RaceDayList list = CompleteRaceDayList(ChosenYear(*t));
  const std::vector<std::string>& lines = list.lines;
  const int n = static_cast<int>(lines.size());
  if (n > 31) g.SetRowCount(n + 1);
  std::size_t nextFault = 0;
  for (int i = 1; i <= n; ++i) {
    // A line that is no race day keeps its row, blank, so that the rows
    // stay the lines of the list.
    if (nextFault < list.faults.size() && list.faults[nextFault].line == i) {
      ++nextFault;
      continue;
    }
    const std::string& line = lines[static_cast<size_t>(i - 1)];
    g.SetCells(0, i, RaceDayLinePart(line, 5, 2) + "/" + RaceDayLinePart(line, 7, 2));
    g.SetCells(1, i, RaceDayLinePart(line, 9, 2));
    g.SetCells(2, i, MainRaceBlock(line));
  }
  if (!list.faults.empty())
    ShowMessage(LineFaultMessage({"レース日ファイルの次の行はレース日ではないため、",
                                  "表示していません（ファイルはそのまま残します）。"},
                                 list.faults));
  // The stored day may lie beyond a shorter list, so the row is held to the last one.
  g.SetRow(std::min(ShuushiDayRow + 1, g.RowCount() - 1));
  // Scrolls so that the selected day has some rows above it. In a grid of 110 rows, ShuushiDayRow
  // 50 selects row 51 with row 37 on top. In one of 32 rows the top is at most 3, and for the
  // first days it is 1.
  g.SetTopRow(std::max(1, std::min(ShuushiDayRow - 13, g.RowCount() - 29)));
  ShowShuushiDay();
}

void ResetShuushiTotals() {
  TShuushiTab* t = Tab();
  if (!t) return;
  t->IKounyuuLbl.SetCaption("      0円");
  t->IHaraimodoshiLbl.SetCaption("      0円");
  t->IKaishuuLbl.SetCaption("       %");
  t->IRaceNLbl.SetCaption(" 0");
  t->ITekichuuNLbl.SetCaption(" 0");
  t->ITekichuuLbl.SetCaption("   %");
}

namespace {

// The six value labels empty: a day whose store files are damaged shows
// no figure at all, as its months show none.
void BlankShuushiTotals(TShuushiTab& t) {
  for (ui::TLabel* label : {&t.IKounyuuLbl, &t.IHaraimodoshiLbl, &t.IKaishuuLbl, &t.IRaceNLbl, &t.ITekichuuNLbl,
                            &t.ITekichuuLbl})
    label->SetCaption("");
}

// The date label of date: "2026/10/31 土曜日", a holiday "祝日". The weekday
// of the day list's row (from the race records) when it has one, else of
// the calendar: a day whose race file is damaged keeps its line bare.
std::string DayLabel(const std::string& date, const std::string& youbi) {
  // An empty text, a half-width space and a full-width space all count as no weekday.
  const bool known = !youbi.empty() && youbi != " " && youbi != "　";
  const std::string weekday = known ? youbi : WeekdayOfDate(date);
  return date.substr(0, 4) + "/" + date.substr(4, 2) + "/" + date.substr(6, 2) + " " +
         (weekday == "祝" ? std::string("祝日") : weekday + "曜日");
}

// The chosen day's totals shown; once more after a mend of the damage
// told.
void ShowDay() {
  TShuushiTab* t = Tab();
  if (!t) return;
  const ui::TStringGrid& g = t->IShutsuGrid;
  // A position past the grid's end reads as a blank cell.
  const std::string cell = ShuushiDayRow + 1 < g.RowCount() ? g.Cells(0, ShuushiDayRow + 1) : " ";
  // A date cell such as "10/31" has five characters. A blanked row has one, so it gets the zero
  // texts and leaves the date label as it was.
  if (cell.size() != 5) {
    ResetShuushiTotals();
    return;
  }
  const std::string year = ChosenYear(*t);
  // The slash is skipped: year "2026" and cell "10/31" give "20261031".
  const std::string date = year + cell.substr(0, 2) + cell.substr(3, 2);
  t->IHidukeLbl.SetCaption(DayLabel(date, g.Cells(1, ShuushiDayRow + 1)));
  std::string error;
  std::vector<LineFault> faults;
  bool settled = false, damaged = false;
  // A payout file that lost a race of the day is told, not shown as NoData
  // nor as zero.
  DoAndTellStoreFaults([&] {
    // A second pass after a mend must not keep the error or the faults of the first.
    error.clear();
    faults.clear();
    StoreFaults damage;
    settled = CalcKaimeShuushi(date + "????", true, damage, &error, &faults);
    damaged = damage.Any();
    if (damaged) BlankShuushiTotals(*t);
    return damage;
  });
  // The labels were blanked inside the block and stay so; zero texts here would read as a day
  // without tickets.
  if (damaged) return;
  if (!error.empty()) {
    ResetShuushiTotals();
    ReportShuushiFault(error);
    return;
  }
  ReportKaimeFaults(faults);
  // Tested before settled, so that a day on which nothing was staked shows zeros and not NoData.
  if (ShuushiKounyuu == 0) {
    ResetShuushiTotals();
    return;
  }
  t->IKounyuuLbl.SetCaption(ShuushiAmount(ShuushiKounyuu, 7) + "円");
  t->IRaceNLbl.SetCaption(ShuushiCount(ShuushiRaceCount, 2));
  // Stake and race count are known without results, so they stay shown; payout, hits and both
  // rates are left open.
  if (!settled) {
    t->IHaraimodoshiLbl.SetCaption("   NoData");
    t->IKaishuuLbl.SetCaption("       %");
    t->ITekichuuNLbl.SetCaption(" ?");
    t->ITekichuuLbl.SetCaption("   %");
    return;
  }
  t->IHaraimodoshiLbl.SetCaption(ShuushiAmount(ShuushiHaraimodoshi, 7) + "円");
  t->IKaishuuLbl.SetCaption(ShuushiCount(ShuushiRate(ShuushiHaraimodoshi, ShuushiKounyuu), 7) + "%");
  t->ITekichuuNLbl.SetCaption(ShuushiCount(ShuushiHitCount, 2));
  t->ITekichuuLbl.SetCaption(ShuushiCount(ShuushiRate(ShuushiHitCount, ShuushiRaceCount), 3) + "%");
}

}  // namespace

void ShowShuushiDay() { ShowDay(); }

void ISeirekiBoxSelect() {
  TShuushiTab* t = Tab();
  if (!t) return;
  // A choice made while busy is undone in the box, so that it keeps agreeing with
  // ShuushiYearIndex.
  if (!UIReady) {
    t->ISeirekiBox.SetItemIndex(ShuushiYearIndex);
    return;
  }
  UIReadyGuard busy;
  ShuushiYearIndex = t->ISeirekiBox.ItemIndex();
  // Must precede FillShuushiDays, which selects the day from it: a new year starts at its first
  // day.
  ShuushiDayRow = 0;
  if (ShuushiShown) ClearShuushiGrid();
  FillShuushiDays();
}

void ISeirekiBoxCloseUp() {
  if (TShuushiTab* t = Tab()) FocusIfVisible(t->IShutsuGrid);
}

void IShutsuGridClick() {
  TShuushiTab* t = Tab();
  if (!t) return;
  if (!UIReady) {
    // The row is set only when it differs, so a click event raised by the move itself finds the
    // rows equal and ends here.
    if (t->IShutsuGrid.Row() != ShuushiDayRow + 1) t->IShutsuGrid.SetRow(ShuushiDayRow + 1);
    return;
  }
  UIReadyGuard busy;
  const std::int32_t r = t->IShutsuGrid.Row() - 1;
  // The first click on a day shows its totals; a click on the day already selected opens its
  // results.
  if (r == ShuushiDayRow) {
    OpenShuushiDaySeiseki();
    return;
  }
  ShuushiDayRow = r;
  ShowShuushiDay();
}

void IShutsuGridDblClick() {
  if (!UIReady) return;
  UIReadyGuard busy;
  OpenShuushiDaySeiseki();
}

void OpenShuushiDaySeiseki() {
  TShuushiTab* t = Tab();
  // A position without a grid row has no day to open.
  if (!t || ShuushiDayRow >= t->IShutsuGrid.RowCount() - 1) return;
  // Year and day are handed over before the page changes, so that the PageChange handler finds
  // them in place.
  SeisekiYearIndex = ShuushiYearIndex;
  SeisekiDayRow = ShuushiDayRow;
  MainForm->MainPage.SetActivePage(&MainForm->SeisekiSht);
  CallLink(MainFormEvents.PageChange);
}

void ISeisekiTourokuBtnClick() {
  TShuushiTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->IShutsuGrid);
  // When UpdateJVData returns false, the selected day, the list and the breakdown stay as they
  // are.
  if (!UIReady || !CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1})) return;
  UIReadyGuard busy;
  ShuushiDayRow = 0;
  if (ShuushiShown) ClearShuushiGrid();
  FillShuushiDays();
}

void ShuukeiMarkChkMouseDown() {
  TShuushiTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->IShutsuGrid);
  if (!UIReady) return;
  UIReadyGuard busy;
  // The mark is switched before the totals are made again. The day is recalculated at once, while
  // a breakdown is only cleared and waits for its button.
  ShuukeiMark = ShuukeiMark ? 0 : 1;
  t->ShuukeiMarkChk.SetChecked(ShuukeiMark != 0);
  ShowShuushiDay();
  if (ShuushiShown) ClearShuushiGrid();
}

void ResetShuushiDayGlobals() {
  // -1 stands for no year: FillShuushiDays then leaves the list blank, and ShowSummary calculates
  // nothing.
  ShuushiYearIndex = -1;
  ShuushiDayRow = 0;
}

}  // namespace tavrin
