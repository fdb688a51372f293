/*
 * Turns watch-file records into grid rows in two ways, with RowOf filling the four cells for both.
 * Each list reads the year files one at a time, notes a faulty file's status and still uses the
 * records it yielded. The main list sorts each year through an index and appends until full. This
 * week's list first gathers the watched records by horse, then walks the race days' runner records
 * and looks each horse up.
 */
#include "store/watch_list_rows.h"

#include <algorithm>
#include <map>

#include "core/dates.h"
#include "core/folders.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "core/watch_lists.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/race_day_search.h"
#include "store/store_layout.h"
#include "store/watch_file.h"
#include "sys/fs.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr int kPeriodMisses = 30;

// Adds the leap-year terms, a shift for the month and the day, modulo 7 with Sunday as 0. January
// and February count in the year before, so that a leap day moves only the months after it.
// 20240101 gives 2023 + 505 - 20 + 5 + 0 + 1 = 2514, remainder 1, 月曜. Text that is not eight
// digits, or a month outside 1 to 12, gives an empty name.
std::string Weekday(const std::string& date) {
  static const char* const kNames[] = {"日曜", "月曜", "火曜", "水曜", "木曜", "金曜", "土曜"};
  static const int kMonthShift[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (date.size() != 8 || !sys::IsAllDigits(date)) return "";
  int y = std::stoi(date.substr(0, 4));
  const int m = std::stoi(date.substr(4, 2)), d = std::stoi(date.substr(6, 2));
  if (m < 1 || m > 12) return "";
  if (m < 3) --y;
  return kNames[(y + y / 4 - y / 100 + y / 400 + kMonthShift[m - 1] + d) % 7];
}

std::string DateCell(const std::string& raceKey) {
  if (raceKey == kNeraiumaNoRace || raceKey.size() < 8) return "(未出走)";
  const RaceKey key(raceKey);
  return key.Year() + "/" + key.Month() + "/" + key.Day();
}

NeraiumaRow RowOf(const NeraiumaRecord& r, std::int32_t currentYear) {
  NeraiumaRow row;
  row.cells[0] = NeraiumaNameCell(r.name, r.sex, r.horseId, r.Watched(), currentYear);
  row.cells[1] = DateCell(r.raceKey);
  row.cells[2] = NeraiumaRankCell(r.rank);
  row.cells[3] = " " + r.comment;
  row.raceKey = r.raceKey;
  row.stopDate = r.stopDate;
  row.horseId = r.horseId;
  return row;
}

// "日曜 東１R": weekday, the venue's one-character name and the race number.
std::string EntryCell(const std::string& day, const std::string& raceKey) {
  const RaceKey key(raceKey);
  const std::int32_t race = ValInt(key.RaceNum());
  return Weekday(day) + " " + KeibajouShort(GetKeibajouName(key.JyoCD())) + ZenkakuBelow10(race) + "R";
}

}  // namespace

std::string NeraiumaNameCell(const std::string& name, const std::string& sex, const std::string& horseId,
                             bool watched, std::int32_t currentYear) {
  if (!watched) return "(" + name + ")";
  // The id's first four digits serve as the year of birth: an id starting 2021 gives 3 in 2024.
  const std::int32_t age = currentYear - ValInt(horseId.substr(0, std::min<std::size_t>(4, horseId.size())));
  return name + " " + sex + ZenkakuBelow10(age);
}

std::string NeraiumaRankCell(const std::string& rank) {
  if (rank == "Ｓ") return "*" + rank + "*";
  if (rank == "Ａ") return "+" + rank + "+";
  return " " + rank + " ";
}

std::vector<std::int32_t> NeraiumaPeriodYears(const std::string& yosouDir, std::int32_t currentYear) {
  std::vector<std::int32_t> years;
  int misses = 0;
  // A file found resets the count, so with files for 2024 and 2000 alone both are listed (23
  // misses between them), and the walk ends after 1970.
  for (std::int32_t y = currentYear; y > 0 && misses < kPeriodMisses; --y) {
    if (sys::FileExists(NeraiumaFilePath(yosouDir, y))) {
      years.push_back(y);
      misses = 0;
    } else {
      ++misses;
    }
  }
  return years;
}

std::vector<std::int32_t> NeraiumaItemYears(std::int32_t item, std::int32_t currentYear,
                                           const std::vector<std::int32_t>& periodYears) {
  if (item == 0) return {currentYear};
  if (item == 1) {
    std::vector<std::int32_t> years;
    for (std::int32_t y = currentYear; y > currentYear - kNeraiumaYears; --y) years.push_back(y);
    return years;
  }
  // Item 5 picks periodYears[3]. An item past the list reads no year, nor does a negative one,
  // which becomes a huge index here.
  const auto i = static_cast<std::size_t>(item - 2);
  if (i < periodYears.size()) return {periodYears[i]};
  return {};
}

NeraiumaRows MainNeraiumaRows(const std::string& yosouDir, std::int32_t currentYear,
                              const std::vector<std::int32_t>& years) {
  NeraiumaRows out;
  for (std::int32_t year : years) {
    const NeraiumaYear file = ReadNeraiumaYear(yosouDir, year);
    if (file.Faulty()) out.faults.push_back(file.status);
    out.cut = out.cut || file.cut;
    // Counted before the row limit applies, so records left out are included. The break below
    // leaves only this year's loop: later years are still counted and their faults noted.
    out.recordCount += static_cast<std::int32_t>(file.records.size());
    std::vector<std::size_t> order(file.records.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const std::string& ka = file.records[a].raceKey;
      const std::string& kb = file.records[b].raceKey;
      // The index settles equal keys, so the order does not depend on std::sort, which is not
      // stable. Keys of zeros come last in their year.
      return ka != kb ? ka > kb : a > b;
    });
    for (std::size_t i : order) {
      if (static_cast<std::int32_t>(out.rows.size()) == kNeraiumaRowLimit) {
        out.cut = true;
        break;
      }
      NeraiumaRow row = RowOf(file.records[i], currentYear);
      row.fileYear = year;
      out.rows.push_back(std::move(row));
    }
  }
  return out;
}

NeraiumaRows KonNeraiumaRows(const std::string& yosouDir, std::int32_t currentYear, const std::string& today) {
  NeraiumaRows out;
  // The watched registrations with a race, by horse id.
  std::map<std::string, std::vector<NeraiumaRecord>> watched;
  for (std::int32_t y = currentYear; y > currentYear - kNeraiumaYears; --y) {
    const NeraiumaYear file = ReadNeraiumaYear(yosouDir, y);
    if (file.Faulty()) out.faults.push_back(file.status);
    for (const NeraiumaRecord& r : file.records)
      if (r.Watched() && r.raceKey != kNeraiumaNoRace) watched[r.horseId].push_back(r);
  }
  if (watched.empty()) return out;
  // The search moves on from the day it is given, so it starts from yesterday to take today in.
  for (std::string day = FindNextRaceDay(DateMinusDays(today, 1), "", "", true, out.dayFaults); !day.empty();
       day = FindNextRaceDay(day, "", "", true, out.dayFaults)) {
    const RaceDayFiles runners = ReadRaceDayFiles(day, "01", kRunnerFile);
    out.dayFaults.Note(runners);
    const std::string_view bytes = runners.Records(kRunnerFile);
    for (std::size_t at = 0; at + SE::kLength <= bytes.size(); at += SE::kLength) {
      const std::string_view rec = bytes.substr(at, SE::kLength);
      // A race whose runner records are not all there lists none of them.
      if (!runners.RaceWhole(rec)) continue;
      const auto it = watched.find(std::string(FieldText(rec, SE::KettoNum)));
      if (it == watched.end()) continue;
      const NeraiumaRecord* best = nullptr;
      // Dates compare as yyyymmdd text. With registrations for 20240106 and 20240210, a runner on
      // 20240217 gets the second and one on 20240210 the first. Of equal dates the one read first
      // stays.
      for (const NeraiumaRecord& r : it->second)
        if (r.RaceDate() < day && (!best || r.RaceDate() > best->RaceDate())) best = &r;
      if (!best) continue;
      if (static_cast<std::int32_t>(out.rows.size()) == kNeraiumaKonRowLimit) {
        out.cut = true;
        return out;
      }
      NeraiumaRow row = RowOf(*best, currentYear);
      row.raceKey = std::string(FieldText(rec, SE::RaceKey));
      row.cells[1] = EntryCell(day, row.raceKey);
      // Worked out from the registration's key, because row.raceKey now holds the entry's race,
      // which may fall in another year.
      row.fileYear = NeraiumaFileYear(best->raceKey, currentYear);
      ++out.recordCount;
      out.rows.push_back(std::move(row));
    }
  }
  return out;
}

}  // namespace tavrin
