#include "racecard/race_card_services.h"

namespace tavrin {

void ResetCardImages() {}
void UpdateShimekiriLabel() {}

}  // namespace tavrin
