#include "racecard/odds_time_series.h"

namespace tavrin {

void LoadSnapshotOdds() {}
void LoadJikeiretsuOdds() {}

}  // namespace tavrin
