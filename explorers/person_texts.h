// Texts that the jockey and trainer windows make alike from their master
// records: month and day numbers, graded-win labels, the career line with
// its rates, and a reading shortened to fit the header.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

// Racecourse numbers ("01" 札幌 .. "10" 小倉) in the order of the statistics
// rows: 東京, 中山, 京都, 阪神, 中京, 札幌, 小倉, 新潟, 福島, 函館.
inline constexpr int kPersonVenueOrder[10] = {5, 6, 8, 9, 7, 1, 10, 4, 3, 2};

// "03" as "３", "00" as "０"; any other text unchanged.
std::string ShortDayNumber(const std::string& two);

// yyyy年M月D日 of a yyyymmdd text, month and day as ShortDayNumber gives
// them ("1969年３月15日").
std::string DateKanji(const std::string& yyyymmdd);

// The text up to its first full-width space (on a character boundary).
std::string UpToZenSpace(const std::string& text);

// The label of a graded race's grade code: "A" "ＧⅠ" .. "H" "JGⅢ"; empty for
// any other code.
const char* GradedWinLabel(std::string_view code);

// The six counts of a 36-byte finishing-count field (1st .. 5th, unplaced),
// each read by the strict conversion; nothing when one is not a whole
// number or the field is short.
std::optional<std::array<std::int64_t, 6>> FinishCounts(std::string_view field);

// The career line "6.3.2.11 （22戦，6勝）" of counts (wins, seconds, thirds,
// the rest summed) and the win, top-two and top-three rates, each rounded
// half up and below 100 led by one blank (" 5", "100"; " 0" without runs).
struct CareerTexts {
  std::string line;
  std::array<std::string, 3> rates;
};
CareerTexts MakeCareerTexts(const std::array<std::int64_t, 6>& counts);

// The part of a reading before its first "." or, when it has none, its
// first "･" (the part after it when keepAfter); empty when it has neither.
std::string ShortReading(const std::string& reading, bool keepAfter);

}  // namespace tavrin
