/*
 * One pass over the races feeds payout sums, horse-number counts and running-style counts, and the
 * sums become averages at the end. The going filter limits all of these except the going column of
 * the styles. A separate formatter turns one horse number's counts into percentages.
 */
#include "racecard/course_stats.h"

#include "core/finishing_counts.h"

namespace tavrin {
namespace {

bool InFilter(const std::string& baba, int babaIdx) {
  switch (babaIdx) {
    case 0: return true;
    case 1: return baba == "良" || baba == "稍";
    case 2: return baba == "重" || baba == "不";
    case 3: return baba == "良";
    case 4: return baba == "稍";
    case 5: return baba == "重";
    case 6: return baba == "不";
    default: return false;
  }
}

int StyleIndex(const std::string& style) {
  static const char* const kStyles[] = {"逃", "先", "好", "差", "追"};
  for (int s = 0; s < 5; ++s)
    if (style == kStyles[s]) return s;
  return -1;
}

int PaceColumn(const std::string& pace) {
  if (pace == "超Ｓ" || pace == "Ｓ") return 1;
  if (pace == "Ｍ" || pace == "遅Ｍ" || pace == "速Ｍ") return 2;
  if (pace == "Ｈ") return 3;
  return -1;
}

// Empty or non-digit text gives 0, so an unreadable runner count adds no unplaced horses in
// CountGates.
std::int32_t Number(const std::string& text) {
  std::int32_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

void CountGates(const CourseRace& r, CourseStats& st) {
  const std::int32_t starters = Number(r.tousuu);
  bool placed[19] = {};
  for (size_t i = 0; i < 6; ++i) {
    // "00" is no runner, also for a winner the records did not name.
    const std::int32_t uma = Number(r.placed[i]);
    if (uma < 1 || uma > 18) continue;
    placed[uma] = true;
    GateCounts& g = st.gates[static_cast<size_t>(uma)];
    (i < 2 ? g.first : i < 4 ? g.second : g.third)++;
  }
  for (std::int32_t u = 1; u <= starters; ++u)
    if (!placed[u]) st.gates[static_cast<size_t>(u)].other++;
}

}  // namespace

CourseStats ComputeCourseStats(const std::vector<CourseRace>& races, int babaIdx) {
  CourseStats st;
  // Under a filter for 重 or 不 the column shows 良 and 稍 instead, so it contrasts with the filtered
  // columns.
  st.heavyColumn = !(babaIdx == 2 || babaIdx == 5 || babaIdx == 6);
  std::array<std::int64_t, 3> paySum{}, payCount{};
  for (const CourseRace& r : races) {
    if (!r.HasResults()) continue;
    const bool counting = InFilter(r.baba, babaIdx);
    // The gates array ends at 18, so a larger field would index past it; such a race still counts
    // in the payouts.
    const bool small = Number(r.tousuu) <= 18;
    const bool goingColumn = st.heavyColumn ? InFilter(r.baba, 2) : InFilter(r.baba, 1);
    if (counting) {
      const std::int64_t pays[] = {r.tanPay, r.renPay, r.fukuPay};
      for (size_t k = 0; k < 3; ++k)
        if (pays[k] > 0) {
          paySum[k] += pays[k];
          payCount[k]++;
        }
    }
    if (!small) continue;
    if (counting) CountGates(r, st);
    const int paceColumn = PaceColumn(r.pace);
    for (const std::string& style : r.styles) {
      const int s = StyleIndex(style);
      if (s < 0) continue;
      const size_t si = static_cast<size_t>(s);
      if (counting) {
        st.styles[0][si]++;
        st.styleTotal++;
        // A pace without a column still counts overall, so columns 1 to 3 can add up to less than
        // column 0.
        if (paceColumn > 0) st.styles[static_cast<size_t>(paceColumn)][si]++;
      }
      // Stands outside the counting test: with 良 chosen, a 重 race adds to this column and to no
      // other.
      if (goingColumn) st.styles[4][si]++;
    }
  }
  // Adding 0.5 before the cast rounds halves up: payouts of 250 and 301 average 275.5 and give
  // 276.
  for (size_t k = 0; k < 3; ++k)
    st.payAverage[k] = payCount[k] ? static_cast<std::int64_t>(static_cast<double>(paySum[k]) / payCount[k] + 0.5) : 0;
  return st;
}

std::string FormatGateLine(const GateCounts& c) {
  const std::int32_t n = c.first + c.second + c.third + c.other;
  // 3 of 8 is 37.5 and prints as 38; a horse number with no runs prints 0.
  auto rate = [n](std::int32_t x) {
    return RightAligned(n == 0 ? 0 : static_cast<std::int64_t>(static_cast<double>(x) * 100.0 / n + 0.5), 3);
  };
  return RightAligned(c.first, 3) + "." + RightAligned(c.second, 3) + "." + RightAligned(c.third, 3) + "." +
         RightAligned(c.other, 4) + "　単" + rate(c.first) + "% 連" + rate(c.first + c.second) + "% 複" +
         rate(c.first + c.second + c.third) + "%";
}

}  // namespace tavrin
