#include "betting/shuushi_figures.h"

#include <algorithm>

#include "betting/shuushi_text.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "core/wait.h"
#include "prediction/kaime_payout.h"
#include "prediction/kaime_string.h"
#include "prediction/settled_tickets.h"
#include "store/day_files.h"

namespace tavrin {

namespace {

constexpr KaimeBet kShuruiOrder[] = {KaimeBet::kTansho,  KaimeBet::kFukusho, KaimeBet::kWakuren,
                                     KaimeBet::kUmaren,  KaimeBet::kUmatan,  KaimeBet::kWide,
                                     KaimeBet::kSanrenpuku, KaimeBet::kSanrentan};

std::string Two(std::int32_t n) { return KaimeNumberCode(n); }

// Credits the counted tickets of a settled race, each horse's share to the
// row of its subject (the whole ticket to its bet type for kind 7); what
// the subjects' lookups met of damaged store files goes into damaged.
void CreditRace(std::uint8_t kind, const SettledFile& file, ShuushiRowIndex& index, StoreFaults& damaged) {
  for (const SettledTicket& ticket : file.tickets) {
    if (kind == kShuushiShurui) {
      CreditKaimeLine(kind, KaimeShurui(ticket.bet), ticket.whole, index, damaged);
      continue;
    }
    for (const SettledShare& share : ticket.shares)
      CreditKaimeLine(kind, index.Subject(kind, file.raceKey, Two(share.horse), damaged), share.settlement, index,
                      damaged);
  }
}

// The damage of the store files told instead of a total: false.
bool Damaged(const StoreFaults& damaged, std::string* error, StoreFaults& damage) {
  if (error) *error = damaged.Text();
  damage.Add(damaged);
  return false;
}

}  // namespace

bool CalcShuushiBreakdown(std::uint8_t kind, const std::string& year, StoreFaults& damage, std::string* error,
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
  StoreFaults damaged;
  std::int32_t files = 0;
  for (const SettledFile& file : SettledTicketFiles(year)) {
    // Messages every few files: one file takes a few microseconds.
    if (files++ % 16 == 0) WaitPump();
    if (file.payout == SettledPayout::kFailed) {
      damaged.Add(file.payoutFaults);
      continue;
    }
    if (file.payout == SettledPayout::kUnsettled) continue;
    if (!file.readError.empty()) {
      if (error) *error = file.readError;
      return false;
    }
    // A share of a race whose runners the runner file lost would go to no one.
    if (kind != kShuushiShurui && !file.tickets.empty() && file.runnerFaults.Any()) {
      damaged.Add(file.runnerFaults);
      continue;
    }
    if (damaged.Any()) continue;
    found.insert(found.end(), file.faults.begin(), file.faults.end());
    for (ShuushiRow& r : ShuushiRows) r.bought = r.hit = false;
    CreditRace(kind, file, index, damaged);
    for (ShuushiRow& r : ShuushiRows) {
      r.races += r.bought ? 1 : 0;
      r.hits += r.hit ? 1 : 0;
    }
    const std::string date = RaceKey(file.raceKey).Hiduke();
    if (ValInt(date) > ValInt(ShuushiLastHiduke)) ShuushiLastHiduke = date;
  }
  if (damaged.Any()) return Damaged(damaged, error, damage);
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
    if (!file->readError.empty()) {
      if (error) *error = file->readError;
      return false;
    }
    if (!file->tickets.empty() && file->payout == SettledPayout::kFailed) {
      if (error) *error = file->payoutFaults.Text();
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

bool CalcShuushiPeriods(std::uint8_t kind, const std::string& year, StoreFaults& damage, std::string* error,
                        std::vector<LineFault>* faults) {
  ShuushiRows.assign(kind == 0 ? 12 : 10, ShuushiRow{});
  // The folder is settled once; each month or racecourse takes its files by
  // the race key of their names (NK + yyyymmdd + racecourse + race + ".dat").
  const std::vector<SettledFile>& all = SettledTicketFiles(year);
  // Every payout file of the year that a counted race cannot be settled
  // from, told together: no month or racecourse shows a total without it.
  StoreFaults damaged;
  for (const SettledFile& file : all)
    if (!file.tickets.empty() && file.payout == SettledPayout::kFailed) damaged.Add(file.payoutFaults);
  if (damaged.Any()) return Damaged(damaged, error, damage);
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

bool CalcShuushiSummary(std::uint8_t kind, const std::string& year, StoreFaults& damage, std::string* error,
                        std::vector<LineFault>* faults) {
  // One piece of work: each day's files are looked at once, not at every
  // race a subject is asked of.
  const RaceDayFilesHeld days;
  if (kind == 0 || kind == 6) return CalcShuushiPeriods(kind, year, damage, error, faults);
  return CalcShuushiBreakdown(kind, year, damage, error, faults);
}

namespace {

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

void SortShuushiRows(std::int32_t column) {
  std::stable_sort(ShuushiRows.begin(), ShuushiRows.end(),
                   [column](const ShuushiRow& x, const ShuushiRow& y) { return After(column, y, x); });
}

std::array<std::string, 7> ShuushiRowCells(const std::string& name, const ShuushiRow& v) {
  if (v.purchase <= 0) return {" " + name, "         0円", " ", " ", "       0", " ", " "};
  const bool none = v.races == 0;
  return {" " + name,
          "   " + ShuushiAmount(v.purchase, 7) + "円",
          "   " + ShuushiAmount(v.payout, 7) + "円",
          "  " + ShuushiAmount(ShuushiRate(v.payout, v.purchase), 7) + "%",
          none ? " " : "   " + ShuushiAmount(v.races, 5),
          none ? " " : "   " + ShuushiAmount(v.hits, 5),
          none ? " " : "      " + ShuushiAmount(ShuushiRate(v.hits, v.races), 3) + "%"};
}

bool ShuushiHasTotal(std::int32_t koumoku) { return koumoku == 0 || koumoku == 6 || koumoku == 7; }

ShuushiRow ShuushiTotal(const std::vector<ShuushiRow>& rows, std::int32_t koumoku) {
  ShuushiRow total;
  for (const ShuushiRow& row : rows) {
    total.purchase += row.purchase;
    total.payout += row.payout;
    total.races += row.races;
    total.hits += row.hits;
  }
  if (koumoku == 7) total.races = total.hits = 0;
  return total;
}

std::string ShuushiKoushinText(const std::string& lastHiduke) {
  const std::int32_t month = ValInt(lastHiduke.substr(4, 2));
  if (month == 0) return {};
  return "（" + ToZenkaku(std::to_string(month)) + "月" + ToZenkaku(std::to_string(ValInt(lastHiduke.substr(6, 2)))) +
         "日の成績まで集計済み）";
}

}  // namespace tavrin
