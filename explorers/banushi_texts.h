// Texts of the owner window computed from an owner's figures.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// A prize stored in units of 100 yen as "123億4567万8900円", "5000万円",
// "0円" (64-bit throughout).
std::string BanushiPrizeText(std::int64_t stored);

}  // namespace tavrin
