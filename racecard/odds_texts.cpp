#include "racecard/odds_texts.h"

#include <cstdio>

#include "sys/text.h"

namespace tavrin {

namespace {

constexpr std::size_t kRawWidth = 4;

// Four digits of odds in tenths; anything else (marks, blanks) is no odds.
bool IsRawOdds(const std::string& raw) { return raw.size() == kRawWidth && sys::IsAllDigits(raw); }

int Digit(char c) { return c - '0'; }

// The whole odds of two digits, plus one when the tenth is 5 or more,
// right-aligned in three characters: "12", then "100" for 99.5.
std::string RoundedPlace(char d1, char d2, char tenth) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", Digit(d1) * 10 + Digit(d2) + (Digit(tenth) >= 5 ? 1 : 0));
  return text;
}

}  // namespace

std::string FormatTanOdds(const std::string& raw) {
  const std::string digits = raw == "    " ? "0000" : raw;
  if (!IsRawOdds(digits)) return "----";
  if (digits == "9999") return "999-";
  if (digits[0] == '0') {
    std::string text = digits.substr(1, 2) + "." + digits[3];
    if (text[0] == '0') text[0] = ' ';
    return text;
  }
  const int whole = Digit(digits[0]) * 100 + Digit(digits[1]) * 10 + Digit(digits[2]) + (Digit(digits[3]) >= 5 ? 1 : 0);
  char text[16];
  std::snprintf(text, sizeof text, "%4d", whole);
  return text;
}

std::string FormatFukuOdds(const std::string& low, const std::string& high) {
  if (!IsRawOdds(low)) return " ------ ";
  std::string text;
  if (low[0] != '0' || low == "0999") {
    text = "99-";
  } else if (low[1] == '0') {
    text = std::string(1, low[2]) + "." + low[3];
  } else {
    text = RoundedPlace(low[1], low[2], low[3]);
  }
  if (!IsRawOdds(high)) return text;
  if (high[0] != '0') return text + "～99-";
  if (high[1] == '0') return text + "～" + high[2] + "." + high[3];
  return text + "～" + RoundedPlace(high[1], high[2], high[3]);
}

}  // namespace tavrin
