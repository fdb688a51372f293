#include "racecard/race_day_tick.h"

namespace tavrin {

void RaceDayTick(bool) {}

}  // namespace tavrin
