/*
 * Collects a jockey's rides from the race index into shared lists and answers which ride belongs
 * in which row. The index supplies race keys and dates, LoadKishu2Ride fills each ride from the
 * cached race and runner records, and the collection counts the rides per trainer.
 * ClearKishu2Rides must run before each collection, because the tally is extended from its current
 * count.
 */
#include "explorers/windows/kishu2_rides.h"

#include <algorithm>
#include <cstdlib>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "explorers/results_run_load.h"
#include "racecard/day_file_cache.h"
#include "racecard/past_runs.h"
#include "racecard/race_pace.h"
#include "store/corner_position.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "store/tansho_odds.h"
#include "sys/text.h"

namespace tavrin {

// The order matters, since the item index itself is the period number used elsewhere.
std::vector<std::string> Kishu2KikanItems(bool retired, std::int32_t retireYear, const std::string& hatsuText,
                                          std::int32_t thisYear) {
  std::vector<std::string> items{"最近４週"};
  std::int32_t n = retireYear;
  if (!retired) {
    items.insert(items.end(), {"最近１年", "最近２年", "最近３年", "今年度", "昨年度"});
    // This year and last year have items of their own, so the years start two back: thisYear 2024
    // and a first year of 2019 add 2022 down to 2019.
    n = thisYear - 2;
  }
  if (hatsuText.size() >= 12) {
    const std::int32_t first = ValInt(hatsuText.substr(8, 4));
    for (std::int32_t y = n; y >= first && first > 0; --y) items.push_back(std::to_string(y) + "年度");
  }
  return items;
}

// The ride is built in a local and moved into its slot only at the end, so every failure leaves
// the slot empty.
bool LoadKishu2Ride(std::int32_t i, const std::string& raceKey, const std::string& code) {
  Kishu2Ride& r = Kishu2Rides[i];
  r = Kishu2Ride{};
  if (raceKey.size() < 16) return false;
  const std::string ra = CachedRARecord(raceKey);
  if (ra.empty()) return false;
  const std::string kubun(FieldText(ra, Head::DataKubun));
  if (kubun == "9" || kubun == "0") return false;
  Kishu2Ride ride;
  ride.DataKubun = kubun;
  FillRunRace(ride, ra, raceKey);
  const bool later = ride.Hiduke > TodayStr;
  // The runner must carry the jockey's code. A horse number of "00" is accepted only when the race
  // has kubun "B" or lies after today.
  const std::string se = CachedSERecordIf(raceKey, [&](std::string_view rec) {
    return FieldText(rec, SE::KisyuCode) == code && (FieldText(rec, SE::Umaban) != "00" || kubun == "B" || later);
  });
  if (se.empty()) return false;
  ride.Umaban = FieldText(se, SE::Umaban);
  ride.ChouCode = FieldText(se, SE::ChokyosiCode);
  ride.ChouName = FieldTrim(se, SE::ChokyosiRyakusyo);
  FillRunRunner(ride, se, ra);
  r = std::move(ride);
  return true;
}

void ClearKishu2Rides() {
  for (std::int32_t i = 1; i <= Kishu2RideCount; ++i) Kishu2Rides[i] = Kishu2Ride{};
  Kishu2RideCount = 0;
  Kishu2TallyCount = 0;
  Kishu2Pos = 1;
  Kishu2Hover = -1;
}

IndexCollection CollectKishu2Rides(const std::string& code, const KishuPeriod& period,
                                   const std::function<void()>& pump, std::string& newest, std::string& oldest) {
  newest.clear();
  oldest.clear();
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kJockey, code);
  CheckedRaceIndex index = ReadCheckedRaceIndex(path);
  if (index.state != CheckedRaceIndex::kSound) return {index.state, path, std::move(index.damage)};
  const std::string& entries = index.entries;
  std::int32_t i = 0;
  // Entries are read from the end of the file backwards, which gives newest first as long as the
  // file is in date order.
  std::size_t left = entries.size() / kRaceIndexEntrySize;
  while (i < kKishu2MaxRides) {
    if (pump) pump();
    if (left == 0) break;
    --left;
    const std::string entry = entries.substr(left * kRaceIndexEntrySize, kRaceIndexEntrySize);
    const std::string date = RaceKey(entry).Hiduke();
    // After is exclusive and Last inclusive: with After 20240101 and Last 20240131, an entry of
    // 20240131 is kept and one of 20240101 ends the loop.
    if (date <= period.After) break;
    if (date > period.Last) continue;
    if (newest.empty()) newest = date;
    oldest = date;
    ++i;
    if (pump) pump();
    if (!LoadKishu2Ride(i, entry.substr(0, kRaceIndexKeySize), code)) {
      // Frees the slot for the next entry, so dropped rides leave no gaps.
      --i;
      continue;
    }
    const Kishu2Ride& ride = Kishu2Rides[i];
    const auto it = std::find_if(Kishu2Tally.begin() + 1, Kishu2Tally.begin() + 1 + Kishu2TallyCount,
                                 [&](const Kishu2TallyEntry& e) { return e.ChouCode == ride.ChouCode; });
    if (it != Kishu2Tally.begin() + 1 + Kishu2TallyCount) {
      ++it->Kijou;
    } else {
      Kishu2Tally[++Kishu2TallyCount] = Kishu2TallyEntry{ride.ChouCode, ride.ChouName, 1};
    }
  }
  // Set only now, so a repaint while the pump runs still finds 0 rides.
  Kishu2RideCount = i;
  // Most rides first; equal counts keep the order of first appearance.
  std::stable_sort(Kishu2Tally.begin() + 1, Kishu2Tally.begin() + 1 + Kishu2TallyCount,
                   [](const Kishu2TallyEntry& a, const Kishu2TallyEntry& b) { return a.Kijou > b.Kijou; });
  return {CheckedRaceIndex::kSound, path, {}};
}

std::string Kishu2SelectedChou() {
  // An index left over from a larger or cleared tally counts as all trainers.
  if (Kishu2ChouIndex <= 0 || Kishu2ChouIndex > Kishu2TallyCount) return {};
  return Kishu2Tally[Kishu2ChouIndex].ChouCode;
}

std::int32_t Kishu2RowRide(int r) {
  const std::string chou = Kishu2SelectedChou();
  if (chou.empty()) {
    const std::int32_t i = Kishu2Pos + r;
    return i >= 1 && i <= Kishu2RideCount && !Kishu2Rides[i].JyoName.empty() ? i : 0;
  }
  int seen = -1;
  // Row r is the trainer's ride number r + 1 counted from Kishu2Pos: with position 3 and rides 3,
  // 7 and 8, row 2 shows ride 8.
  for (std::int32_t i = std::max(Kishu2Pos, 1); i <= Kishu2RideCount; ++i) {
    if (Kishu2Rides[i].ChouCode == chou && !Kishu2Rides[i].JyoName.empty() && ++seen == r) return i;
  }
  return 0;
}

}  // namespace tavrin
