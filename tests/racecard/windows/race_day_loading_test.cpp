#include "racecard/windows/race_day_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/line_faults.h"
#include "core/keibajou_codes.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "home/windows/day_prediction_page.h"
#include "home/windows/entry.h"
#include "home/windows/home_tab.h"
#include "racecard/card_building.h"
#include "racecard/expected_runners.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_lines.h"
#include "racecard/race_day_loading.h"
#include "racecard/race_day_state.h"
#include "racecard/recent_cards.h"
#include "racecard/windows/shutsuba_form.h"
#include "racecard_view/entry.h"
#include "store/derived_files.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/store_catalogue.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/store/import_feed.h"
#include "tests/store/generated_world.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/world.h"
#include "ui/message_box.h"
#include "views/windows/entry.h"
#include "views/windows/uma_open.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

// A store imported from a generated world of three weeks, made once for the suite.
class WorldStore {
 public:
  static const std::string& Dir() {
    static WorldStore store;
    return store.jraDataDir_;
  }

 private:
  WorldStore() {
    ResetImportGlobals();
    ui::HeadlessHost host;
    ui::Init(host);
    sys::test::ScopedEnv home("TAVRIN_HOME", dir_.Path().c_str());
    feed::WorldOptions options;
    options.today = *feed::ParseDate("20240524");
    options.weeks = 3;
    options.horsesPerCrop = 300;
    const std::string feedDir = dir_.Path("feed");
    EXPECT_TRUE(test::WriteStoredFeed(feed::BuildWorld(options), feedDir));
    JraDataDir = dir_.Path("JraData");
    sys::ForceDirectories(JraDataDir);
    EXPECT_EQ(test::ImportStoredFeed(feedDir, "TOKUDIFNRACE", host), ImportOutcome::kDone);
    jraDataDir_ = JraDataDir;
    ResetImportGlobals();
    ui::Shutdown();
  }

  sys::test::TempDir dir_;
  std::string jraDataDir_;
};

// The started program over a store: the world's, or a small one a test builds.
class RaceDayLoadingTest : public StartedProgramTest {
 protected:
  // The world is imported before any test starts the program.
  static void SetUpTestSuite() { WorldStore::Dir(); }

  void SetUp() override {
    StartedProgramTest::SetUp();
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
  }

  // Appends rec to the store file it belongs in.
  static void Store(const std::string& rec) {
    const std::string path = RecordFilePath(JraDataDir, rec);
    ASSERT_FALSE(path.empty());
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, sys::ReadWholeFile(path).value_or("") + rec));
  }
  static void WriteTK(const std::vector<std::string>& recs) {
    std::string bytes;
    for (const std::string& rec : recs) bytes += rec;
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/TK"));
    ASSERT_TRUE(sys::WriteWholeFile(TKFilePath(JraDataDir), bytes));
  }
  // Loads a day and answers the message it may show; the lines shown, if any.
  std::vector<std::string> Load(std::uint8_t kind, const std::string& date) {
    CardKind = kind;
    CardHiduke = date;
    CardZenjitsu = 0;
    SelKeibajou = 0;
    SelRace = 0;
    std::vector<std::string> shown;
    ut::ModalScript script;
    script.Then("TPrintForm", [&](ui::TForm& form) {
      shown = ShownLines();
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
    LoadWeekRaces(0);
    return shown;
  }
  static std::string_view RaceOf(int v, int r) {
    return std::string_view(DayRAText).substr(RAOffsetTbl[v][r], CardKind == kCardExpected ? TK::kLength : RA::kLength);
  }
};

std::string RA_(const std::string& date, const std::string& jyo, int num, int post, int runners = 1,
                char kind = '2') {
  return RecordBuilder("RA", kind)
      .Set(RA::RaceKey, date + jyo + "0101" + (num < 10 ? "0" : "") + std::to_string(num))
      .Set(RA::HassoTime, post)
      .Set(RA::TorokuTosu, runners)
      .SetZen(RA::Hondai, "テスト特別")
      .Build();
}
std::string SE_(const std::string& date, const std::string& jyo, int num, const std::string& umaban,
                const std::string& name, const std::string& horse = "2020100001", char kind = '2') {
  return RecordBuilder("SE", kind)
      .Set(SE::RaceKey, date + jyo + "0101" + (num < 10 ? "0" : "") + std::to_string(num))
      .Set(SE::Umaban, umaban)
      .Set(SE::KettoNum, horse)
      .SetZen(SE::Bamei, name)
      .Build();
}

TEST_F(RaceDayLoadingTest, EveryDayOfAGeneratedWorldLoadsItsVenuesRacesPostTimesAndRunners) {
  JraDataDir = WorldStore::Dir();
  int days = 0;
  for (const std::string& year : sys::ListDirs(JraDataDir, "20??")) {
    for (const std::string& file : sys::ListFiles(JraDataDir + "/" + year + "/RA", "RA2*.dat")) {
      const std::string date = file.substr(2, 8);
      SCOPED_TRACE(date);
      const std::string bytes = *sys::ReadWholeFile(JraDataDir + "/" + year + "/RA/" + file);
      const std::string seBytes = sys::ReadWholeFile(DayFilePath(JraDataDir, "SE", date, "01")).value_or("");
      // What the day holds, read here on its own.
      std::map<int, std::map<int, std::string>> races;  // JouOrder -> race number -> record
      for (size_t at = 0; at + RA::kLength <= bytes.size(); at += RA::kLength) {
        const std::string rec = bytes.substr(at, RA::kLength);
        if (DataKind(rec) != '0') races[JouOrder(std::string(FieldText(rec, RA::JyoCD)))][FieldInt(rec, RA::RaceNum)] = rec;
      }
      ASSERT_TRUE(Load(1, date).empty());
      ++days;
      ASSERT_EQ(KaisaiCount, races.size());
      ASSERT_LE(KaisaiCount, kMaxVenues);
      int v = 0;
      for (const auto& [order, venueRaces] : races) {
        ++v;
        EXPECT_EQ(JouOrder(KaisaiJyoCD[v]), order);
        ASSERT_EQ(KaisaiRaceCount[v], std::min<size_t>(venueRaces.size(), kMaxVenueRaces));
        int r = 0;
        int feature = 0;
        for (const auto& [num, rec] : venueRaces) {
          ++r;
          const std::string_view loaded = RaceOf(v, r);
          EXPECT_EQ(loaded, rec);
          const int post = FieldInt(rec, RA::HassoTime);
          EXPECT_EQ(HassouHourTbl[v][r] * 100 + HassouMinTbl[v][r], post);
          if (feature == 0 && post >= 1515) feature = r;
          // Each horse number's slot holds that runner of the race.
          const int runners = FieldInt(rec, RA::TorokuTosu);
          for (int h = 1; h <= runners; ++h) {
            ASSERT_GE(SEOffsetTbl[v][r][h], 0) << "race " << num << " horse " << h;
            const std::string_view se = std::string_view(DaySEText).substr(SEOffsetTbl[v][r][h], SE::kLength);
            EXPECT_EQ(FieldText(se, SE::RaceKey), FieldText(rec, RA::RaceKey));
            EXPECT_EQ(FieldInt(se, SE::Umaban), h);
          }
        }
        const int count = KaisaiRaceCount[v];
        // The race before the last, or the first of a venue that runs one.
        EXPECT_EQ(KaisaiDefRace[v], feature == 0 || feature == 1 ? std::max(count - 1, 1) : feature);
      }
      EXPECT_GE(SelKeibajou, 1);
      EXPECT_LE(SelKeibajou, KaisaiCount);
      EXPECT_EQ(SelRace, KaisaiDefRace[SelKeibajou]);
      const std::vector<std::string> history = *sys::ReadLines(RirekiFilePath());
      EXPECT_EQ(history.front().substr(0, 11), "10" + date + std::to_string(SelKeibajou));
      EXPECT_TRUE(UIReady);
    }
  }
  EXPECT_GT(days, 3);
  EXPECT_LE(sys::ReadLines(RirekiFilePath())->size(), kRirekiLines);
}

TEST_F(RaceDayLoadingTest, TheWeekOfAGeneratedWorldRanksTheNomineesOfEachRace) {
  JraDataDir = WorldStore::Dir();
  sys::DeleteFile(TKSouteiFilePath(JraDataDir));
  const std::string tk = sys::ReadWholeFile(TKFilePath(JraDataDir)).value_or("");
  ASSERT_FALSE(tk.empty());
  ASSERT_TRUE(Load(3, "20240525").empty());
  ASSERT_GE(KaisaiCount, 1);
  size_t races = 0;
  for (int v = 1; v <= KaisaiCount; ++v) races += KaisaiRaceCount[v];
  ASSERT_EQ(TKSouteiText.size(), DayRAText.size() / TK::kLength * kExpectedBlockBytes);
  ASSERT_GE(DayRAText.size() / TK::kLength, races);
  for (size_t i = 0; i < DayRAText.size() / TK::kLength; ++i) {
    const std::string_view rec = std::string_view(DayRAText).substr(i * TK::kLength, TK::kLength);
    std::set<std::string> nominees;
    for (int n = 1; n <= FieldInt(rec, TK::TorokuTosu); ++n) nominees.emplace(FieldText(rec, TK::UmaBamei.At(n)));
    const size_t shown = std::min<size_t>(nominees.size(), kExpectedRunners);
    std::set<std::string> picked;
    for (size_t l = 0; l < shown; ++l)
      picked.insert(TKSouteiText.substr(i * kExpectedBlockBytes + l * kExpectedNameBytes, kExpectedNameBytes));
    EXPECT_EQ(picked.size(), shown) << "race " << i;
    for (const std::string& name : picked) EXPECT_TRUE(nominees.count(name)) << "race " << i;
  }
  EXPECT_TRUE(sys::FileExists(TKSouteiFilePath(JraDataDir)));
  EXPECT_EQ(sys::ReadLines(RirekiFilePath())->front()[0], '3');
}

// One nominee of a special registration.
struct Nominee {
  const char* name;
  const char* horse;  // its id leads with its year of birth
  int weight;         // tenths of a kilogram; 0 none yet
  const char* sex = "1";
};

std::string TKRecord(const std::string& key, const std::vector<Nominee>& nominees, const char* weightRule,
                     char kind = '1') {
  RecordBuilder b("TK", kind);
  b.Set(TK::RaceKey, key).Set(TK::Kyori, 1600).Set(TK::SyubetuCD, "13").Set(TK::JyuryoCD, weightRule);
  b.Set(TK::JyokenCD.At(5), "999").Set(TK::TorokuTosu, static_cast<std::int64_t>(nominees.size()));
  for (size_t i = 0; i < nominees.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    b.Set(TK::UmaKettoNum.At(n), nominees[i].horse).SetZen(TK::UmaBamei.At(n), nominees[i].name);
    b.Set(TK::UmaSexCD.At(n), nominees[i].sex).Set(TK::UmaFutan.At(n), nominees[i].weight);
  }
  return b.Build();
}

std::string Horse(const char* name, const char* horse, int earned, const char* symbol = "00") {
  return RecordBuilder("UM")
      .Set(UM::KettoNum, horse)
      .SetZen(UM::Bamei, name)
      .Set(UM::UmaKigoCD, symbol)
      .Set(UM::SexCD, "1")
      .Set(UM::RuikeiSyutokuHeichi, earned)
      .Build();
}

std::vector<std::string> Names(const std::string& block) {
  std::vector<std::string> names;
  for (size_t at = 0; at < block.size(); at += kExpectedNameBytes) {
    std::string name = block.substr(at, kExpectedNameBytes);
    name.erase(name.find_last_not_of("　") == std::string::npos ? 0 : name.size());
    while (name.size() >= 2 && name.compare(name.size() - 2, 2, "　") == 0) name.resize(name.size() - 2);
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

TEST_F(RaceDayLoadingTest, ExpectedRunnersAreRankedByPrizeAndHandicapWeights) {
  struct Case {
    const char* name;
    const char* weightRule;
    std::vector<Nominee> nominees;
    std::vector<std::string> horses;  // UM records
    std::vector<std::string> order;
  } cases[] = {
      {"earned prize; horses unknown or of a foreign symbol first",
       "2",
       {{"アカ", "2019100001", 550}, {"イロ", "2019100002", 550}, {"ウミ", "2019100003", 550}, {"エダ", "2019100004", 550}},
       {Horse("アカ", "2019100001", 500), Horse("イロ", "2019100002", 1500), Horse("エダ", "2019100004", 900, "21")},
       {"ウミ", "エダ", "イロ", "アカ"}},
      {"handicap: the three heaviest by points lead, mares +2kg, 3-year-olds +4kg in June",
       "1",
       {{"カゼ", "2019100011", 560},
        {"キリ", "2019100012", 545, "2"},
        {"クモ", "2021100013", 530},
        {"ケヤキ", "2019100014", 555},
        {"コダマ", "2020100015", 550}},
       {Horse("カゼ", "2019100011", 10), Horse("キリ", "2019100012", 10), Horse("クモ", "2021100013", 10),
        Horse("ケヤキ", "2019100014", 3000), Horse("コダマ", "2020100015", 50)},
       {"クモ", "キリ", "カゼ", "ケヤキ", "コダマ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    for (const std::string& rec : c.horses) Store(rec);
    WriteTK({TKRecord("2024060905030411", c.nominees, c.weightRule)});
    ASSERT_TRUE(Load(3, "20240609").empty());
    ASSERT_EQ(TKSouteiText.size(), kExpectedBlockBytes);
    EXPECT_EQ(Names(TKSouteiText), c.order);
  }
}

TEST_F(RaceDayLoadingTest, ExpectedRunnersStayWithTheirRaceWhenAnotherRegistrationIsDeleted) {
  const std::vector<Nominee> a = {{"アカ", "2019100001", 550}};
  const std::vector<Nominee> c = {{"カゼ", "2019100011", 550}};
  const std::vector<Nominee> d = {{"サクラ", "2019100021", 550}};
  const std::string deleted = TKRecord("2024060905030410", a, "2", '0');
  const std::string local = TKRecord("2024060930030411", a, "2");
  const std::string raceC = TKRecord("2024060905030411", c, "2");
  WriteTK({deleted, local, raceC, TKRecord("2024060905030412", d, "2")});
  ASSERT_TRUE(Load(3, "20240609").empty());
  ASSERT_EQ(Names(TKSouteiText.substr(0, kExpectedBlockBytes)), std::vector<std::string>{"カゼ"});
  ASSERT_EQ(Names(TKSouteiText.substr(kExpectedBlockBytes)), std::vector<std::string>{"サクラ"});

  // The user's choice for race 12 is kept; then race 11's registration is deleted.
  std::string picked = TKSouteiText;
  picked.replace(kExpectedBlockBytes, kExpectedNameBytes, RecordBuilder("UM").SetZen(UM::Bamei, "ユメ").Build().substr(UM::Bamei.pos - 1, kExpectedNameBytes));
  std::vector<std::string_view> kept = {std::string_view(DayRAText).substr(0, TK::kLength),
                                        std::string_view(DayRAText).substr(TK::kLength, TK::kLength)};
  ASSERT_TRUE(SaveExpectedRunners(kept, picked));
  WriteTK({deleted, local, TKRecord("2024060905030411", c, "2", '0'), TKRecord("2024060905030412", d, "2")});
  ASSERT_TRUE(Load(3, "20240609").empty());
  EXPECT_EQ(TKSouteiText.size(), kExpectedBlockBytes);
  EXPECT_EQ(Names(TKSouteiText), std::vector<std::string>{"ユメ"});
  EXPECT_EQ(FieldInt(RaceOf(1, 1), TK::RaceNum), 12);
}

TEST_F(RaceDayLoadingTest, VenuesAndRacesOfARegularDayFollowTheirLimitsAndDefaults) {
  const std::string date = "20240601";
  auto races = [&](const std::string& jyo, int count, int firstPost) {
    std::vector<std::string> recs;
    for (int n = 1; n <= count; ++n) recs.push_back(RA_(date, jyo, n, firstPost == 0 ? 0 : firstPost + 30 * (n - 1) / 60 * 100 + 30 * (n - 1) % 60));
    return recs;
  };
  struct Case {
    const char* name;
    std::vector<std::string> records;
    std::vector<std::string> venues;  // codes in display order
    std::vector<int> counts;
    std::vector<int> defaults;
    std::vector<std::string> shown;  // the message naming what was cut, if any
  } cases[] = {
      {"six venues: the first four met count all their races, the others are cut and named",
       [&] {
         std::vector<std::string> r;
         for (const char* jyo : {"08", "01", "06", "05", "09", "02"}) r.push_back(RA_(date, jyo, 1, 0));
         r.push_back(RA_(date, "05", 2, 0));
         return r;
       }(),
       {"05", "06", "08", "01"}, {2, 1, 1, 1}, {1, 1, 1, 1},
       {"読み込めるのは４場、１場につき３６レース", "までのため、次のレースは出馬表に入りませんでした。",
        "　阪神　１レース", "　函館　１レース"}},
      {"a venue whose races were all deleted is none, nor a local racecourse",
       [&] {
         std::vector<std::string> r = {RA_(date, "01", 1, 0, 1, '0'), RA_(date, "01", 2, 0, 1, '0'), RA_(date, "30", 1, 0)};
         for (const char* jyo : {"06", "05"})
           for (int n = 1; n <= 16; ++n) r.push_back(RA_(date, jyo, n, 0));
         return r;
       }(),
       {"05", "06"}, {16, 16}, {15, 15}, {}},
      {"a venue with 37 races keeps 36", races("05", 37, 1000), {"05"}, {36}, {12},
       {"読み込めるのは４場、１場につき３６レース", "までのため、次のレースは出馬表に入りませんでした。",
        "　東京　１レース"}},
      {"every post before 15:15: the second-to-last race", races("05", 12, 900), {"05"}, {12}, {11}, {}},
      {"the first race at 15:15 or later", races("05", 12, 1000), {"05"}, {12}, {12}, {}},
      {"no post times: the second-to-last race", races("05", 12, 0), {"05"}, {12}, {11}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    for (const std::string& rec : c.records) {
      Store(rec);
      Store(SE_(date, std::string(FieldText(rec, RA::JyoCD)), FieldInt(rec, RA::RaceNum), "01", "アカ"));
    }
    EXPECT_EQ(Load(1, date), c.shown);
    ASSERT_EQ(KaisaiCount, c.venues.size());
    for (int v = 1; v <= KaisaiCount; ++v) {
      EXPECT_EQ(KaisaiJyoCD[v], c.venues[v - 1]);
      EXPECT_EQ(KaisaiRaceCount[v], c.counts[v - 1]);
      EXPECT_EQ(KaisaiDefRace[v], c.defaults[v - 1]);
    }
    // Where a load puts a racecourse is told without loading the day.
    const std::string day = sys::ReadWholeFile(DayFilePath(JraDataDir, "RA", date, "01")).value_or("");
    for (const std::string& rec : c.records) {
      const std::string jyo(FieldText(rec, RA::JyoCD));
      const auto at = std::find(c.venues.begin(), c.venues.end(), jyo);
      EXPECT_EQ(DayVenueOfRace(day, jyo),
                at == c.venues.end() ? std::nullopt : std::optional<std::int32_t>(at - c.venues.begin() + 1))
          << jyo;
    }
  }
}

TEST_F(RaceDayLoadingTest, EntriesWithoutDrawnNumbersAreInKanaOrderAndMissingRunnersMarkTheRace) {
  const std::string date = "20240601";
  Store(RA_(date, "05", 1, 1000, 3, '1'));
  for (const char* name : {"ヴィクトリー", "アカ", "ウララ"}) Store(SE_(date, "05", 1, "00", name, "2020100001", '1'));
  // Race 2 before the draw, its runners not published yet.
  Store(RA_(date, "05", 2, 1030, 2, '1'));
  ASSERT_TRUE(Load(1, date).empty());
  std::vector<std::string> order;
  for (int h = 1; h <= 3; ++h)
    order.emplace_back(FieldTrim(std::string_view(DaySEText).substr(SEOffsetTbl[1][1][h], SE::kLength), SE::Bamei));
  EXPECT_EQ(order, (std::vector<std::string>{"アカ", "ウララ", "ヴィクトリー"}));
  EXPECT_EQ(SEOffsetTbl[1][2][1], -1);
  EXPECT_EQ(SEOffsetTbl[1][2][2], -1);

  // A day where no race has its runners cannot be opened.
  sys::test::TempDir dir;
  JraDataDir = dir.Path("JraData");
  Store(RA_(date, "05", 2, 1030, 2, '1'));
  EXPECT_EQ(Load(1, date), (std::vector<std::string>{"選択なさった日の出馬表は、競走馬データが不足して",
                                                     "いますので、開くことができませんでした。"}));
  EXPECT_TRUE(UIReady);
}

TEST_F(RaceDayLoadingTest, TheStepsOfALoadSayWhereADayHasNoCard) {
  const std::string date = "20240601";
  CardKind = kCardRegular;
  CardHiduke = date;
  StoreFaults faults;
  EXPECT_EQ(ReadDayRaces(faults), DayLoadStep::kDataDeleted);  // no day file

  Store(RA_(date, "05", 1, 1000, 2));
  ASSERT_EQ(ReadDayRaces(faults), DayLoadStep::kDone);
  ASSERT_EQ(PlaceDayRaces(), DayLoadStep::kDone);
  EXPECT_EQ(KaisaiCount, 1);
  EXPECT_EQ(ReadDayRunners(faults), DayLoadStep::kRunnersMissing);  // no runner stored yet

  Store(SE_(date, "05", 1, "01", "カゼ"));
  Store(SE_(date, "05", 1, "02", "アメ"));
  ASSERT_EQ(ReadDayRaces(faults), DayLoadStep::kDone);
  ASSERT_EQ(PlaceDayRaces(), DayLoadStep::kDone);
  ASSERT_EQ(ReadDayRunners(faults), DayLoadStep::kDone);
  EXPECT_FALSE(faults.Any()) << faults.Text();
  LabelDayRaces();
  SelKeibajou = SelRace = 0;
  ChooseDayRace();
  EXPECT_EQ(SelKeibajou, 1);
  EXPECT_EQ(SelRace, 1);
  EXPECT_EQ(HassouHourTbl[1][1], 10);

  EXPECT_EQ(NoCardMessage(DayLoadStep::kDataDeleted),
            (std::vector<std::string>{"選択なさった日の出馬表は、データが削除", "されたため、開くことができませんでした。"}));
  EXPECT_EQ(NoCardMessage(DayLoadStep::kRunnersMissing),
            (std::vector<std::string>{"選択なさった日の出馬表は、競走馬データが不足して", "いますので、開くことができませんでした。"}));
}

// The special registrations are read through the store's reader: a file
// changed since the store settled it, or a folder in its place, stops the
// load and is named in the faults; a missing one is a week without a card.
TEST_F(RaceDayLoadingTest, TheSpecialRegistrationsAreReadThroughTheStoresReader) {
  CardKind = kCardExpected;
  CardHiduke = "20240601";
  const std::string path = TKFilePath(JraDataDir);
  StoreFaults none;
  EXPECT_EQ(ReadDayRaces(none), DayLoadStep::kDataDeleted);
  EXPECT_FALSE(none.Any()) << none.Text();

  WriteTK({TKRecord("2024060105030411", {{"アカ", "2019100001", 550}}, "2")});
  std::string bytes = *sys::ReadWholeFile(path);
  ASSERT_TRUE(Settle({{path, bytes.size(), Crc32(bytes)}}));
  StoreFaults sound;
  EXPECT_EQ(ReadDayRaces(sound), DayLoadStep::kDone);
  EXPECT_FALSE(sound.Any()) << sound.Text();
  EXPECT_EQ(DayRAText, bytes);

  // One figure of the race key edited, the length kept.
  bytes[TK::RaceKey.pos] = bytes[TK::RaceKey.pos] == '1' ? '2' : '1';
  ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  StoreFaults edited;
  EXPECT_EQ(ReadDayRaces(edited), DayLoadStep::kStopped);
  ASSERT_EQ(edited.Files().size(), 1u) << edited.Text();
  EXPECT_EQ(edited.Files()[0].path, path);
  EXPECT_NE(edited.Text().find("中身が取り込んだときと違います"), std::string::npos) << edited.Text();

  ASSERT_TRUE(sys::DeleteFile(path));
  ASSERT_TRUE(sys::ForceDirectories(path));
  StoreFaults folder;
  EXPECT_EQ(ReadDayRaces(folder), DayLoadStep::kStopped);
  ASSERT_EQ(folder.Files().size(), 1u) << folder.Text();
  EXPECT_EQ(folder.Files()[0].path, path);
}

// A runner file that lost runners of a race (cut after a whole record, or
// one record taken out) is named once with that race, with the file; the
// day opens, its whole races with their runners, and the race it touches
// shows none, without a box of its own.
TEST_F(RaceDayLoadingTest, ARunnerFileThatLostRunnersOfARaceIsToldOnceAndTheWholeRacesOpen) {
  const std::string date = "20240601";
  Store(RA_("20240525", "05", 1, 1000, 1));
  Store(SE_("20240525", "05", 1, "01", "アカ"));
  ASSERT_TRUE(Load(1, "20240525").empty());
  ASSERT_EQ(KaisaiCount, 1);
  ASSERT_NE(SEOffsetTbl[1][1][1], -1);

  Store(RA_(date, "05", 1, 1000, 2));
  Store(RA_(date, "05", 2, 1030, 3));
  for (const char* umaban : {"01", "02"}) Store(SE_(date, "05", 1, umaban, "カゼ"));
  Store(SE_(date, "05", 2, "01", "アメ"));
  const std::string path = DayFilePath(JraDataDir, "SE", date, "05");
  const std::string bytes = *sys::ReadWholeFile(path);
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) shown.push_back(line->Caption);
    form.ModalResult = ui::mrOk;
  });
  EXPECT_TRUE(Load(1, date).empty());
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(shown, (std::vector<std::string>{"ファイルが壊れています：", ShownPath(path),
                                             "東京2Rの出走馬のレコードが3頭のうち1頭分しかありません"}));
  // The whole race 1 is the card, with its runners.
  EXPECT_TRUE(CardOpen);
  EXPECT_EQ(CardHiduke, date);
  EXPECT_EQ(CardRace, 1);
  EXPECT_EQ(RunnerCount, 2);
  EXPECT_NE(SEOffsetTbl[1][1][1], -1);
  EXPECT_NE(SEOffsetTbl[1][1][2], -1);
  // Race 2 keeps no runner, and opens without one (and without a box).
  for (int h = 1; h <= 3; ++h) EXPECT_EQ(SEOffsetTbl[1][2][h], -1) << h;
  SelRace = 2;
  CallLink(RaceCardViewEntry.OpenRaceCard, kCardForDisplay);
  EXPECT_EQ(CardRace, 2);
  EXPECT_EQ(RunnerCount, 0);
  EXPECT_EQ(sys::ReadWholeFile(path), bytes);
  EXPECT_TRUE(UIReady);
}

// A card whose runner's past runs a damaged file touches: its race index
// cut before its newest entry (the card's own race, which the runner file
// holds), or the runner file of its past race cut at a record's end. That
// runner shows no past run and no interval (neither an older run as its
// last, nor "初出走"); the other keeps its own. The damage is told once for
// each build of the card, with the index's rebuild offered: when the day is
// loaded, and when the race is opened again.
TEST_F(RaceDayLoadingTest, ARunnerWhosePastRunsAreDamagedShowsNoneAndIsToldOncePerBuild) {
  const std::string past = "20240518", date = "20240601";
  const std::string horses[] = {"2020100001", "2020100002"};
  const std::string names[] = {"カゼ", "アメ"};
  const auto key = [](const std::string& day) { return day + "05" + "0101" + "01"; };
  struct Case {
    const char* name;
    int damagedRow;  // the runner whose past runs are gone (0: both)
    const char* box;  // the window that tells it
  } cases[] = {
      {"the first runner's index cut before its newest entry", 1, "TKakuninForm"},
      {"the past race's runner file cut at a record's end", 0, "TMessageForm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    Store(RA_(past, "05", 1, 1000, 2, '7'));
    Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key(past)).Build());
    Store(RA_(date, "05", 1, 1000, 2));
    for (int h = 0; h < 2; ++h) {
      const std::string umaban = "0" + std::to_string(h + 1);
      std::string run = SE_(past, "05", 1, umaban, names[h], horses[h], '7');
      run.replace(SE::KakuteiJyuni.pos - 1, 2, umaban);
      Store(run);
      Store(SE_(date, "05", 1, umaban, names[h], horses[h]));
      Store(RecordBuilder("UM")
                .Set(UM::KettoNum, horses[h])
                .SetZen(UM::Bamei, names[h])
                .Set(UM::ChakuSogo, "000001000000000000")
                .Build());
      const std::string index = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horses[h]);
      ASSERT_TRUE(sys::ForceDirectories(index.substr(0, index.rfind('/'))));
      ASSERT_TRUE(sys::WriteWholeFile(index, key(past) + umaban + key(date) + umaban));
    }
    std::string damaged;
    if (c.damagedRow == 1) {
      damaged = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horses[0]);
      ASSERT_TRUE(sys::WriteWholeFile(damaged, key(past) + "01"));
    } else {
      damaged = DayFilePath(JraDataDir, "SE", past, "05");
      ASSERT_TRUE(sys::WriteWholeFile(damaged, sys::ReadWholeFile(damaged)->substr(0, SE::kLength)));
    }
    const std::string bytes = *sys::ReadWholeFile(damaged);
    // Each build tells it once; the index is not built again.
    int told = 0;
    ut::ModalScript script;
    const auto answer = [&](ui::TForm& form) {
      ++told;
      const bool question = std::string(c.box) == "TKakuninForm";
      std::vector<std::string> lines = ShownLines();
      if (!question)
        for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) lines.push_back(line->Caption);
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                              [&](const std::string& line) { return line.find(damaged) != std::string::npos; }));
      ut::Click(*form.Find<ui::TButton>(question ? "IieBtn" : "OKBtn"));
    };
    script.Then(c.box, answer);
    ASSERT_TRUE(Load(1, date).empty());
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(CardOpen);
    ASSERT_EQ(RunnerCount, 2);
    const auto check = [&] {
      for (int row = 1; row <= 2; ++row) {
        SCOPED_TRACE(row);
        const bool gone = c.damagedRow == 0 || c.damagedRow == row;
        EXPECT_EQ(GosouRaceKey[row][1], gone ? "" : key(past));
        EXPECT_EQ(RotationArr[row], gone ? "" : "中１週");
      }
    };
    check();
    script.Then(c.box, answer);
    CallLink(RaceCardViewEntry.OpenRaceCard, kCardForDisplay);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(script.Pending(), 0u);
    check();
    EXPECT_EQ(sys::ReadWholeFile(damaged), bytes);
  }
}

// The card of 2024/06/01 東京1R: two runners whose past race, 2024/05/18
// 東京1R, lost a runner record from its day's runner file (cut at a
// record's end), so that both rows' past runs read the damaged file.
// Returns that file.
class DamagedCardTest : public RaceDayLoadingTest {
 protected:
  static std::string StoreCardWithADamagedPastRace();
};

std::string DamagedCardTest::StoreCardWithADamagedPastRace() {
  const std::string past = "20240518", date = "20240601";
  const std::string horses[] = {"2020100001", "2020100002"};
  const std::string names[] = {"カゼ", "アメ"};
  const auto key = [](const std::string& day) { return day + "05" + "0101" + "01"; };
  Store(RA_(past, "05", 1, 1000, 2, '7'));
  Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key(past)).Build());
  Store(RA_(date, "05", 1, 1000, 2));
  for (int h = 0; h < 2; ++h) {
    const std::string umaban = "0" + std::to_string(h + 1);
    std::string run = SE_(past, "05", 1, umaban, names[h], horses[h], '7');
    run.replace(SE::KakuteiJyuni.pos - 1, 2, umaban);
    Store(run);
    Store(SE_(date, "05", 1, umaban, names[h], horses[h]));
    Store(RecordBuilder("UM").Set(UM::KettoNum, horses[h]).SetZen(UM::Bamei, names[h])
              .Set(UM::ChakuSogo, "000001000000000000").Build());
    const std::string index = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horses[h]);
    EXPECT_TRUE(sys::ForceDirectories(index.substr(0, index.rfind('/'))));
    EXPECT_TRUE(sys::WriteWholeFile(index, key(past) + umaban + key(date) + umaban));
  }
  const std::string damaged = DayFilePath(JraDataDir, "SE", past, "05");
  EXPECT_TRUE(sys::WriteWholeFile(damaged, sys::ReadWholeFile(damaged)->substr(0, SE::kLength)));
  return damaged;
}

// What one box that tells damaged store files showed, and whether the busy
// window was up then.
struct Told {
  std::vector<std::string> lines;
  bool busy = false;
  bool Names(const std::string& path) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(ShownPath(path)) != std::string::npos; });
  }
};

// The card's damage is told once by each action that built the card (the
// day's load, the one-day prediction of all races), after its busy window
// has gone. A horse window opened afterwards on a horse of another damaged
// day tells that day alone: nothing the card's builds met is left for it.
TEST_F(DamagedCardTest, TheCardsDamageIsToldOncePerActionAndNotByAHorseWindowOpenedLater) {
  const std::string cardDamage = StoreCardWithADamagedPastRace();
  // A horse of 2024/05/11 東京2R, two registered, whose runner file holds
  // its record alone.
  const std::string day = "20240511", horse = "2020100009", key = day + "05" + "0101" + "02";
  Store(RA_(day, "05", 2, 1030, 2, '7'));
  Store(SE_(day, "05", 2, "01", "ハナ", horse, '7'));
  Store(RecordBuilder("HR", '2').Set(HR::RaceKey, key).Build());
  Store(RecordBuilder("UM").Set(UM::KettoNum, horse).SetZen(UM::Bamei, "ハナ").Build());
  const std::string index = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, horse);
  ASSERT_TRUE(sys::ForceDirectories(index.substr(0, index.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(index, key + "01"));
  const std::string horseDamage = DayFilePath(JraDataDir, "SE", day, "05");

  std::vector<Told> told;
  ut::ModalScript script;
  const auto answer = [&](ui::TForm& form) {
    Told box{ShownLines(), WaitForm && WaitForm->Visible};
    for (const auto& line : static_cast<ui::TMessageForm&>(form).Lines) box.lines.push_back(line->Caption);
    told.push_back(box);
    form.ModalResult = ui::mrOk;
  };
  const auto expectTold = [&](const char* action, const std::string& path, const std::string& notPath) {
    SCOPED_TRACE(action);
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].Names(path));
    EXPECT_FALSE(told[0].Names(notPath));
    EXPECT_FALSE(told[0].busy) << "told under the busy window";
    told.clear();
  };
  script.Then("TMessageForm", answer);
  ASSERT_TRUE(Load(1, "20240601").empty());
  expectTold("the day's load", cardDamage, horseDamage);
  ASSERT_TRUE(CardOpen);

  script.Then("TMessageForm", answer);
  PredictDayOnPage(false);
  expectTold("the one-day prediction", cardDamage, horseDamage);

  script.Then("TMessageForm", answer);
  UmaPaneData pane;
  pane.Kettou = horse;
  pane.Name = "ハナ";
  UmaHistPos = 0;
  ShowUmaForm(pane, UmaPaneData{}, 1200, "芝", "00000000", "", 1);
  expectTold("the horse window", horseDamage, cardDamage);
  EXPECT_TRUE(UIReady);
}

// The card opened and the day loaded go through the store windows' one
// routine of telling, each action handed over whole so that it can be done
// once more after a mend: a fake that does each action twice (as after a
// mend) sees the damage both times.
TEST_F(DamagedCardTest, EachActionIsHandedWholeToTheTelling) {
  StoreCardWithADamagedPastRace();
  ut::ModalScript script;
  script.Then("TMessageForm", [](ui::TForm& form) { form.ModalResult = ui::mrOk; });
  ASSERT_TRUE(Load(1, "20240601").empty());
  ASSERT_TRUE(CardOpen);
  const auto telling = StoreWindowsEntry.DoAndTellStoreFaults;
  int runs = 0;
  StoreWindowsEntry.DoAndTellStoreFaults = [&](const std::function<StoreFaults()>& action) {
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(action().Any());
      ++runs;
    }
  };
  const struct {
    const char* name;
    std::function<void()> act;
  } actions[] = {
      {"the card opened", [] { CallLink(RaceCardViewEntry.OpenRaceCard, kCardForDisplay); }},
      {"the day loaded", [] { LoadWeekRaces(kCardForDisplay); }},
  };
  for (const auto& action : actions) {
    SCOPED_TRACE(action.name);
    runs = 0;
    action.act();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(CardOpen);
    EXPECT_TRUE(UIReady);
  }
  StoreWindowsEntry.DoAndTellStoreFaults = telling;
}

// A damaged day chosen with a double click in the race-day picker after a
// completed set-up: its runner file lost one runner record of 阪神1R, or its
// race file was cut after 中山11R (阪神1R's runners stored). The picker
// and the load of the chosen day are one action, which tells the damage
// once, with the file and the offer to fetch the day again, though the
// day's line could not be built from the damaged race file (it stays a bare
// date, shown with its weekday and no count, not a line of the races left).
// 中山11R opens with its runners; 阪神1R shows none, or is not there.
TEST_F(RaceDayLoadingTest, ADoubleClickOnADamagedDayTellsItOnceAndOpensItsWholeRaces) {
  const std::string date = "20261206";
  struct Case {
    const char* name;
    const char* type;      // the damaged file
    const char* damage;    // its fault's second line
    const char* raceCount; // the line's race-count cell (none: its line cannot be built)
    int venues;
  } cases[] = {
      {"one runner record of 阪神1R gone", "SE", "阪神1Rの出走馬のレコードが12頭のうち11頭分しかありません", " 03R", 2},
      {"the race file cut after 中山11R", "RA", "阪神1Rのレースのレコードがありません（出走馬のレコードはあります）", "  ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    Store(RA_(date, "06", 1, 1000, 1));
    Store(RA_(date, "06", 11, 1545, 2));
    if (std::string(c.type) != "RA") Store(RA_(date, "09", 1, 1005, 12));
    Store(SE_(date, "06", 1, "01", "アサ"));
    for (const char* umaban : {"01", "02"}) Store(SE_(date, "06", 11, umaban, "カゼ"));
    // 阪神1R: twelve registered, the record of number 7 gone from the runner file.
    for (int h = 1; h <= 12; ++h) {
      if (h == 7 && std::string(c.type) == "SE") continue;
      Store(SE_(date, "09", 1, (h < 10 ? "0" : "") + std::to_string(h), "アメ"));
    }
    ASSERT_TRUE(AddSeirekiYear("2026"));
    ASSERT_TRUE(sys::WriteLines(RAListFilePath("2026"), {date}));
    const std::string path = DayFilePath(JraDataDir, c.type, date, "09");
    const std::string bytes = *sys::ReadWholeFile(path);
    JVSetupLevel = 4;
    UIReady = true;
    CardOpen = false;

    std::vector<std::vector<std::string>> told;
    const auto answer = [&](ui::TForm& form) {
      told.push_back(ShownLines());
      ut::Click(*form.Find<ui::TButton>("IieBtn"));
    };
    // The picker's line, built or not, tells nothing while the user picks:
    // the damage is told once, when the chosen day is loaded.
    ut::ModalScript script;
    script.Then("TShutsubaForm", [&](ui::TForm& f) {
      auto& form = static_cast<TShutsubaForm&>(f);
      EXPECT_EQ(told.size(), 0u);
      if (std::string(c.raceCount) == "  ") {
        EXPECT_EQ(form.ShutsuGrid.Cells(1, 1), "日");
      }
      EXPECT_EQ(form.ShutsuGrid.Cells(2, 1), c.raceCount);
      const ui::TRect cell = form.ShutsuGrid.CellRect(3, 1);
      ut::MouseMove(form.ShutsuGrid, cell.Left + 2, cell.Top + 2);
      ut::Select(form.ShutsuGrid, 3, 1);
      ut::DblClick(form.ShutsuGrid);
    });
    script.Then("TKakuninForm", answer);
    EXPECT_TRUE(OpenShutsubaDialog(kCardForDisplay));
    EXPECT_EQ(script.Pending(), 0u);
    ASSERT_EQ(told.size(), 1u);
    for (const std::vector<std::string>& lines : told) {
      ASSERT_GE(lines.size(), 4u);
      EXPECT_EQ(lines[0], "ファイルが壊れています：");
      EXPECT_EQ(lines[1], ShownPath(path));
      EXPECT_EQ(lines[2], c.damage);
      EXPECT_EQ(lines.back(), "データを取り込み直しますか？");
    }
    ASSERT_TRUE(CardOpen);
    EXPECT_EQ(KaisaiCount, c.venues);
    EXPECT_EQ(KaisaiJyoCD[CardKeibajou], "06");
    EXPECT_EQ(RaceNum, 11);
    EXPECT_EQ(RunnerCount, 2);
    if (c.venues == 2) {
      // 阪神1R, opened from the race box, has no runner and tells nothing more.
      ASSERT_EQ(KaisaiJyoCD[2], "09");
      SelKeibajou = 2;
      SelRace = 1;
      CallLink(RaceCardViewEntry.OpenRaceCard, kCardForDisplay);
      EXPECT_EQ(RunnerCount, 0);
    }
    EXPECT_EQ(sys::ReadWholeFile(path), bytes);
    EXPECT_TRUE(UIReady);
  }
}

TEST_F(RaceDayLoadingTest, UIReadyComesBackAfterAFailedFileOperation) {
  struct Case {
    const char* name;
    std::uint8_t kind;
    std::string blocked;  // a folder where the load reads or writes a file
  } cases[] = {
      {"the expected runners cannot be written", 3, "TK/TKSoutei.dat"},
      {"the history cannot be written", 1, "Rireki.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sys::test::TempDir dir;
    JraDataDir = dir.Path("JraData");
    Store(RA_("20240601", "05", 1, 1000));
    Store(SE_("20240601", "05", 1, "01", "アカ"));
    WriteTK({TKRecord("2024060105030411", {{"アカ", "2019100001", 550}}, "2")});
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/" + c.blocked + "/x"));
    UIReady = true;
    bool errorShown = false;
    ut::ModalScript script;
    script.Then("TMessageForm", [&](ui::TForm& form) {
      errorShown = true;
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
    CardKind = c.kind;
    CardHiduke = "20240601";
    SelKeibajou = SelRace = 0;
    LoadWeekRaces(0);
    EXPECT_TRUE(errorShown);
    EXPECT_TRUE(UIReady);
    EXPECT_EQ(WaitDepth, 0);
  }
}

TEST_F(RaceDayLoadingTest, ARecentCardPickedInTheHomeTabLoadsItsDayAgain) {
  JraDataDir = WorldStore::Dir();
  std::vector<std::string> dates;
  for (const std::string& year : sys::ListDirs(JraDataDir, "20??"))
    for (const std::string& file : sys::ListFiles(JraDataDir + "/" + year + "/RA", "RA2*.dat"))
      dates.push_back(file.substr(2, 8));
  ASSERT_GE(dates.size(), 2u);
  // Other tests of the suite loaded days into the shared store's history.
  ASSERT_TRUE(!sys::FileExists(RirekiFilePath()) || sys::DeleteFile(RirekiFilePath()));
  ASSERT_TRUE(Load(1, dates[0]).empty());
  const std::int32_t firstVenue = SelKeibajou, firstRace = SelRace;
  ASSERT_TRUE(Load(1, dates[1]).empty());
  ui::TComboBox& box = MainForm->HomeTab->HMRirekiBox;
  ASSERT_EQ(box.Items.Count(), 3);  // the hint, then newest first
  ut::Select(box, 2);
  EXPECT_EQ(CardHiduke, dates[0]);
  EXPECT_EQ(CardKind, 1);
  EXPECT_EQ(SelKeibajou, firstVenue);
  EXPECT_EQ(SelRace, firstRace);
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->ShutsuSht);
  // The day reopened is the newest line again.
  EXPECT_EQ(sys::ReadLines(RirekiFilePath())->front().substr(2, 8), dates[0]);
}

TEST_F(RaceDayLoadingTest, AHistoryLineThatOpensNoDayIsToldAndTheOpenCardStays) {
  Store(RA_("20240601", "05", 11, 1525));
  Store(SE_("20240601", "05", 11, "01", "アカ"));
  ASSERT_TRUE(Load(1, "20240601").empty());
  ASSERT_TRUE(CardOpen);
  const std::vector<std::string> history = {"10" "20240525" "1" "11",  // that day's race file is gone
                                            "x0" "20240601" "1" "11",  // no history line
                                            sys::ReadLines(RirekiFilePath()).value().front()};
  ASSERT_TRUE(sys::WriteLines(RirekiFilePath(), history));
  CallLink(HomeEntry.FillRirekiBox);
  ui::TComboBox& box = MainForm->HomeTab->HMRirekiBox;
  ASSERT_EQ(box.Items.Count(), 4);
  MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
  struct Case {
    const char* name;
    int item;
    std::vector<std::string> told;
  } cases[] = {
      {"a day no longer stored", 1, NoCardMessage(DayLoadStep::kDataDeleted)},
      {"a line the history never writes", 2, RecentCardMessage(RecentCardPick::kNotAHistoryLine)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> shown;
    ut::ModalScript script;
    script.Then("TPrintForm", [&](ui::TForm& form) {
      shown = ShownLines();
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
    ut::Select(box, c.item);
    EXPECT_EQ(shown, c.told);
    EXPECT_TRUE(CardOpen);
    EXPECT_EQ(CardHiduke, "20240601");
    EXPECT_EQ(CardKind, kCardRegular);
    EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->HomeSht);
    EXPECT_EQ(box.Items.Count(), 4);
    EXPECT_EQ(sys::ReadLines(RirekiFilePath()), history);
    EXPECT_TRUE(UIReady);
  }
}

}  // namespace
}  // namespace tavrin
