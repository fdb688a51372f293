// The career loader on the store of a small generated world, against the
// world's own runs: the careers as of each race day and as of the latest
// data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/race_key.h"
#include "racecard/day_file_cache.h"
#include "store/finders.h"
#include "store/import_state_machine.h"
#include "core/text_routines.h"
#include "tests/store/generated_world.h"
#include "tests/store/import_feed.h"
#include "tools/feed/calendar.h"
#include "tests/sys/fixtures.h"
#include "tools/feed/world.h"
#include "ui/application.h"
#include "views/uma_career.h"
#include "views/uma_career_stats.h"

namespace tavrin {
namespace {

// Points into the race and runner lists of a feed::World, so it is valid only while that world
// lives and its lists are not changed.
struct WorldRun {
  const feed::Race* race;
  const feed::Runner* runner;
};

class UmaCareerWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetImportGlobals();
    ResetUmaPanes();
    ClearDayFileCache();
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    ui::Init(host_);
  }
  void TearDown() override {
    ResetImportGlobals();
    ResetFinderGlobals();
    ResetUmaPanes();
    ClearDayFileCache();
    JVLinkObj.reset();
    ui::Shutdown();
  }

  // Takes the world through a feed on disk and the import, so the loader later reads files the
  // import wrote and not records made for this test. JraDataDir and the UI must be set up before.
  void Import(const feed::World& world) {
    const std::string feedDir = dir_.Path("feed");
    ASSERT_TRUE(test::WriteStoredFeed(world, feedDir));
    ASSERT_EQ(test::ImportStoredFeed(feedDir, "DIFNRACE", host_), ImportOutcome::kDone);
  }

  sys::test::TempDir dir_;
  // Must follow dir_, because members are initialised in declaration order and this one takes its
  // path from dir_.
  sys::test::ScopedEnv home_{"TAVRIN_HOME", dir_.Path().c_str()};
  ui::HeadlessHost host_;
};

// The pane's form of the counts: the fourth figure joins fourth, fifth and all other places, so
// {1, 0, 2, 0, 1, 3} gives " 1. 0. 2. 4".
std::string CountText(const std::array<int, 6>& c) {
  char text[32];
  std::snprintf(text, sizeof text, "%2d.%2d.%2d.%2d", c[0], c[1], c[2], c[3] + c[4] + c[5]);
  return text;
}

// The reset comes first, as it would wipe the name and number set after it. The day file cache is
// kept between calls, since the store no longer changes after the import.
void LoadHorse(const feed::Horse& horse, std::uint8_t mode, const std::string& asOf) {
  ResetUmaPanes();
  UmaPanes[1].UmaPaneName = horse.name;
  UmaPanes[1].UmaPaneKettou = std::to_string(horse.kettoNum);
  UmaMode = mode;
  UmaHiduke = asOf;
  UmaShibaDa = "芝";
  (void)LoadUmaPane(1);
}

TEST_F(UmaCareerWorldTest, CareersAsOfEachRaceDayAndAsOfTheLatestDataMatchTheWorld) {
  feed::WorldOptions options;
  options.today = *feed::ParseDate("20240524");
  options.weeks = 3;
  options.horsesPerCrop = 300;
  const feed::World world = feed::BuildWorld(options);
  Import(world);
  TodayStr = "20240524";

  std::vector<std::vector<WorldRun>> runs(world.horses.size());
  for (const auto* list : {&world.races, &world.awayRaces}) {
    for (const feed::Race& race : *list) {
      // Races of this weekend are left out of the expected careers, so the row counts below also
      // check that the loader does not list them.
      if (race.thisWeekend) continue;
      for (const feed::Runner& rn : race.runners) runs[rn.horse].push_back({&race, &rn});
    }
  }
  const auto started = [](const WorldRun& r) { return !r.runner->scratched; };
  // Picks the horse with the most starts, the first one on a tie, to get as many race days to
  // compare as the world offers.
  std::size_t best = 0;
  for (std::size_t h = 0; h < runs.size(); ++h) {
    if (std::count_if(runs[h].begin(), runs[h].end(), started) >
        std::count_if(runs[best].begin(), runs[best].end(), started))
      best = h;
  }
  const feed::Horse& horse = world.horses[best];
  std::vector<WorldRun> mine = runs[best];
  // Newest first, the order of the pane's rows; rows count from 1, so mine[k] is row k + 1.
  std::sort(mine.begin(), mine.end(), [](const WorldRun& a, const WorldRun& b) { return a.race->day > b.race->day; });
  ASSERT_GE(std::count_if(mine.begin(), mine.end(), started), 2);

  std::array<int, 6> all{};
  for (int i = 0; i < 6; ++i) all[i] = horse.placings[i] + horse.awayPlacings[i];
  {
    SCOPED_TRACE("latest");
    LoadHorse(horse, 1, "00000000");
    EXPECT_EQ(UmaPanes[1].UmaPaneZen, CountText(all));
    ASSERT_EQ(UmaPanes[1].UmaPaneSenrekiCount, static_cast<int>(mine.size()));
    for (std::size_t k = 0; k < mine.size(); ++k) EXPECT_EQ(UmaPanes[1].Senreki[k + 1].SenrekiRaceKey, mine[k].race->Key());
    EXPECT_EQ(UmaPanes[1].UmaPaneMikakutei, 0);
  }
  for (std::size_t at = 0; at < mine.size(); ++at) {
    const WorldRun& card = mine[at];
    if (!card.race->Central() || card.runner->scratched) continue;
    SCOPED_TRACE(card.race->Key());
    std::array<int, 6> counts = all;
    // Takes out the card's own race and all newer ones. Places from sixth on share the last count:
    // a ninth place becomes min(9, 6) - 1 = index 5. Scratched runs were never counted and take
    // nothing off.
    for (std::size_t k = 0; k <= at; ++k) {
      if (!mine[k].runner->scratched) --counts[std::min(mine[k].runner->finish, 6) - 1];
    }
    LoadHorse(horse, 0, RaceKey(card.race->Key()).Hiduke());
    const UmaPane& p = UmaPanes[1];
    EXPECT_EQ(p.UmaPaneZen, CountText(counts));
    EXPECT_EQ(p.UmaPaneRentai, RentaiText(counts[0] + counts[1] + counts[2] + counts[3] + counts[4] + counts[5],
                                          counts[0] + counts[1]));
    // Scratched runs keep their rows. With 7 runs and at = 2 there are 5 rows: the card's race in
    // row 1 and the four older runs in rows 2 to 5, hence k - at + 1 below.
    ASSERT_EQ(p.UmaPaneSenrekiCount, static_cast<int>(mine.size() - at));
    EXPECT_EQ(p.Senreki[1].SenrekiRaceKey, card.race->Key());
    EXPECT_EQ(p.Senreki[1].SenrekiChakujun, "");
    EXPECT_EQ(p.UmaPaneMikakutei, 1);
    for (std::size_t k = at + 1; k < mine.size(); ++k) {
      const SenrekiRow& row = p.Senreki[k - at + 1];
      EXPECT_EQ(row.SenrekiRaceKey, mine[k].race->Key());
      if (!mine[k].runner->scratched) {
        EXPECT_EQ(ValInt(row.SenrekiChakujun), mine[k].runner->finish);
      }
    }
  }
}

}  // namespace
}  // namespace tavrin
