/*
 * Walks the day's race records one record length at a time and looks up the O1 record of each race
 * of data kind 2 to 6 by its full 16-character key. A fault in the race file ends the work before
 * the odds are touched. The odds file is read at the first race that qualifies, so a day without
 * one never asks for it.
 */
#include "store/day_needs.h"

#include <string_view>

#include "core/folders.h"
#include "store/day_files.h"
#include "store/file_memory.h"
#include "store/layouts_odds.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record.h"
#include "store/store_layout.h"

namespace tavrin {

DayNeeds NeedsOfDay(const std::string& date) {
  DayNeeds needs;
  const RaceDayFiles day = ReadRaceFileAlone(date, "01");
  needs.faults.Note(day);
  if (needs.faults.Any()) return needs;
  // The win odds of the day, every racecourse in one file.
  const std::string oddsPath = DayFilePath(JraDataDir, "O1", date, "");
  HeldBytes odds;
  bool oddsRead = false;
  const std::string_view races = day.Records(kRaceFile);
  for (std::size_t at = 0; at + RA::kLength <= races.size(); at += RA::kLength) {
    const std::string_view rec = races.substr(at, RA::kLength);
    const char kind = DataKind(rec);
    if (kind < '2' || kind > '6') continue;
    const std::string_view key = FieldText(rec, RA::RaceKey);
    if (key.size() != 16) continue;
    if (!oddsRead) {
      odds = HeldBytesAt(oddsPath);
      oddsRead = true;
      if (odds.fault.Failed()) {
        needs.faults.Note(odds.fault, date);
        needs.oddsKeys.clear();
        needs.results = false;
        return needs;
      }
    }
    // '\0' stands for no odds record with this key, which is also how a missing odds file counts.
    char oddsKind = '\0';
    const std::string_view all = odds.bytes ? std::string_view(*odds.bytes) : std::string_view();
    for (std::size_t o = 0; o + O1::kLength <= all.size(); o += O1::kLength) {
      const std::string_view oddsRec = all.substr(o, O1::kLength);
      if (FieldText(oddsRec, O1::RaceKey) != key) continue;
      oddsKind = DataKind(oddsRec);
      break;
    }
    // A race with no odds record, or one of kind 1 to 3, is asked for; kind 4, for example, adds
    // no key.
    if (oddsKind == '\0' || (oddsKind >= '1' && oddsKind <= '3')) needs.oddsKeys += key;
    if (kind <= '5') needs.results = true;
  }
  return needs;
}

}  // namespace tavrin
