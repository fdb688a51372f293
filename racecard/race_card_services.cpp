#include "racecard/race_card_services.h"

namespace tavrin {

void FillRirekiBox() {}
void UpdateShimekiriLabel() {}
void LoadRaceOdds(std::int32_t) {}
void SortYosouRows() {}
void LoadChoukyouKOL() {}

}  // namespace tavrin
