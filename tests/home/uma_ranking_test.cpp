// The ranking of a birth year computed from a small store: the figure of a
// run, the runs a horse's entry takes, the files written, the keep-awake
// hold, a cancel; and the update that folds a new race day in.
#include "core/line_faults.h"
#include "home/uma_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/message_forms.h"
#include "core/wait.h"
#include "home/rank_update.h"
#include "home/uma_rank_assembly.h"
#include "home/uma_rank_table.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/rank_uma_file.h"
#include "store/record_builder.h"
#include "tests/core/message_lines.h"
#include "tests/core/open_faults.h"
#include "tests/prediction/kijun_store.h"
#include "tests/store/damaged_files.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

using test::DayLine;

// Races at racecourse 05 of meeting 02: day 03 on 9 March 2024, day 05 on
// 16 March; the standard time on dirt 良 is 35.00 s (turf 33.00 s) on both.
std::string Key(int race, const char* date = "20240309", const char* jyo = "05") {
  const std::string r = race < 10 ? "0" + std::to_string(race) : std::to_string(race);
  return std::string(date) + jyo + "02" + (std::string(date) == "20240316" ? "05" : "03") + r;
}

std::string Race(const std::string& key, int track, int distance, char kind = '7') {
  return RecordBuilder("RA", kind)
      .Set(RA::RaceKey, key)
      .Set(RA::TrackCD, track)
      .Set(RA::Kyori, distance)
      .Set(RA::SibaBabaCD, 1)
      .Set(RA::DirtBabaCD, 1)
      .Build();
}

std::string Runner(const std::string& key, const std::string& id, const char* name, const char* time, int last3f) {
  return RecordBuilder("SE", '7')
      .Set(SE::RaceKey, key)
      .Set(SE::Umaban, id.substr(8))  // a horse's number: its code's last two digits
      .Set(SE::KettoNum, id)
      .SetZen(SE::Bamei, name)
      .Set(SE::ChokyosiCode, "01088")
      .Set(SE::SexCD, "1")
      .Set(SE::KakuteiJyuni, "01")
      .Set(SE::Honsyokin, 12000)
      .Set(SE::Time, time)
      .Set(SE::HaronTimeL3, last3f)
      .Build();
}

std::string Horse(const std::string& id, const char* name, char kind = '1') {
  return RecordBuilder("UM", kind)
      .Set(UM::KettoNum, id)
      .SetZen(UM::Bamei, name)
      .Set(UM::SexCD, "1")
      .Set(UM::TozaiCD, "2")
      .Set(UM::ChokyosiCode, "01088")
      .Set(UM::RuikeiHonsyoHeiti, 30000)
      .Set(UM::RuikeiFukaHeichi, 500)
      .Set(UM::RuikeiSyutokuHeichi, 15000)
      .Set(UM::ChakuKaisuKyori.At(1), "001002000000000000")
      .Set(UM::ChakuKaisuKyori.At(4), "002000000000000001")
      .Set(UM::ChakuKaisuBa.At(7), "000000000000000001")
      .Build();
}

class UmaRankingTest : public test::KijunStoreTest {
 protected:
  void SetUp() override {
    KijunStoreTest::SetUp();
    WriteTable("20240309", "05", "02", false,
               {"100", DayLine("03", "20240309", {"13300", "", "", "", "13500"}),
                DayLine("05", "20240316", {"13300", "", "", "", "13500"})});
    KakuninForm = ui::Application->CreateForm<TKakuninForm>();
    PrintForm = ui::Application->CreateForm<TPrintForm>();
  }
  void TearDown() override {
    KakuninForm = nullptr;
    PrintForm = nullptr;
    KijunStoreTest::TearDown();
  }

  // The horse's race index listing the races of keys, under its number.
  static void Index(const std::string& id, std::vector<std::string> keys) {
    std::sort(keys.begin(), keys.end());
    std::string entries;
    for (const std::string& k : keys) entries += k + id.substr(8);
    const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, id);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, entries));
  }

  // Horse A of 2021 ran races 1 to 7 of the day and one local race: race 3
  // without a runner record (scratched), race 4 not final, race 5 without a
  // last 3 furlongs; B ran an obstacle race only; C has no race index; D is
  // deleted.
  void StoreYear() {
    const std::string a = "2021100001", b = "2021100002", c = "2021100003", d = "2021100004";
    std::vector<std::string> records;
    for (int r = 1; r <= 7; ++r) records.push_back(Race(Key(r), 23, 2000, r == 4 ? '2' : '7'));
    records.push_back(Race(Key(8), 54, 3000));
    for (int r : {1, 2, 4, 6, 7}) records.push_back(Runner(Key(r), a, "アイウエオ", "2041", 380));
    records.push_back(Runner(Key(5), a, "アイウエオ", "2041", 999));
    records.push_back(Runner(Key(8), b, "アカサ", "3300", 380));
    records.push_back(Horse(a, "アイウエオ"));
    records.push_back(Horse(b, "アカサ"));
    records.push_back(Horse(d, "アサヒ", '0'));
    records.push_back(Horse(c, "イロハ"));
    Store(records);
    std::vector<std::string> keysA = {Key(9, "20240309", "30")};
    for (int r = 1; r <= 7; ++r) keysA.push_back(Key(r));
    Index(a, keysA);
    Index(b, {Key(8)});
    Index(d, {Key(1)});
  }
};

TEST_F(UmaRankingTest, TheFigureOfOneRun) {
  struct Case {
    const char* name;
    int track;
    int distance;
    const char* time;
    int last3f;
    std::int32_t figure;
  } cases[] = {
      // Early pace 12.30 s: corrected time 33.00 s, 3500 − 3300 + 500.
      {"a 2000 m dirt run", 23, 2000, "2041", 380, 700},
      {"track 25 is dirt as 23 is", 25, 2000, "2041", 380, 700},
      {"last 3 furlongs 999 are none", 23, 2000, "2041", 999, 0},
      {"no last 3 furlongs", 23, 2000, "2041", 0, 0},
      {"an obstacle race has no standard time", 54, 3000, "3300", 380, 0},
      // 3.14 s per 200 m read as 3.14 s, not 31.42 s: clamped high, not low.
      {"an early pace below 10 s", 23, 2000, "1000", 380, 990},
      // No early pace before the last 600 m: the whole time, scaled.
      {"a 600 m run", 23, 600, "0350", 340, 640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string ra = Race(Key(11), c.track, c.distance);
    const std::string se = Runner(Key(11), "2021100001", "アイウエオ", c.time, c.last3f);
    WaitScope wait("");
    StoreFaults faults;
    EXPECT_EQ(UmaRunFigure(Key(11), ra, se, faults), c.figure);
  }
}

TEST_F(UmaRankingTest, AYearIsComputedIntoItsFilesWithTheKeepAwakeHeldThroughout) {
  StoreYear();
  // A race day stored on the day after: the as-of date.
  Store({Race(Key(1, "20240310"), 23, 1800, '1')});
  ASSERT_TRUE(sys::WriteLines(RankUpdateStampPath(JraDataDir), {"101", "20200101", "20200101"}));

  std::vector<std::string> progress;
  const std::optional<UmaRanking> table =
      ComputeUmaRanking("2021", [&progress](const std::string& text) { progress.push_back(text); });
  ASSERT_TRUE(table);
  // One line for each horse file of the year that is there, by its place
  // among the 99.
  EXPECT_EQ(progress, (std::vector<std::string>{"2 / 99", "3 / 99"}));
  ASSERT_EQ(table->entries.size(), 1u);  // B and C have no figure, D is deleted
  const UmaRankEntry& a = table->entries[0];
  EXPECT_EQ(a.name, "アイウエオ　　　　");
  EXPECT_EQ(a.sexAge, "牡３");
  EXPECT_EQ(a.totalPrize, 30500);
  EXPECT_EQ(a.earnedPrize, 15000);
  EXPECT_EQ(a.starts, (std::array<std::int32_t, 3>{3, 3, 1}));
  EXPECT_EQ(a.wins, (std::array<std::int32_t, 3>{1, 2, 0}));
  // Newest first: races 7, 6, 5 (no figure), 3 (no runner record), 2; the
  // local race and the race without final results take no slot.
  std::vector<std::int32_t> figures;
  for (const UmaRankRun& run : a.runs) figures.push_back(run.figure);
  EXPECT_EQ(figures, (std::vector<std::int32_t>{700, 700, 0, 0, 700}));
  EXPECT_EQ(a.runs[0].surface, "ダ");
  EXPECT_EQ(table->latestDate, "20240309");
  EXPECT_EQ(table->asOfDate, "20240310");

  const RankFileRead read = ReadRankFile(RankUmaFilePath(JraDataDir, "2021"), "３");
  ASSERT_EQ(read.state, RankFileRead::kRead);
  ASSERT_EQ(read.rows.size(), 1u);
  EXPECT_EQ(RankRowText(read.rows[0]), RankRowText(a));
  EXPECT_EQ(sys::ReadLines(RankUHidukeFilePath(JraDataDir, "2021")),
            (std::vector<std::string>{"20240309", "20240310"}));
  // The update record of another version is begun anew.
  const std::vector<std::string> stamp = sys::ReadLines(RankUpdateStampPath(JraDataDir)).value_or(std::vector<std::string>{});
  ASSERT_EQ(stamp.size(), 3u);
  EXPECT_EQ(stamp[0], "102");
  EXPECT_EQ(stamp[1], stamp[2]);

  ASSERT_EQ(host_.AwakeHolds.size(), 1u);
  EXPECT_TRUE(host_.AwakeHolds[0].released);
}

TEST_F(UmaRankingTest, TheNewestResultOfAYearIsTheNewestRunOfAnyHorse) {
  // A's newest run, a week after every other run of the year: the ranking
  // stands as of that week, not of the runs before it.
  StoreYear();
  Store({Race(Key(1, "20240316"), 23, 2000), Runner(Key(1, "20240316"), "2021100001", "アイウエオ", "2041", 380)});
  Index("2021100001", {Key(1), Key(2), Key(3), Key(4), Key(5), Key(6), Key(7), Key(1, "20240316")});
  const std::optional<UmaRanking> table = ComputeUmaRanking("2021");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->entries.size(), 1u);
  EXPECT_EQ(table->entries[0].runs[0].date, "20240316");
  EXPECT_EQ(table->latestDate, "20240316");
  EXPECT_EQ(table->asOfDate, "20240316");
  EXPECT_EQ(sys::ReadLines(RankUHidukeFilePath(JraDataDir, "2021")),
            (std::vector<std::string>{"20240316", "20240316"}));
}

TEST_F(UmaRankingTest, ACancelOrAFailureWritesNothingAndReleasesTheHold) {
  StoreYear();
  {
    WaitScope outer("");
    WaitCancel = true;
    EXPECT_FALSE(ComputeUmaRanking("2021"));
    WaitCancel = false;
  }
  EXPECT_FALSE(sys::FileExists(RankUmaFilePath(JraDataDir, "2021")));
  ASSERT_EQ(host_.AwakeHolds.size(), 1u);
  EXPECT_EQ(host_.AwakeHeld(), 0u);

  // A horse file that cannot be read: the error shown while the hold is
  // still taken, released afterwards.
  test::OpenFault fault(test::ReadingFrom(UMFilePath(JraDataDir, "2021", "II")), EIO);
  std::size_t heldMeanwhile = 0;
  ut::ModalScript script;
  script.Any([&](ui::TForm& form) {
    heldMeanwhile = host_.AwakeHeld();
    form.ModalResult = ui::mrOk;
  });
  EXPECT_FALSE(ComputeUmaRanking("2021"));
  EXPECT_EQ(heldMeanwhile, 1u);
  EXPECT_EQ(host_.AwakeHeld(), 0u);
  EXPECT_FALSE(sys::FileExists(RankUmaFilePath(JraDataDir, "2021")));
}

TEST_F(UmaRankingTest, AYearWithoutAQualifyingHorseLeavesItsOlderFile) {
  Store({Horse("2022100001", "アイ")});
  ASSERT_TRUE(sys::WriteWholeFile(RankUmaFilePath(JraDataDir, "2022"), "older"));
  const std::optional<UmaRanking> table = ComputeUmaRanking("2022");
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->entries.empty());
  EXPECT_EQ(sys::ReadWholeFile(RankUmaFilePath(JraDataDir, "2022")), "older");
  std::string latest = "00000000";
  RankDayFiles days;
  WaitScope wait("");
  EXPECT_FALSE(LoadUmaFigures("2022100009", "アイ", days, latest));
}

TEST_F(UmaRankingTest, ACutRankingIsToldNotShownAndComputedAgainWhenTheUserSaysSo) {
  StoreYear();
  ASSERT_TRUE(ComputeUmaRanking("2021"));
  const std::string path = RankUmaFilePath(JraDataDir, "2021");
  // The header counts more horses than the file holds: cut inside a row.
  std::string cut = sys::ReadWholeFile(path).value_or("");
  ASSERT_EQ(cut.size(), 17u + 160u);
  cut = cut.substr(0, 10) + "01628\r\n" + cut.substr(17) + cut.substr(17, 80);
  ASSERT_TRUE(sys::WriteWholeFile(path, cut));
  for (const bool again : {false, true}) {
    SCOPED_TRACE(again ? "computed again" : "left as it is");
    std::vector<std::string> told;
    ut::ModalScript script;
    script.Then("TMessageForm", [&](ui::TForm& form) {
      for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) told.push_back(line->Caption);
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
    script.Press("TKakuninForm", again ? "HaiBtn" : "IieBtn");
    const UmaRanking table = OpenSingleRanking("2021", "３");
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(told, (std::vector<std::string>{
                        "ファイルが壊れています: " + path,
                        "見出しでは1628頭ですが、ファイルには1頭分しかありません（最後の行が途中で切れています）"}));
    EXPECT_EQ(table.entries.size(), again ? 1u : 0u);
    if (!again) {
      EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), cut);
    }
  }
  EXPECT_EQ(ReadRankFile(path, "３").state, RankFileRead::kRead);
}

// A damaged store file is never taken as whole: a horse's runs end before
// its first damaged run (none older takes its place), the damage comes
// back with the table, and a table that met any is not kept.
TEST_F(UmaRankingTest, DamagedFilesEndAHorsesRunsAndTheTableIsNotKept) {
  const auto dayFile = [](const char* type) { return DayFilePath(JraDataDir, type, "20240309", "05"); };
  const auto indexA = [] { return RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, "2021100001"); };
  struct Case {
    const char* name;
    std::function<void()> damage;
    std::vector<std::int32_t> figures;  // A's; none: A is not ranked
    std::function<std::string()> told;
  };
  const Case cases[] = {
      {"whole files", [] {}, {700, 700, 0, 0, 700}, nullptr},
      {"the race file lost race 7, A's newest run",
       [&] { test::DamageFile(test::Damage::kCutAtRecord, dayFile("RA"), RA::kLength, Key(7)); }, {},
       [&] { return dayFile("RA"); }},
      {"the runner file emptied", [&] { test::DamageFile(test::Damage::kEmptied, dayFile("SE"), 0, Key(1)); }, {},
       [&] { return dayFile("SE"); }},
      {"a folder in the race file's place", [&] { test::DamageFile(test::Damage::kFolder, dayFile("RA"), 0, Key(1)); },
       {}, [&] { return dayFile("RA"); }},
      // Sorted, race 7 and the local race are A's last entries: the cut
      // loses them.
      {"A's index cut at an entry's end", [&] { test::CutFile(indexA(), 6 * kRaceIndexEntrySize); }, {}, indexA},
  };
  const std::string home = JraDataDir;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::UseFreshStore(home, ++n);
    WriteTable("20240309", "05", "02", false,
               {"100", DayLine("03", "20240309", {"13300", "", "", "", "13500"}),
                DayLine("05", "20240316", {"13300", "", "", "", "13500"})});
    StoreYear();
    c.damage();
    const std::optional<UmaRanking> table = ComputeUmaRanking("2021");
    ASSERT_TRUE(table);
    std::vector<std::int32_t> figures;
    if (!table->entries.empty())
      for (const UmaRankRun& run : table->entries[0].runs) figures.push_back(run.figure);
    EXPECT_EQ(figures, c.figures);
    if (!c.told) {
      EXPECT_EQ(table->faults.Text(), "");
      EXPECT_TRUE(sys::FileExists(RankUmaFilePath(JraDataDir, "2021")));
    } else {
      EXPECT_NE(table->faults.Text().find(c.told()), std::string::npos) << table->faults.Text();
      EXPECT_FALSE(sys::FileExists(RankUmaFilePath(JraDataDir, "2021"))) << "not kept";
    }
  }
}

// The update over the race day after the one computed: A runs again, a new
// horse E runs for the first time.
class RankUpdateTest : public UmaRankingTest {
 protected:
  void SetUp() override {
    UmaRankingTest::SetUp();
    StoreYear();
    ASSERT_TRUE(ComputeUmaRanking("2021"));
    ASSERT_TRUE(sys::WriteLines(RankUpdateStampPath(JraDataDir), {"102", "20240309", "20240309"}));
    Store({Race(Key(1, "20240316"), 23, 2000), Horse("2021100005", "エンド"),
           Runner(Key(1, "20240316"), "2021100001", "アイウエオ", "2041", 380),
           Runner(Key(1, "20240316"), "2021100005", "エンド", "2041", 380)});
    Index("2021100001", {Key(1), Key(2), Key(3), Key(4), Key(5), Key(6), Key(7), Key(1, "20240316")});
    Index("2021100005", {Key(1, "20240316")});
  }
  static const std::vector<std::string>& Items() {
    static const std::vector<std::string> items = {" 2～6歳 ", " 2～9歳 ", " 全馬齢 ", " ２歳馬 ", " ３歳馬 "};
    return items;
  }
  RankUpdateResult RunAnsweringYes(const RankProgress& progress = {}) {
    ut::ModalScript script;
    script.Press("TKakuninForm", "HaiBtn");
    return UpdateRankings(Items(), progress);
  }
};

TEST_F(RankUpdateTest, ARunIsFoldedInAndANewHorseAppendedOnceEvenWhenTheDayComesTwice) {
  std::vector<std::string> progress;
  const RankUpdateResult first = RunAnsweringYes([&progress](const std::string& text) { progress.push_back(text); });
  EXPECT_TRUE(first.ran);
  // One line for each race day folded in.
  EXPECT_EQ(progress, (std::vector<std::string>{"1日目 2024/03/16"}));
  const std::string path = RankUmaFilePath(JraDataDir, "2021");
  const std::string afterOnce = sys::ReadWholeFile(path).value_or("");
  const RankFileRead read = ReadRankFile(path, "３");
  ASSERT_EQ(read.rows.size(), 2u);
  const UmaRankEntry& a = read.rows[0];
  EXPECT_EQ(a.runs[0].date, "20240316");
  EXPECT_EQ(a.runs[0].figure, 700);
  EXPECT_EQ(a.runs[1].figure, 700);  // the old newest run moved down
  EXPECT_EQ(a.totalPrize, 30500 + 12000);
  EXPECT_EQ(a.starts[1], 4);
  EXPECT_EQ(a.wins[1], 3);
  EXPECT_EQ(read.rows[1].id, "2021100005");
  EXPECT_EQ(sys::ReadLines(RankUpdateStampPath(JraDataDir)).value_or(std::vector<std::string>{}).at(1), "20240316");

  // The same day once more (the record set back): nothing changes.
  ASSERT_TRUE(sys::WriteLines(RankUpdateStampPath(JraDataDir), {"102", "20240309", "20240309"}));
  EXPECT_TRUE(RunAnsweringYes().ran);
  EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), afterOnce);
  EXPECT_EQ(host_.AwakeHeld(), 0u);
}

TEST_F(RankUpdateTest, AStopBetweenDaysKeepsTheDaysDoneWhole) {
  Store({Race(Key(1, "20240317"), 23, 2000), Runner(Key(1, "20240317"), "2021100001", "アイウエオ", "2041", 380)});
  const auto processedUpTo = [] {
    return sys::ReadLines(RankUpdateStampPath(JraDataDir)).value_or(std::vector<std::string>{"", ""}).at(1);
  };
  RankUpdateResult result;
  {
    // The busy window closed during the first day.
    WaitScope outer("");
    WaitCancel = true;
    result = RunAnsweringYes();
    WaitCancel = false;
  }
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(result.days, 1);
  EXPECT_EQ(processedUpTo(), "20240316");
  EXPECT_EQ(ReadRankFile(RankUmaFilePath(JraDataDir, "2021"), "３").rows[0].runs[0].date, "20240316");
  EXPECT_EQ(host_.AwakeHeld(), 0u);
  // The next update goes on from there.
  result = RunAnsweringYes();
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(processedUpTo(), "20240317");
  EXPECT_EQ(ReadRankFile(RankUmaFilePath(JraDataDir, "2021"), "３").rows[0].runs[0].date, "20240317");
}

TEST_F(RankUpdateTest, ACutRankingIsToldAndLeftAsItIs) {
  const std::string path = RankUmaFilePath(JraDataDir, "2021");
  std::string cut = sys::ReadWholeFile(path).value_or("");
  cut = cut.substr(0, 10) + "00002\r\n" + cut.substr(17) + cut.substr(17, 80);
  ASSERT_TRUE(sys::WriteWholeFile(path, cut));
  std::vector<std::string> told;
  ut::ModalScript script;
  script.Press("TKakuninForm", "HaiBtn");
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) told.push_back(line->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  EXPECT_TRUE(UpdateRankings(Items()).ran);
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[1], "見出しでは2頭ですが、ファイルには1頭分しかありません（最後の行が途中で切れています）");
  EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), cut);
}

// A ranking that cannot be written is told by name, and nothing records the
// day as done: the year's date file and the update record stay as they
// were, and the next update folds the same day in.
TEST_F(RankUpdateTest, ARankingThatCannotBeWrittenLeavesTheDayToTheNextUpdate) {
  const std::string path = RankUmaFilePath(JraDataDir, "2021");
  const std::string datesPath = RankUHidukeFilePath(JraDataDir, "2021");
  const std::string stampPath = RankUpdateStampPath(JraDataDir);
  const std::string ranking = sys::ReadWholeFile(path).value_or("");
  const std::string dates = sys::ReadWholeFile(datesPath).value_or("");
  const std::string stamp = sys::ReadWholeFile(stampPath).value_or("");
  ASSERT_FALSE(dates.empty());
  std::vector<std::string> told;
  {
    // The year's folder refuses the first file made in it, the ranking's
    // (written before the date file beside it).
    bool refused = false;
    const test::OpenFault::Match inYearFolder = test::CreatingIn(path.substr(0, path.rfind('/')));
    test::OpenFault full(
        [&refused, inYearFolder](const std::string& file, int flags) {
          if (refused || !inYearFolder(file, flags)) return false;
          refused = true;
          return true;
        },
        ENOSPC);
    ut::ModalScript script;
    script.Press("TKakuninForm", "HaiBtn");
    script.Then("TMessageForm", [&](ui::TForm& form) {
      for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
        told.push_back(label->Caption);
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
    EXPECT_TRUE(UpdateRankings(Items()).ran);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(full.Failed(), 1);
  }
  EXPECT_EQ(told, (std::vector<std::string>{"ファイルに書き込めません：", ShownPath(path), "空き容量がありません"}));
  EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), ranking);
  EXPECT_EQ(sys::ReadWholeFile(datesPath).value_or(""), dates);
  EXPECT_EQ(sys::ReadWholeFile(stampPath).value_or(""), stamp);

  // The disk has room again: the same day is offered and folded in.
  EXPECT_TRUE(RunAnsweringYes().ran);
  EXPECT_EQ(ReadRankFile(path, "３").rows[0].runs[0].date, "20240316");
  EXPECT_EQ(sys::ReadLines(datesPath).value_or(std::vector<std::string>{""}).at(0), "20240316");
  EXPECT_EQ(sys::ReadLines(stampPath).value_or(std::vector<std::string>{"", ""}).at(1), "20240316");
}

// A day whose race or runner file is damaged, or whose fold met a damaged
// store file, is not folded in: the update stops before it (the record
// and the ranking stay), and the damage comes back for the page to tell.
TEST_F(RankUpdateTest, ADamagedDayIsLeftToTheNextUpdateAndComesBack) {
  const std::string path = RankUmaFilePath(JraDataDir, "2021");
  const std::string ranking = sys::ReadWholeFile(path).value_or("");
  const std::string stamp = sys::ReadWholeFile(RankUpdateStampPath(JraDataDir)).value_or("");
  // A second race of the day, E's.
  Store({Race(Key(2, "20240316"), 23, 2000), Runner(Key(2, "20240316"), "2021100005", "エンド", "2041", 380)});
  Index("2021100005", {Key(1, "20240316"), Key(2, "20240316")});
  const auto dayFile = [](const char* type) { return DayFilePath(JraDataDir, type, "20240316", "05"); };
  const auto indexE = [] { return RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, "2021100005"); };
  struct Case {
    const char* name;
    std::function<void()> damage;
    std::function<std::string()> told;
  };
  const Case cases[] = {
      {"the race file lost the day's second race",
       [&] { test::DamageFile(test::Damage::kCutAtRecord, dayFile("RA"), RA::kLength, Key(2, "20240316")); },
       [&] { return dayFile("RA"); }},
      {"the runner file emptied", [&] { test::DamageFile(test::Damage::kEmptied, dayFile("SE"), 0, Key(1)); },
       [&] { return dayFile("SE"); }},
      {"the new horse's index cut at an entry's end", [&] { test::CutFile(indexE(), kRaceIndexEntrySize); }, indexE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string kept = sys::ReadWholeFile(c.told()).value_or("");
    c.damage();
    const RankUpdateResult result = RunAnsweringYes();
    EXPECT_NE(result.faults.Text().find(c.told()), std::string::npos) << result.faults.Text();
    EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), ranking);
    EXPECT_EQ(sys::ReadWholeFile(RankUpdateStampPath(JraDataDir)).value_or(""), stamp);
    ASSERT_TRUE(ForgetStoreFile(c.told()));
    ASSERT_TRUE(sys::WriteWholeFile(c.told(), kept));
  }
}

TEST_F(RankUpdateTest, NoQuestionWithoutARecordOfThisVersionOrANewDay) {
  ASSERT_TRUE(sys::WriteLines(RankUpdateStampPath(JraDataDir), {"101", "20240309", "20240309"}));
  EXPECT_FALSE(UpdateRankings(Items()).ran);
  ASSERT_TRUE(sys::WriteLines(RankUpdateStampPath(JraDataDir), {"102", "20240316", "20240316"}));
  EXPECT_FALSE(UpdateRankings(Items()).ran);
}

TEST_F(RankUpdateTest, AFullFileTakesNoMoreRows) {
  const std::string path = RankUmaFilePath(JraDataDir, "2021");
  RankFileRead read = ReadRankFile(path, "３");
  ASSERT_EQ(read.rows.size(), 1u);
  UmaRankEntry filler = read.rows[0];
  filler.name = "ンンン　　　　　　";
  while (read.rows.size() < kRankMaxRows) read.rows.push_back(filler);
  ASSERT_TRUE(WriteRankFile(path, read.rows));
  EXPECT_TRUE(RunAnsweringYes().ran);
  const std::string bytes = sys::ReadWholeFile(path).value_or("");
  EXPECT_EQ(bytes.size(), 17 + 160 * kRankMaxRows);
  EXPECT_EQ(bytes.substr(10, 5), "05000");
  // A's row was still patched in place.
  EXPECT_EQ(ReadRankFile(path, "３").rows[0].runs[0].date, "20240316");
}

}  // namespace
}  // namespace tavrin
