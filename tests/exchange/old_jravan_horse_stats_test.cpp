/*
 * Checks how finished races are added to and taken out of a horse's stored totals, and how those
 * totals are rolled back to the morning of a given race. Taken builds one run, Stored the totals
 * before the change, and History the run index with a lookup that stands in for the store. The
 * roll-back tests pass all three to RollBackOldJravanStats and compare the totals, which it
 * changes in place, and the cursor it returns. The remaining tests call AddOldJravanRace and
 * SubtractOldJravanRace directly on one run.
 */
#include "exchange/old_jravan_horse_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/program_tables.h"
#include "exchange/old_jravan_counts.h"
#include "tests/core/core_fixture.h"

namespace tavrin {
namespace {

constexpr char kZero[] = "000000000000";

// The main prize is fixed at 1000 and the added prize at 100, so each counted run shifts mainPrize
// by exactly 1000 and the cases need only vary the earned amount. raceKind "13" matters too: the
// four-year-old case below depends on it.
OldJravanResult Taken(const std::string& date, const std::string& placing, char kind, std::int64_t earned,
                    const std::string& surface = "芝", const std::string& course = "05") {
  OldJravanResult run;
  run.raceDate = date;
  run.courseCode = course;
  run.raceKind = "13";
  run.trackCode = surface == "障" ? "51" : surface == "ダ" ? "23" : "11";
  run.surface = surface;
  run.distance = "1600";
  run.going = "良";
  run.placing = placing;
  run.dataKind = kind;
  run.earnedAdded = OldJravanDigits(earned, 8);
  run.prize = "00001000";
  run.addedPrize = "00000100";
  // Kind '6' is final as well, yet the roll-back leaves such a run in the totals, so being final
  // is not enough to be taken out.
  run.final = kind == '6' || kind == '7' || kind == 'A' || kind == 'B';
  return run;
}

// A counter is twelve digits, four counts of three: first, second, third, and fourth or worse.
// starts is their sum, so "001001001000" gives 3 and the two figures agree before the code under
// test runs.
OldJravanHorseStats Stored(const std::string& counter1, std::int64_t flatEarned, std::int64_t jumpEarned = 0) {
  OldJravanHorseStats stats;
  for (OldJravanCountText& counts : stats.counters) counts = kZero;
  stats.counters[1] = counter1;
  stats.starts = 0;
  for (std::size_t i = 0; i < 12; i += 3) stats.starts += std::stoi(counter1.substr(i, 3));
  stats.mainPrize = 5000;
  stats.addedPrize = 500;
  stats.flatEarned = flatEarned;
  stats.jumpEarned = jumpEarned;
  return stats;
}

// A race index of runs, newest first, and the lookups of its keys.
struct History {
  std::vector<std::string> entries;
  std::map<std::string, OldJravanResult> runs;

  // Runs must be added newest first, since entries keeps the order of the calls. Each date may be
  // used once only: a second run on it would replace the first in the map while both index entries
  // stayed.
  History& Add(const std::string& date, const OldJravanResult& run) {
    const std::string key = date + "05010101";
    entries.push_back(key + "01");
    // The map key is the 16-character race key, without the "01" that the index entry carries at
    // its end, so a lookup has to be made with the shorter form.
    runs[key] = run;
    return *this;
  }
  OldJravanLookup Lookup() const {
    // The lambda holds a pointer to this History, which must therefore outlive it. A key that was
    // never added makes at() throw, so a wrongly cut key fails the test instead of giving an empty
    // run.
    return [this](const std::string& key, std::int32_t, std::int32_t, bool) { return runs.at(key); };
  }
};

class OldJravanRollBackTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The roll-back cases with class changes need the season table filled first. The add and
    // subtract tests further down use plain TEST and do without it.
    FillSeasonStartTbl();
  }
};

TEST_F(OldJravanRollBackTest, RunsOnOrAfterTheRaceDate) {
  struct Case {
    const char* name;
    History history;
    std::string counter1;  // stored
    std::string raceDate;
    // Expected
    std::size_t cursor;
    std::string counter1After;
    std::int32_t starts;
    std::int64_t mainPrize;
    std::int64_t flatEarned;
  };
  // Every case starts from mainPrize 5000 and flatEarned 30000. With two later placed runs, a win
  // earning 1000 and a fifth earning 2000, the counter loses one first and one fourth-or-worse,
  // mainPrize falls to 5000 - 2 * 1000 = 3000 and flatEarned to 30000 - 3000 = 27000. In the last
  // case the win is back in the counter at the end, and flatEarned is only 2000 lower.
  const Case cases[] = {
      {"today's run without result changes nothing",
       History().Add("20240616", Taken("20240616", "", '2', 0)).Add("20240601", Taken("20240601", "03", '7', 0)),
       "001001001000", "20240616", 1, "001001001000", 3, 5000, 30000},
      {"two later placed runs come out of every figure",
       History()
           .Add("20240630", Taken("20240630", "01", '7', 1000))
           .Add("20240623", Taken("20240623", "05", '7', 2000))
           .Add("20240601", Taken("20240601", "03", '7', 0)),
       "001001001001", "20240616", 2, "000001001000", 2, 3000, 27000},
      {"a shared win comes out as a win",
       History().Add("20240623", Taken("20240623", "01", '7', 2000)), "002000000000", "20240616", 1,
       "001000000000", 1, 4000, 28000},
      {"a scratched run keeps the counts but not its earned prize",
       History().Add("20240623", Taken("20240623", "消", '7', 4000)), "001000000000", "20240616", 1,
       "001000000000", 1, 5000, 26000},
      {"early results are not taken out",
       History().Add("20240623", Taken("20240623", "01", '6', 4000)), "001000000000", "20240616", 1,
       "001000000000", 1, 5000, 30000},
      {"runs the stored counts lack are put back with their earned prize",
       History().Add("20240630", Taken("20240630", "01", '7', 1000)).Add("20240623", Taken("20240623", "02", '7', 2000)),
       "001000000000", "20240616", 2, "001000000000", 0, 4000, 28000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OldJravanHorseStats stats = Stored(c.counter1, 30000);
    const OldJravanRollBack rolled =
        RollBackOldJravanStats(stats, c.history.entries, c.raceDate, 2019, 2024, 7, c.history.Lookup());
    // The cursor is the index of the first entry older than the race date, or the number of
    // entries when there is none. A run on the race date itself is already passed, which is why
    // the first case gives 1.
    EXPECT_EQ(rolled.cursor, c.cursor);
    EXPECT_EQ(stats.counters[1], c.counter1After);
    EXPECT_EQ(stats.starts, c.starts);
    EXPECT_EQ(stats.mainPrize, c.mainPrize);
    EXPECT_EQ(stats.flatEarned, c.flatEarned);
    EXPECT_FALSE(stats.countError);
  }
}

TEST_F(OldJravanRollBackTest, EarnedPrizeHalvedAtAClassChangeBefore20190601) {
  struct Case {
    const char* name;
    History history;
    std::int32_t birthYear, year, month;
    std::string raceDate;
    std::int64_t flatEarned;
    std::int64_t jumpEarned;
  };
  // Totals start at 30000 flat and 2000 jump. A run earning 10000 that counts half takes off 5000,
  // and where the race date also falls before the horse's class change the rest is doubled: (30000
  // - 5000) * 2 = 50000. The jump total is doubled along with it, to 4000, even when no jump run
  // came out.
  const Case cases[] = {
      // Age 3 at the run: taken out at half; the race date's year gives age
      // 3, so both totals are doubled.
      {"run at three, halved, then doubled", History().Add("20100801", Taken("20100801", "01", '7', 10000)), 2007, 2012,
       3, "20100301", (30000 - 5000) * 2, 2000 * 2},
      {"run at five after the class change, whole", History().Add("20120801", Taken("20120801", "01", '7', 10000)),
       2007, 2013, 3, "20120701", 30000 - 10000, 2000},
      // Age 4 before that year's change (20110618): halved; the race date is
      // before it too, so both totals are doubled.
      {"run at four before that year's change, halved",
       History().Add("20110601", Taken("20110601", "01", '7', 10000)), 2007, 2013, 3, "20110520", (30000 - 5000) * 2,
       2000 * 2},
      {"from 20190601 every amount whole, nothing doubled",
       History().Add("20190701", Taken("20190701", "01", '7', 10000)), 2015, 2024, 7, "20190601", 20000, 2000},
      {"no run taken: only the doubling can act", History(), 2007, 2012, 3, "20100301", 60000, 4000},
      // Age 4 before July: the rule holds as the newest run of this year is
      // of race type 13; the run was before the class change (20170603).
      {"four-year-old before July after a race of type 13",
       History().Add("20170520", Taken("20170520", "01", '7', 10000)), 2013, 2017, 6, "20170501", (30000 - 5000) * 2,
       2000 * 2},
      {"jump runs come off the jump total", History().Add("20100801", Taken("20100801", "01", '7', 1000, "障")), 2007,
       2012, 3, "20100301", 60000, (2000 - 500) * 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nine wins leave plenty in the counter, so taking one out never meets a count that is already
    // zero.
    OldJravanHorseStats stats = Stored("009000000000", 30000, 2000);
    RollBackOldJravanStats(stats, c.history.entries, c.raceDate, c.birthYear, c.year, c.month, c.history.Lookup());
    EXPECT_EQ(stats.flatEarned, c.flatEarned);
    EXPECT_EQ(stats.jumpEarned, c.jumpEarned);
  }
}

TEST_F(OldJravanRollBackTest, AtMost500RunsPerSurfaceComeOut) {
  History history;
  for (int i = 0; i < 501; ++i) {
    // The numbers run from 20240700 down to 20240200 and are not all real dates. They only have to
    // be distinct, descending and later than the race date 20230101.
    const std::string date = std::to_string(20240700 - i);
    history.Add(date, Taken(date, "05", '7', 1));
  }
  // This run lies before the race date, so it marks where the cursor has to stop: index 501, just
  // after the 501 later runs.
  history.Add("20200101", Taken("20200101", "05", '7', 1));
  OldJravanHorseStats stats = Stored("000000000999", 1000);
  const OldJravanRollBack rolled = RollBackOldJravanStats(stats, history.entries, "20230101", 2019, 2024, 7, history.Lookup());
  // The 501st run is passed over, not taken out nor listed as before the date.
  EXPECT_EQ(rolled.cursor, 501u);
  // 999 less 500 leaves 499. The earned total drops by 1 a run, from 1000 to 500, while 500 main
  // prizes of 1000 far exceed the stored 5000, so that total stops at 0.
  EXPECT_EQ(stats.counters[1], "000000000499");
  EXPECT_EQ(stats.starts, 499);
  EXPECT_EQ(stats.mainPrize, 0);
  EXPECT_EQ(stats.flatEarned, 500);
}

TEST(OldJravanRaceFigures, CentralRunsMoveTheirSurfaceGoingDistanceAndTurnCounters) {
  struct Case {
    const char* name;
    std::string course, track, surface, going, distance;
    std::vector<int> moved;  // counters that gain the finish
  };
  // Counter 1 takes every run. Turf right- and left-handed are 2 and 3, dirt right- and
  // left-handed 4 and 5, jumps 6; going and distance follow from 7 up. A 2000 m turf race,
  // right-handed on good going, therefore moves 1, 2, 7 and 20. A straight course skips the turn
  // counter, an empty going skips the going counter, and the jump case moves no distance counter.
  const Case cases[] = {
      {"turf right-handed, good, 2000 m", "05", "17", "芝", "良", "2000", {1, 2, 7, 20}},
      {"turf left-handed, soft, 2400 m", "05", "11", "芝", "稍", "2400", {1, 3, 8, 21}},
      {"dirt left-handed (23), heavy", "05", "23", "ダ", "重", "1200", {1, 5, 13, 22}},
      {"dirt right-handed (24), bad, 1800 m", "05", "24", "ダ", "不", "1800", {1, 4, 14, 23}},
      {"inner dirt, left-handed (25)", "05", "25", "ダ", "良", "2500", {1, 5, 11, 24}},
      {"sand, right-handed (28)", "05", "28", "ダ", "良", "1000", {1, 4, 11, 22}},
      {"straight dirt (29): no turn", "05", "29", "ダ", "良", "1000", {1, 11, 22}},
      {"straight turf (10): no turn", "05", "10", "芝", "良", "1000", {1, 7, 19}},
      {"jump, heavy", "05", "51", "障", "重", "3000", {1, 6, 17}},
      {"no going", "05", "17", "芝", "", "2000", {1, 2, 20}},
      {"local race: counter 1 only", "44", "24", "ダ", "良", "1200", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OldJravanHorseStats stats = Stored(kZero, 0);
    OldJravanResult run = Taken("20240101", "02", '7', 700, c.surface, c.course);
    // Taken knows just one track code per surface, so the case's own code has to replace it to
    // tell the turns apart.
    run.trackCode = c.track;
    run.going = c.going;
    run.distance = c.distance;
    AddOldJravanRace(stats, run);
    for (int counter = 1; counter <= 24; ++counter) {
      const bool moved = std::find(c.moved.begin(), c.moved.end(), counter) != c.moved.end();
      // The run finished second, so a counter that moves gains 1 in its second group of three
      // digits.
      EXPECT_EQ(stats.counters[static_cast<std::size_t>(counter)], moved ? "000001000000" : kZero) << counter;
    }
    EXPECT_EQ(stats.starts, 1);
    EXPECT_EQ(stats.mainPrize, 6000);
    EXPECT_EQ(stats.addedPrize, 600);
    EXPECT_EQ(c.surface == "障" ? stats.jumpEarned : stats.flatEarned, 700);
    // Subtracting the same run must undo the addition in every counter, not just in counter 1.
    SubtractOldJravanRace(stats, run);
    for (int counter = 1; counter <= 24; ++counter) EXPECT_EQ(stats.counters[static_cast<std::size_t>(counter)], kZero);
    EXPECT_EQ(stats.starts, 0);
  }
}

TEST(OldJravanRaceFigures, PrizeTotalsNeverGoBelowZeroAndNonFinishesChangeNothing) {
  OldJravanHorseStats stats = Stored("001000000000", 0);
  stats.mainPrize = 10;
  stats.addedPrize = 0;
  SubtractOldJravanRace(stats, Taken("20240101", "01", '7', 0));
  EXPECT_EQ(stats.mainPrize, 0);
  EXPECT_EQ(stats.addedPrize, 0);
  // An empty placing, "消" and "除" leave even the earned prize alone here, whereas the roll-back
  // above does take a scratched run's earned prize out.
  for (const char* placing : {"", "消", "除"}) {
    OldJravanHorseStats same = Stored("001000000000", 100);
    AddOldJravanRace(same, Taken("20240101", placing, '7', 50));
    EXPECT_EQ(same.counters[1], "001000000000") << placing;
    EXPECT_EQ(same.starts, 1) << placing;
    EXPECT_EQ(same.mainPrize, 5000) << placing;
    EXPECT_EQ(same.flatEarned, 100) << placing;
  }
}

TEST(OldJravanRaceFigures, ACountThatIsNoNumberIsReported) {
  OldJravanHorseStats stats = Stored(kZero, 0);
  // The text has the usual twelve characters, so its length cannot give it away; the "x" has to be
  // noticed when the counts are read. It is set after Stored, which reads the counter to work out
  // starts.
  stats.counters[1] = "0x0000000000";
  AddOldJravanRace(stats, Taken("20240101", "01", '7', 0));
  EXPECT_TRUE(stats.countError);
}

}  // namespace
}  // namespace tavrin
