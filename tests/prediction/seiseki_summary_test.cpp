// The results tab's day list of races and its race summary, over a small
// store of one race day; and a day whose race, runner or payout file is
// damaged: the damage is told with the day, and its whole races stay.
#include "prediction/seiseki_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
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

// The payout record of a final race: horse winner's win paid 450 yen.
std::string Payout(const std::string& key, int winner) {
  return RecordBuilder("HR", '2').Set(HR::RaceKey, key).Set(HR::PayTansyoUmaban.At(1), winner)
      .Set(HR::PayTansyoPay.At(1), 450).Build();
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
  Store(Payout(key, 5));
  const SeisekiSummary s = SummarizeSeisekiRace(key, "東京５Ｒ");
  EXPECT_EQ(s.faults.Text(), "");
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
  EXPECT_TRUE(s.hasPayouts);
  EXPECT_EQ(s.payouts.tan[0], "単 450円");
  EXPECT_EQ(s.speed, "");  // not final enough for a standard time
}

// A runner file that lost a runner of one race (its record removed, every
// record left whole) once closed the summaries of the whole day, or summed
// up the runners it still held as the race's finishers: the race is named
// with the file and shows its name and course alone, the day tells the
// file once, and the other race of the day shows as before.
TEST_F(SeisekiSummaryTest, ARunnerFileThatLostARunnerOfARaceNamesItAndTheOtherRacesShowAsBefore) {
  const std::string shortRace = "2024052609030101", whole = "2024052606030811";
  Store(Race(shortRace, '7', 25));
  Store(Race(whole, '7', 17, "メインレース"));
  for (const std::string& key : {shortRace, whole}) {
    Store(Payout(key, 1));
    for (int umaban = 1; umaban <= 4; ++umaban)
      if (key == whole || umaban != 4) Store(Runner(key, umaban, "ウマ", umaban));
  }
  const std::string path = JraDataDir + "/2024/SE/SE20240526.dat";
  const std::string bytes = *sys::ReadWholeFile(path);
  const std::string told = "ファイルが壊れています: " + path + "\n阪神1Rの出走馬のレコードが4頭のうち3頭分しかありません";

  const SeisekiDay day = ReadSeisekiDay("20240526");
  EXPECT_EQ(day.faults.Text(), told);
  EXPECT_EQ(day.cells[0][11].substr(0, 5), "11Ｒ ");
  EXPECT_EQ(day.cells[1][1], "１Ｒ");

  const SeisekiSummary damaged = SummarizeSeisekiRace(shortRace, "阪神１Ｒ");
  EXPECT_EQ(damaged.faults.Text(), told);
  EXPECT_EQ(damaged.name, "阪神１Ｒ");
  EXPECT_EQ(damaged.course, "ダ1200m重");
  for (const std::string& chaku : damaged.chaku) EXPECT_EQ(chaku, "");
  EXPECT_FALSE(damaged.hasPayouts);
  EXPECT_EQ(damaged.speed, "");

  const SeisekiSummary sound = SummarizeSeisekiRace(whole, "中山11Ｒ");
  EXPECT_EQ(sound.faults.Text(), "");
  EXPECT_EQ(sound.course, "芝1200m良");
  EXPECT_EQ(sound.chaku[0], "１着 ウマ　　　　　　　");
  EXPECT_EQ(sound.chaku[3], "４着 ウマ　　　　　　　");
  EXPECT_EQ(sound.payouts.tan[0], "単 450円");
  EXPECT_EQ(*sys::ReadWholeFile(path), bytes) << "the file is kept as it is";
}

// A day of 京都 11R and 12R and 福島 1R, each final with four runners and its
// payout record, of which one file is cut after a whole record, emptied,
// or has a folder in its place. The race file once passed for the races
// it still held (京都12R and all of 福島 gone without a word, an emptied
// file an empty day), the payout file for races not run yet: the day now
// tells the file once, shows its whole races, and a race the damage
// touches shows its name and course alone and tells the damage when
// chosen. The file is kept as it is.
TEST_F(SeisekiSummaryTest, ADamagedDayFileIsToldWithTheDayAndOnlyTheRacesItTouchesShowNothing) {
  const std::string date = "20261031";
  const std::string kyoto11 = "2026103108040811", kyoto12 = "2026103108040812", fukushima1 = "2026103103030801";
  const std::vector<std::string> keys = {kyoto11, kyoto12, fukushima1};
  std::string races, runners, payouts;
  for (const std::string& key : keys) {
    races += Race(key, '7', 17);
    for (int umaban = 1; umaban <= 4; ++umaban) runners += Runner(key, umaban, "ウマ", umaban);
    payouts += Payout(key, 2);
  }
  const std::string ra = JraDataDir + "/2026/RA/RA" + date + ".dat";
  const std::string se = JraDataDir + "/2026/SE/SE" + date + ".dat";
  const std::string hr = JraDataDir + "/2026/HR/HR" + date + ".dat";
  const std::string kFolder = "/";  // the file's bytes that stand for a folder in its place
  struct Case {
    const char* name;
    std::string ra, se, hr;
    std::string told;
    std::vector<std::string> touched;  // the races whose summaries tell it
    bool listed[3];                    // the races the day lists
  };
  const Case cases[] = {
      {"a sound day", races, runners, payouts, "", {}, {true, true, true}},
      {"races cut after 京都11R", races.substr(0, RA::kLength), runners, payouts,
       "ファイルが壊れています: " + ra + "\n福島1Rのレースのレコードがありません（出走馬のレコードはあります）（ほかに1レース）",
       {kyoto12, fukushima1}, {true, false, false}},
      {"an emptied race file", "", runners, payouts, "ファイルが壊れています: " + ra + "\nレコードが1件もありません",
       keys, {false, false, false}},
      {"a folder in the race file's place", kFolder, runners, payouts,
       "ファイルが壊れています: " + ra + "\nファイルの代わりにフォルダがあります", keys, {false, false, false}},
      {"payouts cut before 京都12R", races, runners, payouts.substr(0, HR::kLength),
       "ファイルが壊れています: " + hr + "\n福島1Rの払戻のレコードがありません（成績は確定しています）（ほかに1レース）",
       {kyoto12, fukushima1}, {true, true, true}},
      {"an emptied payout file", races, runners, "", "ファイルが壊れています: " + hr + "\nレコードが1件もありません",
       keys, {true, true, true}},
      {"runners cut after 京都12R's third", races, runners.substr(0, 7 * SE::kLength), payouts,
       "ファイルが壊れています: " + se + "\n京都12Rの出走馬のレコードが4頭のうち3頭分しかありません（ほかに1レース）",
       {kyoto12, fukushima1}, {true, true, true}},
  };
  auto write = [](const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    if (sys::DirectoryExists(path)) {
      ASSERT_TRUE(sys::RemoveDir(path));
    }
    if (bytes == "/") {
      if (sys::FileExists(path)) {
        ASSERT_TRUE(sys::DeleteFile(path));
      }
      ASSERT_TRUE(sys::CreateDir(path));
      return;
    }
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(ra, c.ra);
    write(se, c.se);
    write(hr, c.hr);

    const SeisekiDay day = ReadSeisekiDay(date);
    EXPECT_EQ(day.faults.Text(), c.told);
    std::vector<bool> listed;
    for (const std::string& key : keys) {
      bool found = false;
      for (int k = 0; k < 3; ++k)
        if (day.venueCode[k] == key.substr(8, 2))
          found = day.cells[k][std::stoi(key.substr(14, 2))] != " ";
      listed.push_back(found);
    }
    EXPECT_EQ(listed, std::vector<bool>(std::begin(c.listed), std::end(c.listed)));

    for (const std::string& key : keys) {
      SCOPED_TRACE(key);
      const SeisekiSummary s = SummarizeSeisekiRace(key, "レース");
      const bool touched = std::find(c.touched.begin(), c.touched.end(), key) != c.touched.end();
      EXPECT_EQ(s.faults.Text(), touched ? c.told : "");
      EXPECT_EQ(s.chaku[0], touched ? "" : "１着 ウマ　　　　　　　");
      EXPECT_EQ(s.hasPayouts, !touched);
    }
    if (c.ra != kFolder) {
      EXPECT_EQ(sys::ReadWholeFile(ra), c.ra) << "the file is kept as it is";
    }
    EXPECT_EQ(sys::ReadWholeFile(se), c.se);
    EXPECT_EQ(sys::ReadWholeFile(hr), c.hr);
  }
  write(ra, races);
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
  for (const Case& c : cases) {
    StoreFaults faults;
    EXPECT_EQ(WinnerSpeedFigure("2024052605021011", c.kind, c.distance, c.track, "良", "16", "1594", c.last3f,
                                " 3 3 2 1", faults),
              "")
        << c.name;
    EXPECT_FALSE(faults.Any()) << c.name;
  }
}

}  // namespace
}  // namespace tavrin
