#include "racecard/race_day_loading.h"

namespace tavrin {

// Stub until the race-day loading lands.
void LoadWeekRaces(std::int32_t) {}

}  // namespace tavrin
