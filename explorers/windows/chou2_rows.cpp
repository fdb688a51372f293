/*
 * Builds and reads the in-memory list of a trainer's runs. CollectChou2Rows walks the trainer's
 * race index from its newest entry back, has LoadChouSeisekiRow fill one row at a time from the
 * race and runner records, and tallies the jockeys as it goes. The slot and paging functions then
 * read those shared rows through the chosen jockey. Call ClearChou2Rows before a collection,
 * because the tally count continues from its current value.
 */
#include "explorers/windows/chou2_rows.h"

#include <algorithm>

#include "core/code_tables.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "explorers/chou2_stats.h"
#include "explorers/results_run_load.h"
#include "racecard/day_file_cache.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"

namespace tavrin {

// Searches from the newest end and takes the entry just before the match as the previous run. For
// entries A, B, C and the key of B, the weeks are counted from A's date to B's.
std::int32_t RotationFromEntries(const std::string& entries, const std::string& raceKey) {
  const std::size_t n = entries.size() / kRaceIndexEntrySize;
  for (std::size_t k = n; k-- > 0;) {
    if (entries.compare(k * kRaceIndexEntrySize, kRaceIndexKeySize, raceKey, 0, kRaceIndexKeySize) != 0) continue;
    if (k == 0) return 901;
    const RaceKey before(std::string_view(entries).substr((k - 1) * kRaceIndexEntrySize));
    return Chou2RotationWeeks(before.Hiduke(), RaceKey(raceKey).Hiduke());
  }
  return -1;
}

bool LoadChouSeisekiRow(std::int32_t r, const std::string& raceKey, const std::string& umaban, int attempt,
                        const std::string& code) {
  // Blanked first and filled only at the very end, so a failure on the way leaves an absent row,
  // which Chou2SlotRow recognises by its empty JyoName. r must lie within 1 to kChou2MaxRows.
  Chou2Rows[r] = Kishu2Ride{};
  if (raceKey.size() < 16) return false;
  const std::string ra = CachedRARecord(raceKey);
  if (ra.empty()) return false;
  const std::string kubun(FieldText(ra, Head::DataKubun));
  if (kubun == "9" || kubun == "0") return false;
  const bool undrawn = umaban == "00";
  // Dates compare as text, and today already counts as past here.
  if (undrawn && kubun != "B" && RaceKey(raceKey).Hiduke() <= TodayStr) return false;
  Kishu2Ride row;
  row.DataKubun = kubun;
  FillRunRace(row, ra, raceKey);
  int seen = 0;
  const std::string se = CachedSERecordIf(raceKey, [&](std::string_view rec) {
    // The counter moves only on this trainer's runners: with attempt 2 the first match makes it 1
    // and is passed over, the second makes it 2 and is taken.
    if (undrawn) return FieldText(rec, SE::ChokyosiCode) == code && ++seen == attempt;
    return FieldText(rec, SE::Umaban) == umaban;
  });
  if (se.empty()) return false;
  row.Umaban = umaban;
  row.ChouCode = FieldText(se, SE::ChokyosiCode);
  row.KishuCode = FieldText(se, SE::KisyuCode);
  row.KishuName = JockeyShortByCode(FieldTrim(se, SE::KisyuRyakusyo), row.KishuCode);
  FillRunRunner(row, se, ra);
  const std::string horse(FieldText(se, SE::KettoNum));
  const std::optional<std::string> entries =
      ReadRaceIndexFile(RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horse));
  row.Rotation = entries ? RotationFromEntries(*entries, raceKey) : -1;
  Chou2Rows[r] = std::move(row);
  return true;
}

// The rows are blanked before the count is reset, since the count bounds the loop. Old tally
// entries stay in memory but lie beyond Chou2KishuCount.
void ClearChou2Rows() {
  for (std::int32_t i = 1; i <= Chou2RowCount; ++i) Chou2Rows[i] = Kishu2Ride{};
  Chou2RowCount = 0;
  Chou2KishuCount = 0;
  Chou2TopRow = 1;
  Chou2HoverRow = -1;
}

IndexCollection CollectChou2Rows(const std::string& code, const KishuPeriod& period,
                                 const std::function<void()>& pump, Chou2Span& span) {
  span = Chou2Span{};
  const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kTrainer, code);
  CheckedRaceIndex index = ReadCheckedRaceIndex(path);
  if (index.state != CheckedRaceIndex::kSound) return {index.state, path, std::move(index.damage)};
  const std::string& entries = index.entries;
  std::int32_t r = 0;
  std::size_t left = entries.size() / kRaceIndexEntrySize;
  while (left > 0) {
    if (pump) pump();
    --left;
    const std::string entry = entries.substr(left * kRaceIndexEntrySize, kRaceIndexEntrySize);
    const std::string date = RaceKey(entry).Hiduke();
    // The period excludes After and includes Last. Walking back in time, the first date at or
    // before After ends the search, while dates later than Last are merely skipped.
    if (date <= period.After) break;
    if (date > period.Last) continue;
    if (r == kChou2MaxRows) {
      // A run of the period that the full list has no room for.
      span.cut = true;
      break;
    }
    if (span.newest.empty()) span.newest = date;
    span.oldest = date;
    const std::string umaban = entry.substr(kRaceIndexKeySize, 2);
    // A drawn entry gives at most one row. A "00" entry is tried again with rising attempt numbers
    // until loading fails: two runners fill two rows and attempt 3 ends the loop.
    for (int attempt = 1; r < kChou2MaxRows; ++attempt) {
      if (!LoadChouSeisekiRow(r + 1, entry.substr(0, kRaceIndexKeySize), umaban, attempt, code)) break;
      ++r;
      const Kishu2Ride& row = Chou2Rows[r];
      const auto end = Chou2Tally.begin() + 1 + Chou2KishuCount;
      const auto it = std::find_if(Chou2Tally.begin() + 1, end,
                                   [&](const Chou2TallyEntry& e) { return e.KishuCode == row.KishuCode; });
      if (it != end) {
        ++it->Count;
      } else if (Chou2KishuCount < kChou2MaxJockeys) {
        // The increment comes first because entry 0 is reserved for all jockeys.
        Chou2Tally[++Chou2KishuCount] = Chou2TallyEntry{row.KishuCode, row.KishuName, 1};
      }
      if (umaban != "00") break;
    }
  }
  Chou2RowCount = r;
  // Most rides first; equal counts keep the order of first appearance.
  std::stable_sort(Chou2Tally.begin() + 1, Chou2Tally.begin() + 1 + Chou2KishuCount,
                   [](const Chou2TallyEntry& a, const Chou2TallyEntry& b) { return a.Count > b.Count; });
  return {CheckedRaceIndex::kSound, path, {}};
}

std::string Chou2SelectedKishu() {
  if (Chou2KishuSel <= 0 || Chou2KishuSel > Chou2KishuCount) return {};
  return Chou2Tally[Chou2KishuSel].KishuCode;
}

// With a jockey chosen, only that jockey's rows are counted from Chou2TopRow upward: if they are
// rows 2, 5 and 9 and the top row is 1, slot 1 shows row 5.
std::int32_t Chou2SlotRow(int s) {
  const std::string kishu = Chou2SelectedKishu();
  if (kishu.empty()) {
    const std::int32_t i = Chou2TopRow + s;
    return i >= 1 && i <= Chou2RowCount && !Chou2Rows[i].JyoName.empty() ? i : 0;
  }
  int seen = -1;
  for (std::int32_t i = std::max(Chou2TopRow, 1); i <= Chou2RowCount; ++i) {
    if (Chou2Rows[i].KishuCode == kishu && !Chou2Rows[i].JyoName.empty() && ++seen == s) return i;
  }
  return 0;
}

bool StepChou2(Kishu2Step step) {
  const std::string kishu = Chou2SelectedKishu();
  if (kishu.empty()) return StepResultsList(step, Chou2TopRow, Chou2RowCount);
  return StepResultsListOf(step, Chou2TopRow, Chou2RowCount,
                           [&kishu](std::int32_t i) { return Chou2Rows[i].KishuCode == kishu; });
}

}  // namespace tavrin
