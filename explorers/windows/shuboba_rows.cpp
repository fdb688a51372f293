/*
 * Collects the runs of one breeding horse's offspring by walking that horse's race index from its
 * last entry back and turning each entry inside the period into rows of the shared table
 * ShubobaRows. CollectShubobaRows drives this; LoadShubobaRow joins a race record and a runner
 * record into one row, and OfShownHorse tells offspring by ShubobaKind and ShubobaCode, so both
 * must be set before collecting. The other functions make the period list, reset the view and read
 * the horse's own breeding record.
 */
#include "explorers/windows/shuboba_rows.h"

#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "explorers/results_run_load.h"
#include "racecard/day_file_cache.h"
#include "store/finders.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_layouts.h"
#include "sys/text.h"
#include "sys/whole_file.h"

namespace tavrin {
namespace {

// Whether runner record se is an offspring of the shown horse.
bool OfShownHorse(std::string_view se) {
  const std::string name = sys::SjisSafeLeft(std::string(FieldText(se, SE::Bamei)), 2);
  const std::string um = CachedUMRecord(name, std::string(FieldText(se, SE::KettoNum)));
  if (um.empty()) return false;
  const int parent = ShubobaKind == "1" ? 1 : 2;
  return FieldText(um, UM::KettoHansyokuNum.At(parent)) == ShubobaCode;
}

}  // namespace

std::vector<std::string> ShubobaKikanItems(std::int32_t thisYear, std::int32_t oldestYear) {
  std::vector<std::string> items{"最近４週", "最近１年", "最近２年", "最近３年", "今年度", "昨年度"};
  // The fixed items already name this year and last year, so the loop starts two years back: 2024
  // with an oldestYear of 2020 adds 2022, 2021 and 2020. An oldestYear of 0 adds nothing.
  for (std::int32_t y = thisYear - 2; oldestYear > 0 && y >= oldestYear; --y) {
    items.push_back(std::to_string(y) + "年度");
  }
  return items;
}

std::int32_t ShubobaOldestYear() {
  const auto lines = sys::ReadLines(JraDataDir + "/Seireki.dat");
  if (!lines || lines->empty() || lines->back().size() < 5) return 0;
  return ValInt(lines->back().substr(1, 4));
}

bool LoadShubobaRow(std::int32_t n, const std::string& raceKey, const std::string& umaban, std::int32_t occurrence) {
  Kishu2Ride& row = ShubobaRows[n];
  // The row is emptied first so that each early return leaves it absent; the run is built aside
  // and moved in once both records are found.
  row = Kishu2Ride{};
  if (raceKey.size() < 16) return false;
  const std::string ra = CachedRARecord(raceKey);
  if (ra.empty()) return false;
  const std::string kubun(FieldText(ra, Head::DataKubun));
  if (kubun == "9" || kubun == "0") return false;
  // A numberless entry stands only for an overseas race or one still to come.
  const bool numberless = umaban == "00";
  if (numberless && kubun != "B" && RaceKey(raceKey).Hiduke() <= TodayStr) return false;
  Kishu2Ride run;
  run.DataKubun = kubun;
  FillRunRace(run, ra, raceKey);
  std::string se;
  if (!numberless) {
    se = CachedSERecordByUmaban(raceKey, umaban);
  } else {
    std::int32_t seen = 0;
    // ++seen is reached only for offspring, so occurrence 2 stops at the second one in the race.
    // With fewer offspring se stays empty, the load fails and the caller's loop over occurrences
    // ends.
    se = CachedSERecordIf(raceKey, [&](std::string_view rec) { return OfShownHorse(rec) && ++seen == occurrence; });
  }
  if (se.empty()) return false;
  run.Umaban = umaban;
  FillRunRunner(run, se, ra);
  row = std::move(run);
  return true;
}

void ClearShubobaRows() {
  // Runs up to the old count, so ShubobaRowCount may be zeroed only afterwards.
  for (std::int32_t i = 1; i <= ShubobaRowCount; ++i) ShubobaRows[i] = Kishu2Ride{};
  ShubobaRowCount = 0;
  ShubobaTop = 1;
  ShubobaHover = -1;
}

IndexCollection CollectShubobaRows(const KishuPeriod& period, const std::function<void()>& pump,
                                   std::string& newest, std::string& oldest) {
  newest.clear();
  oldest.clear();
  const RaceIndexKind kind = ShubobaKind == "1" ? RaceIndexKind::kSire : RaceIndexKind::kDam;
  const std::string path = RaceIndexPath(JraDataDir, kind, ShubobaCode);
  CheckedRaceIndex index = ReadCheckedRaceIndex(path);
  if (index.state != CheckedRaceIndex::kSound) return {index.state, path, std::move(index.damage)};
  const std::string& entries = index.entries;
  std::int32_t count = 0;
  // Reading from the end gives newest first and relies on entries stored in ascending date order:
  // the first date on or before period.After ends the walk, while dates past period.Last are
  // merely skipped.
  for (std::size_t left = entries.size() / kRaceIndexEntrySize; left > 0 && count < kShubobaMaxRows;) {
    if (pump) pump();
    --left;
    const std::string_view entry(entries.data() + left * kRaceIndexEntrySize, kRaceIndexEntrySize);
    const std::string date = RaceKey(entry).Hiduke();
    if (date <= period.After) break;
    if (date > period.Last) continue;
    // Both dates are noted before any row is loaded, so an entry that yields no row still counts
    // towards them.
    if (newest.empty()) newest = date;
    oldest = date;
    const std::string key(entry.substr(0, kRaceIndexKeySize));
    const std::string umaban(entry.substr(kRaceIndexKeySize, 2));
    // A numberless entry gives one row per offspring in the race.
    for (std::int32_t occurrence = 1; count < kShubobaMaxRows; ++occurrence) {
      if (pump) pump();
      // Rows start at 1. A failed load leaves row count + 1 empty, and the next entry uses that
      // same row.
      if (!LoadShubobaRow(count + 1, key, umaban, occurrence)) break;
      ++count;
      if (umaban != "00") break;
    }
  }
  ShubobaRowCount = count;
  return {CheckedRaceIndex::kSound, path, {}};
}

ShubobaBreedingRecord ReadShubobaBreeding(const std::string& kind, const std::string& code) {
  ShubobaBreedingRecord b;
  std::string path, rec;
  const std::int32_t offset = FindHNRecord(kind == "1" ? 1 : 2, code, path);
  if (ReadStoredRecord(path, offset, HN::kLength, rec) != ReadResult::kFound) return b;
  b.found = true;
  b.kettou = FieldText(rec, HN::KettoNum);
  b.birthYear = FieldText(rec, HN::BirthYear);
  b.keiro = FieldText(rec, HN::KeiroCD);
  b.sireCode = FieldText(rec, HN::HansyokuFNum);
  b.damCode = FieldText(rec, HN::HansyokuMNum);
  return b;
}

}  // namespace tavrin
