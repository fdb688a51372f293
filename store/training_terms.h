// Ranks of the KOL training phrases: the stronger the workout, the higher.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Rank of a 6-byte phrase (three full-width characters, e.g. "馬なり",
// "強め　"); 99 for any other text.
std::int32_t ChoukyouTermRank(const std::string& phrase);

}  // namespace tavrin
