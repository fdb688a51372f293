// The normalised 600-metre times of a run that speed figures compare: the
// early-pace figure of a run, the blend of early pace and last 3 furlongs
// that the standard-time tables and the corrected time share, and the
// corrected time itself. Times are tenths of a second in, hundredths out.
// Nothing here reads a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

// The early-pace figure of a run: the time per 200 m before the last 600 m
// (200 m for a jump race) in hundredths of a second as 4 digits ("1167" =
// 11.67 s, "0500" = 5.00 s), rounded to the hundredth. timeText is the
// finishing time as 4 digits (minutes, seconds, tenths), last3f the last 3
// furlongs in tenths.
// Empty (no figure) when timeText is not 4 digits, last3f is 0 or less, the
// distance before the last furlongs is 0 or less, the time is not longer
// than last3f, or the figure does not fit 4 digits (0.00 or 100 s and more).
std::string EarlyPaceFigure(std::string_view timeText, std::int32_t last3f, std::int32_t distance,
                            bool jump);

// The blend of a run in hundredths: (early pace over 600 m + last 3 furlongs
// reduced by 1.3 % per hundred metres of factor) div 2, where the early pace
// over 600 m is earlyPace × 3. REQUIRES: earlyPace, last3f, factor >= 0.
std::int32_t BlendedSixHundred(std::int32_t earlyPace, std::int32_t last3f, std::int32_t factor);

// The corrected time of a run in hundredths, at least 10. Below 1300 m on
// turf ("芝") or dirt ("ダ") the whole time scaled to 600 m, reduced by
// 0.65 % per hundred metres; otherwise the blend of earlyPaceText and last3f
// (factor: hundreds of metres, at most 22 on turf and 18 elsewhere) plus the
// style bonus of style ("先" 5, "好" 10, "差" 15, "追" 20).
// Returns 0 (no data) when the text the path needs does not convert: below
// 1300 m timeText of 4 digits and distance above 0, otherwise earlyPaceText
// of 1 to 4 digits.
std::int32_t GetCorrectedTime(const std::string& timeText, std::int32_t last3f, const std::string& surface,
                              std::int32_t distance, const std::string& earlyPaceText,
                              const std::string& style);

}  // namespace tavrin
