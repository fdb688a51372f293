// Small racing rules shared by the race card, the horse and person windows,
// the statistics and the rankings: finishing counts with their rates, how
// far behind the front a horse passed a corner, and the running style of a
// horse in one race. (The earned prize, which reads the store, is in
// store/earned_prize.h.)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// Counts and rates of a finishing-count field of the data service (six
// 6-digit counts: firsts, seconds, thirds, fourths, fifths, others), plus the
// counts of b unless b is empty: "  2.  1.  0.  7 単 20% 連 30% 複 30% ".
// Each count right-aligned in 3 (its last 3 digits above 999), fourths and
// worse summed; rates rounded to whole percent; "単  0% 連  0% 複  0%" when
// there is no run. Empty when a count is not a number.
std::optional<std::string> FormatChakuRate(const std::string& a, const std::string& b);

// The race card's finishing-count text (" 0. 0. 0. 0": firsts, seconds and
// thirds in 2 characters each, at most 99, the rest from character 10 on, 2
// characters below 100 and 3 from 100 to 999) with one finish at position
// chakujun added or removed (a removed count stops at 0). "消" and "除", a
// position below 0 or above 99, or a text whose counts are not numbers give
// the text unchanged. Positions 0 and 4..99 count as the rest.
std::string IncChakudosu(const std::string& text, const std::string& chakujun);
std::string DecChakudosu(const std::string& text, const std::string& chakujun);

// Distance behind the front of the runner whose number starts at the
// 1-based position p of a corner-passing text ("1-2,(3,4)=5"): "=" counts 5,
// "-" 2, "," 1 outside a group of runners abreast, a group's edges 1 each;
// the result is twice the count. 0 for p of 1 or less.
std::int32_t CornerGap(const std::string& corner, std::int32_t p);

// Running style from the corner positions (4 × 2 characters) and the field
// size: "逃", "先", "好", "差" or "追"; empty when the field size is 0 or the
// last corner is 0 or blank.
std::string GetKyakushitsu(std::string_view corners, std::string_view tousuu);
// The same from the positions at corners 1 to 4 and the field size as
// numbers, as a text that lives as long as the program.
const char* KyakushitsuOf(std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4,
                               std::int32_t tousuu);

// A number right-aligned in width: its last width digits after width - 1
// blanks ("   3" in 4; 12345 in 4 gives "2345").
std::string RightAligned(std::int64_t n, int width);
// Count right-aligned in 4, then its share of total as a rounded percentage
// right-aligned in 3 in brackets: "   3( 20%)"; "(  0%)" when total <= 0.
std::string FormatCountRate(std::int32_t count, std::int32_t total);

}  // namespace tavrin
