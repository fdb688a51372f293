// The horse ranking files of the store, named once for every reader and
// writer (the import's retired-flag patch, the set-up's clean-up, the horse
// tab's computation, update and loading).
//
// RankUma<yyyy>.dat in the birth-year folder: a header of three CR LF lines
// (the ranking version, 3 digits; the figure version, 3 digits; the row
// count, 5 digits with leading zeros), 17 bytes, then one row of 158
// characters and CR LF per horse. RankUHiduke<yyyy>.dat beside it holds the
// newest result date and the as-of date of the ranking; RankUHiduke.dat in
// the store folder remembers up to which race day new results have been
// folded into the rankings (version, that date, its as-of date).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/record_layout.h"

namespace tavrin {

inline constexpr std::size_t kRankHeaderBytes = 17;
inline constexpr std::size_t kRankRowBytes = 160;  // with CR LF
inline constexpr std::size_t kRankRowText = 158;
// The header's places: ranking version, figure version, row count.
inline constexpr std::size_t kRankVersionAt = 0;
inline constexpr std::size_t kRankShisuVersionAt = 5;
inline constexpr std::size_t kRankCountAt = 10;
inline constexpr std::size_t kRankCountDigits = 5;
// No reader holds more rows, and no writer writes more.
inline constexpr std::size_t kRankMaxRows = 5000;
// Run slots of a row, newest first.
inline constexpr int kRankRuns = 5;

// The fields of one row, 1-based as the record layouts are.
namespace RankRow {
using enum FieldKind;
inline constexpr Field Bamei{1, 18, kZenText};   // first 18 bytes of the name
inline constexpr Field KettoNum{19, 10, kDigits};  // horse id
inline constexpr Field TozaiCD{29, 1, kDigits};   // affiliation
inline constexpr Field Sex{30, 2, kText};         // 牡, 牝, ｾﾝ or ？
inline constexpr Field TotalPrize{32, 9, kDigits};   // units of 100 yen
inline constexpr Field EarnedPrize{41, 9, kDigits};  // units of 100 yen
inline constexpr Field ChokyosiCode{50, 5, kDigits};
inline constexpr Field Retired{55, 1, kDigits};  // "1" retired
inline constexpr RepeatedField RunDate{56, 8, kRankRuns, 17, kDigits};
inline constexpr RepeatedField RunSurface{64, 2, kRankRuns, 17, kZenText};
inline constexpr RepeatedField RunDistance{66, 4, kRankRuns, 17, kDigits};
inline constexpr RepeatedField RunFigure{70, 3, kRankRuns, 17, kDigits};
// Turf, dirt and obstacle runs, then turf, dirt and obstacle wins.
inline constexpr RepeatedField Counts{141, 3, 6, 3, kDigits};
// The key the update finds a horse's row by: name and birth year.
inline constexpr Field NameAndYear{1, 22, kText};
}  // namespace RankRow

std::string RankUmaFilePath(const std::string& jraDataDir, std::string_view year);
std::string RankUHidukeFilePath(const std::string& jraDataDir, std::string_view year);
std::string RankUpdateStampPath(const std::string& jraDataDir);

// True when ranking starts with the header of the versions this program
// writes (RankUmaVersion, ShisuVersion).
bool IsCurrentRanking(std::string_view ranking);

// The header for rows rows.
std::string RankHeader(std::size_t rows);

// How many whole rows follow the header, at most kRankMaxRows.
std::size_t RankRowsIn(std::string_view ranking);

// True when row (kRankRowText bytes) is a row as the writer writes one:
// digits in the number and date fields, a sex and a surface it writes,
// whole Shift-JIS text without control bytes elsewhere, "0" or "1" retired.
bool IsWholeRankRow(std::string_view row);

// What is wrong with ranking (a whole file of the current versions): a
// header whose lines do not end in CR LF or whose row count is not five
// digits, a size that is not the header and the rows it counts (a file cut
// inside a row, or rows past the count), a row that does not end in CR LF
// or is not whole. The text tells the user where; nullopt for a sound file.
std::optional<std::string> RankFileDamage(std::string_view ranking);

}  // namespace tavrin
