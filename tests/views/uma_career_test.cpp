/*
 * Checks the career pane of one horse at two levels: single text and money helpers fed with
 * literal values, and the whole loader run on a store built in a temporary folder. The store tests
 * share one path: StoreRun writes a race's records and remembers an index entry, StoreHorse then
 * writes the horse record and the sorted index file, Request fills the global inputs, and
 * LoadUmaPane leaves its result in UmaPanes[1]. That order matters, since a run stored after
 * StoreHorse would be absent from the index. The expectations compare careers as of a race day
 * with careers as of the latest data.
 */
#include "views/uma_career.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/program_tables.h"
#include "racecard/day_file_cache.h"
#include "store/finders.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/reference_data.h"
#include "tests/sys/fixtures.h"
#include "views/uma_career_row.h"
#include "views/uma_career_stats.h"

namespace tavrin {
namespace {

constexpr char kHorse[] = "2019100001";
constexpr char kName[] = "テストホース";

TEST(UmaCareerSale, PriceIsReadWhereTheWriterAndARealRecordPutIt) {
  // Written by the store's record writer: 1,234,567,890 yen.
  const std::string written = RecordBuilder("HS", '1').Set(HS::KettoNum, kHorse).Set(HS::Price, 1234567890).Build();
  // The text counts whole units of 10,000 yen and drops the rest: 1,234,567,890 / 10,000 =
  // 123,456.789, shown as 123456. A record built without a price gives an empty text, not a zero
  // amount.
  EXPECT_EQ(ShikaText(written), "123456万");
  EXPECT_EQ(ShikaText(RecordBuilder("HS", '1').Set(HS::Barei, 1).Build()), "");

  REQUIRE_REFERENCE("jvdata", "samples/HS.rec");
  const std::optional<std::string> real =
      sys::ReadWholeFile(test_reference::ReferenceDir("jvdata") + "/samples/HS.rec");
  ASSERT_TRUE(real.has_value());
  // The record's price field holds 0002750000 yen.
  EXPECT_EQ(ShikaText(*real), "275万");
}

TEST(UmaCareerPace, ShortZeroAndMissingDistancesGiveNoFigure) {
  struct Case {
    const char* name;
    const char* time;
    std::int32_t agari;
    std::int32_t kyori;
    bool jump;
    const char* zenhan;
  };
  // In the first case 1:34.5 less a last 600 m of 34.5 s leaves 60.0 s for 1000 m, which is 12.00
  // s per 200 m and agrees with "1200". In the others an input is zero or no distance is left
  // before the closing stretch, and the figure must be "0000" instead of a division by zero or a
  // negative pace. The flat limit is tried at 600 m, the jump one at 200 m.
  const Case cases[] = {
      {"a 1600 m race", "1345", 345, 1600, false, "1200"},
      {"exactly the last 600 m", "0345", 345, 600, false, "0000"},
      {"shorter than 600 m", "0300", 340, 400, false, "0000"},
      {"no distance", "1345", 345, 0, false, "0000"},
      {"a jump race of 200 m", "0150", 120, 200, true, "0000"},
      {"no last furlongs", "1345", 0, 1600, false, "0000"},
      {"no time", "0000", 345, 1600, false, "0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SenrekiZenhanOf(c.time, c.agari, c.kyori, c.jump), c.zenhan);
  }
}

TEST(UmaCareerPace, OwnPaceNeedsEnoughLaps) {
  std::string laps;
  // Eight laps of three digits each, 12.0 s per 200 m, which cover exactly 1600 m.
  for (int i = 0; i < 8; ++i) laps += "120";
  // Corner order, number and pace stay the same for all cases, so the distance alone decides
  // whether a pace comes out.
  SenrekiRow row;
  row.SenrekiCornerJuni = "1-2-3";
  row.SenrekiUmaban = "02";
  row.SenrekiPace = "Ｍ";
  struct Case {
    const char* name;
    std::int32_t kyori;
    std::string lapText;
    bool paced;
  };
  // A distance that is no multiple of 200 m still has its pace (1150 m), while 300 m is shorter
  // than the last 600 m. A distance of 6000 m would need 30 laps, more than the record has fields
  // for, so it must give nothing rather than read past them.
  const Case cases[] = {
      {"a 1600 m race with its laps", 1600, laps, true},
      {"a 1150 m race", 1150, laps, true},
      {"no distance", 0, laps, false},
      {"a 300 m race", 300, laps, false},
      {"a distance beyond the lap fields", 6000, laps, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row.SenrekiKyori = c.kyori;
    const std::string ra = RecordBuilder("RA", '7').Set(RA::LapTime.Span(), c.lapText).Build();
    EXPECT_EQ(!SenrekiJibunPaceOf(ra, row, 350).empty(), c.paced);
  }
}

// A store with one horse and its races in a temporary folder.
class UmaCareerStoreTest : public ::testing::Test {
 protected:
  // Panes and the day file cache are global, so they are cleared on both sides of a test;
  // otherwise a pane or a cached day of an earlier store could answer for this one. JraDataDir has
  // to be set before the first Store call, which builds its path from it. TodayStr lies after
  // every race the tests store.
  void SetUp() override {
    ResetUmaPanes();
    ClearDayFileCache();
    JraDataDir = temp_.Path("JraData");
    TodayStr = "20241231";
  }
  void TearDown() override {
    ResetUmaPanes();
    ClearDayFileCache();
    ResetFolderGlobals();
    ResetFinderGlobals();
  }

  // Appends one record to the file that the record's own contents select, creating folder and file
  // when needed. Seeking to the end keeps the records already there, so runs that share a file add
  // up in call order. A failed ASSERT leaves only this function; the calling test goes on.
  static void Store(const std::string& rec) {
    const std::string path = RecordFilePath(JraDataDir, rec);
    ASSERT_NE(path, "");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    sys::ByteFile file;
    ASSERT_TRUE(file.Open(path, sys::ByteFile::Mode::kOpenOrCreate));
    ASSERT_TRUE(file.Seek(file.Size().value_or(0)));
    ASSERT_TRUE(file.Write(rec.data(), rec.size()));
  }

  // A race of the horse: key date + "05" Tokyo + meeting 01, day 01, race 11,
  // its runner record the one the race registers, with its payout record
  // when the result is final.
  void StoreRun(const std::string& date, int position, char kind, int kyori, int prize) {
    const std::string horse = horse_;
    const std::string key = date + "05010111";
    Store(RecordBuilder("RA", kind)
              .Set(RA::RaceKey, key)
              .Set(RA::SyubetuCD, "13")
              .Set(RA::JyokenCD.At(5), "999")
              .Set(RA::Kyori, kyori)
              .Set(RA::TrackCD, 11)
              .Set(RA::SibaBabaCD, 1)
              .Set(RA::TorokuTosu, 1)
              .Set(RA::SyussoTosu, 10)
              .Build());
    Store(RecordBuilder("SE", kind)
              .Set(SE::RaceKey, key)
              .Set(SE::Umaban, 3)
              .Set(SE::KettoNum, horse)
              .Set(SE::NyusenJyuni, position)
              .Set(SE::KakuteiJyuni, position)
              .Set(SE::Time, "1345")
              .Set(SE::HaronTimeL3, 340)
              .Set(SE::Honsyokin, prize)
              .Build());
    if (kind == '7') Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
    // Index entry: the 16-character race key and the two-digit horse number, which must match the
    // Umaban of 3 written above. It stays in memory until StoreHorse writes the index file.
    index_.push_back(key + "03");
  }

  // counts: six 3-digit counts of all races (1st, 2nd, 3rd, 4th, 5th, other);
  // shuutoku: the class-earning money of flat races, units of 100 yen.
  void StoreHorse(const std::string& counts, std::int64_t shuutoku = 0) {
    Store(RecordBuilder("UM", '1')
              .Set(UM::KettoNum, horse_)
              .SetZen(UM::Bamei, kName)
              .Set(UM::BirthDate, "20190315")
              .Set(UM::SexCD, 1)
              .Set(UM::TozaiCD, 1)
              .Set(UM::ChakuSogo, counts)
              .Set(UM::RuikeiHonsyoHeiti, 10000)
              .Set(UM::RuikeiSyutokuHeichi, shuutoku)
              .Build());
    // Entries have equal length and start with the date, so text order is date order and tests may
    // store runs in any sequence. They are joined without separators.
    std::sort(index_.begin(), index_.end());
    std::string bytes;
    for (const std::string& e : index_) bytes += e;
    const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horse_);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }

  // Sets the globals that LoadUmaPane takes its inputs from. Mode 0 goes with a race day in asOf,
  // mode 1 with "00000000" for the latest data. Call it after ResetUmaPanes, because name and
  // number are put into the pane itself.
  void Request(std::uint8_t mode, const std::string& asOf) {
    UmaPanes[1].UmaPaneName = kName;
    UmaPanes[1].UmaPaneKettou = horse_;
    UmaMode = mode;
    UmaHiduke = asOf;
    UmaShibaDa = "芝";
  }

  sys::test::TempDir temp_;
  std::vector<std::string> index_;
  // Goes into the runner records, the horse record and the index path alike, so a test that
  // changes it must do so before its first StoreRun.
  std::string horse_ = kHorse;
};

// Of three recorded runs the one of 15 October lies after the day asked for, and the one of 10
// September is the day's own race. Both leave the counts, so only the June win remains: one start,
// one win, 100 percent. The day's race still takes row 1, the newest, but with its result blank,
// and is counted in UmaPaneMikakutei.
TEST_F(UmaCareerStoreTest, AsOfARaceDayTakesOutLaterRacesAndBlanksTheDaysRace) {
  StoreRun("20230604", 1, '7', 1600, 6000);
  StoreRun("20230910", 5, '7', 1800, 0);
  StoreRun("20231015", 2, '7', 1600, 4000);
  StoreHorse("001001000000000001");  // the horse record counts all three
  Request(0, "20230910");
  (void)LoadUmaPane(1);
  const UmaPane& p = UmaPanes[1];
  ASSERT_EQ(p.UmaPaneSenrekiCount, 2);
  EXPECT_EQ(p.Senreki[1].SenrekiHiduke, "20230910");
  EXPECT_EQ(p.Senreki[1].SenrekiChakujun, "");
  EXPECT_EQ(p.Senreki[1].SenrekiBaba, "　");
  EXPECT_EQ(p.UmaPaneMikakutei, 1);
  EXPECT_EQ(p.UmaPaneSenmeBase, 2);
  EXPECT_EQ(p.UmaPaneZen, " 1. 0. 0. 0");
  EXPECT_EQ(p.UmaPaneRentai, "100");
  EXPECT_EQ(p.UmaPaneFusoku, 0);
  EXPECT_EQ(p.UmaPaneSeirei.substr(0, 4), "４歳");
  EXPECT_EQ(p.UmaPaneKyoriChaku[0][4][1], 1);  // the win at 1600 m on turf
}

// The horse record knows one win and 10000 of prize money; the second place of 15 October is of
// kind '6' and must be added on top. That gives 1 win and 1 second, and 10000 + 4000 = 14000. The
// 6000 of the final race are not added again, since the horse record already covers that race.
TEST_F(UmaCareerStoreTest, LatestDataAddAPreliminaryResultTheHorseRecordLacks) {
  StoreRun("20230604", 1, '7', 1600, 6000);
  StoreRun("20231015", 2, '6', 1600, 4000);
  StoreHorse("001000000000000000");
  Request(1, "00000000");
  (void)LoadUmaPane(1);
  const UmaPane& p = UmaPanes[1];
  ASSERT_EQ(p.UmaPaneSenrekiCount, 2);
  EXPECT_EQ(p.UmaPaneZen, " 1. 1. 0. 0");
  EXPECT_EQ(p.UmaPaneShoukinKei, "14000");
  EXPECT_EQ(p.UmaPaneMikakutei, 0);
}

// Both runs must still be listed, and their position counted; only the pace figures, which would
// divide by the distance before the last 600 m, stay empty.
TEST_F(UmaCareerStoreTest, RacesOfNoOrShortDistanceLoadWithoutFigures) {
  StoreRun("20230604", 1, '7', 0, 6000);
  StoreRun("20230910", 3, '7', 300, 0);
  StoreHorse("001000001000000000");
  Request(1, "00000000");
  (void)LoadUmaPane(1);
  const UmaPane& p = UmaPanes[1];
  ASSERT_EQ(p.UmaPaneSenrekiCount, 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(p.Senreki[i].SenrekiZenhan, "0000");
    EXPECT_EQ(p.Senreki[i].SenrekiJibunPace, "");
  }
}

TEST_F(UmaCareerStoreTest, ClassEarningMoneyHalvedAtAClassChangeIsGivenBackAsOfADayBeforeIt) {
  // Born 2013; three open-race wins of 12,000,000 yen class money each, at
  // three and at four before the class change of 3 June 2017, which halved
  // them: the horse record holds 18,000,000 yen.
  FillSeasonStartTbl();
  // The first four digits carry the birth year, 2013, which decides the horse's age at each race.
  horse_ = "2013100001";
  StoreRun("20160515", 1, '7', 1600, 0);
  StoreRun("20161016", 1, '7', 1600, 0);
  StoreRun("20170305", 1, '7', 1600, 0);
  StoreHorse("003000000000000000", 180000);
  struct Case {
    const char* name;
    std::uint8_t mode;
    const char* asOf;
    const char* shuutoku;
  };
  // In units of 100 yen each win is worth 120000, together 360000, halved to 180000. Before the
  // change the halving is undone, giving 360000, and then the wins on or after the day asked for
  // come off in full: one leaves 240000, two leave 120000. The runs are stored with a prize of 0,
  // so these amounts cannot come from Honsyokin.
  const Case cases[] = {
      {"latest", 1, "00000000", "180000"},
      {"a month after the last win, before the class change: nothing halved yet", 0, "20170401", "360000"},
      {"the day of the last win: the two before it", 0, "20170305", "240000"},
      {"the day of the second win: the first alone", 0, "20161016", "120000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetUmaPanes();
    ClearDayFileCache();
    Request(c.mode, c.asOf);
    (void)LoadUmaPane(1);
    EXPECT_EQ(UmaPanes[1].UmaPaneShuutoku, c.shuutoku);
  }
  ResetProgramTables();
}

// A record of 100000 against a finalSum of 200000 counts as halved, 150000 against 200000 does
// not. Once halved, a race from before the horse's class change gives back half of its money:
// 100000 - 90000 / 2 = 55000. A later race gives back all of it: 100000 - 90000 = 10000. As of a
// day before the change the halved record is doubled again.
TEST(UmaCareerShuutoku, RacesTakenOutGiveBackHalfOnlyWhereTheHalvingStruck) {
  FillSeasonStartTbl();
  struct Case {
    const char* name;
    std::int64_t record, finalSum;
    std::vector<ShuutokuDeduction> out;
    bool asOf;
    std::string newest;
    std::int64_t expected;
    // Stands last with a default so that the cases of a horse born in 2013 can leave it out.
    std::int32_t born = 2013;
  };
  // A horse born 2013 (four in 2017, class change 2017-06-03) unless said.
  const Case cases[] = {
      {"not halved: every race in full", 150000, 200000, {{90000, "20170305"}}, true, "20170305", 60000},
      {"halved, at four before the change: half", 100000, 200000, {{90000, "20170305"}}, false, "", 55000},
      {"halved, at four after the change: whole", 100000, 200000, {{90000, "20170910"}}, false, "", 10000},
      {"halved, at three: half", 100000, 200000, {{60000, "20161016"}}, false, "", 70000},
      {"halved, from June 2019 on: whole", 100000, 200000, {{60000, "20190601"}}, false, "", 40000},
      {"halved, at five before the change of 2006: half", 100000, 200000, {{60000, "20050910"}}, false, "", 70000,
       2000},
      {"halved, at five after it: whole", 100000, 200000, {{60000, "20060910"}}, false, "", 40000, 2001},
      {"as of a day before the change: doubled", 100000, 200000, {}, true, "20170305", 200000},
      {"as of a day after the change: as it is", 100000, 200000, {}, true, "20170910", 100000},
      {"as of a day at three: doubled", 100000, 200000, {}, true, "20161016", 200000},
      {"as of a day from June 2019 on: as it is", 100000, 200000, {}, true, "20190601", 100000},
      {"never below 0", 0, 0, {{60000, "20240101"}}, true, "20240101", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CareerTally t;
    t.shuutoku = c.record;
    t.finalSum = c.finalSum;
    t.deductions = c.out;
    EXPECT_EQ(ShuutokuAfterList(t, c.asOf, c.newest, c.born), c.expected);
  }
  ResetProgramTables();
}

// The first argument is the number of starts, the second the first and second places: 756 of 1000
// gives 75.6, whole results drop the decimal, and no starts give "0" without dividing. Money
// classes rank at a tenth of their number, a leading blank being ignored, so "1600" is 160 and
// stays far below a grade one race at 1008.
TEST(UmaCareerText, RentaiTextAndClassRank) {
  EXPECT_EQ(RentaiText(1, 1), "100");
  EXPECT_EQ(RentaiText(0, 0), "0");
  EXPECT_EQ(RentaiText(200, 1), "0.5");
  EXPECT_EQ(RentaiText(1000, 756), "75.6");
  EXPECT_EQ(ClassRank("地方"), 0);
  EXPECT_EQ(ClassRank("1600"), 160);
  EXPECT_EQ(ClassRank(" 500"), 50);
  EXPECT_EQ(ClassRank("ＧⅠ"), 1008);
}

}  // namespace
}  // namespace tavrin
