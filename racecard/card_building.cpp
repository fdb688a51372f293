#include "racecard/card_building.h"

namespace tavrin {

// Stub until the card building lands.
void BuildShutsuba(std::int32_t) {}

}  // namespace tavrin
