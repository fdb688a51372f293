// Texts of the balance tab's figures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrin {

// n right-aligned in width characters; a longer number is shown whole.
std::string ShuushiAmount(std::int64_t n, std::size_t width);
inline std::string ShuushiCount(std::int64_t n, std::size_t width) { return ShuushiAmount(n, width); }
// part ÷ whole × 100, rounded half up; 0 when whole is below 1.
std::int64_t ShuushiRate(std::int64_t part, std::int64_t whole);

}  // namespace tavrin
