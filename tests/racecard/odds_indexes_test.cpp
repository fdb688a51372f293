/*
 * Checks that the index formulas number the combinations of each bet type from 1 in the order in
 * which the odds records list them, and give 0 for numbers that form no combination. Worked
 * examples come first, then a walk over every combination, which shows up a gap or a repeat. The
 * lists are then compared with plain runs of numbers and with the same formulas, so they rest on
 * the earlier tests. The last test takes its expected positions from sample records instead of
 * from arithmetic.
 */
#include "racecard/odds_indexes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "store/layouts_odds.h"
#include "store/record.h"
#include "tests/store/jvdata_reference.h"

namespace tavrin {
namespace {

struct IndexCase {
  const char* name;
  std::int32_t got;
  std::int32_t want;
};

// The expected values follow from counting what comes earlier. A bracket may pair with itself, so
// 8 entries start with 1 and 2-2 is entry 9. Of the horse pairs 17 start with 1, so 2-3 is 18.
// With order, 17 * 16 = 272 triples start with 1, so 2>1>3 is 273.
TEST(OddsIndexes, FormulasGiveTheFirstLastAndTurningCombinations) {
  const std::vector<IndexCase> cases = {
      {"bracket 1-1", WakurenIndex(1, 1), 1},
      {"bracket 1-8", WakurenIndex(1, 8), 8},
      {"bracket 2-2", WakurenIndex(2, 2), 9},
      {"bracket 7-8", WakurenIndex(7, 8), 35},
      {"bracket 8-8", WakurenIndex(8, 8), 36},
      {"pair 1-2", UmarenIndex(1, 2), 1},
      {"pair 1-18", UmarenIndex(1, 18), 17},
      {"pair 2-3", UmarenIndex(2, 3), 18},
      {"pair 17-18", UmarenIndex(17, 18), 153},
      {"ordered 1>2", UmatanIndex(1, 2), 1},
      {"ordered 1>18", UmatanIndex(1, 18), 17},
      {"ordered 2>1", UmatanIndex(2, 1), 18},
      {"ordered 2>3", UmatanIndex(2, 3), 19},
      {"ordered 18>17", UmatanIndex(18, 17), 306},
      {"triple 1-2-3", SanrenpukuIndex(1, 2, 3), 1},
      {"triple 1-2-18", SanrenpukuIndex(1, 2, 18), 16},
      {"triple 1-3-4", SanrenpukuIndex(1, 3, 4), 17},
      {"triple 2-3-4", SanrenpukuIndex(2, 3, 4), 137},
      {"triple 16-17-18", SanrenpukuIndex(16, 17, 18), 816},
      {"ordered triple 1>2>3", SanrentanIndex(1, 2, 3), 1},
      {"ordered triple 1>2>18", SanrentanIndex(1, 2, 18), 16},
      {"ordered triple 1>3>2", SanrentanIndex(1, 3, 2), 17},
      {"ordered triple 2>1>3", SanrentanIndex(2, 1, 3), 273},
      {"ordered triple 18>17>16", SanrentanIndex(18, 17, 16), 4896},
      // Numbers outside the rules give the unused element 0.
      {"bracket 3-2", WakurenIndex(3, 2), 0},
      {"bracket 0-1", WakurenIndex(0, 1), 0},
      {"bracket 8-9", WakurenIndex(8, 9), 0},
      {"pair 2-2", UmarenIndex(2, 2), 0},
      {"pair 3-2", UmarenIndex(3, 2), 0},
      {"pair 1-19", UmarenIndex(1, 19), 0},
      {"ordered 5>5", UmatanIndex(5, 5), 0},
      {"ordered 0>1", UmatanIndex(0, 1), 0},
      {"triple 1-3-2", SanrenpukuIndex(1, 3, 2), 0},
      {"triple 17-18-19", SanrenpukuIndex(17, 18, 19), 0},
      {"ordered triple 1>1>2", SanrentanIndex(1, 1, 2), 0},
      {"ordered triple 1>2>19", SanrentanIndex(1, 2, 19), 0},
  };
  for (const IndexCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.want);
  }
}

// The records list combinations in ascending order of their numbers (first
// number, then second, then third): every index is the next one.
TEST(OddsIndexes, EveryCombinationInRecordOrderGetsTheNextIndex) {
  std::int32_t k = 0;
  for (int a = 1; a <= 8; ++a) {
    // b starts at a because a bracket may pair with itself, which makes 8 * 9 / 2 = 36 entries.
    // ASSERT ends the whole test at the first wrong index, so the later bet types are then not
    // walked.
    for (int b = a; b <= 8; ++b) ASSERT_EQ(WakurenIndex(a, b), ++k) << a << "-" << b;
  }
  k = 0;
  for (int i = 1; i <= 18; ++i) {
    for (int j = i + 1; j <= 18; ++j) ASSERT_EQ(UmarenIndex(i, j), ++k) << i << "-" << j;
  }
  k = 0;
  for (int i = 1; i <= 18; ++i) {
    for (int j = 1; j <= 18; ++j) {
      // Equal numbers are skipped without advancing k, which leaves 18 * 17 = 306 ordered pairs.
      if (i != j) {
        ASSERT_EQ(UmatanIndex(i, j), ++k) << i << ">" << j;
      }
    }
  }
  k = 0;
  for (int i = 1; i <= 18; ++i) {
    for (int j = i + 1; j <= 18; ++j) {
      for (int l = j + 1; l <= 18; ++l) ASSERT_EQ(SanrenpukuIndex(i, j, l), ++k) << i << "-" << j << "-" << l;
    }
  }
  k = 0;
  for (int a = 1; a <= 18; ++a) {
    for (int b = 1; b <= 18; ++b) {
      for (int c = 1; c <= 18; ++c) {
        if (a != b && a != c && b != c) {
          ASSERT_EQ(SanrentanIndex(a, b, c), ++k) << a << ">" << b << ">" << c;
        }
      }
    }
  }
}

// n must not be negative, since the cast would turn it into a huge size; 0 gives an empty list.
std::vector<std::int32_t> OneTo(std::int32_t n) {
  std::vector<std::int32_t> indexes(static_cast<std::size_t>(n));
  std::iota(indexes.begin(), indexes.end(), 1);
  return indexes;
}

// The lists walk the combinations of the first runners in record order: all
// of them for 18 runners (or more), the few of three runners, none below
// the size of a combination.
TEST(OddsIndexes, ListsHoldTheCombinationsOfTheFirstRunnersInRecordOrder) {
  EXPECT_EQ(UmarenIndexes(18), OneTo(153));
  EXPECT_EQ(UmatanIndexes(18), OneTo(306));
  EXPECT_EQ(SanrenpukuIndexes(18), OneTo(816));
  EXPECT_EQ(SanrentanIndexes(18), OneTo(4896));
  // Numbers above 18 have no index, so 25 runners give the list of 18.
  EXPECT_EQ(UmarenIndexes(25), OneTo(153));

  // The indexes stay those of the full table for 18 horses, so a small field gives a list with
  // gaps: here 1, 2 and 18.
  EXPECT_EQ(UmarenIndexes(3), (std::vector<std::int32_t>{UmarenIndex(1, 2), UmarenIndex(1, 3), UmarenIndex(2, 3)}));
  EXPECT_EQ(UmatanIndexes(3), (std::vector<std::int32_t>{UmatanIndex(1, 2), UmatanIndex(1, 3), UmatanIndex(2, 1),
                                                         UmatanIndex(2, 3), UmatanIndex(3, 1), UmatanIndex(3, 2)}));
  EXPECT_EQ(SanrenpukuIndexes(3), std::vector<std::int32_t>{SanrenpukuIndex(1, 2, 3)});
  EXPECT_EQ(SanrentanIndexes(3),
            (std::vector<std::int32_t>{SanrentanIndex(1, 2, 3), SanrentanIndex(1, 3, 2), SanrentanIndex(2, 1, 3),
                                       SanrentanIndex(2, 3, 1), SanrentanIndex(3, 1, 2), SanrentanIndex(3, 2, 1)}));

  EXPECT_TRUE(UmarenIndexes(1).empty());
  EXPECT_TRUE(UmatanIndexes(-1).empty());
  EXPECT_TRUE(SanrenpukuIndexes(2).empty());
  EXPECT_TRUE(SanrentanIndexes(0).empty());
}

// The numbers of a combination entry ("0102", "010203", bracket "18") as
// integers of width digits each.
std::vector<std::int32_t> Numbers(std::string_view kumi, std::size_t width) {
  std::vector<std::int32_t> numbers;
  // The loop stops before an incomplete group, so leftover characters at the end are dropped. A
  // blank group would make std::stoi throw, so the caller has to skip blank entries first.
  for (std::size_t at = 0; at + width <= kumi.size(); at += width) {
    numbers.push_back(std::stoi(std::string(kumi.substr(at, width))));
  }
  return numbers;
}

struct SampleTable {
  const char* type;
  RepeatedField kumi;
  std::size_t width;  // digits of one number
};

// Each entry of the real records carries its own numbers; the index formula
// of those numbers must give the entry's position. Unsold entries are blank.
TEST(OddsIndexes, TheRealRecordsListEveryCombinationAtItsIndex) {
  REQUIRE_REFERENCE("jvdata", "layouts.tsv");
  const std::vector<SampleTable> tables = {
      {"O1", O1::WakurenKumi, 1}, {"O2", O2::UmarenKumi, 2},    {"O3", O3::WideKumi, 2},
      {"O4", O4::UmatanKumi, 2},  {"O5", O5::SanrenKumi, 2},    {"O6", O6::SanrentanKumi, 2},
  };
  for (const SampleTable& t : tables) {
    SCOPED_TRACE(t.type);
    const std::optional<std::string> rec = test::ReadSample(t.type);
    ASSERT_TRUE(rec.has_value());
    int checked = 0;
    for (int k = 1; k <= t.kumi.count; ++k) {
      const std::string_view kumi = FieldText(*rec, t.kumi.At(k));
      if (kumi.find_first_not_of(' ') == std::string_view::npos) continue;
      const std::vector<std::int32_t> n = Numbers(kumi, t.width);
      // 0 is never a position, as k starts at 1, so a type that none of the lines below handles
      // would fail the comparison.
      std::int32_t index = 0;
      // A std::string makes the tests below compare characters; comparing t.type itself with a
      // literal would compare pointers.
      const std::string type = t.type;
      if (type == "O1") index = WakurenIndex(n[0], n[1]);
      // Wide entries are pairs without order, numbered like the quinella's, so both types share
      // one formula.
      if (type == "O2" || type == "O3") index = UmarenIndex(n[0], n[1]);
      if (type == "O4") index = UmatanIndex(n[0], n[1]);
      if (type == "O5") index = SanrenpukuIndex(n[0], n[1], n[2]);
      if (type == "O6") index = SanrentanIndex(n[0], n[1], n[2]);
      EXPECT_EQ(index, k) << "entry " << kumi;
      ++checked;
    }
    // A record with nothing but blank entries would pass the loop without a single comparison.
    EXPECT_GT(checked, 0);
  }
}

}  // namespace
}  // namespace tavrin
