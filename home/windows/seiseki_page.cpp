#include "home/windows/seiseki_page.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/folders.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/hour_glass.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "core/seiseki_position.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "home/seiseki_days.h"
#include "home/windows/leading_pages.h"
#include "home/windows/seiseki_tab.h"
#include "prediction/seiseki_summary.h"
#include "racecard/race_day_list.h"
#include "store/windows/entry.h"
#include "store/windows/store_faults_run.h"
#include "store/year_list.h"
#include "views/windows/entry.h"

namespace tavrin {
namespace {

constexpr int kDayRows = 23;

TSeisekiTab* Tab() { return MainForm ? MainForm->SeisekiTab : nullptr; }

std::string ChosenYear(TSeisekiTab& t) {
  const int i = t.SSeirekiBox.ItemIndex();
  if (i < 0 || i >= t.SSeirekiBox.Items.Count()) return "";
  return SeisekiItemYear(t.SSeirekiBox.Items[i]);
}

std::string ChosenRaceKey() {
  return RaceKey::OfDay(SeisekiRaceKeyBase[static_cast<std::size_t>(SeisekiRaceCol)], SeisekiRaceRow).Text();
}

void ClearSummary(TSeisekiTab& t) {
  for (ui::TLabel* label : t.SummaryLabels()) label->SetCaption("");
  for (ui::TLabel* line : t.PayoutLines()) line->Hint.clear();
}

void BlankRaceGrid(TSeisekiTab& t) {
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r <= 12; ++r) t.SRaceGrid.SetCells(c, r, " ");
}

// The race grid's cursor on the chosen race, without a click event.
void PutRaceCursor(TSeisekiTab& t) {
  t.SRaceGrid.SetSelection(ui::TGridRect{SeisekiRaceCol - 1, SeisekiRaceRow, SeisekiRaceCol - 1, SeisekiRaceRow});
}

void ShowPayouts(TSeisekiTab& t, const PayoutTexts& p) {
  ui::TLabel* tan[] = {&t.STanLbl, &t.STanLbl2, &t.STanLbl3};
  ui::TLabel* fuku[] = {&t.SFukuLbl1, &t.SFukuLbl2, &t.SFukuLbl3, &t.SFukuLbl4, &t.SFukuLbl5};
  for (int i = 0; i < 3; ++i) tan[i]->SetCaption(p.tan[i]);
  for (int i = 0; i < 5; ++i) fuku[i]->SetCaption(p.fuku[i]);
  t.SUmarenLbl.SetCaption(p.umaren);
  t.SWakurenLbl.SetCaption(p.wakuren);
  t.S3renLbl.SetCaption(p.sanren);
  t.SWideLbl1.SetCaption(p.wide[0]);
  t.SWideLbl2.SetCaption(p.wide[1]);
  t.SWideLbl3.SetCaption(p.wide[2]);
  for (ui::TLabel* line : t.PayoutLines()) line->Hint = line->Caption;
}

// Opens race number race of venue column col in the result window as a new
// chain of results.
void OpenRace(std::int32_t col, std::int32_t race) {
  const std::string key = RaceKey::OfDay(SeisekiRaceKeyBase[static_cast<std::size_t>(col)], race).Text();
  CallLink(ViewsEntry.ShowRaceResult, key);
}

}  // namespace

void OpenSeisekiPage() {
  TSeisekiTab* t = Tab();
  if (!t) return;
  t->SSeirekiBox.Items.Clear();
  const YearList years = ReadStoreYearList();
  for (const std::string& item : YearBoxItems(years)) t->SSeirekiBox.Items.Add(item);
  if (SeisekiYearIndex == -1 && t->SSeirekiBox.Items.Count() > 0) SeisekiYearIndex = 0;
  if (SeisekiYearIndex >= t->SSeirekiBox.Items.Count()) SeisekiYearIndex = t->SSeirekiBox.Items.Count() - 1;
  t->SSeirekiBox.SetItemIndex(SeisekiYearIndex);
  {
    UIReadyGuard filling;
    FillSeisekiDays();
    ShowDayRaces();
  }
  FocusIfVisible(t->SRaceGrid);
  TellYearListFaults(years);
}

void FillSeisekiDays() {
  TSeisekiTab* t = Tab();
  if (!t) return;
  UIReadyGuard filling;
  ui::TStringGrid& g = t->SShutsuGrid;
  g.SetRowCount(kDayRows);
  for (int r = 1; r < kDayRows; ++r)
    for (int c = 0; c < 6; ++c) g.SetCells(c, r, " ");
  g.SetRow(kDayRows - 1);
  g.SetTopRow(1);
  BlankRaceGrid(*t);
  t->SHidukeLbl.SetCaption("");
  ClearSummary(*t);
  if (SeisekiYearIndex == -1) return;
  const std::string year = ChosenYear(*t);
  if (year.empty()) return;
  HourGlassCursor hourglass;
  const RaceDayList list = CompleteRaceDayList(year);
  const std::vector<SeisekiDayCells> rows = SeisekiDayRows(list);
  const int n = static_cast<int>(rows.size());
  if (n > kDayRows - 1) g.SetRowCount(n + 1);
  for (int i = 1; i <= n; ++i) {
    const SeisekiDayCells& row = rows[static_cast<std::size_t>(i - 1)];
    if (!row) continue;
    for (int c = 0; c < 6; ++c) g.SetCells(c, i, (*row)[static_cast<std::size_t>(c)]);
  }
  if (!list.faults.empty())
    ShowMessage(LineFaultMessage({"レース日ファイルの次の行はレース日ではないため、",
                                  "表示していません（ファイルはそのまま残します）。"},
                                 list.faults));
  if (SeisekiDayRow < 0 || SeisekiDayRow + 1 >= g.RowCount()) SeisekiDayRow = 0;
  g.SetRow(SeisekiDayRow + 1);
  g.SetTopRow(std::max(1, std::min(SeisekiDayRow - 8, g.RowCount() - 20)));
  MainForm->Repaint();
}

namespace {

// What is told of a file: its fault's text (an index's path and damage).
std::string ToldText(const FileFault& fault) { return fault.Text(); }
std::string ToldText(const IndexFault& fault) { return fault.path + "\n" + fault.damage.reason; }

// Of faults, met while the tab shows date (yyyymmdd; empty: no day), those
// not told yet while it shows that day: each damage of a file is told once
// a day shown (a file damaged otherwise since is told again). A day chosen
// anew, or an action done again after a mend, tells afresh.
StoreFaults NotToldYet(TSeisekiTab& t, const std::string& date, StoreFaults faults, bool again) {
  if (date != t.damageDay || again) {
    t.damageDay = date;
    t.damageTold.clear();
  }
  const auto told = [&](const std::string& text) {
    return std::find(t.damageTold.begin(), t.damageTold.end(), text) != t.damageTold.end();
  };
  std::vector<std::string> toldFiles;
  for (const FileFault& fault : faults.Files())
    if (told(ToldText(fault))) toldFiles.push_back(fault.path);
  for (const IndexFault& fault : faults.Indexes())
    if (told(ToldText(fault))) toldFiles.push_back(fault.path);
  (void)faults.TakeOut(toldFiles);
  for (const FileFault& fault : faults.Files()) t.damageTold.push_back(ToldText(fault));
  for (const IndexFault& fault : faults.Indexes()) t.damageTold.push_back(ToldText(fault));
  return faults;
}

// The summary of the chosen race shown. The race's own damage comes back;
// the damaged days of the meeting its speed figure's standard time met go
// to speed.
StoreFaults FillSeisekiSummary(StoreFaults& speed) {
  TSeisekiTab* t = Tab();
  if (!t) return {};
  const std::string cell = t->SRaceGrid.Cells(SeisekiRaceCol - 1, SeisekiRaceRow);
  if (cell == " " || cell.empty()) {
    const std::string hiduke = t->SHidukeLbl.Caption;
    ClearSummary(*t);
    t->SHidukeLbl.SetCaption(hiduke);
    MainForm->Repaint();
    return {};
  }
  SeisekiSummary s = SummarizeSeisekiRace(ChosenRaceKey(), t->SRaceGrid.Cells(SeisekiRaceCol - 1, 0) + cell);
  const std::string hiduke = t->SHidukeLbl.Caption;
  ClearSummary(*t);
  t->SHidukeLbl.SetCaption(hiduke);
  t->SRNameLbl.SetCaption(s.name);
  t->SRCourseLbl.SetCaption(s.course);
  ui::TLabel* chaku[] = {&t->SChakuLbl1, &t->SChakuLbl2, &t->SChakuLbl3, &t->SChakuLbl4, &t->SChakuLbl5};
  ui::TLabel* ban[] = {&t->SBanLbl1, &t->SBanLbl2, &t->SBanLbl3, &t->SBanLbl4, &t->SBanLbl5};
  for (int i = 0; i < 5; ++i) {
    chaku[i]->SetCaption(s.chaku[i]);
    ban[i]->SetCaption(s.ban[i]);
    ban[i]->Left = s.banLeft[i];
  }
  if (s.hasPayouts) ShowPayouts(*t, s.payouts);
  t->SSpeedLbl.SetCaption(s.speed);
  MainForm->Repaint();
  speed.Add(s.speedFaults);
  return std::move(s.faults);
}

// The races of the chosen day shown with the summary of the chosen race;
// date becomes the day shown (empty: none). What the day and the summary
// met of damaged store files comes back.
StoreFaults FillDayRaces(TSeisekiTab& tab, std::string& date) {
  TSeisekiTab* t = &tab;
  date.clear();
  ui::TStringGrid& g = t->SShutsuGrid;
  const std::string cell = SeisekiDayRow + 1 < g.RowCount() ? g.Cells(0, SeisekiDayRow + 1) : " ";
  if (cell == " " || cell.size() != 5) {
    BlankRaceGrid(*t);
    SeisekiRaceCol = SeisekiRaceRow = 1;
    for (std::size_t k = 1; k <= 3; ++k) SeisekiVenueCode[k] = SeisekiVenueName[k] = SeisekiRaceKeyBase[k] = "";
    PutRaceCursor(*t);
    t->SHidukeLbl.SetCaption("");
    StoreFaults speed;
    StoreFaults faults = FillSeisekiSummary(speed);
    faults.Add(speed);
    return faults;
  }
  const std::string year = ChosenYear(*t);
  date = year + cell.substr(0, 2) + cell.substr(3, 2);
  const SeisekiDay day = ReadSeisekiDay(date);
  t->SHidukeLbl.SetCaption(day.found ? day.hidukeLabel : year + "/" + cell);
  for (std::size_t k = 1; k <= 3; ++k) {
    SeisekiVenueCode[k] = day.venueCode[k - 1];
    SeisekiVenueName[k] = day.venueName[k - 1];
    SeisekiRaceKeyBase[k] = day.keyBase[k - 1];
    for (int r = 0; r <= 12; ++r) t->SRaceGrid.SetCells(static_cast<int>(k - 1), r, day.cells[k - 1][r]);
  }
  PutRaceCursor(*t);
  StoreFaults faults = day.faults;
  StoreFaults speed;
  faults.Add(FillSeisekiSummary(speed));
  faults.Add(speed);
  return faults;
}

}  // namespace

// The day's damage once while the tab shows the day, with what the summary
// met: the summary of a race it touches says no more, nor does the day
// shown again (a click on its row, its main race opened, the list filled
// again).
void ShowDayRaces() {
  TSeisekiTab* t = Tab();
  if (!t) return;
  UIReadyGuard filling;
  bool again = false;
  DoAndTellStoreFaults([&] {
    std::string date;
    StoreFaults faults = FillDayRaces(*t, date);
    return NotToldYet(*t, date, std::move(faults), std::exchange(again, true));
  });
}

// The race's own damage is its day's, and the days its speed figure met
// are told once while the tab shows the day.
void ShowSeisekiSummary() {
  TSeisekiTab* t = Tab();
  if (!t) return;
  bool again = false;
  DoAndTellStoreFaults([&] {
    StoreFaults speed;
    StoreFaults faults = FillSeisekiSummary(speed);
    faults.Add(speed);
    return NotToldYet(*t, t->damageDay, std::move(faults), std::exchange(again, true));
  });
}

void OpenSeisekiRace() {
  TSeisekiTab* t = Tab();
  if (!t) return;
  const std::string cell = t->SRaceGrid.Cells(SeisekiRaceCol - 1, SeisekiRaceRow);
  if (cell == " " || cell.empty()) return;
  OpenRace(SeisekiRaceCol, SeisekiRaceRow);
}

void OpenDayMainRace() {
  TSeisekiTab* t = Tab();
  if (!t) return;
  const ui::TStringGrid& g = t->SShutsuGrid;
  const int firstColumns = g.ColWidths(0) + g.ColWidths(1) + g.ColWidths(2);
  const int k = std::clamp((SeisekiMouseX - firstColumns - 4) / std::max(1, g.ColWidths(3)) + 1, 1, 3);
  ShowDayRaces();
  FocusIfVisible(t->SRaceGrid);
  const std::string& base = SeisekiRaceKeyBase[static_cast<std::size_t>(k)];
  if (base.size() < 16) return;
  const std::int32_t position = DayMainRacePosition(base);
  std::int32_t seen = 0;
  for (int r = 1; r <= 12; ++r) {
    if (t->SRaceGrid.Cells(k - 1, r) == " ") continue;
    if (++seen == position) {
      OpenRace(k, r);
      return;
    }
  }
}

void SSeirekiBoxSelect() {
  TSeisekiTab* t = Tab();
  if (!t) return;
  MainForm->Repaint();
  if (!UIReady) return;
  UIReadyGuard busy;
  SeisekiYearIndex = t->SSeirekiBox.ItemIndex();
  SeisekiDayRow = 0;
  FillSeisekiDays();
  ShowDayRaces();
}

void SShutsuGridClick() {
  TSeisekiTab* t = Tab();
  if (!t || !UIReady) return;
  UIReadyGuard busy;
  const int row = t->SShutsuGrid.Row();
  t->dayPressOpened = row - 1 == SeisekiDayRow;
  if (t->dayPressOpened) {
    OpenDayMainRace();
    return;
  }
  SeisekiDayRow = row - 1;
  ShowDayRaces();
}

void SShutsuGridDblClick() {
  TSeisekiTab* t = Tab();
  if (!t || !UIReady) return;
  // The press of this double click opened the main race already.
  if (std::exchange(t->dayPressOpened, false)) return;
  UIReadyGuard busy;
  OpenDayMainRace();
}

void SRaceGridClick() {
  TSeisekiTab* t = Tab();
  if (!t) return;
  if (!UIReady) {
    PutRaceCursor(*t);
    return;
  }
  UIReadyGuard busy;
  const int col = t->SRaceGrid.Col(), row = t->SRaceGrid.Row();
  t->racePressOpened = col + 1 == SeisekiRaceCol && row == SeisekiRaceRow;
  if (t->racePressOpened) {
    OpenSeisekiRace();
    return;
  }
  SeisekiRaceCol = col + 1;
  SeisekiRaceRow = std::clamp(row, 1, 12);
  ShowSeisekiSummary();
}

void SShutsuGridKeyDown(ui::Word key) {
  TSeisekiTab* t = Tab();
  if (!t || !UIReady || key != ui::VK_RETURN) return;
  UIReadyGuard busy;
  SeisekiDayRow = t->SShutsuGrid.Row() - 1;
  ShowDayRaces();
  FocusIfVisible(t->SRaceGrid);
}

void SRaceGridKeyDown(ui::Word key) {
  TSeisekiTab* t = Tab();
  if (!t || !UIReady || key != ui::VK_RETURN) return;
  UIReadyGuard busy;
  SeisekiRaceCol = t->SRaceGrid.Col() + 1;
  SeisekiRaceRow = std::clamp(t->SRaceGrid.Row(), 1, 12);
  // The result window tells the race's own damage; the days its speed
  // figure met are told after it opened, once while the tab shows the day.
  bool again = false;
  DoAndTellStoreFaults([&] {
    StoreFaults speed;
    (void)FillSeisekiSummary(speed);
    if (!again) OpenSeisekiRace();
    return NotToldYet(*t, t->damageDay, std::move(speed), std::exchange(again, true));
  });
}

void SRaceGridDblClick() {
  TSeisekiTab* t = Tab();
  if (!t || !UIReady) return;
  // The press of this double click opened the race already.
  if (std::exchange(t->racePressOpened, false)) return;
  UIReadyGuard busy;
  OpenSeisekiRace();
}

void STourokuBtnClick() {
  TSeisekiTab* t = Tab();
  if (!t) return;
  FocusIfVisible(t->SShutsuGrid);
  if (!UIReady || !CallLink(StoreWindowsEntry.UpdateJVData, std::uint8_t{1})) return;
  UIReadyGuard busy;
  SeisekiDayRow = 0;
  FillSeisekiDays();
  ShowDayRaces();
}

void SeisekiShtMouseDown() {
  if (TSeisekiTab* t = Tab()) FocusIfVisible(t->SRaceGrid);
}

void ResetSeisekiPage() {
  SeisekiRaceCol = SeisekiRaceRow = 1;
  SeisekiVenueCode = SeisekiVenueName = SeisekiRaceKeyBase = {};
  SeisekiMouseX = 0;
}

}  // namespace tavrin
