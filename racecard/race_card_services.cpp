#include "racecard/race_card_services.h"

namespace tavrin {

void LoadRaceOdds(std::int32_t) {}
void SortYosouRows() {}

}  // namespace tavrin
