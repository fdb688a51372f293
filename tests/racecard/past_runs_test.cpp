#include "core/race_key.h"
#include "racecard/past_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/text_routines.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/download_request.h"
#include "store/finders.h"
#include "store/import_state_machine.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/store/generated_world.h"
#include "tests/store/import_feed.h"
#include "tests/store/stored_record.h"
#include "tests/sys/fixtures.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/world.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace tavrin {
namespace {

constexpr char kHorse[] = "2020100001";
constexpr char kOpponent[] = "2020100002";
constexpr char kCardDate[] = "20240601";

// Six 3-digit counts: 1st, 2nd, 3rd, 4th, 5th, 6th and below.
std::string Counts(int a, int b, int c, int d, int e, int f) {
  char text[32];
  std::snprintf(text, sizeof text, "%03d%03d%03d%03d%03d%03d", a, b, c, d, e, f);
  return text;
}

// One past run of the horse, with one opponent in the race.
struct PastRun {
  std::string key;         // race key
  char kind = '7';         // data kind of the runner record
  int position = 1;        // official position, 0 with a mark
  int ijyo = 0;            // abnormality code
  int track = 11;          // turf, left-handed
  int going = 1;           // 良
  int kyori = 1600;
  const char* jouken = "005";
  int prize = 7500;        // prize won, units of 100 yen
  int added = 0;
  const char* time = "1345";
  int agari = 345;
  int opponentAgari = 350;
  const char* timeDiff = "+004";
  const char* aite = "アイテ";
  const char* corners = "05050403";
  int futan = 560;
  const char* jockey = "ヨシダ";
};

// A store in a temporary folder and the card row 1 of kHorse on kCardDate.
class PastRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRaceCardState();
    ResetRaceDayState();
    JraDataDir = temp_.Path("JraData");
    RaceHiduke = kCardDate;
    RaceTrackCD = "11";
    KettouNumArr[1] = kHorse;
  }
  void TearDown() override {
    ResetRaceCardState();
    ResetRaceDayState();
    ResetFolderGlobals();
    ResetFinderGlobals();
  }

  static void Store(const std::string& rec) { test::Store(rec); }

  // The race, the horse's runner record (number 2) and the opponent's
  // (number 1); the horse's index lists the race.
  void StoreRun(const PastRun& r) {
    const bool dirt = r.track == 23 || r.track == 24;
    Store(RecordBuilder("RA", '7')
              .Set(RA::RaceKey, r.key)
              .Set(RA::SyubetuCD, "13")
              .Set(RA::JyokenCD.At(5), r.jouken)
              .Set(RA::Kyori, r.kyori)
              .Set(RA::TrackCD, r.track)
              .Set(dirt ? RA::DirtBabaCD : RA::SibaBabaCD, r.going)
              .Set(RA::TorokuTosu, 2)
              .Set(RA::SyussoTosu, 2)
              .Build());
    RecordBuilder se("SE", r.kind);
    se.Set(SE::RaceKey, r.key)
        .Set(SE::Umaban, 2)
        .Set(SE::KettoNum, kHorse)
        .Set(SE::Futan, r.futan)
        .SetZen(SE::KisyuRyakusyo, r.jockey)
        .Set(SE::IJyoCD, r.ijyo)
        .Set(SE::NyusenJyuni, r.position)
        .Set(SE::KakuteiJyuni, r.position)
        .Set(SE::Time, r.time)
        .Set(SE::Jyuni.Span(), r.corners)
        .Set(SE::Honsyokin, r.prize)
        .Set(SE::Fukasyokin, r.added)
        .Set(SE::HaronTimeL3, r.agari)
        .SetZen(SE::ChakuUmaBamei.At(1), r.aite)
        .Set(SE::TimeDiff, r.timeDiff);
    Store(se.Build());
    Store(RecordBuilder("SE", r.kind)
              .Set(SE::RaceKey, r.key)
              .Set(SE::Umaban, 1)
              .Set(SE::KettoNum, kOpponent)
              .Set(SE::HaronTimeL3, r.opponentAgari)
              .Build());
    index_.push_back(r.key + "02");
  }

  // Writes the horse's race index from the runs stored.
  void WriteIndex() {
    std::sort(index_.begin(), index_.end());
    std::string bytes;
    for (const std::string& e : index_) bytes += e;
    const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }

  // The horse record of row 1.
  static void SetHorseRecord(RecordBuilder um) {
    CardUMText = um.Set(UM::KettoNum, kHorse).Build();
    CardUMLen = static_cast<std::int32_t>(CardUMText.size());
    CardUMOffset[1] = 0;
  }

  sys::test::TempDir temp_;
  std::vector<std::string> index_;
  StoreFaults faults_;  // what the loads of the sound store meet: nothing
};

TEST(PastRunsFormat, FutanTextShowsHalvesAndFullWidthKilograms) {
  struct Case {
    const char* name;
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {
      {"half kilogram", "575", "57.5"},
      {"whole kilogram", "560", "５６"},
      {"no weight", "000", ""},
      {"blank field", "   ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FutanText(c.stored), c.shown);
  }
}

TEST(PastRunsFormat, RentaiRitsuTextRoundsHalfUpInTenthsOfAPercent) {
  struct Case {
    const char* name;
    double runs;
    double rentai;
    const char* shown;
  };
  const Case cases[] = {
      {"a third", 3, 1, "33.3"},
      {"all", 4, 4, "100"},
      {"below one percent", 200, 1, "0.5"},
      {"half a tenth rounds up", 2000, 1, "0.1"},
      {"below half a tenth", 3000, 1, "0"},
      {"two of seven", 7, 2, "28.6"},
      {"no runs", 0, 0, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RentaiRitsuText(c.runs, c.rentai), c.shown);
  }
}

TEST_F(PastRunsTest, FinishCountTextAddsGroupsSumsOthersAndCapsAt99) {
  struct Case {
    const char* name;
    std::string groupA;
    std::string groupB;  // empty: not added
    const char* text;
  };
  const Case cases[] = {
      {"one group", Counts(1, 2, 3, 4, 5, 6), "", " 1. 2. 3.15"},
      {"two groups", Counts(1, 2, 3, 4, 5, 6), Counts(9, 0, 7, 0, 0, 1), "10. 2.10.16"},
      {"counts of 100 and more", Counts(100, 99, 0, 50, 50, 0), Counts(0, 1, 0, 0, 0, 0), "99.99. 0.99"},
      {"no runs", Counts(0, 0, 0, 0, 0, 0), "", " 0. 0. 0. 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordBuilder um("UM");
    um.Set(UM::ChakuKaisuJyotai.At(1), c.groupA);
    if (!c.groupB.empty()) um.Set(UM::ChakuKaisuJyotai.At(2), c.groupB);
    SetHorseRecord(um);
    const std::optional<Field> b =
        c.groupB.empty() ? std::nullopt : std::optional<Field>(UM::ChakuKaisuJyotai.At(2));
    EXPECT_EQ(FinishCountText(1, UM::ChakuKaisuJyotai.At(1), b), c.text);
  }
  // A record cut short reads as no runs.
  CardUMText = CardUMText.substr(0, 1200);
  EXPECT_EQ(FinishCountText(1, UM::ChakuKaisuJyotai.At(1), std::nullopt), " 0. 0. 0. 0");
}

TEST_F(PastRunsTest, SubAndAddRaceStatsTakeOutAndPutBackOneRace) {
  const auto start = [] {
    SeisekiSougouArr[1] = " 2. 1. 0. 3";
    SeisekiShibaRyouArr[1] = " 2. 0. 0. 1";
    SeisekiShibaJuuArr[1] = " 0. 0. 0. 0";
    SeisekiDaRyouArr[1] = " 0. 1. 0. 0";
    SeisekiDaJuuArr[1] = " 0. 0. 0. 0";
    SeisekiMigiArr[1] = " 0. 0. 0. 1";
    SeisekiHidariArr[1] = " 2. 1. 0. 0";
    SeisekiShougaiArr[1] = " 1. 0. 0. 0";
    SeisekiRunCount = 6;
    SeisekiRentaiCount = 3;
    ShuutokuArr[1] = "100000";
    HonShoukinArr[1] = "20000";
  };
  struct Case {
    const char* name;
    PastRaceStats race;
    const char* sougou;      // career text after taking the race out
    const char* condition;   // the condition text it changes, after taking it out
    std::string* text;       // that text
    const char* honShoukin;  // after taking it out
    const char* shuutokuAdded;  // ShuutokuArr after putting it in on top of the start
  };
  const Case cases[] = {
      {"a central turf win, left-handed", {"05", "01", 7500, "良", "芝", "11", 50000},
       " 1. 1. 0. 3", " 1. 0. 0. 1", &SeisekiShibaRyouArr[1], "12500", "150000"},
      {"a central dirt second on heavy going", {"08", "02", 500, "重", "ダ", "23", 0},
       " 2. 0. 0. 3", " 2. 0. 0. 0", &SeisekiHidariArr[1], "19500", "100000"},
      {"a local race changes the career only", {"30", "05", 900, "良", "ダ", "24", 0},
       " 2. 1. 0. 2", " 0. 1. 0. 0", &SeisekiDaRyouArr[1], "20000", "100000"},
      {"a jump race earns nothing for a flat card", {"06", "01", 5000, "良", "障", "51", 30000},
       " 1. 1. 0. 3", " 0. 0. 0. 0", &SeisekiShougaiArr[1], "15000", "100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    SubRaceStats(1, c.race);
    EXPECT_EQ(SeisekiSougouArr[1], c.sougou);
    EXPECT_EQ(*c.text, c.condition);
    EXPECT_EQ(HonShoukinArr[1], c.honShoukin);
    EXPECT_EQ(SeisekiRunCount, 5);
    EXPECT_EQ(SeisekiRentaiCount, c.race.ijou == "05" ? 3 : 2);
    EXPECT_EQ(ShuutokuArr[1], "100000");
    start();
    AddRaceStats(1, c.race);
    EXPECT_EQ(SeisekiRunCount, 7);
    EXPECT_EQ(ShuutokuArr[1], c.shuutokuAdded);
    // Out and back in gives the start again.
    start();
    const std::string before = *c.text;
    SubRaceStats(1, c.race);
    PastRaceStats back = c.race;
    back.shuutoku = 0;
    AddRaceStats(1, back);
    EXPECT_EQ(SeisekiSougouArr[1], " 2. 1. 0. 3");
    EXPECT_EQ(*c.text, before);
  }
  // A scratched race changes nothing.
  start();
  SubRaceStats(1, {"05", "消", 7500, "良", "芝", "11", 0});
  AddRaceStats(1, {"05", "除", 7500, "良", "芝", "11", 50000});
  EXPECT_EQ(SeisekiSougouArr[1], " 2. 1. 0. 3");
  EXPECT_EQ(SeisekiRunCount, 6);
  EXPECT_EQ(HonShoukinArr[1], "20000");
  EXPECT_EQ(ShuutokuArr[1], "100000");
}

TEST_F(PastRunsTest, StatisticsStandAsOfTheRaceDateAndPastRunsAreNewestFirst) {
  // Three runs before the index began (a 4th and two 6ths), then:
  StoreRun({.key = "2024042005020101", .position = 3, .prize = 2000, .corners = "01010101"});
  StoreRun({.key = "2024050505020201", .position = 1, .prize = 7500});
  StoreRun({.key = "2024051208020301", .position = 0, .ijyo = 1, .prize = 0});  // scratched
  StoreRun({.key = "2024051930010101", .position = 2, .track = 24, .prize = 500});
  StoreRun({.key = "2024060105030211", .kind = '2', .position = 0, .prize = 0});  // the card's race
  StoreRun({.key = "2024060805030311", .position = 1, .track = 17, .prize = 7500});
  WriteIndex();
  // The horse record as of its last update, the race after the card's date in it.
  SetHorseRecord(RecordBuilder("UM")
                     .Set(UM::ChakuSogo, Counts(2, 1, 1, 1, 0, 2))
                     .Set(UM::ChakuKaisuJyotai.At(1), Counts(2, 0, 1, 1, 0, 2))
                     .Set(UM::ChakuKaisuBa.At(3), Counts(1, 0, 1, 1, 0, 2))
                     .Set(UM::ChakuKaisuBa.At(2), Counts(1, 0, 0, 0, 0, 0))
                     .Set(UM::RuikeiHonsyoHeiti, 18000)
                     .Set(UM::RuikeiSyutokuHeichi, 100000));

  LoadRunnerPastRuns(1, faults_);

  EXPECT_EQ(SeisekiSougouArr[1], " 1. 1. 1. 3");
  EXPECT_EQ(SeisekiShibaRyouArr[1], " 1. 0. 1. 3");
  EXPECT_EQ(SeisekiHidariArr[1], " 1. 0. 1. 3");
  EXPECT_EQ(SeisekiMigiArr[1], " 0. 0. 0. 0");
  EXPECT_EQ(SeisekiDaRyouArr[1], " 0. 0. 0. 0");
  EXPECT_EQ(SeisekiRunCount, 6);
  EXPECT_EQ(SeisekiRentaiCount, 2);
  EXPECT_EQ(RentaiRitsuArr[1], "33.3");
  EXPECT_EQ(HonShoukinArr[1], "10500");
  EXPECT_EQ(ShuutokuArr[1], "50000");  // the later win's class money taken off

  // The local second, the win, the third; the scratched race is not shown.
  const char* const keys[] = {"", "2024051930010101", "2024050505020201", "2024042005020101", "", ""};
  const char* const ijou[] = {"", "02", "01", "03", "", ""};
  for (int slot = 1; slot <= 5; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(GosouRaceKey[1][slot], keys[slot]);
    EXPECT_EQ(GosouIjou[1][slot], ijou[slot]);
  }
  EXPECT_EQ(GosouShibaDa[1][1], "ダ");
  EXPECT_EQ(GosouCellColor[1][1], ui::RGB(208, 208, 255));
  EXPECT_EQ(GosouCellColor[1][2], ui::RGB(255, 208, 208));
  EXPECT_EQ(GosouCellColor[1][4], ui::clWhite);
  // Three runs are older than the index; two columns are left for them.
  EXPECT_EQ(GosouMissingCount, 2);
}

TEST_F(PastRunsTest, ARunWithProvisionalResultsIsPutIntoTheStatistics) {
  StoreRun({.key = "2024052505020101", .kind = '6', .position = 1, .prize = 7500, .added = 300});
  WriteIndex();
  SetHorseRecord(RecordBuilder("UM")
                     .Set(UM::ChakuSogo, Counts(0, 0, 0, 0, 0, 1))
                     .Set(UM::ChakuKaisuJyotai.At(1), Counts(0, 0, 0, 0, 0, 1))
                     .Set(UM::RuikeiHonsyoHeiti, 100)
                     .Set(UM::RuikeiSyutokuHeichi, 0));

  LoadRunnerPastRuns(1, faults_);

  EXPECT_EQ(GosouRaceKey[1][1], "2024052505020101");
  EXPECT_EQ(GosouDataKubun[1][1], "6");
  EXPECT_EQ(SeisekiSougouArr[1], " 1. 0. 0. 1");
  EXPECT_EQ(SeisekiShibaRyouArr[1], " 1. 0. 0. 1");
  EXPECT_EQ(SeisekiRunCount, 2);
  EXPECT_EQ(RentaiRitsuArr[1], "50.0");
  EXPECT_EQ(HonShoukinArr[1], "7900");
  EXPECT_EQ(ShuutokuArr[1], "50000");
  EXPECT_EQ(GosouMissingCount, 1);
}

TEST_F(PastRunsTest, APastRunShowsItsFiguresAsTheRaceRecordsGiveThem) {
  // A win on yielding turf; the opponent named is the second.
  StoreRun({.key = "2024051805020101", .position = 1, .going = 2, .kyori = 1800, .time = "1445",
            .agari = 345, .opponentAgari = 350, .timeDiff = "-004", .aite = "セカンド", .corners = "01010201",
            .futan = 575, .jockey = "Ｍ．ダル"});
  // A second whose last 3 furlongs equal the winner's.
  StoreRun({.key = "2024042705020101", .position = 2, .agari = 350, .opponentAgari = 350,
            .timeDiff = "+123", .aite = "ウイナー", .corners = "10100908"});
  WriteIndex();
  SetHorseRecord(RecordBuilder("UM").Set(UM::ChakuSogo, Counts(1, 1, 0, 0, 0, 0)));

  LoadRunnerPastRuns(1, faults_);

  EXPECT_EQ(GosouKeibajou[1][1], "東京");
  EXPECT_EQ(GosouBaba[1][1], "稍");
  EXPECT_EQ(GosouShibaDa[1][1], "芝");
  EXPECT_EQ(GosouKyori[1][1], 1800);
  EXPECT_EQ(GosouUmaban[1][1], "02");
  EXPECT_EQ(GosouKishu[1][1], "57.5ダル");
  EXPECT_EQ(GosouChakujun[1][1], "01");
  EXPECT_EQ(GosouCorner[1][1], " 1 1 2 1");
  EXPECT_EQ(GosouAiteName[1][1], "セカンド");
  EXPECT_EQ(GosouTimeSa[1][1], "0.4");
  EXPECT_EQ(GosouAgari[1][1], "345");
  EXPECT_EQ(GosouAgariTop[1][1], 1);
  // (1045 - 345) tenths over 1200 m: 5833, doubled 11666, rounded at its fifth digit.
  EXPECT_EQ(GosouZenhan[1][1], "1167");
  EXPECT_EQ(GosouTousuu[1][1], "02");

  EXPECT_EQ(GosouKishu[1][2], "５６ヨシダ");
  EXPECT_EQ(GosouCorner[1][2], "1010 9 8");
  EXPECT_EQ(GosouAiteName[1][2], "ウイナー");
  EXPECT_EQ(GosouTimeSa[1][2], "9.9");
  EXPECT_EQ(GosouAgariTop[1][2], 0);
  EXPECT_EQ(GosouCellColor[1][2], ui::RGB(208, 208, 255));
  EXPECT_EQ(GosouMissingCount, 0);
}

TEST_F(PastRunsTest, WithoutAnIndexOrARecordTheMissingRunsAreCounted) {
  SetHorseRecord(RecordBuilder("UM").Set(UM::ChakuSogo, Counts(1, 0, 0, 0, 0, 2)));
  LoadRunnerPastRuns(1, faults_);
  EXPECT_EQ(GosouMissingCount, 3);
  EXPECT_EQ(SeisekiSougouArr[1], " 1. 0. 0. 2");
  EXPECT_EQ(GosouRaceKey[1][1], "");

  SetHorseRecord(RecordBuilder("UM").Set(UM::ChakuSogo, Counts(4, 0, 0, 0, 0, 9)));
  LoadRunnerPastRuns(1, faults_);
  EXPECT_EQ(GosouMissingCount, 5);
  EXPECT_EQ(SeisekiSougouArr[1], " 4. 0. 0. 9");

  // A row without a horse record.
  CardUMOffset[1] = -1;
  LoadRunnerPastRuns(1, faults_);
  EXPECT_EQ(GosouMissingCount, 3);
  EXPECT_EQ(SeisekiSougouArr[1], " 0. 0. 0. 0");
  EXPECT_EQ(SeisekiRunCount, 0);
  EXPECT_EQ(ShuutokuArr[1], "0");
  EXPECT_EQ(RentaiRitsuArr[1], "0");
}

TEST_F(PastRunsTest, ARaceWithoutItsRunnerRecordsDoesNotCount) {
  PastRun run{.key = "2024051805020101", .position = 1};
  StoreRun(run);
  // An index entry of a race that is not stored.
  index_.push_back("2024052505020901" "02");
  WriteIndex();
  SetHorseRecord(RecordBuilder("UM").Set(UM::ChakuSogo, Counts(1, 0, 0, 0, 0, 0)));
  LoadRunnerPastRuns(1, faults_);
  EXPECT_EQ(GosouRaceKey[1][1], run.key);
  EXPECT_EQ(GosouRaceKey[1][2], "");
  EXPECT_EQ(GosouMissingCount, 0);
}

// What the past runs are read from, damaged: the horse's race index cut
// after a whole entry (it lacks its newest run, which the runner file
// holds), or a past race's day file cut at a record's end, emptied or a
// folder in its place. The runner then shows no past runs (none of them as
// right, nor an older run as its last) and the horse record's figures, as
// without an index; the damaged file is noted in the load's faults, for the
// card's window to tell.
TEST_F(PastRunsTest, ADamagedFileOfThePastRunsLeavesTheRowWithoutThem) {
  const std::string older = "2024042005020101", damagedDay = "2024050505020201", newest = "2024051805020301";
  const auto dayFile = [&](const char* type) { return RaceDayFilePath(JraDataDir, type, RaceKey(damagedDay)); };
  struct Case {
    const char* name;
    std::function<void()> damage;
    std::function<std::string()> told;  // the file told; empty for none
  };
  const Case cases[] = {
      {"sound", [] {}, [] { return std::string(); }},
      {"the index cut before its newest entry",
       [&] {
         const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse);
         std::string bytes = *sys::ReadWholeFile(path);
         bytes.resize(bytes.size() - kRaceIndexEntrySize);
         ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
       },
       [] { return RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse); }},
      {"a past race's runner file cut at a record's end",
       [&] {
         std::string bytes = *sys::ReadWholeFile(dayFile("SE"));
         bytes.resize(bytes.size() - SE::kLength);
         ASSERT_TRUE(sys::WriteWholeFile(dayFile("SE"), bytes));
       },
       [&] { return dayFile("SE"); }},
      {"a past race's race file emptied", [&] { ASSERT_TRUE(sys::WriteWholeFile(dayFile("RA"), "")); },
       [&] { return dayFile("RA"); }},
      {"a folder in place of a past race's runner file",
       [&] {
         ASSERT_TRUE(sys::DeleteFile(dayFile("SE")));
         ASSERT_TRUE(sys::ForceDirectories(dayFile("SE")));
       },
       [&] { return dayFile("SE"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    TodayStr = kCardDate;
    ClearDayFileCache();
    index_.clear();
    StoreRun({.key = older, .position = 3});
    StoreRun({.key = damagedDay, .position = 1});
    StoreRun({.key = newest, .position = 2});
    WriteIndex();
    SetHorseRecord(RecordBuilder("UM").Set(UM::ChakuSogo, Counts(1, 1, 1, 0, 0, 4)));
    c.damage();

    StoreFaults faults;
    const bool read = LoadRunnerPastRuns(1, faults);

    const std::string told = c.told();
    EXPECT_EQ(read, told.empty());
    EXPECT_EQ(faults.Text().find(told) != std::string::npos && faults.Any(), !told.empty()) << faults.Text();
    const std::vector<std::string> shown =
        told.empty() ? std::vector<std::string>{newest, damagedDay, older, "", ""} : std::vector<std::string>(5);
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(GosouRaceKey[1][slot], shown[slot - 1]) << slot;
    EXPECT_EQ(SeisekiSougouArr[1], " 1. 1. 1. 4");
    EXPECT_EQ(GosouMissingCount, told.empty() ? 2 : 5);
  }
  TodayStr.clear();
  ClearDayFileCache();
}

// A set-up import of a small generated world, driven without the window.
class PastRunsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetImportGlobals();
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    ui::Init(host_);
  }
  void TearDown() override {
    ResetImportGlobals();
    ResetFinderGlobals();
    JVLinkObj.reset();
    ui::Shutdown();
  }

  // Writes the world's stored data to a feed and imports it.
  void Import(const feed::World& world) {
    const std::string feedDir = dir_.Path("feed");
    ASSERT_TRUE(test::WriteStoredFeed(world, feedDir));
    ASSERT_EQ(test::ImportStoredFeed(feedDir, "DIFNRACE", host_), ImportOutcome::kDone);
  }

  sys::test::TempDir dir_;
  sys::test::ScopedEnv home_{"TAVRIN_HOME", dir_.Path().c_str()};
  ui::HeadlessHost host_;
};

// A run of a horse in the world: the race and how the horse finished.
struct WorldRun {
  const feed::Race* race;
  const feed::Runner* runner;
};

// Loads the past runs of horse on the date of race card (row 1) from the store and
// compares them with the world's runs of the horse.
void CheckCard(const feed::Race& card, const feed::Horse& horse, const std::vector<WorldRun>& horseRuns) {
  ResetRaceCardState();
  RaceHiduke = RaceKey(card.Key()).Hiduke();
  char track[8];
  std::snprintf(track, sizeof track, "%02d", card.track);
  RaceTrackCD = track;
  KettouNumArr[1] = std::to_string(horse.kettoNum);
  std::string path;
  StoreFaults found;
  const std::int32_t offset = FindUMRecord(horse.name, KettouNumArr[1], path, found);
  ASSERT_GE(offset, 0) << found.Text();
  CardUMText = sys::ReadWholeFile(path).value_or("").substr(static_cast<std::size_t>(offset), UM::kLength);
  CardUMOffset[1] = 0;

  StoreFaults faults;
  EXPECT_TRUE(LoadRunnerPastRuns(1, faults));
  EXPECT_FALSE(faults.Any()) << faults.Text();

  // The career as the world had it, less the runs from the race date on.
  std::array<int, 6> counts{};
  for (int i = 0; i < 6; ++i) counts[i] = horse.placings[i] + horse.awayPlacings[i];
  std::int64_t prize = horse.prize;
  std::vector<WorldRun> before;
  for (const WorldRun& run : horseRuns) {
    if (run.runner->scratched) continue;
    if (run.race->day < card.day) {
      before.push_back(run);
      continue;
    }
    --counts[std::min(run.runner->finish, 6) - 1];
    if (run.race->Central()) prize -= run.runner->prize;
  }
  char career[32];
  std::snprintf(career, sizeof career, "%2d.%2d.%2d.%2d", counts[0], counts[1], counts[2],
                counts[3] + counts[4] + counts[5]);
  const int runsAsOf = counts[0] + counts[1] + counts[2] + counts[3] + counts[4] + counts[5];
  EXPECT_EQ(SeisekiSougouArr[1], career);
  EXPECT_EQ(SeisekiRunCount, runsAsOf);
  EXPECT_EQ(SeisekiRentaiCount, counts[0] + counts[1]);
  EXPECT_EQ(HonShoukinArr[1], std::to_string(prize));

  // The last five runs, newest first.
  std::sort(before.begin(), before.end(),
            [](const WorldRun& a, const WorldRun& b) { return a.race->day > b.race->day; });
  const std::size_t shown = std::min<std::size_t>(before.size(), 5);
  for (std::size_t slot = 1; slot <= 5; ++slot) {
    SCOPED_TRACE(slot);
    if (slot > shown) {
      EXPECT_EQ(GosouRaceKey[1][slot], "");
      continue;
    }
    const WorldRun& run = before[slot - 1];
    char position[8];
    std::snprintf(position, sizeof position, "%02d", run.runner->finish);
    EXPECT_EQ(GosouRaceKey[1][slot], run.race->Key());
    EXPECT_EQ(GosouIjou[1][slot], position);
    EXPECT_EQ(ValInt(GosouUmaban[1][slot]), run.runner->umaban);
  }
  if (shown < 5) {
    const int missing = std::clamp(runsAsOf - static_cast<int>(shown), 0, 5 - static_cast<int>(shown));
    EXPECT_EQ(GosouMissingCount, missing);
  }
}

TEST_F(PastRunsWorldTest, ARunnersPastRunsAndStatisticsMatchTheWorldOnTheRaceDate) {
  feed::WorldOptions options;
  options.today = *feed::ParseDate("20240524");
  options.weeks = 3;
  options.horsesPerCrop = 300;
  const feed::World world = feed::BuildWorld(options);
  Import(world);

  // Every run with a result, by horse.
  std::vector<std::vector<WorldRun>> runs(world.horses.size());
  for (const auto* list : {&world.races, &world.awayRaces}) {
    for (const feed::Race& race : *list) {
      if (race.thisWeekend) continue;
      for (const feed::Runner& rn : race.runners) runs[rn.horse].push_back({&race, &rn});
    }
  }
  // The horse with the most runs; each of its central races is a card
  // with its runs before and after.
  std::size_t best = 0;
  const auto runCount = [&](std::size_t h) {
    return std::count_if(runs[h].begin(), runs[h].end(), [](const WorldRun& r) { return !r.runner->scratched; });
  };
  for (std::size_t h = 0; h < runs.size(); ++h) {
    if (runCount(h) > runCount(best)) best = h;
  }
  ASSERT_GE(runCount(best), 2);
  for (const WorldRun& cardRun : runs[best]) {
    if (!cardRun.race->Central() || cardRun.runner->scratched) continue;
    SCOPED_TRACE(cardRun.race->Key());
    CheckCard(*cardRun.race, world.horses[best], runs[best]);
  }
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// Races of 600 m and less have too few laps for two 3-furlong times; longer
// ones take the first three laps (with a share of the fourth) and the last
// three.
TEST(ThreeFurlongs, ShortRacesHaveNone) {
  RecordBuilder b("RA", '7');
  for (int k = 1; k <= RA::LapTime.count; ++k) b.Set(RA::LapTime.At(k), 100 + k);
  const std::string ra = b.Build();
  struct Case {
    std::int32_t distance;
    bool found;
    std::int32_t first, last;
  };
  const Case cases[] = {
      {0, false, 0, 0},    {200, false, 0, 0},  {400, false, 0, 0},   {500, false, 0, 0},
      {600, false, 0, 0},  {800, true, 306, 309}, {1000, true, 306, 312},
      // 1150 m: the first lap is 150 m, a quarter of the fourth lap is added.
      {1150, true, 306 + (104 * 50 + 100) / 200, 315},
  };
  for (const Case& c : cases) {
    std::int32_t first = 0, last = 0;
    EXPECT_EQ(ThreeFurlongs(ra, c.distance, first, last), c.found) << c.distance;
    if (!c.found) continue;
    EXPECT_EQ(first, c.first) << c.distance;
    EXPECT_EQ(last, c.last) << c.distance;
  }
}

}  // namespace
}  // namespace tavrin
