// The shapes of the race card's tables: arrays per card row (1..18), per
// nominee of a special-registration card (1..300), per place (1..5) and the
// past five runs of every row. Element 0 of every 1-based table is unused.
// The open race's tables themselves are racecard/race_card_state.h.
#pragma once

#include <array>

namespace tavrin {

inline constexpr int kMaxCardRows = 18;
inline constexpr int kMaxNominees = 300;
inline constexpr int kGosouRuns = 5;  // past runs shown per row

template <class T>
using RowArray = std::array<T, kMaxCardRows + 1>;
template <class T>
using NomineeArray = std::array<T, kMaxNominees + 1>;
// [card row 1..18][past run 1..5], 1 the most recent.
template <class T>
using GosouTable = std::array<std::array<T, kGosouRuns + 1>, kMaxCardRows + 1>;
template <class T>
using PlaceArray = std::array<T, 6>;  // places 1..5

}  // namespace tavrin
