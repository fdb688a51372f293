// Pace classes of races: "超Ｓ", "Ｓ", "遅Ｍ", "Ｍ", "速Ｍ", "Ｈ" (slowest to
// fastest), "不明" when a race has no usable lap times.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

// The pace class from the times of the first and the last three furlongs
// (tenths of a second): "Ｍ", then by d = first - last "遅Ｍ" (d >= 1),
// "Ｓ" (d >= 8), "超Ｓ" (d >= 24), and by e = last - first "速Ｍ" (e >= 8),
// "Ｈ" (e >= 16).
std::string GetPaceClass(std::int32_t first3f, std::int32_t last3f);

// The pace class of a race of distance (metres) from its lap string: up to
// 25 consecutive 3-character lap times in tenths of a second, the first lap
// first (a first lap shorter than 200 m when the distance is not a multiple
// of 200). Returns "不明" when the first three laps sum to 0, when a lap that
// is read is not a number or is negative, or when the distance needs a lap
// outside the string's fields.
std::string GetRacePace(std::int32_t distance, std::string_view laps);

}  // namespace tavrin
