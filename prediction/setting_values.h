// The pace fields of the selected prediction setting, as the engine reads
// them. Until the settings editor fills them from a user setting's file they
// hold the built-in standard values; ResetSettingValues puts those back.
#pragma once

#include <array>
#include <cstdint>

namespace tavrin {

// Surface index of the tables below: turf, and dirt for every other surface.
inline constexpr int kSettingShiba = 0;
inline constexpr int kSettingDart = 1;
// Distance side of PaceYuusenTbl: at or above the threshold, below it.
inline constexpr int kSettingLong = 0;
inline constexpr int kSettingShort = 1;

// 0 常に展開不問とする, 1 タヴリンに任せる, 2 独自の展開予想設定を作る.
inline std::int32_t TenkaiMode = 0;
// Threshold distance (metres) by surface.
inline std::array<std::int32_t, 2> TenkaiKyori{1500, 1400};
// [surface][side][box]: box 0 prefers Ｍ (0) or Ｓ (1) when both are
// predicted, box 1 prefers Ｍ (0) or Ｈ (1).
using PaceYuusenTable = std::array<std::array<std::array<std::int32_t, 2>, 2>, 2>;
inline constexpr PaceYuusenTable kStandardPaceYuusen{{{{{0, 0}, {1, 0}}}, {{{0, 0}, {1, 0}}}}};
inline PaceYuusenTable PaceYuusenTbl = kStandardPaceYuusen;

inline void ResetSettingValues() {
  TenkaiMode = 0;
  TenkaiKyori = {1500, 1400};
  PaceYuusenTbl = kStandardPaceYuusen;
}

}  // namespace tavrin
