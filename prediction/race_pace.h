// Pace classes of races: "超Ｓ", "Ｓ", "遅Ｍ", "Ｍ", "速Ｍ", "Ｈ" (slowest to
// fastest), "不明" without lap times. They come with the prediction engine;
// until then they give "不明" and an empty class.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// The pace class of a race of distance (metres) from its lap string
// (3-character lap times in tenths of a second, the first lap first).
std::string GetRacePace(std::int32_t distance, const std::string& laps);

// The pace class from the times of the first and the last three furlongs
// (tenths of a second).
std::string GetPaceClass(std::int32_t first3f, std::int32_t last3f);

}  // namespace tavrin
