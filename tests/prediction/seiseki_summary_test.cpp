// The results tab's day list of races and its race summary, over a small
// store of one race day.
#include "prediction/seiseki_summary.h"

#include <gtest/gtest.h>

#include <string>

#include "core/folders.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "sys/fs.h"
#include "tests/core/core_fixture.h"
#include "tests/store/stored_record.h"

namespace tavrin {
namespace {

using tavrin::test::Store;

std::string Race(const std::string& key, char kind, int track, const char* name = "") {
  return RecordBuilder("RA", kind).Set(RA::RaceKey, key).Set(RA::YoubiCD, "2").SetZen(RA::Hondai, name)
      .Set(RA::Kyori, 1200).Set(RA::TrackCD, track).Set(RA::SibaBabaCD, "1").Set(RA::DirtBabaCD, "3")
      .Set(RA::TorokuTosu, 4).Set(RA::SyussoTosu, 4).Build();
}

std::string Runner(const std::string& key, int umaban, const char* name, int position) {
  return RecordBuilder("SE", '7').Set(SE::RaceKey, key).Set(SE::Umaban, umaban).SetZen(SE::Bamei, name)
      .Set(SE::KakuteiJyuni, position).Build();
}

class SeisekiSummaryTest : public CoreTest {};

TEST_F(SeisekiSummaryTest, DayListsTwoVenuesInDisplayOrder) {
  // Kyoto (08) stored before Tokyo (05); Tokyo comes first on the page.
  Store(Race("2024052608030101", '7', 17));
  Store(Race("2024052605021011", '7', 11, "日本ダービー"));
  Store(Race("2024052605021001", '7', 24));
  const SeisekiDay day = ReadSeisekiDay("20240526");
  ASSERT_TRUE(day.found);
  EXPECT_EQ(day.hidukeLabel, "2024/05/26 日曜日");
  EXPECT_EQ(day.venueCode[0], "05");
  EXPECT_EQ(day.venueCode[1], "08");
  EXPECT_EQ(day.venueCode[2], "");
  EXPECT_EQ(day.keyBase[0], "2024052605021000");
  EXPECT_EQ(day.cells[0][1], "１Ｒ");
  EXPECT_EQ(day.cells[0][11].substr(0, 5), "11Ｒ ");
  EXPECT_EQ(day.cells[1][1], "１Ｒ");
  EXPECT_EQ(day.cells[2][0], " ");
  // A day without a race file is no data, and no file is made for it.
  EXPECT_FALSE(ReadSeisekiDay("20240601").found);
  EXPECT_FALSE(sys::FileExists(JraDataDir + "/2024/RA/RA20240601.dat"));
}

TEST_F(SeisekiSummaryTest, FinishersWithADeadHeatAndTheCourse) {
  const std::string key = "2024052605021005";
  Store(Race(key, '7', 25));
  Store(Runner(key, 12, "ジュウニ", 1));
  Store(Runner(key, 5, "ゴバン", 1));
  Store(Runner(key, 3, "サンバン", 3));
  Store(Runner(key, 7, "ナナバン", 0));
  const SeisekiSummary s = SummarizeSeisekiRace(key, "東京５Ｒ");
  EXPECT_EQ(s.name, "東京５Ｒ");
  // Track code 25 is dirt: the dirt going.
  EXPECT_EQ(s.course, "ダ1200m重");
  EXPECT_EQ(s.chaku[0], "１着 ゴバン　　　　　　");
  EXPECT_EQ(s.ban[0], "５");
  EXPECT_EQ(s.banLeft[0], 152);
  EXPECT_EQ(s.chaku[1], "１着 ジュウニ　　　　　");
  EXPECT_EQ(s.ban[1], "12");
  EXPECT_EQ(s.banLeft[1], 150);
  EXPECT_EQ(s.chaku[2], "３着 サンバン　　　　　");
  EXPECT_EQ(s.chaku[3], "");  // no position
  EXPECT_FALSE(s.hasPayouts);
  EXPECT_EQ(s.speed, "");  // not final enough for a standard time
}

// A runner file that lost runners of the race (cut after a whole record)
// once summed up the runners it still held as the race's finishers: the
// file is named and no finisher is shown.
TEST_F(SeisekiSummaryTest, ARunnerFileThatLostRunnersOfTheRaceIsNamedAndShowsNoFinisher) {
  const std::string key = "2024052605021005";
  Store(Race(key, '7', 25));
  Store(Runner(key, 12, "ジュウニ", 2));
  Store(Runner(key, 5, "ゴバン", 1));
  Store(Runner(key, 3, "サンバン", 4));
  const SeisekiSummary s = SummarizeSeisekiRace(key, "東京５Ｒ");
  EXPECT_EQ(s.error, "ファイルが壊れています: " + JraDataDir + "/2024/SE/SE20240526.dat\n" +
                         "東京5Rの出走馬のレコードが4頭のうち3頭分しかありません");
  EXPECT_EQ(s.course, "ダ1200m重");
  for (const std::string& chaku : s.chaku) EXPECT_EQ(chaku, "");
  EXPECT_EQ(s.speed, "");
}

TEST_F(SeisekiSummaryTest, CancelledRaceShowsTheNoticeAlone) {
  const std::string key = "2024052605021006";
  Store(Race(key, '9', 11));
  const SeisekiSummary s = SummarizeSeisekiRace(key, "東京６Ｒ");
  EXPECT_EQ(s.name, "（降雪・暴風雨等の影響により中止）");
  EXPECT_EQ(s.course, "");
}

TEST_F(SeisekiSummaryTest, NoSpeedFigureWithoutItsInputs) {
  struct Case {
    const char* name;
    char kind;
    int distance;
    int track;
    int last3f;
  } cases[] = {{"not final", '2', 2000, 11, 345},
               {"no last 600 m", '7', 2000, 11, 0},
               {"600 m and less", '7', 600, 11, 345},
               {"hurdle race", '7', 3000, 51, 345},
               {"no standard time stored", '7', 2000, 11, 345}};
  for (const Case& c : cases)
    EXPECT_EQ(WinnerSpeedFigure("2024052605021011", c.kind, c.distance, c.track, "良", "16", "1594", c.last3f,
                                " 3 3 2 1"),
              "")
        << c.name;
}

}  // namespace
}  // namespace tavrin
