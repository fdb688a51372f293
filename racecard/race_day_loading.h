// Race-day loading (owned by the day-loading work; declared here until it lands).
#pragma once

#include <cstdint>

namespace tavrin {

// Loads the day chosen in CardHiduke/CardKind and opens its race card.
void LoadWeekRaces(std::int32_t openMode);

}  // namespace tavrin
