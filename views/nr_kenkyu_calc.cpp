/*
 * Gathers finishing counts, payouts and one text line per run for the horses of the watch list,
 * then turns the result into the window's label and summary. FillNRKenkyu walks the rows, picks
 * from each horse's race index the races inside that row's date range, and hands them to CountRun,
 * which reads the race's day files and adds the run to the shared NRResult. The two text functions
 * only read a filled result. Dates are compared as strings, which works because they are
 * fixed-width digits with the year first.
 */
#include "views/nr_kenkyu_calc.h"

#include <algorithm>
#include <cmath>

#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "store/day_files.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/race_index_entries.h"
#include "store/race_index_read.h"
#include "store/record.h"
#include "store/runner_record_in.h"
#include "sys/text.h"

namespace tavrin {
namespace {

std::string Text(const std::string& rec, Field f) { return std::string(FieldText(rec, f)); }

std::string SlashDate(const std::string& d) { return d.substr(0, 4) + "/" + d.substr(4, 2) + "/" + d.substr(6, 2); }

// "03" as ３; other texts as they are.
std::string ShortNumber(const std::string& n) { return n.size() == 2 && n[0] == '0' ? ToZenkaku(n.substr(1)) : n; }

std::string PositionText(std::int32_t p) {
  if (p == 0) return "消";
  return p < 10 ? ToZenkaku(std::to_string(p)) : std::to_string(p);
}

// A dead heat can fill more than one slot, so the slot is found by horse number, not by finishing
// position; 0 means the horse has no slot.
std::int64_t SlotPayout(const std::string& hr, RepeatedField horse, RepeatedField pay, std::int32_t umaban) {
  for (int s = 1; s <= horse.count; ++s)
    if (ValInt(Text(hr, horse.At(s))) == umaban) return ValInt(Text(hr, pay.At(s)));
  return 0;
}

std::string ListName(const std::string& name) {
  std::string n = name;
  if (!n.empty() && n[0] == '(') n.erase(0, 1);
  if (!n.empty() && n.back() == ')') n.pop_back();
  return sys::SjisSafeLeft(n, 18);
}

// The run of row's horse in the race of key, counted into r; false when the
// race has no countable run of the horse. A race that a damaged file of its
// day touches is not counted, and the damage goes into r.
bool CountRun(const std::string& key, const NRWatchRow& row, NRResult& r) {
  const RaceDayFiles day = ReadRaceDayFilesOf(key, kRaceFile | kRunnerFile | kPayoutFile);
  // Checked before a record is used, so that no run is counted from a day file damaged at this
  // race.
  if (!day.RaceWhole(key)) {
    r.faults.Note(day);
    return false;
  }
  const std::string se(RunnerRecordIn(day.Records(kRunnerFile), key, row.horseId));
  if (se.empty()) return false;
  const char kind = se[2];
  const std::int32_t umaban = ValInt(Text(se, SE::Umaban));
  if (kind < '3' || kind > '7' || umaban == 0) return false;
  const std::int32_t p = ValInt(Text(se, SE::KakuteiJyuni));
  const std::string ijyo = Text(se, SE::IJyoCD);
  // Position 0 with code 1 to 3 is no run; position 0 with another code stays a run, counts as
  // outside and shows as 消.
  if (p == 0 && ijyo >= "1" && ijyo <= "3") return false;
  const RaceKey race(key);
  const std::string date = race.Hiduke();
  if (date > r.latest) r.latest = date;
  (p == 1 ? r.first : p == 2 ? r.second : p == 3 ? r.third : r.outside) += 1;
  std::int64_t win = 0, place = 0;
  if (p >= 1 && p <= 3) {
    // A missing payout record leaves both payouts at 0, yet the run still counts and so lowers the
    // averages.
    const std::string hr(RaceRecordIn(day.Records(kPayoutFile), HR::kLength, key));
    if (!hr.empty()) {
      if (p == 1) win = SlotPayout(hr, HR::PayTansyoUmaban, HR::PayTansyoPay, umaban);
      place = SlotPayout(hr, HR::PayFukusyoUmaban, HR::PayFukusyoPay, umaban);
    }
  }
  r.winSum += win;
  r.placeSum += place;
  std::string line = ListName(row.name) + " " + SlashDate(date) + " " + GetKeibajouName(race.JyoCD()) +
                     ShortNumber(race.RaceNum()) + "Ｒ" + " " + PositionText(p) + "着";
  const std::string ninki = Text(se, SE::Ninki);
  if (ninki != "00") line += " (" + ShortNumber(ninki) + "人気)";
  if (win > 0) line += "  単勝" + std::to_string(win) + "円";
  if (place > 0) line += "  複勝" + std::to_string(place) + "円";
  // The cap limits only the listed lines; the counts and sums above already include the run.
  if (r.runs.size() < kNRMaxRuns) r.runs.push_back({key, line});
  return true;
}

std::int64_t Round(double v) { return static_cast<std::int64_t>(std::floor(v + 0.5)); }

}  // namespace

bool NRRankPasses(std::int32_t sel, const std::string& rank) {
  switch (sel) {
    case 0: return rank == "Ｓ";
    case 1: return rank == "Ｓ" || rank == "Ａ";
    // Lets through whatever is not Ｃ, an unknown rank included.
    case 2: return rank != "Ｃ";
    case 4: return rank == "Ａ";
    case 5: return rank == "Ｂ";
    case 6: return rank == "Ｃ";
    default: return true;
  }
}

NRResult FillNRKenkyu(const std::vector<NRWatchRow>& rows, std::int32_t sel, const std::string& jraDataDir,
                      const std::function<void()>& pump) {
  NRResult r;
  r.noWatchRows = rows.empty();
  for (std::size_t t = rows.size(); t-- > 0;) {
    const NRWatchRow& row = rows[t];
    if (!NRRankPasses(sel, row.rank)) continue;
    std::string until = "99999999";
    // Rows are newest first, so going towards index 0 finds the next newer registration of the
    // same horse. Its rank is not looked at: a row that sel filters out still ends this range.
    for (std::size_t u = t; u-- > 0;) {
      if (rows[u].horseId != row.horseId) continue;
      until = rows[u].date;
      break;
    }
    if (RaceIndexPath(jraDataDir, RaceIndexKind::kHorse, row.horseId).empty()) continue;
    const CheckedRaceIndex index = ReadHorseRaceIndex(row.horseId);
    r.faults.Note(index, RaceIndexKind::kHorse, row.horseId);
    if (index.state == CheckedRaceIndex::kUnreadable) break;
    // A damaged index gives no entries: its horse counts none of its runs.
    const std::string& entries = index.entries;
    // Goes from the last entry back; the size test keeps the unsigned offset from wrapping.
    for (std::size_t at = entries.size(); at >= kRaceIndexEntrySize; at -= kRaceIndexEntrySize) {
      if (pump) pump();
      const std::string key = entries.substr(at - kRaceIndexEntrySize, kRaceIndexKeySize);
      const std::string date = RaceKey(key).Hiduke();
      // The range excludes the registration day and includes the next one: with registrations on
      // 20240101 and 20240601, a run on 20240601 belongs to the older row, and the two rows do not
      // both count it.
      if (date <= row.date || date > until) continue;
      // A run on the stop date itself is left out.
      if (row.stopDate != "00000000" && date >= row.stopDate) continue;
      CountRun(key, row, r);
    }
  }
  std::stable_sort(r.runs.begin(), r.runs.end(), [](const NRRun& a, const NRRun& b) { return a.key > b.key; });
  return r;
}

std::string NRLabelText(const NRResult& r) {
  if (r.latest == "00000000") return "狙った馬の着度数";
  return "狙った馬の着度数 " + SlashDate(r.latest) + "現在";
}

std::string NRSummaryText(const NRResult& r) {
  if (r.noWatchRows) return "狙い馬が登録されていません。";
  const std::int64_t n = r.first + r.second + r.third + r.outside;
  const auto rate = [&](std::int64_t k) { return n ? Round(100.0 * k / n) : 0; };
  const auto mean = [&](std::int64_t sum) { return n ? Round(static_cast<double>(sum) / n) : 0; };
  return "全" + std::to_string(n) + "戦 " + std::to_string(r.first) + "." + std::to_string(r.second) + "." +
         std::to_string(r.third) + "." + std::to_string(r.outside) + "   単率" + std::to_string(rate(r.first)) +
         "%" + " 連率" + std::to_string(rate(r.first + r.second)) + "%" + " 複率" +
         std::to_string(rate(r.first + r.second + r.third)) + "%" + "  単期" + std::to_string(mean(r.winSum)) +
         "円" + " 複期" + std::to_string(mean(r.placeSum)) + "円";
}

}  // namespace tavrin
