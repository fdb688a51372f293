/*
 * Works out how many combinations a ticket buys. KaimePoints picks a closed formula from the
 * buying method and the length of the number list, while a formation is counted by walking its
 * columns and dropping combinations met twice. The two Count functions start from the ticket text,
 * parse it first and give 0 when it can't be read. A number repeated inside one list is counted
 * again here, so lists should hold each number once.
 */
#include <algorithm>

#include "prediction/kaime_parse.h"
#include "prediction/kaime_string.h"

namespace tavrin {

namespace {

using Column = std::vector<std::int32_t>;

bool Holds(const Column& column, std::int32_t n) { return std::find(column.begin(), column.end(), n) != column.end(); }

// Every unordered pair (ordered for 馬単) of two different numbers once.
std::int64_t PairCount(const Column& a, const Column& b, bool ordered) {
  std::int64_t count = 0;
  for (std::int32_t x : a) {
    const bool xInB = Holds(b, x);
    for (std::int32_t y : b) {
      if (y == x) continue;
      ++count;
      // With 1,2 against 1,2,3 the walk meets both 1-2 and 2-1; the second is taken back because y
      // < x, which leaves 1-2, 1-3 and 2-3. An exacta keeps all four.
      if (xInB && !ordered && Holds(a, y) && y < x) --count;
    }
  }
  return count;
}

// Ordered triples; for the trio the duplicates of two swapped columns are
// taken out (those of a rotation of all three stay).
std::int64_t TripleCount(const Column& a, const Column& b, const Column& c, bool trio) {
  std::int64_t count = 0;
  for (std::int32_t x : a) {
    const bool xInB = Holds(b, x), xInC = Holds(c, x);
    for (std::int32_t y : b) {
      if (y == x) continue;
      if (trio && xInB && Holds(a, y) && y < x) continue;
      const bool yInC = Holds(c, y);
      for (std::int32_t z : c) {
        if (z == x || z == y) continue;
        ++count;
        if (!trio) continue;
        // The else keeps a triple from being taken back twice. With 1,2,3 in all three columns,
        // 2-3-1 goes by the first test and 1-3-2 by the second; 2-1 and everything starting with 3
        // were skipped above, so 1-2-3 alone counts.
        if (xInC && Holds(a, z) && z < x)
          --count;
        else if (yInC && Holds(b, z) && z < y)
          --count;
      }
    }
  }
  return count;
}

std::int64_t FormationCount(const KaimeParts& parts) {
  const auto& [a, b, c] = parts.columns;
  if (KaimeThreeNumbers(parts.bet)) return TripleCount(a, b, c, parts.bet == KaimeBet::kSanrenpuku);
  return PairCount(a, b, parts.bet == KaimeBet::kUmatan);
}

std::int64_t BoxCount(KaimeBet bet, std::int64_t n) {
  switch (bet) {
    case KaimeBet::kUmatan:
      return n * (n - 1);
    case KaimeBet::kSanrenpuku:
      // Three consecutive factors always divide by 6: five horses give 60 / 6 = 10, two give 0.
      return n * (n - 1) * (n - 2) / 6;
    case KaimeBet::kSanrentan:
      return n * (n - 1) * (n - 2);
    default:
      return n * (n - 1) / 2;
  }
}

}  // namespace

std::int64_t KaimePoints(const KaimeParts& parts) {
  const std::string& m = parts.method;
  const std::int64_t n = static_cast<std::int64_t>(parts.numbers.size());
  if (m == kKaimeNagashi) return n;
  if (m == kKaimeMulti) return 2 * n;
  if (m == kKaimeBox) return BoxCount(parts.bet, n);
  if (m == kKaimeF1) return n * (n - 1) / 2;
  if (m == kKaimeT1 || m == kKaimeT2) return n * (n - 1);
  // The axis may finish in any of three places, with the partners ordered in the other two: 4
  // partners give 3 * 4 * 3 = 36.
  if (m == kKaimeM1) return 3 * n * (n - 1);
  if (m == kKaimeM2) return 6 * n;
  if (m == kKaimeFormation) return FormationCount(parts);
  return 1;
}

std::int64_t CountKaimePoints(const std::string& kaime) {
  const std::optional<KaimeParts> parts = ParseKaime(kaime);
  return parts && parts->method == kKaimeFormation ? FormationCount(*parts) : 0;
}

std::int64_t CountKaimePointsEx(const std::string& kaime, std::int64_t stake) {
  const std::optional<KaimeParts> parts = ParseKaime(kaime);
  return parts ? stake * KaimePoints(*parts) : 0;
}

}  // namespace tavrin
