/*
 * Checks the earned prize that CalcShuutokuShoukin works out for a placed horse, in three stages.
 * A table of rows drives the rules by date, racecourse, race type, grade and condition, with an
 * empty race record and no dead heat, so that the result rests on the arguments alone. A second
 * test passes a built race record, from which a dead heat takes its prize. The last one damages
 * the race's file on disk while that record stays in memory, and expects the record to decide the
 * result.
 */
#include "store/earned_prize.h"

#include <gtest/gtest.h>

#include <string>

#include "core/folders.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/damaged_files.h"

namespace tavrin {
namespace {

// Rows fill this struct by position, and nearly all its fields are plain strings: two values
// swapped, or a field inserted in the middle, can still compile and test something else.
struct PrizeCase {
  const char* name;
  // The first eight characters are the date and the next two the racecourse. Both choose rules: 05
  // is used by the ordinary rows, 30 by the local race, A0 by the overseas one and 44 by the
  // exchange races.
  const char* raceKey;
  // The type can move the year a rule starts: under condition 005, a 2006 win of type 11 earns
  // 50,000 as in 2008, while type 12 still earns 40,000 as in 2003.
  const char* syubetu;
  // Matters for open races of type 11: in 2018 a win earns 70,000 with M00 and 80,000 with A00, in
  // 2020 50,000 and 60,000. Grade L goes before it, as M00 with L earns 80,000 in 2020.
  const char* kigo;
  const char* grade;
  // The same code can mean another sum in another year: 016 earns a fixed 90,000 in 2008, but in
  // 1998 half the prize, 75,000 of 150,000.
  const char* jouken;
  const char* chakujun;
  // Where the result follows the prize, it is half of it with the rest below a thousand dropped:
  // 385,500 halves to 192,750 and gives 192,000.
  const char* prize;
  // Picks the step in ungraded exchange races: 30,000 earns 50,000, 60,000 earns 60,000 and
  // 120,000 earns 90,000. With nothing earned before, the win earns 40,000.
  std::int32_t earnedBefore;
  // When true, the earlier earnings are lowered before the step is picked. 120,000 less 60,000
  // leaves 60,000, which earns 60,000 instead of 90,000; in 2010, 250,000 less 115,000 leaves
  // 135,000, which earns 90,000.
  bool band;
  // An exchange race's title may carry more text after 中央交流, as the row without earnings shows.
  // The title does not suffice by itself: the overseas row has it too and earns nothing.
  const char* hondai;
  // Compared as text, so the eight digits with their leading zeros are part of what is expected. A
  // key that is too short or has no numeric year gives eight zeros, the same as a place that earns
  // nothing.
  const char* result;
};

TEST(EarnedPrize, CalcShuutokuShoukin) {
  const char* none = "";
  // Rows often come in pairs that differ on one side of a limit. An open type 12 win of grade L
  // earns 100,000 on 31 May 2019 and 120,000 on 1 June, so changing a date here can lose the edge
  // it tests.
  const PrizeCase cases[] = {
      {"maiden win", "2010061305030801", "12", "000", " ", "701", "01", "00070000", 0, false, none,
       "00040000"},
      {"maiden second", "2010061305030801", "12", "000", " ", "701", "02", "00028000", 0, false,
       none, "00000000"},
      {"graded win: half the prize in thousands", "2010061305030811", "13", "000", "A", "999", "01",
       "00385500", 0, false, none, "00192000"},
      {"graded second", "2010061305030811", "13", "000", "C", "999", "02", "00100000", 0, false,
       none, "00050000"},
      {"listed second earns nothing", "2010061305030811", "13", "000", "L", "999", "02", "00100000",
       0, false, none, "00000000"},
      {"two-year-old grade C win", "2019061305030811", "11", "000", "C", "999", "01", "00900000", 0,
       false, none, "00160000"},
      {"two-year-old grade D second", "2019061305030811", "11", "000", "D", "999", "02", "00900000",
       0, false, none, "00060000"},
      {"two-year-old grade C before June 2019", "2019053105030811", "11", "000", "C", "999", "01",
       "00900000", 0, false, none, "00450000"},
      {"open race of 2014 from its prize", "2014060105030811", "12", "000", " ", "999", "01",
       "00200000", 0, false, none, "00100000"},
      {"open type 12 listed from June 2019", "2019060105030811", "12", "000", "L", "999", "01",
       "00200000", 0, false, none, "00120000"},
      {"open type 12 listed the day before", "2019053105030811", "12", "000", "L", "999", "01",
       "00200000", 0, false, none, "00100000"},
      {"open type 11 maiden symbol before", "2018061305030811", "11", "M00", " ", "999", "01",
       "00200000", 0, false, none, "00070000"},
      {"open type 11 before", "2018061305030811", "11", "A00", " ", "999", "01", "00200000", 0,
       false, none, "00080000"},
      {"open type 11 listed after", "2020061305030811", "11", "M00", "L", "999", "01", "00200000",
       0, false, none, "00080000"},
      {"open type 11 maiden symbol after", "2020061305030811", "11", "M00", " ", "999", "01",
       "00200000", 0, false, none, "00050000"},
      {"open type 11 after", "2020061305030811", "11", "A00", " ", "999", "01", "00200000", 0,
       false, none, "00060000"},
      {"open type 14 listed after", "2020061305030811", "14", "000", "L", "999", "01", "00200000",
       0, false, none, "00140000"},
      {"open type 13 after", "2020061305030811", "13", "000", " ", "999", "01", "00200000", 0,
       false, none, "00120000"},
      {"open jump race grade E", "2020061305030811", "18", "000", "E", "999", "01", "00200000", 0,
       false, none, "00075000"},
      {"open jump race", "2020061305030811", "19", "000", " ", "999", "01", "00200000", 0, false,
       none, "00060000"},
      {"open race of another type", "2020061305030811", "23", "000", " ", "999", "01", "00200000",
       0, false, none, "00000000"},
      {"2008 condition 005", "2008061305030811", "13", "000", " ", "005", "01", "00100000", 0,
       false, none, "00050000"},
      {"2008 condition 010", "2008061305030811", "13", "000", " ", "010", "01", "00100000", 0,
       false, none, "00060000"},
      {"2008 condition 016", "2008061305030811", "13", "000", " ", "016", "01", "00100000", 0,
       false, none, "00090000"},
      {"2003 condition 005", "2003061305030811", "13", "000", " ", "005", "01", "00100000", 0,
       false, none, "00040000"},
      {"2003 condition 009", "2003061305030811", "13", "000", " ", "009", "01", "00100000", 0,
       false, none, "00060000"},
      {"2003 condition 015", "2003061305030811", "13", "000", " ", "015", "01", "00100000", 0,
       false, none, "00090000"},
      {"2006 type 11 follows 2007", "2006061305030811", "11", "000", " ", "005", "01", "00100000",
       0, false, none, "00050000"},
      {"2006 type 12 does not", "2006061305030811", "12", "000", " ", "005", "01", "00100000", 0,
       false, none, "00040000"},
      {"1998 condition 016 from its prize", "1998061305030811", "12", "000", " ", "016", "01",
       "00150000", 0, false, none, "00075000"},
      {"1998 condition 009 ungraded", "1998061305030811", "12", "000", " ", "009", "01", "00150000",
       0, false, none, "00040000"},
      {"1985 condition 009 grade E from its prize", "1985061305030811", "12", "000", "E", "009",
       "01", "00150000", 0, false, none, "00075000"},
      {"1985 condition 004", "1985061305030811", "12", "000", " ", "004", "01", "00150000", 0,
       false, none, "00040000"},
      {"1989 condition 009 from its prize", "1989061305030811", "12", "000", " ", "009", "01",
       "00150000", 0, false, none, "00075000"},
      {"1993 condition 005", "1993061305030811", "12", "000", " ", "005", "01", "00150000", 0,
       false, none, "00040000"},
      {"local race", "2010061330030811", "12", "000", " ", "701", "01", "00100000", 0, false,
       "ジャパンダートダービー", "00000000"},
      {"overseas race", "20100613A0030811", "12", "000", "A", "999", "01", "00100000", 0, false,
       "中央交流", "00000000"},
      {"exchange race, no earnings", "2015061344030811", "13", "000", " ", "999", "01", "00100000",
       0, false, "中央交流　Ｃ２", "00040000"},
      {"exchange race below 50,000", "2015061344030811", "13", "000", " ", "999", "01", "00100000",
       30000, false, "中央交流", "00050000"},
      {"exchange race below 100,000", "2015061344030811", "13", "000", " ", "999", "01", "00100000",
       60000, false, "中央交流", "00060000"},
      {"exchange race below 160,000", "2015061344030811", "13", "000", " ", "999", "01", "00100000",
       120000, false, "中央交流", "00090000"},
      {"exchange race above, 2015", "2015061344030811", "13", "000", " ", "999", "01", "00100000",
       200000, false, "中央交流", "00100000"},
      {"exchange race above, 2010", "2010061344030811", "13", "000", " ", "999", "01", "00100000",
       200000, false, "中央交流", "00115000"},
      {"band lowers to 0", "2015061344030811", "13", "000", " ", "999", "01", "00100000", 40000,
       true, "中央交流", "00040000"},
      {"band lowers by 60,000", "2015061344030811", "13", "000", " ", "999", "01", "00100000",
       120000, true, "中央交流", "00060000"},
      {"band lowers by 100,000 from 2012", "2015061344030811", "13", "000", " ", "999", "01",
       "00100000", 300000, true, "中央交流", "00100000"},
      {"band lowers by 115,000 before 2012", "2010061344030811", "13", "000", " ", "999", "01",
       "00100000", 250000, true, "中央交流", "00090000"},
      {"exchange second ungraded", "2015061344030811", "13", "000", " ", "999", "02", "00100000", 0,
       false, "中央交流", "00000000"},
      {"exchange graded win", "2015061344030811", "13", "000", "C", "999", "01", "00300000", 0,
       false, "中央交流", "00150000"},
      {"year not a number", "20x0061305030801", "12", "000", " ", "701", "01", "00070000", 0, false,
       none, "00000000"},
      {"short key", "2010", "12", "000", " ", "701", "01", "00070000", 0, false, none, "00000000"},
  };
  // A failed row does not stop the loop, and its name is printed with the failure, so names should
  // stay distinct.
  for (const PrizeCase& c : cases) {
    EXPECT_EQ(CalcShuutokuShoukin("", c.raceKey, c.syubetu, c.kigo, c.grade, c.jouken, c.chakujun, "0",
                                  c.prize, c.earnedBefore, c.band, c.hondai),
              c.result)
        << c.name;
  }
}

// The race record of key with the prizes of first and second place as they
// stood before any change.
std::string RaceWithPrizesBefore(const std::string& key, int first, int second) {
  return RecordBuilder("RA", '7')
      .Set(RA::RaceKey, key)
      .Set(RA::HonsyokinBefore.At(1), first)
      .Set(RA::HonsyokinBefore.At(2), second)
      .Build();
}

// The given prize, 350,000, differs from both prizes in the record, so each result shows which
// source was halved.
TEST(EarnedPrize, DeadHeatTakesThePrizeBeforeChangesFromTheRaceRecord) {
  const std::string key = "2010061305030811";
  const std::string race = RaceWithPrizesBefore(key, 500000, 200000);
  const auto calc = [](const std::string& record, const std::string& raceKey, const char* chakujun,
                       const char* douchaku) {
    // Grade A keeps the result at half the prize for first and second place alike, which leaves
    // the place and the dead heat flag as the only things that vary for one record.
    return CalcShuutokuShoukin(record, raceKey, "13", "000", "A", "999", chakujun, douchaku, "00350000", 0, false,
                               "");
  };
  // Half of the record's 500,000 for first place. The prizes of the tied places are not added
  // together or shared out here.
  EXPECT_EQ(calc(race, key, "01", "1"), "00250000");
  // The place picks the prize within the record: second place has 200,000, so 100,000 is earned.
  EXPECT_EQ(calc(race, key, "02", "1"), "00100000");
  // Without a dead heat the record is passed but not used: half of the given 350,000 is 175,000.
  EXPECT_EQ(calc(race, key, "01", "0"), "00175000");
  // Not stored (no record): the prize as given.
  EXPECT_EQ(calc("", key, "01", "1"), "00175000");
  // Before 2007 the stored race is not asked.
  EXPECT_EQ(calc(RaceWithPrizesBefore("2005061305030811", 500000, 200000), "2005061305030811", "01", "1"),
            "00175000");
}

using EarnedPrizeStoreTest = CoreTest;

// The caller read the race through the checked reader; the race file that
// holds it is not read again for a dead heat, whatever befell it since: the
// prize comes from the record held, and no file error is shown.
TEST_F(EarnedPrizeStoreTest, ADeadHeatReadsNoRaceFile) {
  using test::Damage;
  // The two keys differ only in the race number, 11 and 10, so both races belong in the same day's
  // file.
  const std::string key = "2010061305030811", other = "2010061305030810";
  const std::string held = RaceWithPrizesBefore(key, 800000, 200000);
  for (const Damage damage : {Damage::kCutAtRecord, Damage::kEmptied, Damage::kFolder}) {
    SCOPED_TRACE(static_cast<int>(damage));
    // Each kind of damage gets its own number here, so that one round does not work on the file
    // another has damaged.
    test::UseFreshStore(Home(), static_cast<int>(damage));
    // The day's race file as it was read: the race beside another.
    const std::string path = RecordFilePath(JraDataDir, held);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.find_last_of('/'))));
    // The other race stands first with different prizes, so taking the file's first record by
    // mistake would give 50,000.
    ASSERT_TRUE(sys::WriteWholeFile(path, RaceWithPrizesBefore(other, 100000, 40000) + held));
    // The damage comes after the whole file is written and leaves the held string as it was; done
    // earlier, the write would undo it or fail.
    test::DamageFile(damage, path, RA::kLength, key);
    // Half of the held record's 800,000. Falling back to the given prize would show as 175,000.
    EXPECT_EQ(CalcShuutokuShoukin(held, key, "13", "000", "A", "999", "01", "1", "00350000", 0, false, ""),
              "00400000");
  }
}

}  // namespace
}  // namespace tavrin
