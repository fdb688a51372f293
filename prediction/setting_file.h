// The setting file of one user prediction setting, YosouDir/UserMake/
// UM-<name>.dat: ten Shift-JIS text lines ending in CR LF.
//
//   line 1   format number (YosouSetteiFileVersion)          3 bytes
//   line 2   save stamp, as NowStamp                          17
//   line 3   Version                                           5
//   line 4   Sakusha                                          18
//   lines 5-9  the mark rules of slots 1 to 5, one line each  163
//   line 10  the pace-prediction settings                     59
//
// Flags are "1" or "0"; numbers are decimal digits with leading zeros at a
// fixed width (1, 2, 3 or 4). Reader and writer share one field list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "prediction/yosou_settei.h"

namespace tavrin {

inline constexpr std::size_t kYosouSetteiLineCount = 10;
inline constexpr std::size_t kYosouSlotLineBytes = 163;
inline constexpr std::size_t kYosouPaceLineBytes = 59;
// With every field at its width: 5 + 19 + 7 + 20 + 5 x 165 + 61.
inline constexpr std::size_t kYosouSetteiFileBytes = 937;

// A setting name without its trailing half-width blanks.
std::string TrimRightBlanks(std::string text);

// YosouDir/UserMake/UM-<name>.dat, name without its trailing blanks.
std::string YosouSetteiFilePath(const std::string& name);

// The ten lines of a setting file holding setting, saved at stamp. A number
// outside the digits of its field keeps only its last digits.
std::vector<std::string> YosouSetteiFileLines(const YosouSettei& setting, const std::string& stamp);

// The setting held by the lines of a setting file. Lines 1 and 2 are not
// tested; Version and Sakusha are the first 5 and 18 bytes of lines 3 and 4.
// A flag is set by "1" and cleared by any other character. On failure
// (fewer than ten lines, a number that is not whole, lies past the end of
// its line or is outside its field's values) nullopt, with the reason, the
// framework's text, in error.
std::optional<YosouSettei> DecodeYosouSetteiLines(const std::vector<std::string>& lines, std::string& error);

// Writes setting with stamp to path, creating its folder, atomically: on
// failure the old file is unchanged, the file error box has been shown and
// the result is false.
bool WriteYosouSetteiFile(const std::string& path, const YosouSettei& setting, const std::string& stamp);

}  // namespace tavrin
