// Loading a race day into the race-day model (race_day_state.h): the day's
// race records, its venues in racecourse order with their races, post times
// and runner records, the default venue and race; then the race card of the
// chosen race is opened and the day recorded among the recent race cards.
#pragma once

#include <cstdint>

namespace tavrin {

// Loads the day CardHiduke of kind CardKind (1 regular day: its race and
// runner records; 3 special-registration week: TK.dat, whose nominees are
// ranked into the expected runners). SelKeibajou and SelRace choose the
// venue and race (0: the default); openMode goes unchanged to OpenRaceCard.
// A day without usable records clears the card and says so; a file error is
// shown and ends the load. UIReady and the busy window are put back on every
// way out.
// REQUIRES: the main window and the busy window exist.
void LoadWeekRaces(std::int32_t openMode);

}  // namespace tavrin
