#include "core/race_key.h"
#include "racecard/card_building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/folders.h"
#include "core/race_labels.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "core/wait_form.h"
#include "prediction/pace_prediction.h"
#include "prediction/pace_scenario.h"
#include "racecard/day_file_cache.h"
#include "racecard/jockey_stats.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/card_making.h"
#include "store/import_state_machine.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/store_layout.h"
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

std::string Digits(std::int64_t value, int width) {
  std::string text = std::to_string(value);
  return std::string(width - std::min<int>(width, text.size()), '0') + text;
}

std::string CutAtZenSpace(const std::string& text) {
  const std::size_t at = SjisFind(text, "　");
  return at == std::string::npos ? text : text.substr(0, at);
}

std::string ExpectedFutan(int futan) {
  if (futan % 10 == 5) return std::to_string(futan / 10) + ".5";
  return ToZenkaku(std::to_string(futan / 10));
}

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
  static void SetUpTestSuite() {
    dir_ = new sys::test::TempDir();
    home_ = new sys::test::ScopedEnv("TAVRIN_HOME", dir_->Path().c_str());
    feed::WorldOptions options;
    options.today = *feed::ParseDate("20240524");
    options.weeks = 8;
    options.horsesPerCrop = 300;
    world_ = new feed::World(feed::BuildWorld(options));
    firstRace_ = new feed::Race(world_->races.front());
    DecidePastRuns(*world_);
    MoveRuns(*world_);
    UnplaceLatestRun(*world_);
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
  static void TearDownTestSuite() {
    delete world_;
    delete dataDir_;
    delete leaders_;
    delete decidedRaces_;
    delete movedRuns_;
    delete firstRace_;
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
  void TearDown() override {
    ResetImportGlobals();
    WaitForm = nullptr;
    waitForm_.reset();
    ui::Shutdown();
  }

  // The first venue of the last race day before this weekend, with its
  // races in the world.
  static std::vector<const feed::Race*> PastVenueRaces() {
    const feed::Race* last = nullptr;
    for (const feed::Race& race : world_->races) {
      if (!race.thisWeekend) last = &race;
    }
    return VenueRaces(*last);
  }
  // The races of the venue of the world's first race as it was made, where
  // the horses run for the first time in the world.
  static std::vector<const feed::Race*> FirstVenueRaces() { return VenueRaces(*firstRace_); }
  static std::vector<const feed::Race*> VenueRaces(const feed::Race& of) {
    std::vector<const feed::Race*> races;
    for (const feed::Race& race : world_->races) {
      if (race.day == of.day && race.jyo == of.jyo) races.push_back(&race);
    }
    return races;
  }

  // Races and races away before day in which horse ran.
  template <class World, class Visit>
  static void ForEachEarlierRun(World& world, int horse, int day, Visit visit) {
    for (auto* races : {&world.races, &world.awayRaces}) {
      for (auto& race : *races) {
        if (race.day >= day) continue;
        for (auto& rn : race.runners) {
          if (rn.horse == horse && !rn.scratched) visit(race, rn);
        }
      }
    }
  }
  static bool HasEarlierRun(int horse, int day) {
    bool any = false;
    ForEachEarlierRun(*world_, horse, day, [&](const feed::Race&, const feed::Runner&) { any = true; });
    return any;
  }

  // The first two flat races of the past venue get past runs that decide
  // their styles and paces, on good going. In the first, two runners led
  // every race they ran, each run at Ｈ pace, and the others ran last: two
  // leaders of Ｈ pace make a Ｈ race. In the second every runner ran last:
  // without a leader or a runner that led, the race is 超Ｓ, or Ｓ short of
  // the threshold distance.
  static void DecidePastRuns(feed::World& world) {
    const auto ranBefore = [](const feed::Race& race) {
      int n = 0;
      for (const feed::Runner& rn : race.runners) n += !rn.scratched && HasEarlierRun(rn.horse, race.day);
      return n;
    };
    std::vector<feed::Race*> decided;
    for (const feed::Race* race : PastVenueRaces()) {
      if (race->track < 50 && decided.size() < 2 && ranBefore(*race) >= 2)
        decided.push_back(const_cast<feed::Race*>(race));
    }
    ASSERT_EQ(decided.size(), 2u);
    leaders_ = new std::set<int>();
    for (const feed::Runner& rn : decided[0]->runners) {
      if (!rn.scratched && leaders_->size() < 2 && HasEarlierRun(rn.horse, decided[0]->day)) leaders_->insert(rn.horse);
    }
    for (feed::Race* race : decided) {
      race->going = 1;
      for (const feed::Runner& runner : race->runners) {
        ForEachEarlierRun(world, runner.horse, race->day, [&](feed::Race& past, feed::Runner& rn) {
          const int last = static_cast<int>(past.runners.size());
          const int at = leaders_->count(rn.horse) ? 1 : last;
          rn.corners = {at, at, at, at};
          // Three quick laps, then slower ones: Ｈ pace.
          for (std::size_t lap = 0; lap < past.laps.size(); ++lap) past.laps[lap] = lap < 3 ? 100 : 130;
        });
      }
    }
    decidedRaces_ = new std::vector<int>{decided[0]->raceNum, decided[1]->raceNum};
  }

  // One runner of the past venue per interval text has its earlier runs
  // moved by as much as puts its last run a week before (連闘), two weeks
  // (中１週), two months and a few days (２ヶ月), three months less a few
  // days (３ヶ月: 23 days and more count as a month) or five months and
  // eight to eleven days (５ヶ月半).
  static void MoveRuns(feed::World& world) {
    const feed::Race& venue = *PastVenueRaces().front();
    const int y = feed::YearOf(venue.day), m = feed::MonthOf(venue.day);
    const int d = std::stoi(feed::DateText(venue.day).substr(6, 2));
    const auto monthsBack = [&](int months, int day) {
      const int n = y * 12 + (m - 1) - months;
      return feed::DayNumber(n / 12, n % 12 + 1, day);
    };
    const std::pair<int, const char*> moves[] = {
        {venue.day - 7, "連闘"},
        {venue.day - 14, "中１週"},
        {monthsBack(2, std::max(d - 5, 1)), "２ヶ月"},
        {monthsBack(3, std::min(d + 5, 28)), "３ヶ月"},
        {d > 8 ? monthsBack(5, d - 8) : monthsBack(6, d + 20), "５ヶ月半"},
    };
    movedRuns_ = new std::map<int, std::string>();
    std::set<const feed::Race*> moved;
    std::size_t next = 0;
    for (const feed::Race* race : PastVenueRaces()) {
      for (const feed::Runner& runner : race->runners) {
        std::vector<feed::Race*> earlier;
        ForEachEarlierRun(world, runner.horse, race->day,
                          [&](feed::Race& past, feed::Runner&) { earlier.push_back(&past); });
        const bool free = std::none_of(earlier.begin(), earlier.end(), [&](feed::Race* r) { return moved.count(r); });
        if (next == std::size(moves) || earlier.empty() || !free) continue;
        int last = 0;
        for (const feed::Race* r : earlier) last = std::max(last, r->day);
        const int by = moves[next].first - last;
        for (feed::Race* r : earlier) {
          r->day += by;
          moved.insert(r);
        }
        (*movedRuns_)[venue.day - moves[next].first] = moves[next].second;
        ++next;
      }
    }
    ASSERT_EQ(next, std::size(moves));
  }

  // One runner of the past venue has no position in its latest earlier
  // run: its interval counts from the run before, within eight weeks. It is
  // none of the runners whose runs were moved.
  static void UnplaceLatestRun(feed::World& world) {
    for (const feed::Race* race : PastVenueRaces()) {
      for (const feed::Runner& runner : race->runners) {
        std::vector<std::pair<int, feed::Runner*>> runs;
        ForEachEarlierRun(world, runner.horse, race->day,
                          [&](feed::Race& past, feed::Runner& rn) { runs.push_back({past.day, &rn}); });
        std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        if (runs.size() < 2 || race->day - runs[1].first >= 8 * 7 || runs[0].first - runs[1].first < 7) continue;
        if (movedRuns_->count(race->day - runs[0].first)) continue;
        runs[0].second->finish = 0;
        return;
      }
    }
    FAIL() << "no runner to leave without a position";
  }

  static void OpenRace(int num) {
    CardKeibajou = 1;
    CardRace = num;
    (void)MakeShutsuba(kCardForDisplay);
  }

  ui::HeadlessHost host_;
  std::unique_ptr<TWaitForm> waitForm_;
  static sys::test::TempDir* dir_;
  static sys::test::ScopedEnv* home_;
  static feed::World* world_;
  static std::string* dataDir_;
  static std::set<int>* leaders_;           // horses that led their past runs
  static std::vector<int>* decidedRaces_;  // race numbers of the decided races
  static std::map<int, std::string>* movedRuns_;
  static feed::Race* firstRace_;  // the world's first race as it was made  // days before the past venue: interval text
};

sys::test::TempDir* CardBuildingWorldTest::dir_ = nullptr;
sys::test::ScopedEnv* CardBuildingWorldTest::home_ = nullptr;
feed::World* CardBuildingWorldTest::world_ = nullptr;
std::string* CardBuildingWorldTest::dataDir_ = nullptr;
std::set<int>* CardBuildingWorldTest::leaders_ = nullptr;
std::vector<int>* CardBuildingWorldTest::decidedRaces_ = nullptr;
std::map<int, std::string>* CardBuildingWorldTest::movedRuns_ = nullptr;
feed::Race* CardBuildingWorldTest::firstRace_ = nullptr;

TEST_F(CardBuildingWorldTest, EveryRowCarriesItsRunnerAsTheWorldRanIt) {
  const std::vector<const feed::Race*> races = PastVenueRaces();
  ASSERT_FALSE(races.empty());
  const std::string date = RaceKey(races.front()->Key()).Hiduke();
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
      const int birthYear = std::stoi(Digits(horse.kettoNum, 10).substr(0, 4));
      EXPECT_EQ(BirthYearArr[i], birthYear);
      const std::string sex = horse.sex == 1 ? "牡" : horse.sex == 2 ? "牝" : "ｾﾝ";
      const int age = std::stoi(date.substr(0, 4)) - birthYear;
      EXPECT_EQ(SeireiArr[i], sex + (age < 10 ? ToZenkaku(std::to_string(age)) : std::to_string(age)));
      EXPECT_GE(CardUMOffset[i], 0);
    }
  }
}

// The columns from the horse record, the past runs and the jockey's record:
// the sire, the interval since the last run, the body weights of the runs
// that ended first or second, the jockey's rates and affiliation.
TEST_F(CardBuildingWorldTest, RowsCarryTheSireTheIntervalTheWinningWeightsAndTheJockeysRates) {
  int withRates = 0, inWeeks = 0, firstRuns = 0, inMonths = 0, withWeights = 0;
  std::set<std::string> shown;
  std::vector<const feed::Race*> races = FirstVenueRaces();
  for (const feed::Race* race : PastVenueRaces()) races.push_back(race);
  for (const feed::Race* race : races) {
    SCOPED_TRACE(race->Key());
    LoadDayTables(RaceKey(race->Key()).Hiduke(), race->jyo);
    OpenRace(race->raceNum);
    for (const feed::Runner& rn : race->runners) {
      const int i = rn.umaban;
      SCOPED_TRACE("row " + std::to_string(i));
      const feed::Horse& horse = world_->horses[rn.horse];
      const feed::Parent& sire = world_->parents[horse.sire];
      EXPECT_EQ(TrimRightZen(FuNameArr[i]), sire.name);
      EXPECT_EQ(FuNumArr[i], Digits(sire.hansyokuNum, 10));

      std::vector<std::pair<int, const feed::Runner*>> runs;  // newest first
      ForEachEarlierRun(*world_, rn.horse, race->day,
                        [&](const feed::Race& past, const feed::Runner& r) { runs.push_back({past.day, &r}); });
      std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
      std::string rotation = "初出走";
      const auto placed = std::find_if(runs.begin(), runs.end(), [](const auto& r) { return r.second->finish > 0; });
      if (placed != runs.end()) {
        const int days = race->day - placed->first;
        const int weeks = (days + 3) / 7 - 1;  // weeks between the races
        if (days >= 8 * 7) {
          // Only the moved runs are this far back from the past venue.
          if (!movedRuns_->count(days)) continue;
          rotation = movedRuns_->at(days);
          ++inMonths;
        } else {
          rotation = weeks < 1 ? "連闘" : "中" + ToZenkaku(std::to_string(weeks)) + "週";
          ++inWeeks;
        }
        shown.insert(rotation);
      } else {
        ++firstRuns;
      }
      EXPECT_EQ(RotationArr[i], rotation);

      int low = 0, high = 0;
      for (std::size_t k = 0; k < runs.size() && k < 5; ++k) {
        const feed::Runner& r = *runs[k].second;
        if (r.finish != 1 && r.finish != 2) continue;
        low = low == 0 ? r.bodyWeight : std::min(low, r.bodyWeight);
        high = std::max(high, r.bodyWeight);
      }
      EXPECT_EQ(BataijuuMinArr[i], low);
      EXPECT_EQ(BataijuuMaxArr[i], high);
      withWeights += high > 0;

      std::int32_t winRate = 0, topThreeRate = 0;
      std::string affiliation;
      StoreFaults faults;
      GetKishuStats(KishuCodeArr[i], winRate, topThreeRate, affiliation, faults);
      EXPECT_EQ(KishuShouritsuArr[i], winRate);
      EXPECT_EQ(KishuFukushouArr[i], topThreeRate);
      EXPECT_EQ(KishuShozokuArr[i], world_->jockeys[rn.jockey].tozai == 1 ? "美浦" : "栗東");
      withRates += winRate >= 0;
    }
  }
  EXPECT_GT(withRates, 0);
  EXPECT_GT(inWeeks, 0);
  EXPECT_GT(firstRuns, 0);
  EXPECT_GT(inMonths, 0);
  for (const auto& [days, text] : *movedRuns_) EXPECT_TRUE(shown.count(text)) << text;
  EXPECT_GT(withWeights, 0);
}

TEST_F(CardBuildingWorldTest, MoreThanEighteenRegisteredGiveEighteenRows) {
  const std::vector<const feed::Race*> races = PastVenueRaces();
  LoadDayTables(RaceKey(races.front()->Key()).Hiduke(), races.front()->jyo);
  const int num = races.front()->raceNum;
  DayRAText.replace(RAOffsetTbl[1][num] + RA::TorokuTosu.pos - 1, 2, "22");
  OpenRace(num);
  EXPECT_EQ(RunnerCount, 18);
  EXPECT_EQ(EntryCount, 18);
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(CardOrder[i], i);
  EXPECT_EQ(WakubanArr[15], 7);
  EXPECT_EQ(WakubanArr[16], 8);
}

TEST_F(CardBuildingWorldTest, PastRunsDecideTheStylesThePaceAndTheScenario) {
  const std::vector<const feed::Race*> races = PastVenueRaces();
  LoadDayTables(RaceKey(races.front()->Key()).Hiduke(), races.front()->jyo);
  for (std::size_t d = 0; d < decidedRaces_->size(); ++d) {
    const feed::Race* race = nullptr;
    for (const feed::Race* r : races) {
      if (r->raceNum == (*decidedRaces_)[d]) race = r;
    }
    ASSERT_NE(race, nullptr);
    SCOPED_TRACE(race->Key());
    OpenRace(race->raceNum);
    ASSERT_EQ(RunnerCount, static_cast<int>(race->runners.size()));
    for (const feed::Runner& rn : race->runners) {
      const int i = rn.umaban;
      // A runner without a past run keeps the stalking style.
      const std::string style = leaders_->count(rn.horse)               ? "逃"
                                : HasEarlierRun(rn.horse, race->day) ? "追"
                                                                     : "好";
      EXPECT_EQ(KinsouKyakushitsuArr[i], style) << "row " << i;
      EXPECT_EQ(KyakushitsuArr[i], style) << "row " << i;
    }
    const bool turf = race->track < 23;
    const bool long_ = race->kyori >= (turf ? 1500 : 1400);
    if (d == 0) {
      EXPECT_EQ(YosouPace, "Ｈ");
      EXPECT_EQ(PaceScenario, "差し追込有利");
    } else {
      EXPECT_EQ(YosouPace, long_ ? "超Ｓ" : "Ｓ");
      EXPECT_EQ(PaceScenario, "逃げ先行断然");
      // The same race at the threshold distance and 100 m short of it.
      const int threshold = turf ? 1500 : 1400;
      for (const int kyori : {threshold, threshold - 100}) {
        DayRAText.replace(RAOffsetTbl[1][race->raceNum] + RA::Kyori.pos - 1, 4, Digits(kyori, 4));
        OpenRace(race->raceNum);
        EXPECT_EQ(YosouPace, kyori >= threshold ? "超Ｓ" : "Ｓ") << kyori;
      }
    }
  }
}

TEST_F(CardBuildingWorldTest, TheOneDayGoingOfTheRacesSurfaceCountsOnlyForAOneDayVenue) {
  const std::vector<const feed::Race*> races = PastVenueRaces();
  LoadDayTables(RaceKey(races.front()->Key()).Hiduke(), races.front()->jyo);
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
    BuiltCard card = BuildShutsuba();
    ASSERT_TRUE(card.rows);
    ASSERT_EQ(RunnerCount, static_cast<int>(races.front()->runners.size()));
    ASSERT_GE(card.recordGoing, 1);
    // A going other than the race record's, on the race's surface only.
    const std::string other = card.recordGoing == 4 ? "良" : "不良";
    DayGoing going;
    if (c.withGoing) (RaceShibaDa == "ダ" ? going.dirt : going.turf) = other;
    FinishShutsuba(c.mode, going, card);
    EXPECT_EQ(RaceBaba, c.oneDay ? other : BabaText(card.recordGoing));
    EXPECT_TRUE(card.goingKnown);
  }
}

TEST_F(CardBuildingWorldTest, ARaceOutsideTheDayOrWithoutAllItsRunnersGetsNoRows) {
  const std::vector<const feed::Race*> races = PastVenueRaces();
  LoadDayTables(RaceKey(races.front()->Key()).Hiduke(), races.front()->jyo);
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

// A special-registration week of one race with 300 nominees; the store
// (empty unless a test writes to it) in a folder of its own.
class SpecialRegistrationCardTest : public ::testing::Test {
 protected:
  static constexpr char kRaceKey[] = "2024060205030211";

  void SetUp() override {
    ui::Init(host_);
    ResetRaceDayState();
    ResetRaceCardState();
    waitForm_ = std::make_unique<TWaitForm>();
    WaitForm = waitForm_.get();
    savedJraDataDir_ = JraDataDir;
    JraDataDir = store_.Path();
    ClearDayFileCache();
  }
  void TearDown() override {
    ClearDayFileCache();
    JraDataDir = savedJraDataDir_;
    ResetRaceDayState();
    ResetRaceCardState();
    WaitForm = nullptr;
    waitForm_.reset();
    ui::Shutdown();
  }

  static std::string Name(int n) { return "トクベツ" + ToZenkaku(std::to_string(n)); }
  static std::string Padded(const std::string& name) {
    return RecordBuilder("TK").SetZen(TK::UmaBamei.At(1), name).Build().substr(
        TK::UmaBamei.At(1).pos - 1, 36);
  }
  // The week's one special registration, of the race kRaceKey, as the
  // loaded day's records; the card shows it.
  static void LoadRegistration() {
    RecordBuilder b("TK", '1');
    b.Set(TK::RaceKey, kRaceKey).Set(TK::Kyori, 2000).Set(TK::TrackCD, "11");
    b.Set(TK::TorokuTosu, 300);
    for (int n = 1; n <= 300; ++n) {
      b.Set(TK::UmaNum.At(n), n)
          .Set(TK::UmaKettoNum.At(n), "2021" + Digits(n, 6))
          .SetZen(TK::UmaBamei.At(n), Name(n))
          .Set(TK::UmaSexCD.At(n), 1)
          .Set(TK::UmaTozaiCD.At(n), 1)
          .Set(TK::UmaFutan.At(n), 570);
    }
    CardKind = kCardExpected;
    CardHiduke = "20240602";
    DayRAText = b.Build();
    ASSERT_EQ(DayRAText.size(), static_cast<std::size_t>(TK::kLength));
    RAOffsetTbl[1][1] = 0;
    CardKeibajou = 1;
    CardRace = 1;
  }

  ui::HeadlessHost host_;
  std::unique_ptr<TWaitForm> waitForm_;
  sys::test::TempDir store_;
  std::string savedJraDataDir_;
};

TEST_F(SpecialRegistrationCardTest, NomineesFillAllButTheExpectedRunnersAtMostEighteenRows) {
  ASSERT_NO_FATAL_FAILURE(LoadRegistration());
  // Eighteen expected names: one names no nominee and is skipped.
  for (int line = 0; line < 18; ++line) {
    TKSouteiText += Padded(line == 3 ? "イナイウマ" : Name(300 - line));
  }
  (void)MakeShutsuba(kCardForDisplay);

  EXPECT_EQ(EntryCount, 300);
  EXPECT_EQ(TrimRightZen(TokuNameArr[300]), Name(300));
  EXPECT_EQ(TokuKettouArr[123], "2021000123");
  // 57 kg, and 30 for a three-year-old in June over 2000 m.
  EXPECT_EQ(TokuFutanPt[1], 600);
  EXPECT_TRUE(MokuyouCard);
  ASSERT_EQ(RunnerCount, 17);
  EXPECT_EQ(CardOrder[1], 300);
  EXPECT_EQ(CardOrder[3], 298);
  EXPECT_EQ(CardOrder[4], 296);
  EXPECT_EQ(CardOrder[17], 283);
  EXPECT_EQ(CardOrder[18], 0);
  EXPECT_EQ(TrimRightZen(UmaNameArr[4]), Name(296));
  EXPECT_EQ(FutanArr[4], "５７");
  EXPECT_EQ(BlinkerArr[4], "0");
  EXPECT_EQ(RaceHassou, "００００");
  EXPECT_EQ(UmaKigouText1Arr[4], "［？］");
  EXPECT_EQ(CardUMOffset[4], -1);
  // Before the entries are out the store has no record of the race: no prizes.
  EXPECT_EQ(RaceHonShoukin, (std::array<std::int32_t, 6>{}));
  EXPECT_EQ(RaceShoukinKei, (std::array<std::int32_t, 6>{}));
}

TEST_F(SpecialRegistrationCardTest, TheRacesOwnRecordGivesThePrizesOnceTheEntriesAreOut) {
  // Thursday's entries: the race record of the registered race, with its
  // prizes (one of them changed since), and another race of the day.
  RecordBuilder race("RA", '1');
  race.Set(RA::RaceKey, kRaceKey);
  for (int i = 1; i <= 5; ++i) race.Set(RA::Honsyokin.At(i), 10000 * (6 - i));
  race.Set(RA::HonsyokinBefore.At(2), 45000);
  for (int i = 1; i <= 3; ++i) race.Set(RA::Fukasyokin.At(i), 100 * i);
  RecordBuilder other("RA", '1');
  other.Set(RA::RaceKey, "2024060205030210").Set(RA::Honsyokin.At(1), 999);
  const std::string path = DayFilePath(JraDataDir, "RA", "20240602", "05");
  ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
  ASSERT_TRUE(sys::WriteWholeFile(path, other.Build() + race.Build()));
  ASSERT_NO_FATAL_FAILURE(LoadRegistration());
  (void)MakeShutsuba(kCardForDisplay);
  EXPECT_EQ(EntryCount, 300);
  EXPECT_EQ(RaceHonShoukin, (std::array<std::int32_t, 6>{0, 50000, 45000, 30000, 20000, 10000}));
  EXPECT_EQ(RaceShoukinKei, (std::array<std::int32_t, 6>{0, 50100, 45200, 30300, 20000, 10000}));
}

}  // namespace
}  // namespace tavrin
