#include "racecard/corrected_time.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "sys/text.h"

namespace tavrin {
namespace {

// A finishing time of 4 digits (minutes, seconds, tenths) in tenths.
std::optional<std::int32_t> TimeTenths(std::string_view timeText) {
  if (timeText.size() != 4 || !sys::IsAllDigits(timeText)) return std::nullopt;
  return (timeText[0] - '0') * 600 + (timeText[1] - '0') * 100 + (timeText[2] - '0') * 10 +
         (timeText[3] - '0');
}

// Trunc(n ÷ d + 0.5) for n >= 0, d > 0, without rounding errors.
std::int64_t RoundedQuotient(std::int64_t n, std::int64_t d) { return (2 * n + d) / (2 * d); }

std::int32_t StyleBonus(const std::string& style) {
  if (style == "先") return 5;
  if (style == "好") return 10;
  if (style == "差") return 15;
  if (style == "追") return 20;
  return 0;
}

}  // namespace

std::string EarlyPaceFigure(std::string_view timeText, std::int32_t last3f, std::int32_t distance,
                            bool jump) {
  const std::optional<std::int32_t> time = TimeTenths(timeText);
  const std::int32_t before = distance - (jump ? 200 : 600);
  if (!time || last3f <= 0 || before <= 0 || *time <= last3f) return {};
  // v is the time per 200 m in thousandths of a second; the figure is it in
  // hundredths, rounded at the thousandths (the fifth digit of a five-digit
  // v), four digits with leading zeros also when v is shorter.
  const std::int64_t v = static_cast<std::int64_t>(*time - last3f) * 10000 / before * 2;
  const std::int64_t hundredths = (v + 5) / 10;
  if (hundredths <= 0 || hundredths > 9999) return {};
  std::string text = std::to_string(hundredths);
  return std::string(4 - text.size(), '0') + text;
}

std::int32_t BlendedSixHundred(std::int32_t earlyPace, std::int32_t last3f, std::int32_t factor) {
  const std::int64_t e = static_cast<std::int64_t>(earlyPace) * 3;
  // a − Trunc(a × factor × 1.3 ÷ 100 + 0.5), in whole numbers.
  const std::int64_t a = static_cast<std::int64_t>(last3f) * 10;
  const std::int64_t reduced = a - RoundedQuotient(a * factor * 13, 1000);
  return static_cast<std::int32_t>((e + reduced) / 2);
}

std::int32_t GetCorrectedTime(const std::string& timeText, std::int32_t last3f, const std::string& surface,
                              std::int32_t distance, const std::string& earlyPaceText,
                              const std::string& style) {
  std::int64_t r = 0;
  if ((surface == "芝" || surface == "ダ") && distance < 1300) {
    // The whole run scaled to 600 m, reduced by (hundreds of metres × 1.3 ÷ 2) %.
    const std::optional<std::int32_t> time = TimeTenths(timeText);
    if (!time || distance <= 0) return 0;
    const std::int64_t e = RoundedQuotient(static_cast<std::int64_t>(*time) * 6000, distance);
    const std::int64_t reduced = e - RoundedQuotient(e * (distance / 100) * 13, 2000);
    r = RoundedQuotient(std::max<std::int64_t>(reduced, 0), 10);
  } else {
    if (earlyPaceText.empty() || earlyPaceText.size() > 4 || !sys::IsAllDigits(earlyPaceText)) return 0;
    std::int32_t factor = distance / 100;
    if (surface == "芝" && distance >= 2200) factor = 22;
    if (surface != "芝" && distance >= 1800) factor = 18;
    const std::int32_t x = BlendedSixHundred(std::stoi(earlyPaceText), std::max(last3f, 0), std::max(factor, 0));
    r = RoundedQuotient(x, 10);
  }
  r = std::max<std::int64_t>(r, 1) * 10;
  if (distance >= 1300) r += StyleBonus(style);
  return static_cast<std::int32_t>(r);
}

}  // namespace tavrin
