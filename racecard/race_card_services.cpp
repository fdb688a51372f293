#include "racecard/race_card_services.h"

namespace tavrin {

void FillRirekiBox() {}
void UpdateShimekiriLabel() {}

}  // namespace tavrin
