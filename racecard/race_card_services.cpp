#include "racecard/race_card_services.h"

namespace tavrin {

void SortYosouRows() {}

}  // namespace tavrin
