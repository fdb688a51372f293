// What the one-day prediction covers of the loaded day and how its page
// names it: the races a run predicts, what the page's grids cannot hold,
// the date label and the grids' column headings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "prediction/day_table.h"

namespace tavrin {

// True when race of venue is predicted in the current run: every race of a
// full run (IchinichiScope), otherwise those with a short name and the
// venue's last race.
bool DayRaceInScope(std::int32_t venue, std::int32_t race);

// What the grids cannot hold of the loaded day: the venues past the third
// and the races past the twelfth, as message lines; none when all fit.
std::vector<std::string> DayRacesLeftOut();

// "２０２６年１２月６日（日曜日）" of a race date (yyyymmdd), its year and its
// weekday kanji ("祝" a holiday); empty for a date too short.
std::string DayDateLabel(const std::string& date, const std::string& year, const std::string& youbi);

// The headings of the grids' columns 0..25.
extern const std::array<const char*, kDayTableColumns + 1> kDayGridHeadings;

}  // namespace tavrin
