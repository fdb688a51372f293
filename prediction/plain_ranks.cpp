/*
 * Counts the greater values for each row instead of sorting, so values 90, 80, 80, 70 get ranks 1,
 * 2, 2, 4.
 */
#include "prediction/plain_ranks.h"

namespace tavrin {

RowArray<std::uint8_t> PlainRanks(const RowArray<std::int32_t>& values, std::int32_t n) {
  RowArray<std::uint8_t> ranks{};
  for (std::int32_t row = 1; row <= n; ++row) {
    std::uint8_t rank = 1;
    for (std::int32_t other = 1; other <= n; ++other) {
      if (values[other] > values[row]) ++rank;
    }
    ranks[row] = rank;
  }
  return ranks;
}

}  // namespace tavrin
