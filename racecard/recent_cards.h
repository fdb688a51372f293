// The recent race cards: the history file Rireki.dat of the race days last
// opened, newest first, and the items of the home tab's box that offers them
// again (home/windows/rireki_box.h).
//
// A line: the card kind ("1" regular day, "3" special-registration week),
// "1"/"0" for the previous-day mark, the date yyyymmdd, the venue (one digit)
// and race (two digits) chosen, then the day's summary from character 9 of
// its race-day line (weekday, race count, venue blocks of 28 bytes). A
// regular day has at most one line, the special-registration week one line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/store_faults.h"

namespace tavrin {

inline constexpr std::size_t kRirekiLines = 40;

// <JraDataDir>/Rireki.dat.
std::string RirekiFilePath();

// The box item of a history line: "yy/mm/dd", the weekday and the venue
// blocks trimmed and joined by full-width spaces. A short line gives empty
// parts.
std::string RirekiItem(const std::string& line);

// lines with line put first: the old line of the same day (same kind, and
// for a regular day the same date) is dropped, and lines past the 40th.
std::vector<std::string> PutRirekiLine(std::vector<std::string> lines, const std::string& line);

// The box items of the lines of Rireki.dat, in order (none without the
// file); nullopt when it cannot be read (shown in the file-error box).
std::optional<std::vector<std::string>> ReadRirekiItems();

// Records the loaded day (CardKind, CardZenjitsu, CardHiduke, SelKeibajou,
// SelRace) at the top of Rireki.dat, with the summary from the year's
// race-day list (completed by CompleteRaceDayList; a list that could not be
// saved still serves) or the special registrations' line. Files are replaced
// through temporary files. False after a file error, shown in the
// file-error box. The damaged race files of the days whose lines stay bare
// dates (the day's own among them: its summary is then empty) go to faults.
bool RecordRecentCard(StoreFaults& faults);

// What TakeRecentCard made of a chosen item.
enum class RecentCardPick : std::uint8_t {
  kTaken,            // CardKind .. SelRace are set to the line's day
  kNothing,          // the hint item, or Rireki.dat unreadable (shown)
  kNotAHistoryLine,  // no line for the item, or a line the history never writes
  kDayNotStored,     // the day's race records, or that week's special
                     // registrations, are no longer in the store
};

// Takes the day of item (1-based, after the box's hint item) of the recent
// race cards: line item - 1 of Rireki.dat gives CardKind, CardZenjitsu,
// CardHiduke, SelKeibajou and SelRace, set only when the line is a history
// line whose day is still stored (a regular day: its race file, also when
// damaged, which the load tells; a week: the stored special registrations
// of that date). Otherwise nothing changes.
RecentCardPick TakeRecentCard(int item);

// The message lines that tell why an item was not opened
// (kNotAHistoryLine, kDayNotStored); none for the other results.
std::vector<std::string> RecentCardMessage(RecentCardPick pick);

}  // namespace tavrin
