/*
 * Works out a year's betting balance and shows it in the grid of the balance tab.
 * ShowShuushiSummary runs the whole path: it resets the shared date, has CalcShuushiSummary fill
 * ShuushiRows, then fills the grid directly or through a sort. Months and racecourses are totalled
 * from groups of files, while the other kinds credit each settled race ticket by ticket.
 * ShuushiRows links calculation, sorting and display, so a click on a column title reorders the
 * rows already there without reading a file.
 */
#include "betting/shuushi_breakdown.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "betting/balance_tab.h"
#include "betting/shuushi_days.h"
#include "betting/shuushi_detail.h"
#include "betting/shuushi_output.h"
#include "betting/shuushi_text.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/program_tables.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "prediction/kaime_payout_rows.h"
#include "sys/fs.h"

namespace tavrin {

namespace {

// Null while there is no main form, so callers test the result before use.
TShuushiTab* Tab() { return MainForm ? MainForm->ShuushiTab : nullptr; }

std::string YearItem() {
  TShuushiTab* t = Tab();
  if (!t || ShuushiYearIndex < 0 || ShuushiYearIndex >= t->ISeirekiBox.Items.Count()) return "";
  return t->ISeirekiBox.Items[ShuushiYearIndex];
}

constexpr KaimeBet kShuruiOrder[] = {KaimeBet::kTansho,  KaimeBet::kFukusho, KaimeBet::kWakuren,
                                     KaimeBet::kUmaren,  KaimeBet::kUmatan,  KaimeBet::kWide,
                                     KaimeBet::kSanrenpuku, KaimeBet::kSanrentan};

std::string Two(std::int32_t n) { return KaimeNumberCode(n); }

// Credits the tickets of one settled race.
bool CreditRace(std::uint8_t kind, const std::string& path, const std::string& raceKey, const KaimeHRRecord& hr,
                ShuushiRowIndex& index, std::vector<LineFault>& faults, std::string& error) {
  std::vector<KaimeSound> tickets;
  if (!ReadKaimeTickets(path, tickets, faults, error)) return false;
  // The mark filter runs before the field check, so a ticket that is not counted raises no fault
  // there.
  std::erase_if(tickets, [](const KaimeSound& t) { return !KaimeCounted(t.mark, ShuukeiMark != 0); });
  KeepKaimeInField(tickets, hr, path, faults);
  for (const KaimeSound& ticket : tickets) {
    if (kind == kShuushiShurui) {
      // The ticket is credited once as a whole, so one fixed horse number is passed instead of a
      // loop over its horses.
      CalcKaimeLine(kind, raceKey, "01", ticket.parts, ticket.stake, hr, index);
      continue;
    }
    // Bracket numbers stand for horse numbers only with at most 8 registered runners.
    if (ticket.parts.bet == KaimeBet::kWakuren && hr.TorokuTosu() >= 9) continue;
    // Worked out once per ticket and shared by its horses. Each horse gets its own call, so one
    // ticket can add to several rows.
    const std::vector<KaimeCombo> combos = KaimeCombinations(ticket.parts);
    for (std::int32_t horse : KaimeHorses(ticket.parts))
      CalcKaimeLine(kind, raceKey, Two(horse), ticket.parts, combos, ticket.stake, hr, index);
  }
  return true;
}

}  // namespace

bool CalcShuushiBreakdown(std::uint8_t kind, const std::string& year, std::string* error,
                          std::vector<LineFault>* faults) {
  ShuushiRows.clear();
  ShuushiRowIndex index;
  if (kind == kShuushiShurui)
    for (size_t i = 0; i < std::size(kShuruiOrder); ++i) {
      // Each bet type gets its row beforehand, so a type without tickets still shows. The index
      // must be given the same position that the row has in ShuushiRows.
      ShuushiRow row;
      row.name = KaimeShurui(kShuruiOrder[i]);
      row.sortText = Two(static_cast<std::int32_t>(i + 1));
      ShuushiRows.push_back(row);
      index.Add(row.name, static_cast<std::int32_t>(i));
    }
  const std::string folder = YosouDir + "/" + year + "/NK";
  std::string message;
  std::vector<LineFault> found;
  KaimeHRLookup payouts;
  std::int32_t files = 0;
  for (const std::string& name : KaimeFileNames(folder, "NK" + year + "????????.dat")) {
    // Messages every few files: one file takes a few microseconds.
    if (files++ % 16 == 0) WaitPump();
    const std::string raceKey = KaimeFileRaceKey(name);
    const std::string rec = payouts.Record(raceKey, message);
    // An empty record without a message only skips the race; with a message it ends the
    // calculation below.
    if (rec.empty() && message.empty()) continue;
    // The flags cover a single race. However many tickets a row gets in it, races and hits rise by
    // one at most: three tickets with two winners add 1 race and 1 hit.
    for (ShuushiRow& r : ShuushiRows) r.bought = r.hit = false;
    if (rec.empty() || !CreditRace(kind, folder + "/" + name, raceKey, KaimeHRRecord(rec), index, found, message)) {
      if (error) *error = message;
      return false;
    }
    for (ShuushiRow& r : ShuushiRows) {
      r.races += r.bought ? 1 : 0;
      r.hits += r.hit ? 1 : 0;
    }
    const std::string date = raceKey.substr(0, 8);
    // Keeps the latest date among the credited races, whatever order the files come in.
    if (ValInt(date) > ValInt(ShuushiLastHiduke)) ShuushiLastHiduke = date;
  }
  // The line faults are handed over only when the whole year was worked through.
  if (faults) faults->insert(faults->end(), found.begin(), found.end());
  return true;
}

bool CalcShuushiPeriods(std::uint8_t kind, const std::string& year, std::string* error,
                        std::vector<LineFault>* faults) {
  ShuushiRows.assign(kind == 0 ? 12 : 10, ShuushiRow{});
  // The folder is listed once; each month or racecourse takes its names
  // (NK + yyyymmdd + racecourse + race + ".dat").
  const std::string folder = YosouDir + "/" + year + "/NK";
  const std::vector<std::string> all = KaimeFileNames(folder, "NK" + year + "????????.dat");
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(ShuushiRows.size()); ++i) {
    ShuushiRow& row = ShuushiRows[static_cast<size_t>(i - 1)];
    std::string part;
    size_t at = 0;
    if (kind == 0) {
      row.name = year + "年" + ZenkakuBelow10(i) + "月";
      part = Two(i);
      // In NK202403150511.dat the month 03 stands at 6 and the racecourse code 05 at 10.
      at = 6;
    } else {
      part = JouCodeFromOrder(i);
      row.name = GetKeibajouName(part) + "競馬場";
      at = 10;
    }
    row.sortText = Two(i);
    std::vector<std::string> names;
    for (const std::string& name : all)
      if (name.compare(at, 2, part) == 0) names.push_back(name);
    CalcKaimeShuushiFiles(folder, names, false, error, faults);
    if (error && !error->empty()) return false;
    // The totals come back in shared globals that serve every pass of the loop, so they are copied
    // into the row before the next one.
    row.purchase = ShuushiKounyuu;
    row.payout = ShuushiHaraimodoshi;
    row.races = ShuushiRaceCount;
    row.hits = ShuushiHitCount;
  }
  return true;
}

bool CalcShuushiSummary(std::uint8_t kind, const std::string& year, std::string* error,
                        std::vector<LineFault>* faults) {
  if (kind == 0 || kind == 6) return CalcShuushiPeriods(kind, year, error, faults);
  return CalcShuushiBreakdown(kind, year, error, faults);
}

namespace {

void FillRow(ui::TStringGrid& g, int r, const std::string& name, const ShuushiRow& v) {
  g.SetCells(0, r, " " + name);
  // Without a purchase there is no rate to work out, so the row gets fixed texts.
  if (v.purchase <= 0) {
    const char* cells[] = {"         0円", " ", " ", "       0", " ", " "};
    for (int c = 1; c <= 6; ++c) g.SetCells(c, r, cells[c - 1]);
    return;
  }
  g.SetCells(1, r, "   " + ShuushiAmount(v.purchase, 7) + "円");
  g.SetCells(2, r, "   " + ShuushiAmount(v.payout, 7) + "円");
  g.SetCells(3, r, "  " + ShuushiAmount(ShuushiRate(v.payout, v.purchase), 7) + "%");
  // Zero races beside a purchase blank both counts and the hit rate; FillShuushiGrid uses this for
  // a total of money alone.
  const bool none = v.races == 0;
  g.SetCells(4, r, none ? " " : "   " + ShuushiAmount(v.races, 5));
  g.SetCells(5, r, none ? " " : "   " + ShuushiAmount(v.hits, 5));
  g.SetCells(6, r, none ? " " : "      " + ShuushiAmount(ShuushiRate(v.hits, v.races), 3) + "%");
}

// Where tickets are credited horse by horse, one ticket can add to several rows, and a sum of the
// rows would count its money more than once.
bool HasTotal() { return ShuushiKoumoku == 0 || ShuushiKoumoku == 6 || ShuushiKoumoku == 7; }

// a must stand after b in the order of column.
bool After(std::int32_t column, const ShuushiRow& a, const ShuushiRow& b) {
  auto rate = [](std::int64_t x, std::int64_t y) { return y == 0 ? 0.0 : static_cast<double>(x) / static_cast<double>(y); };
  auto cmp = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
  // A key is 1 when a belongs after b. So cmp(b, a) puts the larger value first and cmp(a, b) the
  // smaller, and a later key matters only when the earlier ones tie.
  int keys[3] = {};
  switch (column) {
    case 0: keys[0] = a.sortText.compare(b.sortText) > 0 ? 1 : a.sortText == b.sortText ? 0 : -1;
      keys[1] = cmp(b.payout, a.payout), keys[2] = cmp(b.purchase, a.purchase); break;
    case 1: keys[0] = cmp(b.purchase, a.purchase), keys[1] = cmp(b.payout, a.payout), keys[2] = cmp(b.races, a.races); break;
    // At equal payouts the smaller purchase leads: of two rows paying 5000, the one bought for
    // 1000 stands before the one bought for 3000.
    case 2: keys[0] = cmp(b.payout, a.payout), keys[1] = cmp(a.purchase, b.purchase), keys[2] = cmp(b.races, a.races); break;
    case 3: keys[0] = cmp(rate(b.payout, b.purchase), rate(a.payout, a.purchase));
      keys[1] = cmp(b.payout, a.payout), keys[2] = cmp(b.races, a.races); break;
    case 4: keys[0] = cmp(b.races, a.races), keys[1] = cmp(b.hits, a.hits), keys[2] = cmp(b.purchase, a.purchase); break;
    case 5: keys[0] = cmp(b.hits, a.hits), keys[1] = cmp(a.races, b.races), keys[2] = cmp(b.purchase, a.purchase); break;
    default: keys[0] = cmp(rate(b.hits, b.races), rate(a.hits, a.races));
      keys[1] = cmp(b.hits, a.hits), keys[2] = cmp(b.purchase, a.purchase); break;
  }
  for (int k : keys)
    if (k != 0) return k > 0;
  return false;
}

}  // namespace

void FillShuushiGrid() {
  TShuushiTab* t = Tab();
  if (!t || ShuushiYearIndex == -1) return;
  ui::TStringGrid& g = t->ShuushiGrid;
  int r = 1;
  ShuushiRow total;
  for (const ShuushiRow& row : ShuushiRows) {
    FillRow(g, r++, ShuushiKoumoku == 3 ? ToHankaku(row.name) : row.name, row);
    total.purchase += row.purchase;
    total.payout += row.payout;
    total.races += row.races;
    total.hits += row.hits;
  }
  if (HasTotal()) {
    // A race counts in every row it was bought for, so the sums of races and hits would be too
    // high; zero makes FillRow leave them blank.
    if (ShuushiKoumoku == 7) total.races = total.hits = 0;
    FillRow(g, r++, YearItem().substr(1, 6) + "合計", total);
  }
  // Blanks everything below the data, so a shorter result leaves no rows of a longer one.
  for (; r <= std::max(36, g.RowCount() - 1); ++r)
    for (int c = 0; c < 7; ++c) g.SetCells(c, r, " ");
  SetShuushiGridRow(g.RowCount() - 1);
  ShuushiGridRow = 0;
  g.SetTopRow(1);
}

void SortShuushi(std::int32_t column) {
  // The arguments are turned round: x goes first when y must stand after it. Rows that tie on all
  // three keys keep their present order.
  std::stable_sort(ShuushiRows.begin(), ShuushiRows.end(),
                   [column](const ShuushiRow& x, const ShuushiRow& y) { return After(column, y, x); });
  FillShuushiGrid();
}

void SortShuushiDefault() {
  // Two rows beyond the data make room for the title row and a total: 40 rows give 42, while 20
  // stay at 37. The size is set before sorting because the sort also fills the grid up to its last
  // row.
  if (TShuushiTab* t = Tab()) t->ShuushiGrid.SetRowCount(std::max(37, static_cast<int>(ShuushiRows.size()) + 2));
  SortShuushi(ShuushiKoumoku == 7 ? 0 : 2);
}

void ClearShuushiGrid() {
  TShuushiTab* t = Tab();
  if (!t) return;
  ui::TStringGrid& g = t->ShuushiGrid;
  g.SetRowCount(37);
  for (int r = 1; r <= 36; ++r)
    for (int c = 0; c < 7; ++c) g.SetCells(c, r, " ");
  SetShuushiGridRow(36);
  ShuushiGridRow = 0;
  g.SetTopRow(1);
  t->ShuushiKoushinBtn.Caption = "表示";
  t->IKoushinHidukeLbl.SetCaption("");
  // The rows go together with the cells, so a later sort cannot bring the old figures back.
  ShuushiRows.clear();
  ShuushiShown = false;
}

void ShowShuushiSummary() {
  TShuushiTab* t = Tab();
  if (!t) return;
  t->ShuushiGrid.SetCells(0, 0, " " + ShuushiKoumokuName[static_cast<size_t>(ShuushiKoumoku)]);
  if (ShuushiYearIndex == -1) return;
  std::string error;
  std::vector<LineFault> faults;
  {
    // This block ends before the fault reports, so the guard and the wait cursor are gone by then.
    UIReadyGuard busy;
    HourGlassCursor hourglass;
    if (ShuushiShown) ClearShuushiGrid();
    // CalcShuushiBreakdown only ever raises this date; without the reset, the date of a later year
    // shown before would remain.
    ShuushiLastHiduke = "00000000";
    const std::string year = YearItem().substr(1, 4);
    const auto kind = static_cast<std::uint8_t>(ShuushiKoumoku);
    if (CalcShuushiSummary(kind, year, &error, &faults)) {
      // Months and racecourses keep the order they were calculated in and fit the fixed size; the
      // other kinds vary in row count and are sorted.
      if (kind == 0 || kind == 6) {
        t->ShuushiGrid.SetRowCount(37);
        FillShuushiGrid();
      } else {
        SortShuushiDefault();
      }
    }
  }
  if (!error.empty()) {
    // A stopped calculation can leave part of its rows, which a click on a title would otherwise
    // show as results.
    ShuushiRows.clear();
    ReportShuushiFault(error);
    return;
  }
  ReportKaimeFaults(faults);
  t->ShuushiKoushinBtn.Caption = "更新";
  const std::int32_t month = ValInt(ShuushiLastHiduke.substr(4, 2));
  // Month 0 means the date is still all zeros, so there is no day to name.
  if (month != 0)
    t->IKoushinHidukeLbl.SetCaption("（" + ToZenkaku(std::to_string(month)) + "月" +
                                    ToZenkaku(std::to_string(ValInt(ShuushiLastHiduke.substr(6, 2)))) +
                                    "日の成績まで集計済み）");
  ShuushiShown = true;
}

void ShuushiKoushinBtnClick() {
  if (MainForm) FocusIfVisible(MainForm->MainPage);
  if (UIReady) ShowShuushiSummary();
}

void IKoumokuBoxSelect() {
  TShuushiTab* t = Tab();
  if (!t) return;
  if (!UIReady) {
    // The box already shows the new choice here, so it is set back to the subject in use.
    t->IKoumokuBox.SetItemIndex(ShuushiKoumoku);
    return;
  }
  ShuushiKoumoku = t->IKoumokuBox.ItemIndex();
  ShowShuushiSummary();
}

void ShuushiGridMouseDown(int x, int y) {
  TShuushiTab* t = Tab();
  if (!t || !UIReady || y > t->ShuushiGrid.RowHeights(0)) return;
  // Starts at -1 because x counts from 0, and each column also takes one pixel of grid line.
  // Widths 100 and 60 end at 100 and 161, so x 101 falls in column 1. A click right of the last
  // column sorts nothing.
  int right = -1;
  for (int c = 0; c < 7; ++c) {
    right += t->ShuushiGrid.ColWidths(c) + 1;
    if (x <= right) {
      SortShuushi(c);
      return;
    }
  }
}

void ResetShuushiBreakdownGlobals() {
  ShuushiShown = false;
  ShuushiGridRow = 0;
  ShuushiRows.clear();
  ClearShuushiSubjects();
  ShuushiOutputAsIs = true;
}

}  // namespace tavrin
