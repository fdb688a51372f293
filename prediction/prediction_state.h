// Values of the open race's prediction that the index computation and the
// disregard dialog fill, and the running styles read: whether the leading
// index exists, the runners' ranks by it and the disregarded past runs.
#pragma once

#include <array>
#include <cstdint>

#include "racecard/race_card_state.h"

namespace tavrin {

// The indices of the open race are computed.
inline bool ShisuZumi = false;
// The first stage of the index computation has run (the leading index exists).
inline bool ShisuZumiPart = false;
// Rank of each runner row by the leading index (1 = best).
inline RowArray<std::int32_t> SenkouJuniArr{};
// Per card row (1..300) one flag per past run (1..5): 1 leaves the run out.
inline NomineeArray<std::array<std::uint8_t, kGosouRuns + 1>> DogaishiFlags{};

inline void ResetPredictionState() {
  ShisuZumi = false;
  ShisuZumiPart = false;
  SenkouJuniArr = {};
  DogaishiFlags = {};
}

}  // namespace tavrin
