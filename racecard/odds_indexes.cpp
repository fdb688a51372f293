/*
 * Computes where a combination stands in a list laid out for a full field of 8 brackets or 18
 * horses. The positions do not depend on the number of runners, so the list functions return
 * indexes with gaps for smaller fields: three runners give the horse-pair indexes 1, 2 and 18.
 */
#include "racecard/odds_indexes.h"

#include <algorithm>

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

std::int32_t Horses(std::int32_t runners) { return std::clamp(runners, 0, kHorses); }

}  // namespace

std::int32_t WakurenIndex(std::int32_t a, std::int32_t b) {
  if (a < 1 || b < a || b > kBrackets) return 0;
  // First bracket t owns 9 - t entries, as a bracket may pair with itself: (1,8) is 8, (2,2) is 9
  // and (8,8) is 36.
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
  // First horses own blocks of 17. Seconds past i move down one because i itself is left out:
  // (2,1) is 18 and (2,3) is 19.
  return (kHorses - 1) * (i - 1) + j - (j > i ? 1 : 0);
}

std::int32_t SanrenpukuIndex(std::int32_t i, std::int32_t j, std::int32_t l) {
  if (!IsHorse(i) || !IsHorse(j) || !IsHorse(l) || i >= j || j >= l) return 0;
  // The formula holds for rising numbers only, hence the order check before it: (1,2,3) gives 1,
  // (1,2,18) 16, (1,3,4) 17 and (2,3,4) 137.
  return 1 + TriplesBelow(i) + l + i + (kHorses - i) * (kHorses + 1 - i) / 2 -
         (kHorses + 1 - j) * (kHorses + 2 - j) / 2 - 2 * j;
}

std::int32_t SanrentanIndex(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (!IsHorse(a) || !IsHorse(b) || !IsHorse(c) || a == b || a == c || b == c) return 0;
  // A first horse owns 272 = 17 * 16 entries and a second horse 16; the subtractions close the
  // gaps left by horses already placed. (1,2,3) is 1, (1,3,2) is 17 and (2,1,3) is 273.
  return 1 + 272 * (a - 1) + 16 * (b - 1) - (a < b ? 16 : 0) + (c - 1) - (a < c ? 1 : 0) - (b < c ? 1 : 0);
}

std::vector<std::int32_t> UmarenIndexes(std::int32_t runners) {
  std::vector<std::int32_t> indexes;
  const std::int32_t n = Horses(runners);
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = i + 1; j <= n; ++j) indexes.push_back(UmarenIndex(i, j));
  return indexes;
}

std::vector<std::int32_t> UmatanIndexes(std::int32_t runners) {
  std::vector<std::int32_t> indexes;
  const std::int32_t n = Horses(runners);
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = 1; j <= n; ++j)
      if (i != j) indexes.push_back(UmatanIndex(i, j));
  return indexes;
}

std::vector<std::int32_t> SanrenpukuIndexes(std::int32_t runners) {
  std::vector<std::int32_t> indexes;
  const std::int32_t n = Horses(runners);
  for (std::int32_t i = 1; i <= n; ++i)
    for (std::int32_t j = i + 1; j <= n; ++j)
      for (std::int32_t l = j + 1; l <= n; ++l) indexes.push_back(SanrenpukuIndex(i, j, l));
  return indexes;
}

std::vector<std::int32_t> SanrentanIndexes(std::int32_t runners) {
  std::vector<std::int32_t> indexes;
  const std::int32_t n = Horses(runners);
  for (std::int32_t a = 1; a <= n; ++a)
    for (std::int32_t b = 1; b <= n; ++b)
      for (std::int32_t c = 1; c <= n; ++c)
        if (a != b && a != c && b != c) indexes.push_back(SanrentanIndex(a, b, c));
  return indexes;
}

}  // namespace tavrin
