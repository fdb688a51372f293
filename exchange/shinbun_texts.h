// The texts of the newspaper page that are worked out before they are
// drawn: the bracket layout, the prize figure and the index texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// How many horses each bracket holds on a card of n runners (at most 18),
// brackets 1 to min(8, n) in order.
std::vector<std::int32_t> ShinbunBracketSizes(std::int32_t n);

// An amount in units of 100 yen as units of 10,000 yen in five characters,
// right-aligned (5000 gives "   50"; more than seven digits lose their
// leading digits).
std::string ShinbunPrizeFigure(std::int64_t amount);

// An index value with a point before its last digit: the short form takes
// the first two digits (523 "52.3", 50 "50."), the padded form the last
// three with blanks in front (523 "52.3", 50 " 5.0").
std::string ShinbunShortFigure(std::int32_t value);
std::string ShinbunPaddedFigure(std::int32_t value);

// An index text as drawn and its shift to the right.
struct ShinbunIndexText {
  std::string text;
  std::int32_t shift = 0;
};

// The inputs of one runner's index text: its value, its place by the index,
// the value of the second best runner, a substitute value (0 none), and
// whether the runner is scratched or excluded.
struct ShinbunIndexInput {
  std::int32_t value = 0;
  std::int32_t place = 0;
  std::int32_t second = 0;
  std::int32_t substitute = 0;
  bool scratched = false;
};

// 底力: "+" above 500, "*" for the two best; 末脚: "+" within 10 of the
// second best, "*" for the two best, both only above 500.
ShinbunIndexText ShinbunPowerText(const ShinbunIndexInput& in);
ShinbunIndexText ShinbunClosingText(const ShinbunIndexInput& in);
// SP and 先行: "++" within 10 of the second best, "**" for the two best;
// below 1 the substitute in full-width brackets, else "---". minimum is the
// value a runner must exceed to be marked (0 for SP, 10 for 先行).
ShinbunIndexText ShinbunSpeedText(const ShinbunIndexInput& in, std::int32_t minimum);
// SB: "+" and "*" as 末脚 from 1 up; "---" below 1.
ShinbunIndexText ShinbunBestSpeedText(const ShinbunIndexInput& in);

// The body-weight change of a weight text "480(＋4)" (its characters 5-7)
// as shown in brackets, and its shift: a signed change as it is; "---"
// becomes "初出" for a first start (both interval values 0).
ShinbunIndexText ShinbunWeightChange(const std::string& weight, std::int32_t months, std::int32_t weeks);

// A past race's figure in whole points, "《62》", "《 5》", "《--》" for 0.
std::string ShinbunRunFigure(std::int32_t value);

// The default name of the saved page: the year of the race date and the
// race name, every character that cannot stand in a file name (\ / : * ? "
// < > | and control characters) replaced by "_", then ".bmp". Shift-JIS.
std::string ShinbunFileName(const std::string& raceDate, const std::string& raceName);

}  // namespace tavrin
