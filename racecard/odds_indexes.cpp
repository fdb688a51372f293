#include "racecard/odds_indexes.h"

namespace tavrin {

namespace {

constexpr std::int32_t kBrackets = 8;
constexpr std::int32_t kHorses = 18;

bool IsHorse(std::int32_t n) { return n >= 1 && n <= kHorses; }

// Triples whose smallest horse is below i: the sum of C(18 - t, 2) for t < i.
std::int32_t TriplesBelow(std::int32_t i) {
  std::int32_t count = 0;
  for (std::int32_t t = 1; t < i; ++t) count += (kHorses - t) * (kHorses - t - 1) / 2;
  return count;
}

}  // namespace

std::int32_t WakurenIndex(std::int32_t a, std::int32_t b) {
  if (a < 1 || b < a || b > kBrackets) return 0;
  std::int32_t index = 1 + (b - a);
  for (std::int32_t t = 1; t < a; ++t) index += kBrackets + 1 - t;
  return index;
}

std::int32_t UmarenIndex(std::int32_t i, std::int32_t j) {
  if (!IsHorse(i) || !IsHorse(j) || i >= j) return 0;
  std::int32_t index = 1 + (j - i - 1);
  for (std::int32_t t = 1; t < i; ++t) index += kHorses - t;
  return index;
}

std::int32_t UmatanIndex(std::int32_t i, std::int32_t j) {
  if (!IsHorse(i) || !IsHorse(j) || i == j) return 0;
  return (kHorses - 1) * (i - 1) + j - (j > i ? 1 : 0);
}

std::int32_t SanrenpukuIndex(std::int32_t i, std::int32_t j, std::int32_t l) {
  if (!IsHorse(i) || !IsHorse(j) || !IsHorse(l) || i >= j || j >= l) return 0;
  return 1 + TriplesBelow(i) + l + i + (kHorses - i) * (kHorses + 1 - i) / 2 -
         (kHorses + 1 - j) * (kHorses + 2 - j) / 2 - 2 * j;
}

std::int32_t SanrentanIndex(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (!IsHorse(a) || !IsHorse(b) || !IsHorse(c) || a == b || a == c || b == c) return 0;
  return 1 + 272 * (a - 1) + 16 * (b - 1) - (a < b ? 16 : 0) + (c - 1) - (a < c ? 1 : 0) - (b < c ? 1 : 0);
}

}  // namespace tavrin
