// The marks of the open race: the mark engine's order of runner rows with its
// counts and scores, and the prediction results made from it (the program
// marks sit in ShirushiArr of the race card). Rows are card rows
// 1..RunnerCount; element 0 of every array is unused.
#pragma once

#include <array>
#include <cstdint>

#include "racecard/race_card_state.h"

namespace tavrin {

// Runner rows in mark order: entries 1..ShirushiCount are marked, the later
// entries (after the completion) the unmarked runners.
inline RowArray<std::uint8_t> ShirushiOrder{};
inline std::uint8_t ShirushiCount = 0;
// Leading entries of ShirushiOrder that carry ◎ ○ ▲ △ or ×; the marked
// entries after them carry 注.
inline std::uint8_t ShirushiMainCount = 0;
// Score of each runner for the mark being chosen, its rank (1 = best) and the
// rows in score order with ties broken.
inline RowArray<std::int32_t> MarkScoreArr{};
inline RowArray<std::uint8_t> MarkScoreJuniArr{};
inline RowArray<std::uint8_t> MarkScoreJunbanArr{};

// Confidence of the prediction: 70 normally, 85 or 90 for a clear first
// pick, 50 when the pace changes the first pick, 0 without indices.
inline std::int32_t Shinraido = 0;
// Standout values in half index points, [1..6]; 0 when the test fails,
// -1 after a reset.
inline std::array<std::int32_t, 7> TokushutsuArr{};
// Strength level of a front-running first pick: 0, or 2 (strongest) to 5.
inline std::uint8_t HonmeiLevel = 0;
// 1 when both first picks have closing and speed indices.
inline std::uint8_t TwoPickFlag = 0;
// Set only by a stored prediction; selects the (Ｗ) grade.
inline std::uint8_t WPickFlag = 0;
// Rows without usable indices in the last prediction.
inline std::uint8_t NoDataCount = 0;
// The open race is predicted.
inline bool YosouZumi = false;

// Puts every value of this header back to its start value.
inline void ResetMarkState() {
  ShirushiOrder = {};
  ShirushiCount = 0;
  ShirushiMainCount = 0;
  MarkScoreArr = {};
  MarkScoreJuniArr = {};
  MarkScoreJunbanArr = {};
  Shinraido = 0;
  TokushutsuArr = {};
  HonmeiLevel = 0;
  TwoPickFlag = 0;
  WPickFlag = 0;
  NoDataCount = 0;
  YosouZumi = false;
}

}  // namespace tavrin
