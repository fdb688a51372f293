/*
 * Supplies the home tab's watch lists from the store, with the texts and lookups their rows need.
 * The period item is first turned into registration years, using the same year list the period box
 * offers, and these select the main list; the list of coming entries depends on today alone.
 */
#include "home/neraiuma_lists.h"

#include <algorithm>

#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "racecard/race_day_loading.h"
#include "store/day_files.h"
#include "store/layouts_race.h"
#include "sys/text.h"

namespace tavrin {

NeraiumaLists ReadNeraiumaLists(std::int32_t periodIndex) {
  const std::vector<std::int32_t> years = NeraiumaItemYears(periodIndex, TodayYear, NeraiumaBoxYears());
  return {MainNeraiumaRows(YosouDir, TodayYear, years), KonNeraiumaRows(YosouDir, TodayYear, TodayStr)};
}

std::vector<std::int32_t> NeraiumaBoxYears() { return NeraiumaPeriodYears(YosouDir, TodayYear); }

std::vector<std::string> NeraiumaCutMessage(const NeraiumaLists& lists) {
  if (!lists.main.cut && !lists.kon.cut) return {};
  // When both lists were cut, the main list's limit is the one named.
  return {"狙い馬が多すぎるため、一覧には",
          "最初の" + std::to_string(lists.main.cut ? kNeraiumaRowLimit : kNeraiumaKonRowLimit) + "頭までを表示しています。"};
}

std::string NeraiumaRowName(const std::string& cell, bool stopped) {
  // The min keeps an empty cell from throwing, since substr(1) is out of range there.
  const std::string name = stopped ? cell.substr(std::min<std::size_t>(1, cell.size())) : cell;
  return sys::SjisSafeLeft(name + "　　　　　　　　　", 18);
}

std::optional<EntryRace> FindEntryRace(const std::string& raceKey, StoreFaults& faults) {
  const RaceKey key(raceKey);
  EntryRace race;
  race.date = key.Hiduke();
  const RaceDayFiles day = ReadRaceDayFiles(race.date, "01", kRaceFile);
  // Here whole means that the damage covers the entire race file, not that the file is intact.
  if (day.ra.whole) {
    faults.Note(day);
    return std::nullopt;
  }
  race.venue = DayVenueOfRace(day.Records(kRaceFile), key.JyoCD()).value_or(1);
  race.race = ValInt(key.RaceNum());
  return race;
}

}  // namespace tavrin
