#include "racecard/race_card_services.h"

namespace tavrin {

void UpdateShimekiriLabel() {}
void SortYosouRows() {}

}  // namespace tavrin
