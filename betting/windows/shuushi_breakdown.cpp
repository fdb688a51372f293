#include "betting/windows/shuushi_breakdown.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "betting/windows/balance_tab.h"
#include "betting/windows/shuushi_days.h"
#include "betting/windows/shuushi_detail.h"
#include "betting/windows/shuushi_text.h"
#include "core/folders.h"
#include "core/hour_glass.h"
#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/program_tables.h"
#include "core/race_key.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "prediction/kaime_payout_rows.h"
#include "prediction/settled_tickets.h"

namespace tavrin {

namespace {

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

// Credits the counted tickets of a settled race, each horse's share to the
// row of its subject (the whole ticket to its bet type for kind 7).
void CreditRace(std::uint8_t kind, const SettledFile& file, ShuushiRowIndex& index) {
  for (const SettledTicket& ticket : file.tickets) {
    if (kind == kShuushiShurui) {
      CreditKaimeLine(kind, KaimeShurui(ticket.bet), ticket.whole, index);
      continue;
    }
    for (const SettledShare& share : ticket.shares)
      CreditKaimeLine(kind, index.Subject(kind, file.raceKey, Two(share.horse)), share.settlement, index);
  }
}

}  // namespace

bool CalcShuushiBreakdown(std::uint8_t kind, const std::string& year, std::string* error,
                          std::vector<LineFault>* faults) {
  ShuushiRows.clear();
  ShuushiRowIndex index;
  if (kind == kShuushiShurui)
    for (size_t i = 0; i < std::size(kShuruiOrder); ++i) {
      ShuushiRow row;
      row.name = KaimeShurui(kShuruiOrder[i]);
      row.sortText = Two(static_cast<std::int32_t>(i + 1));
      ShuushiRows.push_back(row);
      index.Add(row.name, static_cast<std::int32_t>(i));
    }
  std::vector<LineFault> found;
  std::int32_t files = 0;
  for (const SettledFile& file : SettledTicketFiles(year)) {
    // Messages every few files: one file takes a few microseconds.
    if (files++ % 16 == 0) WaitPump();
    if (file.payout == SettledPayout::kFailed) {
      if (error) *error = file.payoutError;
      return false;
    }
    if (file.payout == SettledPayout::kUnsettled) continue;
    if (!file.readError.empty()) {
      if (error) *error = file.readError;
      return false;
    }
    found.insert(found.end(), file.faults.begin(), file.faults.end());
    for (ShuushiRow& r : ShuushiRows) r.bought = r.hit = false;
    CreditRace(kind, file, index);
    for (ShuushiRow& r : ShuushiRows) {
      r.races += r.bought ? 1 : 0;
      r.hits += r.hit ? 1 : 0;
    }
    const std::string date = RaceKey(file.raceKey).Hiduke();
    if (ValInt(date) > ValInt(ShuushiLastHiduke)) ShuushiLastHiduke = date;
  }
  if (faults) faults->insert(faults->end(), found.begin(), found.end());
  return true;
}

namespace {

// The totals of the settled tickets of files into ShuushiTotals and their
// faults into faults, as CalcKaimeShuushiFiles makes them of those files:
// true when a ticket of a settled race was counted; on a failing file the
// totals keep their values, error gets the message and faults stay as they
// are.
bool TotalSettledFiles(const std::vector<const SettledFile*>& files, std::string* error,
                       std::vector<LineFault>* faults) {
  std::int64_t units = 0, payout = 0;
  std::int32_t races = 0, hits = 0;
  bool settled = false;
  std::string lastHiduke = ShuushiLastHiduke;
  std::vector<LineFault> found;
  for (const SettledFile* file : files) {
    const std::string* fault = !file->readError.empty()                                         ? &file->readError
                               : !file->tickets.empty() && file->payout == SettledPayout::kFailed ? &file->payoutError
                                                                                                 : nullptr;
    if (fault) {
      if (error) *error = *fault;
      return false;
    }
    found.insert(found.end(), file->faults.begin(), file->faults.end());
    if (file->tickets.empty() || file->payout != SettledPayout::kSettled) continue;
    bool hit = false;
    for (const SettledTicket& ticket : file->tickets) {
      units += ticket.whole.units;
      payout += ticket.whole.payout;
      hit = hit || ticket.whole.hit;
    }
    settled = true;
    const std::string date = RaceKey(file->raceKey).Hiduke();
    if (ValInt(date) > ValInt(lastHiduke)) lastHiduke = date;
    ++races;
    if (hit) ++hits;
  }
  if (faults) faults->insert(faults->end(), found.begin(), found.end());
  ShuushiKounyuu = units * 100;
  ShuushiHaraimodoshi = payout;
  ShuushiRaceCount = races;
  ShuushiHitCount = hits;
  ShuushiLastHiduke = lastHiduke;
  return settled;
}

}  // namespace

bool CalcShuushiPeriods(std::uint8_t kind, const std::string& year, std::string* error,
                        std::vector<LineFault>* faults) {
  ShuushiRows.assign(kind == 0 ? 12 : 10, ShuushiRow{});
  // The folder is settled once; each month or racecourse takes its files by
  // the race key of their names (NK + yyyymmdd + racecourse + race + ".dat").
  const std::vector<SettledFile>& all = SettledTicketFiles(year);
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(ShuushiRows.size()); ++i) {
    ShuushiRow& row = ShuushiRows[static_cast<size_t>(i - 1)];
    std::string part;
    if (kind == 0) {
      row.name = year + "年" + ZenkakuBelow10(i) + "月";
      part = Two(i);
    } else {
      part = JouCodeFromOrder(i);
      row.name = GetKeibajouName(part) + "競馬場";
    }
    row.sortText = Two(i);
    std::vector<const SettledFile*> files;
    for (const SettledFile& file : all) {
      const RaceKey key(file.raceKey);
      if ((kind == 0 ? key.Month() : key.JyoCD()) == part) files.push_back(&file);
    }
    TotalSettledFiles(files, error, faults);
    if (error && !error->empty()) return false;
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
  if (v.purchase <= 0) {
    const char* cells[] = {"         0円", " ", " ", "       0", " ", " "};
    for (int c = 1; c <= 6; ++c) g.SetCells(c, r, cells[c - 1]);
    return;
  }
  g.SetCells(1, r, "   " + ShuushiAmount(v.purchase, 7) + "円");
  g.SetCells(2, r, "   " + ShuushiAmount(v.payout, 7) + "円");
  g.SetCells(3, r, "  " + ShuushiAmount(ShuushiRate(v.payout, v.purchase), 7) + "%");
  const bool none = v.races == 0;
  g.SetCells(4, r, none ? " " : "   " + ShuushiAmount(v.races, 5));
  g.SetCells(5, r, none ? " " : "   " + ShuushiAmount(v.hits, 5));
  g.SetCells(6, r, none ? " " : "      " + ShuushiAmount(ShuushiRate(v.hits, v.races), 3) + "%");
}

bool HasTotal() { return ShuushiKoumoku == 0 || ShuushiKoumoku == 6 || ShuushiKoumoku == 7; }

// a must stand after b in the order of column.
bool After(std::int32_t column, const ShuushiRow& a, const ShuushiRow& b) {
  auto rate = [](std::int64_t x, std::int64_t y) { return y == 0 ? 0.0 : static_cast<double>(x) / static_cast<double>(y); };
  auto cmp = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
  int keys[3] = {};
  switch (column) {
    case 0: keys[0] = a.sortText.compare(b.sortText) > 0 ? 1 : a.sortText == b.sortText ? 0 : -1;
      keys[1] = cmp(b.payout, a.payout), keys[2] = cmp(b.purchase, a.purchase); break;
    case 1: keys[0] = cmp(b.purchase, a.purchase), keys[1] = cmp(b.payout, a.payout), keys[2] = cmp(b.races, a.races); break;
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
    if (ShuushiKoumoku == 7) total.races = total.hits = 0;
    FillRow(g, r++, YearItem().substr(1, 6) + "合計", total);
  }
  for (; r <= std::max(36, g.RowCount() - 1); ++r)
    for (int c = 0; c < 7; ++c) g.SetCells(c, r, " ");
  SetShuushiGridRow(g.RowCount() - 1);
  ShuushiGridRow = 0;
  g.SetTopRow(1);
}

void SortShuushi(std::int32_t column) {
  std::stable_sort(ShuushiRows.begin(), ShuushiRows.end(),
                   [column](const ShuushiRow& x, const ShuushiRow& y) { return After(column, y, x); });
  FillShuushiGrid();
}

void SortShuushiDefault() {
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
    UIReadyGuard busy;
    HourGlassCursor hourglass;
    if (ShuushiShown) ClearShuushiGrid();
    ShuushiLastHiduke = "00000000";
    const std::string year = YearItem().substr(1, 4);
    const auto kind = static_cast<std::uint8_t>(ShuushiKoumoku);
    if (CalcShuushiSummary(kind, year, &error, &faults)) {
      if (kind == 0 || kind == 6) {
        t->ShuushiGrid.SetRowCount(37);
        FillShuushiGrid();
      } else {
        SortShuushiDefault();
      }
    }
  }
  if (!error.empty()) {
    ShuushiRows.clear();
    ReportShuushiFault(error);
    return;
  }
  ReportKaimeFaults(faults);
  t->ShuushiKoushinBtn.Caption = "更新";
  const std::int32_t month = ValInt(ShuushiLastHiduke.substr(4, 2));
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
    t->IKoumokuBox.SetItemIndex(ShuushiKoumoku);
    return;
  }
  ShuushiKoumoku = t->IKoumokuBox.ItemIndex();
  ShowShuushiSummary();
}

void ShuushiGridMouseDown(int x, int y) {
  TShuushiTab* t = Tab();
  if (!t || !UIReady || y > t->ShuushiGrid.RowHeights(0)) return;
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
}

}  // namespace tavrin
