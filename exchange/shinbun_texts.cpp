/*
 * Turns numbers and card texts into the short strings of the newspaper page, without drawing
 * anything. The index functions take a runner's value, place and the second-best value and return
 * a text with marks plus a shift in pixels, which the row code adds to its x. Values are held in
 * tenths, so the figures place a point before the last digit. Nothing is kept between calls.
 */
#include "exchange/shinbun_texts.h"

#include <algorithm>
#include <cstdlib>

#include "core/text_routines.h"
#include "sys/text.h"

namespace tavrin {

std::vector<std::int32_t> ShinbunBracketSizes(std::int32_t n) {
  n = std::clamp(n, 0, 18);
  std::vector<std::int32_t> sizes;
  for (std::int32_t b = 1; b <= std::min(8, n); ++b) {
    // The sizes add up to n. With 10 runners brackets 1 to 6 hold one and 7 and 8 hold two; with
    // 17 the third runner goes to bracket 8, with 18 also to bracket 7.
    std::int32_t c = 2;
    if (b == 8 && n >= 17) c = 3;
    if (b == 7 && n == 18) c = 3;
    if (n <= 16 - b) c = 1;
    sizes.push_back(c);
  }
  return sizes;
}

std::string ShinbunPrizeFigure(std::int64_t amount) {
  // Six blanks and at least one digit make the 7 characters that substr needs. 123456 gives "
  // 1234": the last two digits fall away.
  const std::string text = "      " + std::to_string(amount);
  return text.substr(text.size() - 7, 5);
}

std::string ShinbunShortFigure(std::int32_t value) {
  const std::string digits = std::to_string(value);
  return digits.substr(0, 2) + "." + (digits.size() > 2 ? digits.substr(2, 1) : std::string());
}

std::string ShinbunPaddedFigure(std::int32_t value) {
  // 45 gives " 4.5"; the padding keeps the point in place.
  std::string digits = "  " + std::to_string(value);
  digits = digits.substr(digits.size() - 3);
  return digits.substr(0, 2) + "." + digits.substr(2, 1);
}

namespace {

bool TopTwo(const ShinbunIndexInput& in) { return in.place >= 1 && in.place <= 2; }

// d + text + d with a one-character decoration.
ShinbunIndexText Single(const std::string& d, const std::string& figure) {
  return {d + figure + d, d == " " ? 2 : 0};
}

}  // namespace

ShinbunIndexText ShinbunPowerText(const ShinbunIndexInput& in) {
  std::string d = " ";
  if (in.value > 500 && !in.scratched) {
    d = "+";
    if (TopTwo(in)) d = "*";
  }
  return Single(d, ShinbunShortFigure(in.value));
}

ShinbunIndexText ShinbunClosingText(const ShinbunIndexInput& in) {
  std::string d = " ";
  if (in.value > 500 && !in.scratched) {
    // Unlike the power text, "+" here also needs a value at most 10 below the second best.
    if (in.value >= in.second - 10) d = "+";
    if (TopTwo(in)) d = "*";
  }
  return Single(d, ShinbunShortFigure(in.value));
}

ShinbunIndexText ShinbunSpeedText(const ShinbunIndexInput& in, std::int32_t minimum) {
  if (in.value < 1) {
    if (in.substitute >= 1) return {"（" + ShinbunPaddedFigure(in.substitute) + "）", 0};
    return {" --- ", 3};
  }
  std::string d = "  ";
  if (in.value > minimum && !in.scratched) {
    // With second = 92, a value of 85 reaches 82 and gives "+ 8.5+". A place of 1 or 2 overrides
    // this with asterisks.
    if (in.value >= in.second - 10) d = "++";
    if (TopTwo(in)) d = "**";
  }
  return {d.substr(0, 1) + ShinbunPaddedFigure(in.value) + d.substr(1, 1), d == "  " ? 2 : 0};
}

ShinbunIndexText ShinbunBestSpeedText(const ShinbunIndexInput& in) {
  if (in.value < 1) return {" --- ", 3};
  std::string d = " ";
  if (!in.scratched) {
    if (in.value >= in.second - 10) d = "+";
    if (TopTwo(in)) d = "*";
  }
  return Single(d, ShinbunPaddedFigure(in.value));
}

ShinbunIndexText ShinbunWeightChange(const std::string& weight, std::int32_t months, std::int32_t weeks) {
  const std::string change = weight.size() > 4 ? weight.substr(4, 3) : std::string();
  const bool signedChange = change.starts_with("+") || change.starts_with("＋") || change.starts_with("－") ||
                            change.starts_with("±") || (change.starts_with("-") && change != "---");
  if (signedChange) return {"（" + change + "）", 0};
  if (change == "---") {
    if (months == 0 && weeks == 0) return {"（初出）", -4};
    return {"（---）", -1};
  }
  return {"（" + change + "）", -4};
}

std::string ShinbunRunFigure(std::int32_t value) {
  if (value == 0) return "《--》";
  // Rounds tenths to whole points: 85 gives (85 + 5) / 10 = 9, shown as "《 9》".
  const std::int32_t points = (value + 5) / 10;
  const std::string digits = std::to_string(points);
  return "《" + (digits.size() == 1 ? " " + digits : digits) + "》";
}

std::string ShinbunFileName(const std::string& raceDate, const std::string& raceName) {
  std::string name;
  for (std::size_t i = 0; i < raceName.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(raceName[i]);
    // The second byte of a Shift-JIS character can equal a backslash, so pairs are copied whole,
    // before the test for forbidden characters.
    if (sys::IsSjisLeadByte(c) && i + 1 < raceName.size()) {
      name += raceName.substr(i, 2);
      ++i;
      continue;
    }
    const bool bad = c < 0x20 || c == 0x7F || std::string_view("\\/:*?\"<>|").find(char(c)) != std::string_view::npos;
    name += bad ? '_' : char(c);
  }
  return raceDate.substr(0, 4) + name + ".bmp";
}

}  // namespace tavrin
