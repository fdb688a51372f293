// The recent race cards: the history file Rireki.dat of the race days last
// opened, newest first, and the items of the home tab's box that offers them
// again (home/rireki_box.h).
//
// A line: the card kind ("1" regular day, "3" special-registration week),
// "1"/"0" for the previous-day mark, the date yyyymmdd, the venue (one digit)
// and race (two digits) chosen, then the day's summary from character 9 of
// its race-day line (weekday, race count, venue blocks of 28 bytes). A
// regular day has at most one line, the special-registration week one line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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
// SelRace) at the top of Rireki.dat, with the summary from the year's race-day
// list (completing and saving a bare line of the day) or the special
// registrations' line. Files are replaced through temporary files. False
// after a file error, shown in the file-error box.
bool RecordRecentCard();

// Takes the day of item (1-based, after the box's hint item) of the recent
// race cards: line item - 1 of Rireki.dat gives CardKind, CardZenjitsu,
// CardHiduke, SelKeibajou and SelRace. False when the line is missing or not
// a history line (nothing changes).
bool TakeRecentCard(int item);

}  // namespace tavrin
