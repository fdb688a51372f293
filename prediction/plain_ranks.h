// Ranks of the card's runners by a value, as the index engine ranks them.
#pragma once

#include <cstdint>

#include "racecard/race_card_state.h"

namespace tavrin {

// The rank of every row 1..n by values[row]: 1 + the number of rows 1..n
// with a strictly greater value, so equal values share the better rank and
// 1 is the best. Every row takes part; rows past n get 0.
// REQUIRES: 0 <= n <= kMaxCardRows.
RowArray<std::uint8_t> PlainRanks(const RowArray<std::int32_t>& values, std::int32_t n);

}  // namespace tavrin
