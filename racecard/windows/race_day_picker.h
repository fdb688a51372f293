// What the race-day picker shows and takes, without its window: the year's
// race-day lines with the special-registration line, the grid cells of a
// line, the venue under the mouse and the choice of a line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "store/store_faults.h"
#include "ui/grid.h"
#include "ui/strings.h"

namespace tavrin {

// The lines of year's race-day list, completed (CompleteRaceDayList), into
// stored (as the file then holds them) and the lines to show into shown:
// the special-registration line of the same year inserted after the days on
// or after its date, a cancelled day (date, weekday and "00" alone) shown
// with the deletion notice and dropped from stored, which is then written
// back to the file. A missing list gives no day lines. The damaged race
// files of days whose lines stay bare dates go to dayFaults. False when
// the list could not be read or a changed list could not be written (shown
// in the file-error box); the lists are filled all the same.
bool LoadRaceDayLines(const std::string& year, ui::TStrings& stored, ui::TStrings& shown, StoreFaults& dayFaults);

// The six grid cells of a line: month/day, weekday, race count, and the
// three venue blocks. A line of the date alone (a day whose race file could
// not be read) shows its weekday by the calendar and no count.
std::array<std::string, 6> RaceDayCells(const std::string& line);

// The venue block (1..3) under client x of the picker's grid: the date,
// weekday and race-count columns and the first venue column give 1, the
// second 2, the third (and anything right of it) 3.
std::int32_t VenueAtX(const ui::TStringGrid& grid, int x);

// Takes line as the day to load: CardHiduke, CardKind (kCardExpected for
// the special-registration line, else kCardRegular), CardZenjitsu (regular days only: 1
// for the mark "前"), SelKeibajou venue limited to 1..3, SelRace 0.
void ChooseRaceDayLine(const std::string& line, std::int32_t venue);

}  // namespace tavrin
