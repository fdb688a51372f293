// What a race day of the store still needs, from its race and win-odds day
// files.
#include "store/day_needs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/layouts_odds.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/store/import_feed.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

constexpr char kDate[] = "20240526";

// A race of kDate: its number, its data kind and that of its win odds
// ('\0': no odds record).
struct DayRace {
  int number;
  char kind;
  char oddsKind;
};

// The 16 digits are the date, a fixed 050208 and the race number padded to two places: Key(1) is
// 2024052605020801.
std::string Key(int number) {
  return std::string(kDate) + "050208" + (number < 10 ? "0" : "") + std::to_string(number);
}

class DayNeedsTest : public ::testing::Test {
 protected:
  // The import's globals and JraDataDir outlive a test, so they are reset and pointed at this
  // test's own folder before NeedsOfDay reads from it.
  void SetUp() override {
    ResetImportGlobals();
    JraDataDir = dir_.Path("JraData");
  }
  void TearDown() override { ResetImportGlobals(); }

  // The day's race and win-odds files with races.
  void Store(const std::vector<DayRace>& races) const {
    std::string ra, o1;
    for (const DayRace& race : races) {
      ra += RecordBuilder("RA", race.kind).Set(RA::RaceKey, Key(race.number)).Build();
      if (race.oddsKind != '\0') o1 += RecordBuilder("O1", race.oddsKind).Set(O1::RaceKey, Key(race.number)).Build();
    }
    // Both files are written even when their bytes are empty. The cases share one folder, so this
    // is what keeps a case from seeing the records of the one before it.
    for (const auto& [type, bytes] : {std::pair{"RA", ra}, std::pair{"O1", o1}}) {
      const std::string path = DayFilePath(JraDataDir, type, kDate, "05");
      ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
      ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
    }
  }

  sys::test::TempDir dir_;
};

// In the first case race 1 has no odds record and race 2 has one of kind 3, so both keys come back
// joined in race order, while odds of kinds 4 and 5 ask for nothing. The two needs are
// independent: in the second case race 1 still needs odds, yet results is false because both races
// are of kind 6.
TEST_F(DayNeedsTest, RacesWithoutFinalOddsNeedOddsAndUnfinishedOnesResults) {
  struct Case {
    const char* name;
    std::vector<DayRace> races;
    std::string oddsKeys;
    bool results;
  } cases[] = {
      {"odds missing, provisional or final", {{1, '2', '\0'}, {2, '4', '3'}, {3, '5', '4'}, {4, '6', '5'}},
       Key(1) + Key(2), true},
      {"every result final", {{1, '6', '1'}, {2, '6', '5'}}, Key(1), false},
      {"entries, deleted, cancelled and past-result races need nothing",
       {{1, '1', '\0'}, {2, '0', '\0'}, {3, '9', '\0'}, {4, '7', '\0'}}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store(c.races);
    const DayNeeds needs = NeedsOfDay(kDate);
    EXPECT_EQ(needs.faults.Text(), "");
    EXPECT_EQ(needs.oddsKeys, c.oddsKeys);
    EXPECT_EQ(needs.results, c.results);
  }
}

// Store is not called here, so a missing race file and a missing odds file must read as an empty
// day, not as a fault.
TEST_F(DayNeedsTest, ADayWithoutFilesNeedsNothing) {
  const DayNeeds needs = NeedsOfDay(kDate);
  EXPECT_EQ(needs.faults.Text(), "");
  EXPECT_EQ(needs.oddsKeys, "");
  EXPECT_FALSE(needs.results);
}

}  // namespace
}  // namespace tavrin
