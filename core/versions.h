// Format versions of the program's files, fixed for this program version.
// (ProgramVersion and IniFileVersion stand with the settings.)
#pragma once

#include <cstdint>

namespace tavrin {

inline constexpr std::int32_t RankUmaVersion = 102;
inline constexpr std::int32_t ShisuVersion = 100;
inline constexpr std::int32_t YosouVersion = 105;
inline constexpr std::int32_t YosouSetteiFileVersion = 100;
inline constexpr std::int32_t GameFileVersion = 120;
inline constexpr std::int32_t OkiniiriFileVersion = 100;
inline constexpr std::int32_t KaimeFileVersion = 101;

}  // namespace tavrin
