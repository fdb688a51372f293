/*
 * Pads numbers with blanks and works out whole percentages.
 */
#include "betting/shuushi_text.h"

namespace tavrin {

std::string ShuushiAmount(std::int64_t n, std::size_t width) {
  const std::string digits = std::to_string(n);
  return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

std::int64_t ShuushiRate(std::int64_t part, std::int64_t whole) {
  if (whole < 1) return 0;
  // 1 of 8 gives 12.5, plus 0.5 is 13, and the cast drops any fraction.
  return static_cast<std::int64_t>(static_cast<double>(part) / static_cast<double>(whole) * 100.0 + 0.5);
}

}  // namespace tavrin
