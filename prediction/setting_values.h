// The pace fields of the working prediction setting (YosouSetteiCur), as the
// pace prediction reads them: the standard values until a user setting is
// loaded.
#pragma once

#include <cstdint>

#include "prediction/yosou_settei.h"

namespace tavrin {

// Surface index of the settings: turf, and dirt for every other surface.
inline constexpr int kSettingShiba = 0;
inline constexpr int kSettingDart = 1;
// Band of the settings: at or above the surface's threshold, below it.
inline constexpr int kSettingLong = 0;
inline constexpr int kSettingShort = 1;
// Pairs of the preferences: Ｍ against Ｓ, Ｍ against Ｈ.
inline constexpr int kSettingPairMS = 0;
inline constexpr int kSettingPairMH = 1;

// kTenkaiFumon, kTenkaiMakase or kTenkaiDokuji.
inline std::int32_t TenkaiMode() { return YosouSetteiCur.STMode; }

// Threshold distance (metres) of surface.
inline std::int32_t TenkaiKyori(int surface) {
  return surface == kSettingShiba ? YosouSetteiCur.STSKyori : YosouSetteiCur.STDKyori;
}

// True when Ｍ is preferred in pair when both paces of it are predicted.
// REQUIRES: surface, band and pair are one of the constants above.
inline bool PrefersM(int surface, int band, int pair) {
  return YosouSetteiCur.STPYuusen[surface][band][pair] == 0;
}

}  // namespace tavrin
