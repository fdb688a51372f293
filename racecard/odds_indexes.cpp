#include "racecard/odds_indexes.h"

namespace tavrin {

std::int32_t WakurenIndex(std::int32_t, std::int32_t) { return 0; }
std::int32_t UmarenIndex(std::int32_t, std::int32_t) { return 0; }
std::int32_t UmatanIndex(std::int32_t, std::int32_t) { return 0; }
std::int32_t SanrenpukuIndex(std::int32_t, std::int32_t, std::int32_t) { return 0; }
std::int32_t SanrentanIndex(std::int32_t, std::int32_t, std::int32_t) { return 0; }

}  // namespace tavrin
