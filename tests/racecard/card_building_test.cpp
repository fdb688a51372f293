/*
 * Tests the building of race cards against data whose right answers are known beforehand. The
 * first suite generates a world, imports it once into a store and then loads one past venue day
 * per test, so that rows built from store records can be compared with the generated runners. The
 * second needs no import: it puts a registration record straight into the day's text and offset
 * table. In both, the card's inputs and results are globals, so a test sets venue, race and kind
 * before building, and the fixtures reset that state around each test. The small helpers up front
 * work out the expected texts on their own, apart from the card code.
 */
#include "racecard/card_building.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "core/data_service.h"
#include "core/folders.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "prediction/pace_prediction.h"
#include "prediction/pace_scenario.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "store/import_state_machine.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/racecard/day_tables.h"
#include "tests/store/generated_world.h"
#include "tests/store/import_feed.h"
#include "tests/sys/fixtures.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/world.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace tavrin {
namespace {

// Pads on the left with zeros up to the width: 123 at width 6 gives "000123". A value already
// wider than that comes back uncut, as the min keeps the count of zeros from going below zero.
std::string Digits(std::int64_t value, int width) {
  std::string text = std::to_string(value);
  return std::string(width - std::min<int>(width, text.size()), '0') + text;
}

// Keeps what stands before the first full-width space; a text without one is returned whole.
std::string CutAtZenSpace(const std::string& text) {
  const std::size_t at = SjisFind(text, "　");
  return at == std::string::npos ? text : text.substr(0, at);
}

// The weight comes in tenths, and the two forms differ in character width: 575 gives a half-width
// "57.5", 570 a full-width "５７".
std::string ExpectedFutan(int futan) {
  if (futan % 10 == 5) return std::to_string(futan / 10) + ".5";
  return ToZenkaku(std::to_string(futan / 10));
}

// A scratched runner shows dashes whatever its weights are, and a first run is tested before a
// change of zero, since it has nothing to compare with. A one-digit change takes a full-width sign
// and a longer one a half-width sign: 480 with -4 gives "480(－4)", with +12 "480(+12)". Changes of
// 100 or more are shown as 99.
std::string ExpectedBodyWeight(const feed::Runner& rn) {
  if (rn.scratched) return "--------";
  std::string change;
  const int c = std::abs(rn.weightChange);
  const std::string sign = rn.weightChange > 0 ? "+" : "-";
  if (rn.firstRun) {
    change = "---";
  } else if (c == 0) {
    change = "±0";
  } else if (c >= 100) {
    change = sign + "99";
  } else if (c >= 10) {
    change = sign + std::to_string(c);
  } else {
    change = (rn.weightChange > 0 ? "＋" : "－") + std::to_string(c);
  }
  return std::to_string(rn.bodyWeight) + "(" + change + ")";
}

// A store set up by an import of a small generated world, made once for
// the suite; each test loads a day of it into the day tables.
class CardBuildingWorldTest : public ::testing::Test {
 protected:
  // The home variable is pointed at the temporary directory before anything is imported. The
  // import runs under a host of its own, which is shut down again because each test starts one
  // itself. The data directory is kept in a copy, from which SetUp sets the global anew after its
  // reset.
  static void SetUpTestSuite() {
    dir_ = new sys::test::TempDir();
    home_ = new sys::test::ScopedEnv("TAVRIN_HOME", dir_->Path().c_str());
    feed::WorldOptions options;
    options.today = *feed::ParseDate("20240524");
    options.weeks = 3;
    options.horsesPerCrop = 300;
    world_ = new feed::World(feed::BuildWorld(options));
    const std::string feedDir = dir_->Path("feed");
    ASSERT_TRUE(test::WriteStoredFeed(*world_, feedDir));
    ui::HeadlessHost host;
    ui::Init(host);
    ResetImportGlobals();
    JraDataDir = dir_->Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    ASSERT_EQ(test::ImportStoredFeed(feedDir, "DIFNRACE", host), ImportOutcome::kDone);
    dataDir_ = new std::string(JraDataDir);
    ResetImportGlobals();
    ui::Shutdown();
  }
  // The environment override goes before the directory it points to.
  static void TearDownTestSuite() {
    delete world_;
    delete dataDir_;
    delete home_;
    delete dir_;
  }

  void SetUp() override {
    ui::Init(host_);
    ResetImportGlobals();
    JraDataDir = *dataDir_;
    waitForm_ = std::make_unique<TWaitForm>();
    WaitForm = waitForm_.get();
  }
  // The global pointer is cleared before the form it points to is destroyed, and the form goes
  // before the user interface is shut down.
  void TearDown() override {
    ResetImportGlobals();
    WaitForm = nullptr;
    waitForm_.reset();
    ui::Shutdown();
  }

  // The first venue of the last race day before this weekend, with its
  // races in the world.
  static std::vector<const feed::Race*> PastVenueRaces() {
    // The last match in the world's own order wins, so this relies on the races being listed by
    // day. The world must hold at least one race outside this weekend.
    const feed::Race* last = nullptr;
    for (const feed::Race& race : world_->races) {
      if (!race.thisWeekend) last = &race;
    }
    std::vector<const feed::Race*> races;
    for (const feed::Race& race : world_->races) {
      if (race.day == last->day && race.jyo == last->jyo) races.push_back(&race);
    }
    return races;
  }

  // The day tables are loaded for a single venue, which is therefore number 1.
  static void OpenRace(int num) {
    CardKeibajou = 1;
    CardRace = num;
    MakeShutsuba(kCardForDisplay);
  }

  ui::HeadlessHost host_;
  std::unique_ptr<TWaitForm> waitForm_;
  static sys::test::TempDir* dir_;
  static sys::test::ScopedEnv* home_;
  static feed::World* world_;
  static std::string* dataDir_;
};

sys::test::TempDir* CardBuildingWorldTest::dir_ = nullptr;
sys::test::ScopedEnv* CardBuildingWorldTest::home_ = nullptr;
feed::World* CardBuildingWorldTest::world_ = nullptr;
std::string* CardBuildingWorldTest::dataDir_ = nullptr;

// Rows are indexed by horse number from 1, so each runner is looked up at its own umaban and the
// card order must be the identity.
TEST_F(CardBuildingWorldTest, EveryRowCarriesItsRunnerAsTheWorldRanIt) {
  const std::vector<const feed::Race*> races = PastVenueRaces();
  ASSERT_FALSE(races.empty());
  const std::string date = races.front()->Key().substr(0, 8);
  LoadDayTables(date, races.front()->jyo);
  for (const feed::Race* race : races) {
    SCOPED_TRACE(race->Key());
    OpenRace(race->raceNum);
    EXPECT_EQ(OpenRaceKey, race->Key());
    EXPECT_EQ(RaceHiduke, date);
    EXPECT_EQ(RaceKyori, race->kyori);
    ASSERT_EQ(RunnerCount, static_cast<int>(race->runners.size()));
    EXPECT_EQ(EntryCount, RunnerCount);
    EXPECT_FALSE(MokuyouCard);
    EXPECT_EQ(ResultAri, 1);
    for (const feed::Runner& rn : race->runners) {
      const int i = rn.umaban;
      SCOPED_TRACE("row " + std::to_string(i));
      const feed::Horse& horse = world_->horses[rn.horse];
      const feed::Person& jockey = world_->jockeys[rn.jockey];
      const feed::Person& trainer = world_->trainers[horse.trainer];
      EXPECT_EQ(CardOrder[i], i);
      EXPECT_EQ(WakubanArr[i], rn.waku);
      EXPECT_EQ(KettouNumArr[i], Digits(horse.kettoNum, 10));
      EXPECT_EQ(TrimRightZen(UmaNameArr[i]), horse.name);
      EXPECT_EQ(FutanArr[i], ExpectedFutan(rn.futan));
      EXPECT_EQ(BataijuuArr[i], ExpectedBodyWeight(rn));
      EXPECT_EQ(KishuCodeArr[i], Digits(jockey.code, 5));
      // Only the placeholder for an undecided jockey is ruled out here; the code above already
      // ties the row to the right person.
      EXPECT_NE(KishuNameArr[i], "(未定)");
      EXPECT_EQ(ChouCodeArr[i], Digits(trainer.code, 5));
      EXPECT_EQ(ChouNameArr[i], CutAtZenSpace(trainer.shortName));
      EXPECT_EQ(ShozokuArr[i], trainer.tozai == 1 ? "美浦" : "栗東");
      EXPECT_EQ(IjouArr[i], rn.scratched ? 1 : 0);
      if (rn.scratched) {
        EXPECT_EQ(ChakujunArr[i], "--");
      } else {
        const std::string place = std::to_string(rn.finish);
        EXPECT_EQ(ChakujunArr[i], rn.finish < 10 ? ToZenkaku(place) : place);
      }
      // The first four of the ten digits of the registration number are the birth year.
      const int birthYear = std::stoi(Digits(horse.kettoNum, 10).substr(0, 4));
      EXPECT_EQ(BirthYearArr[i], birthYear);
      const std::string sex = horse.sex == 1 ? "牡" : horse.sex == 2 ? "牝" : "ｾﾝ";
      const int age = std::stoi(date.substr(0, 4)) - birthYear;
      // Age is race year less birth year, whatever the month: born 2021 and run in 2024 gives 3.
      // One digit is written full-width, two digits half-width.
      EXPECT_EQ(SeireiArr[i], sex + (age < 10 ? ToZenkaku(std::to_string(age)) : std::to_string(age)));
      // A negative offset would mean that no horse record was found; the nominees' card below,
      // made without a store, expects -1.
      EXPECT_GE(CardUMOffset[i], 0);
    }
  }
}

TEST_F(CardBuildingWorldTest, MoreThanEighteenRegisteredGiveEighteenRows) {
  const std::vector<const feed::Race*> races = PastVenueRaces();
  LoadDayTables(races.front()->Key().substr(0, 8), races.front()->jyo);
  const int num = races.front()->raceNum;
  // Overwrites the registered count inside the loaded race record. Field positions count from 1,
  // hence the -1, and two characters replace two, so the offsets of the records behind it stay
  // right.
  DayRAText.replace(RAOffsetTbl[1][num] + RA::TorokuTosu.pos - 1, 2, "22");
  OpenRace(num);
  EXPECT_EQ(RunnerCount, 18);
  EXPECT_EQ(EntryCount, 18);
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(CardOrder[i], i);
  // Eighteen horses in eight brackets put two in each of the first six and three in each of the
  // last two: 13 to 15 in bracket 7, 16 to 18 in bracket 8.
  EXPECT_EQ(WakubanArr[15], 7);
  EXPECT_EQ(WakubanArr[16], 8);
}

// The values themselves are not compared with the world, only held to the permitted words; an
// empty text fails.
TEST_F(CardBuildingWorldTest, EveryRaceGetsStylesAPaceAndAScenario) {
  const std::vector<const feed::Race*> races = PastVenueRaces();
  LoadDayTables(races.front()->Key().substr(0, 8), races.front()->jyo);
  const std::set<std::string> styles = {"逃", "先", "好", "差", "追"};
  for (const feed::Race* race : races) {
    SCOPED_TRACE(race->Key());
    OpenRace(race->raceNum);
    EXPECT_TRUE(YosouPace == "超Ｓ" || YosouPace == "Ｓ" || YosouPace == "Ｍ" || YosouPace == "Ｈ" ||
                YosouPace == "？")
        << YosouPace;
    EXPECT_TRUE(PaceScenario == "展開不問" || PaceScenario == "逃げ先行断然" || PaceScenario == "差し追込有利")
        << PaceScenario;
    for (int i = 1; i <= RunnerCount; ++i) {
      EXPECT_TRUE(styles.count(KinsouKyakushitsuArr[i])) << "row " << i;
      EXPECT_TRUE(styles.count(KyakushitsuArr[i])) << "row " << i;
    }
  }
}

// Building and finishing are called apart here, so that the going read from the record is known
// before a differing one is handed in.
TEST_F(CardBuildingWorldTest, TheOneDayGoingOfTheRacesSurfaceCountsOnlyForAOneDayVenue) {
  const std::vector<const feed::Race*> races = PastVenueRaces();
  LoadDayTables(races.front()->Key().substr(0, 8), races.front()->jyo);
  struct Case {
    const char* name;
    std::int32_t mode;
    bool withGoing;  // the tab's boxes name a going
    bool oneDay;     // the one-day going is taken
  } cases[] = {
      {"shown card", kCardForDisplay, true, false},
      {"one-day venue", kCardForDayVenue1, true, true},
      {"one-day venue without a going", kCardForDayVenue3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardKeibajou = 1;
    CardRace = races.front()->raceNum;
    // Built afresh for each case, so that the going set by the previous case's finish does not
    // carry over.
    BuiltCard card = BuildShutsuba();
    ASSERT_TRUE(card.rows);
    ASSERT_EQ(RunnerCount, static_cast<int>(races.front()->runners.size()));
    ASSERT_GE(card.recordGoing, 1);
    // A going other than the race record's, on the race's surface only.
    const std::string other = card.recordGoing == 4 ? "良" : "不良";
    DayGoing going;
    // The other going must differ from the record's, or the check below could not tell which was
    // taken: a record of 4 gets "良", the rest get "不良".
    if (c.withGoing) (RaceShibaDa == "ダ" ? going.dirt : going.turf) = other;
    FinishShutsuba(c.mode, going, card);
    EXPECT_EQ(RaceBaba, c.oneDay ? other : BabaText(card.recordGoing));
    EXPECT_TRUE(card.goingKnown);
  }
}

// Two ways to get no rows: a race number past the end of the table, and a race whose record is
// there but whose runner offsets are all -1. In the second the race key is still set, though the
// runner count is zero.
TEST_F(CardBuildingWorldTest, ARaceOutsideTheDayOrWithoutAllItsRunnersGetsNoRows) {
  const std::vector<const feed::Race*> races = PastVenueRaces();
  LoadDayTables(races.front()->Key().substr(0, 8), races.front()->jyo);
  const int num = races.front()->raceNum;
  CardKeibajou = 1;
  CardRace = kMaxVenueRaces + 1;
  EXPECT_FALSE(BuildShutsuba().rows);
  EXPECT_EQ(RunnerCount, 0);
  EXPECT_EQ(EntryCount, 0);

  SEOffsetTbl[1][num].fill(-1);
  CardRace = num;
  const BuiltCard card = BuildShutsuba();
  EXPECT_FALSE(card.rows);
  EXPECT_EQ(RunnerCount, 0);
  EXPECT_EQ(OpenRaceKey, races.front()->Key());
}

// Surface and going are separate questions: code 52 is a jump race by surface yet takes the dirt
// going, and a missing code 0 counts as turf.
TEST(TrackCodeTest, SurfaceAndGoingOfTrackCodes) {
  struct Case {
    const char* name;
    std::int32_t track;
    const char* surface;
    bool dirtGoing;
  };
  const Case cases[] = {
      {"turf", 17, "芝", false},          {"dirt right", 23, "ダ", true},  {"dirt left", 24, "ダ", true},
      {"turf straight", 10, "芝", false}, {"jump turf", 51, "障", false}, {"jump dirt going", 52, "障", true},
      {"jump others", 59, "障", false},   {"no code", 0, "芝", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SurfaceText(c.track), c.surface);
    EXPECT_EQ(DirtGoingTrack(c.track), c.dirtGoing);
  }
}

// A special-registration week of one race with 300 nominees and no store.
class SpecialRegistrationCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Init(host_);
    ResetRaceDayState();
    ResetRaceCardState();
    waitForm_ = std::make_unique<TWaitForm>();
    WaitForm = waitForm_.get();
  }
  void TearDown() override {
    ResetRaceDayState();
    ResetRaceCardState();
    WaitForm = nullptr;
    waitForm_.reset();
    ui::Shutdown();
  }

  static std::string Name(int n) { return "トクベツ" + ToZenkaku(std::to_string(n)); }
  // Cuts the name field out of a freshly built record, so that an expected name carries the same
  // padding as a nominee's name.
  static std::string Padded(const std::string& name) {
    return RecordBuilder("TK").SetZen(TK::UmaBamei.At(1), name).Build().substr(
        TK::UmaBamei.At(1).pos - 1, 36);
  }

  ui::HeadlessHost host_;
  std::unique_ptr<TWaitForm> waitForm_;
};

TEST_F(SpecialRegistrationCardTest, NomineesFillAllButTheExpectedRunnersAtMostEighteenRows) {
  RecordBuilder b("TK", '1');
  b.Set(TK::RaceKey, "2024060205030211").Set(TK::Kyori, 2000).Set(TK::TrackCD, "11");
  b.Set(TK::TorokuTosu, 300);
  for (int n = 1; n <= 300; ++n) {
    b.Set(TK::UmaNum.At(n), n)
        .Set(TK::UmaKettoNum.At(n), "2021" + Digits(n, 6))
        .SetZen(TK::UmaBamei.At(n), Name(n))
        .Set(TK::UmaSexCD.At(n), 1)
        .Set(TK::UmaTozaiCD.At(n), 1)
        .Set(TK::UmaFutan.At(n), 570);
  }
  // The kind and date are set before the card is made. The registration record takes the place of
  // a race record in the day's text, and offset 0 makes it race 1 of venue 1.
  CardKind = kCardExpected;
  CardHiduke = "20240602";
  DayRAText = b.Build();
  ASSERT_EQ(DayRAText.size(), static_cast<std::size_t>(TK::kLength));
  RAOffsetTbl[1][1] = 0;
  // Eighteen expected names: one names no nominee and is skipped.
  for (int line = 0; line < 18; ++line) {
    // Gives the names 300, 299, 298, an unknown one, then 296 down to 283.
    TKSouteiText += Padded(line == 3 ? "イナイウマ" : Name(300 - line));
  }
  CardKeibajou = 1;
  CardRace = 1;
  MakeShutsuba(kCardForDisplay);

  // The nominee tables keep all 300, indexed by registration order, while the rows are limited to
  // the expected names.
  EXPECT_EQ(EntryCount, 300);
  EXPECT_EQ(TrimRightZen(TokuNameArr[300]), Name(300));
  EXPECT_EQ(TokuKettouArr[123], "2021000123");
  // 57 kg, and 30 for a three-year-old in June over 2000 m.
  EXPECT_EQ(TokuFutanPt[1], 600);
  EXPECT_TRUE(MokuyouCard);
  // Eighteen names less the unknown one. The rows close up over the gap, so row 4 holds nominee
  // 296, and the order entry after the last row is 0.
  ASSERT_EQ(RunnerCount, 17);
  EXPECT_EQ(CardOrder[1], 300);
  EXPECT_EQ(CardOrder[3], 298);
  EXPECT_EQ(CardOrder[4], 296);
  EXPECT_EQ(CardOrder[17], 283);
  EXPECT_EQ(CardOrder[18], 0);
  EXPECT_EQ(TrimRightZen(UmaNameArr[4]), Name(296));
  // The row shows the registered weight of 570, not the 600 worked out above for the points.
  EXPECT_EQ(FutanArr[4], "５７");
  EXPECT_EQ(BlinkerArr[4], "0");
  EXPECT_EQ(RaceHassou, "００００");
  EXPECT_EQ(UmaKigouText1Arr[4], "［？］");
  EXPECT_EQ(CardUMOffset[4], -1);
}

}  // namespace
}  // namespace tavrin
