#include "racecard/race_pace.h"

#include <optional>

#include "core/text_routines.h"

namespace tavrin {

namespace {

constexpr std::int32_t kLapWidth = 3;
constexpr std::int32_t kLapFields = 25;
constexpr char kUnknown[] = "不明";

// Lap i (1-based) by the strict conversion; empty when the field lies outside
// the string or the 25 fields, or is not a lap time.
std::optional<std::int32_t> Lap(std::string_view laps, std::int32_t i) {
  if (i < 1 || i > kLapFields) return std::nullopt;
  const std::size_t start = static_cast<std::size_t>(i - 1) * kLapWidth;
  if (start + kLapWidth > laps.size()) return std::nullopt;
  const std::optional<std::int32_t> tenths = StrToInt(laps.substr(start, kLapWidth));
  if (!tenths || *tenths < 0) return std::nullopt;
  return tenths;
}

// The sum of laps from..from+2; empty when one of them is missing.
std::optional<std::int32_t> ThreeLaps(std::string_view laps, std::int32_t from) {
  std::int32_t sum = 0;
  for (std::int32_t i = from; i < from + 3; ++i) {
    const std::optional<std::int32_t> lap = Lap(laps, i);
    if (!lap) return std::nullopt;
    sum += *lap;
  }
  return sum;
}

}  // namespace

std::string GetPaceClass(std::int32_t first3f, std::int32_t last3f) {
  const std::int32_t slower = first3f - last3f;
  const std::int32_t faster = last3f - first3f;
  std::string pace = "Ｍ";
  if (slower >= 1) pace = "遅Ｍ";
  if (slower >= 8) pace = "Ｓ";
  if (slower >= 24) pace = "超Ｓ";
  if (faster >= 8) pace = "速Ｍ";
  if (faster >= 16) pace = "Ｈ";
  return pace;
}

std::string GetRacePace(std::int32_t distance, std::string_view laps) {
  const std::optional<std::int32_t> firstLaps = ThreeLaps(laps, 1);
  if (!firstLaps || *firstLaps == 0) return kUnknown;
  std::int32_t first = *firstLaps;

  // A short first lap: the 4th lap's share of the missing metres is added.
  const std::int32_t shortLap = distance % 200;
  if (shortLap != 0) {
    const std::optional<std::int32_t> lap4 = Lap(laps, 4);
    if (!lap4) return kUnknown;
    first += (*lap4 * (200 - shortLap) + 100) / 200;
  }

  const std::int32_t k = distance / 100;
  const std::int32_t lapCount = k / 2 + k % 2;
  const std::optional<std::int32_t> last = ThreeLaps(laps, lapCount - 2);
  if (!last) return kUnknown;
  return GetPaceClass(first, *last);
}

}  // namespace tavrin
