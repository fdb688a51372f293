// The WIN5 purchase history: the file of the day, the combinations its lines
// stand for, their stakes and the total, with lines the user may have
// spoiled.
#include "betting/win5_rireki_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/folders.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/mutations.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

using Row = std::array<int, 5>;

// The 18 flags of one leg with horses in.
std::string Leg(std::initializer_list<int> horses) {
  // Horse k is the character at offset k - 1, so Leg({1, 12}) has '1' at offsets 0 and 11 and
  // Leg({}) is 18 zeros. The index is not checked, so horses must lie between 1 and 18.
  std::string flags(18, '0');
  for (int k : horses) flags[static_cast<size_t>(k - 1)] = '1';
  return flags;
}

// Five legs of 18 flags fill offsets 0 to 89 and the stake starts at offset 90, which makes 98
// characters with a stake of 8 digits. The stake is passed as text so that the damage cases can
// give one that is short, signed or not a number.
std::string Line(const std::array<std::string, 5>& legs, const std::string& stake) {
  return legs[0] + legs[1] + legs[2] + legs[3] + legs[4] + stake;
}

// Runners of the five legs. With 18 in each leg no flag is dropped for being above the field, so a
// test using this sees the effect of the line alone.
const std::array<int, 5> kFull = {18, 18, 18, 18, 18};

TEST(Win5RirekiList, ListsEveryCombinationOfEachLineWithItsStake) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // after the format line
    std::array<int, 5> tousuu;
    // Expected horses in list order, one per leg. The order is part of the check, since the
    // vectors are compared element by element.
    std::vector<Row> rows;
    // Stakes run parallel to rows and count units of 100 yen: two rows at 3 units are 6 units,
    // shown as 600円.
    std::vector<int> stakes;
    // With no rows the label ends after the dots, without a 0 or 円.
    const char* goukei;
  } cases[] = {
      {"two horses in the first leg",
       {Line({Leg({1, 2}), Leg({3}), Leg({4}), Leg({5}), Leg({15})}, "00000003")},
       kFull,
       {{1, 3, 4, 5, 15}, {2, 3, 4, 5, 15}},
       {3, 3},
       "金額合計…600円"},
      {"the last leg runs innermost",
       {Line({Leg({1, 2}), Leg({3}), Leg({4}), Leg({5}), Leg({6, 7})}, "00000001")},
       kFull,
       {{1, 3, 4, 5, 6}, {1, 3, 4, 5, 7}, {2, 3, 4, 5, 6}, {2, 3, 4, 5, 7}},
       {1, 1, 1, 1},
       "金額合計…400円"},
      {"a horse above the leg's runners is left out",
       {Line({Leg({1, 12}), Leg({3}), Leg({4}), Leg({5}), Leg({6})}, "00000002")},
       {10, 18, 18, 18, 18},
       {{1, 3, 4, 5, 6}},
       {2},
       "金額合計…200円"},
      {"lines in file order",
       {Line({Leg({9}), Leg({3}), Leg({4}), Leg({5}), Leg({6})}, "00000010"),
        Line({Leg({1}), Leg({3}), Leg({4}), Leg({5}), Leg({6})}, "00000001")},
       kFull,
       {{9, 3, 4, 5, 6}, {1, 3, 4, 5, 6}},
       {10, 1},
       "金額合計…1100円"},
      {"a leg without a horse gives nothing",
       {Line({Leg({1}), Leg({}), Leg({4}), Leg({5}), Leg({6})}, "00000001")},
       kFull,
       {},
       {},
       "金額合計…"},
      {"no purchase after the format line", {}, kFull, {}, {}, "金額合計…"},
      {"no runners known for a leg", {Line({Leg({1}), Leg({3}), Leg({4}), Leg({5}), Leg({6})}, "00000001")},
       {18, 18, 0, 18, 18}, {}, {}, "金額合計…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The format line goes in front here, so a case without purchases still passes a file of one
    // line rather than an empty one.
    std::vector<std::string> lines{"100"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    const Win5RirekiList list = ListWin5Rireki(lines, c.tousuu);
    std::vector<Row> rows;
    std::vector<int> stakes;
    for (const Win5RirekiRow& r : list.rows) {
      rows.push_back(r.umaban);
      stakes.push_back(r.stake);
    }
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(stakes, c.stakes);
    // The count is held apart from the rows because the list stops at a maximum while the count
    // goes on. In these small cases the two agree.
    EXPECT_EQ(list.count, static_cast<std::int64_t>(c.rows.size()));
    EXPECT_EQ(Win5GoukeiText(list), c.goukei);
  }
}

// Every horse of every leg at the largest stake, twice: far more
// combinations than the list shows, and a total beyond 32 bits.
// A damaged line is named (file and line) and neither listed nor counted:
// once it was listed as "x 0" or counted with part of its stake.
TEST(Win5RirekiList, DamagedLinesAreReportedAndNeitherListedNorCounted) {
  // One horse in each leg and a stake of 1 make exactly one combination worth one unit. Count and
  // total therefore both equal the number of sound lines, and a damaged line that slipped in would
  // change at least one of them.
  const std::string good = Line({Leg({1}), Leg({3}), Leg({4}), Leg({5}), Leg({6})}, "00000001");
  struct Case {
    const char* name;
    std::vector<std::string> lines;  // the whole file
    // Line numbers start at 1 and include the format line, so the first purchase line is 2.
    std::vector<std::int32_t> faultLines;
    // Sound combinations left over. It is 0 when the format line is bad, even though a sound line
    // follows, because the lines after it cannot be trusted to have the expected layout.
    std::int64_t count;
  };
  const Case cases[] = {
      {"a line cut before its last legs", {"100", Leg({1}) + Leg({2}) + "0010", good}, {2}, 1},
      {"a line cut before its stake", {"100", Line({Leg({1}), Leg({3}), Leg({4}), Leg({5}), Leg({6})}, ""), good},
       {2}, 1},
      {"a stake with letters", {"100", Line({Leg({1}), Leg({3}), Leg({4}), Leg({5}), Leg({6})}, "0000012x"), good},
       {2}, 1},
      {"a negative stake", {"100", Line({Leg({1}), Leg({3}), Leg({4}), Leg({5}), Leg({6})}, "-0000005"), good},
       {2}, 1},
      {"a stake of 0", {"100", Line({Leg({1}), Leg({3}), Leg({4}), Leg({5}), Leg({6})}, "00000000"), good}, {2}, 1},
      {"flags other than 0 and 1",
       {"100", Line({"2" + Leg({2}).substr(1), Leg({3}), Leg({4}), Leg({5}), Leg({6})}, "00000001"), good}, {2}, 1},
      {"double-byte text in the flags",
       {"100", Line({Leg({2}), "あ" + Leg({3}).substr(2), Leg({4}), Leg({5}), Leg({6})}, "00000001"), good}, {2}, 1},
      {"a line too long", {"100", good + "9", good}, {2}, 1},
      {"a stray line between sound ones", {"100", good, "junk", good}, {3}, 2},
      {"blanks after the stake are no damage", {"100", good + "  "}, {}, 1},
      {"an empty line holds nothing", {"100", "", good}, {}, 1},
      {"a first line that is no format number: nothing is read", {"10O", good}, {1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file name is only handed through to the faults; no file is opened, since the lines come
    // from the case itself.
    const std::vector<LineFault> faults = Win5RirekiFaults(c.lines, "W5K20261213.dat");
    std::vector<std::int32_t> lines;
    for (const LineFault& f : faults) {
      EXPECT_EQ(f.path, "W5K20261213.dat");
      EXPECT_FALSE(f.reason.empty());
      lines.push_back(f.line);
    }
    EXPECT_EQ(lines, c.faultLines);
    // The list gets the same damaged lines as the fault report, so the two must agree on what
    // counts as sound. The horses used are within 18 runners, so nothing is left out for another
    // reason.
    const Win5RirekiList list = ListWin5Rireki(c.lines, kFull);
    EXPECT_EQ(list.count, c.count);
    EXPECT_EQ(list.total, c.count);
    for (const Win5RirekiRow& r : list.rows) EXPECT_EQ(r.stake, 1);
  }
}

// A first line of any length is quoted by its head only.
TEST(Win5RirekiList, AHugeFirstLineIsQuotedByItsHeadOnly) {
  // About a million digits: digits alone do not make a format number. The message must hold the
  // first 40 characters and then the dots, which keeps it short enough to show.
  const std::vector<LineFault> faults = Win5RirekiFaults({std::string(1 << 20, '1')}, "W5K20261213.dat");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].reason, "版数「" + std::string(40, '1') + "…」が読めません");
}

// A history file damaged at random (seeded): each line is either reported
// or sound, and the list and total hold the sound lines only.
TEST(Win5RirekiList, DamagedHistoryFilesCountOnlyTheirSoundLines) {
  // Undamaged, the first purchase gives 2 combinations at 3 units and the second 1 * 3 * 1 * 1 * 2
  // = 6 at 10 units: a count of 8 and a total of 66.
  std::string original = "100\r\n";
  original += Line({Leg({1, 2}), Leg({3}), Leg({4}), Leg({5}), Leg({15})}, "00000003") + "\r\n";
  original += Line({Leg({9}), Leg({3, 4, 5}), Leg({4}), Leg({5}), Leg({6, 18})}, "00000010") + "\r\n";
  // The fixed seed makes the same damage come up again on a rerun, so the run number in the trace
  // is enough to find a failing case.
  test::Mutator mutator(5);
  for (int run = 0; run < 3000; ++run) {
    const std::string bytes = mutator.Mutate(original);
    std::vector<std::string> lines;
    // Splits at CR LF pairs only; a lone CR or LF stays inside its line. A last piece without an
    // ending is still taken, and a file that ends in CR LF gives no extra empty line.
    for (std::size_t start = 0; start < bytes.size();) {
      std::size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) end = bytes.size();
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    SCOPED_TRACE(::testing::Message() << "run " << run);
    const std::vector<LineFault> faults = Win5RirekiFaults(lines, "W5K");
    // Looks at the first fault only, which relies on faults coming in file order. A damaged first
    // line means nothing is read, so the loop below is skipped and both expected sums stay 0.
    const bool firstDamaged = !faults.empty() && faults[0].line == 1;
    std::int64_t count = 0, total = 0;
    // n is the line number as the faults give it, hence lines[n - 1]; it starts at 2 to pass over
    // the format line.
    for (std::size_t n = 2; n <= lines.size() && !firstDamaged; ++n) {
      const std::string& line = lines[n - 1];
      bool reported = false;
      for (const LineFault& f : faults) reported = reported || f.line == static_cast<std::int32_t>(n);
      // An empty line is no fault but has no flags to count either, so it must be skipped before
      // the length check below.
      if (reported || line.empty()) continue;
      // Not reported: 90 flags and a stake of 8 digits, at least 1.
      ASSERT_GE(line.size(), 98u) << line;
      EXPECT_EQ(line.substr(0, 90).find_first_not_of("01"), std::string::npos) << line;
      EXPECT_EQ(line.substr(90, 8).find_first_not_of("0123456789"), std::string::npos) << line;
      const std::int64_t stake = std::stoll(line.substr(90, 8));
      EXPECT_GE(stake, 1);
      std::int64_t combinations = 1;
      for (int leg = 0; leg < 5; ++leg)
        combinations *= std::count(line.begin() + 18 * leg, line.begin() + 18 * leg + 18, '1');
      // Recounted from the text, independent of the code under test: the product of the horses
      // marked per leg. A leg without a horse makes it 0, so such a line is sound yet adds
      // nothing.
      count += combinations;
      total += combinations * stake;
    }
    const Win5RirekiList list = ListWin5Rireki(lines, kFull);
    EXPECT_EQ(list.count, count);
    EXPECT_EQ(list.total, total);
    for (const Win5RirekiRow& r : list.rows) EXPECT_GE(r.stake, 1);
  }
}

// 18 to the fifth is 1,889,568 combinations a line, 3,779,136 for both. At 99,999,999 units each
// the total is 377,913,596,220,864 units, so the sum must be kept in 64 bits and must not be built
// from the shortened list.
TEST(Win5RirekiList, ListsTheFirstCombinationsOnlyAndCountsAllInTheTotal) {
  const std::string all = Leg({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
  const std::string line = Line({all, all, all, all, all}, "99999999");
  const Win5RirekiList list = ListWin5Rireki({"100", line, line}, kFull);
  // The LL suffix makes the whole product 64-bit, which the later multiplication by the stake
  // needs.
  constexpr std::int64_t kEach = 18LL * 18 * 18 * 18 * 18;
  EXPECT_EQ(list.count, 2 * kEach);
  ASSERT_EQ(list.rows.size(), static_cast<size_t>(kWin5RirekiMaxRows));
  EXPECT_EQ(list.rows.front().umaban, (Row{1, 1, 1, 1, 1}));
  // Counted from 0 this is number 32766 = 5 * 5832 + 11 * 324 + 2 * 18 + 6. The base-18 digits 0,
  // 5, 11, 2, 6 plus one are the horses, with the last leg changing fastest.
  EXPECT_EQ(list.rows.back().umaban, (Row{1, 6, 12, 3, 7}));  // combination 32767
  EXPECT_EQ(list.total, 2 * kEach * 99999999);
  EXPECT_EQ(Win5GoukeiText(list), "金額合計…" + std::to_string(2 * kEach * 99999999 * 100) + "円");
}

TEST(Win5RirekiFile, IsReadFromTheDaysFileInTheUserFolder) {
  sys::test::TempDir dir;
  // The folder is a global that the path function reads, so it has to be set before the first call
  // and is emptied again at the end for later tests.
  YosouDir = dir.Path("Yosou");
  const std::string path = Win5RirekiFile("20261213");
  EXPECT_EQ(path, YosouDir + "/2026/W5K/W5K20261213.dat");
  const auto none = ReadWin5RirekiLines("20261213");
  // A day without a file is a successful read of no lines, not a failure. A caller can thus tell
  // "nothing bought" from a read that went wrong.
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
  ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/2026/W5K"));
  const std::string line = Line({Leg({1}), Leg({2}), Leg({3}), Leg({4}), Leg({5})}, "00000001");
  ASSERT_TRUE(sys::WriteWholeFile(path, "100\r\n" + line + "\r\n"));
  // Lines come back without their CR LF, and the ending after the last one adds no empty line.
  EXPECT_EQ(ReadWin5RirekiLines("20261213"), (std::vector<std::string>{"100", line}));
  EXPECT_TRUE(ReadWin5RirekiLines("20261206")->empty());
  YosouDir.clear();
}

}  // namespace
}  // namespace tavrin
