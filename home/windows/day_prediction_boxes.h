// What the race card reads and writes of the one-day prediction tab: a
// venue's expected going, and the race labels blanked when a day loads.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The expected going of venue (1..3) in the tab's turf or dirt box; empty
// when the box says "各Ｒ", and without the tab.
std::string DayPredictionGoing(std::int32_t venue, bool dirt);

// Blanks the label cell of each race of the loaded day in the grids of the
// first three venues (races 1..12).
void BlankDayPredictionRaces();

}  // namespace tavrin
