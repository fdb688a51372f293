// What the store tells other folders of its race, runner and payout files
// without a path to read them by: whether a day's file is there, the days
// of a year that have one, a key per file, and the names its readers give
// the files of a race's day.
#include "store/day_files.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/race_day_paths.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"

namespace tavrin {
namespace {

class DayFilePlacesTest : public CoreTest {
 protected:
  // Puts a file (or, when folder, an empty folder) at the store's path of
  // type's file of date in the folder of jyoCD.
  static void Put(const char* type, const std::string& date, const char* jyoCD, bool folder = false) {
    Place(DayFilePath(JraDataDir, type, date, jyoCD), folder);
  }
  static void Place(const std::string& path, bool folder = false) {
    ASSERT_TRUE(sys::ForceDirectories(folder ? path : path.substr(0, path.rfind('/'))));
    if (!folder) {
      ASSERT_TRUE(sys::WriteWholeFile(path, "x"));
    }
  }
};

TEST_F(DayFilePlacesTest, AFileIsThereForEachCourseOfItsFolderAndKindAlone) {
  Put("RA", "20241201", "05");
  Put("SE", "20241201", "30");
  Put("HR", "20241208", "05");
  Put("RA", "20241215", "06", true);  // a folder in the file's place
  const struct {
    const char* date;
    const char* jyoCD;
    DayFileKind kind;
    bool there;
  } cases[] = {
      {"20241201", "05", kRaceFile, true},    {"20241201", "01", kRaceFile, true},
      {"20241201", "10", kRaceFile, true},    {"20241201", "30", kRaceFile, false},
      {"20241201", "05", kRunnerFile, false}, {"20241201", "30", kRunnerFile, true},
      {"20241201", "45", kRunnerFile, true},  {"20241201", "05", kPayoutFile, false},
      {"20241208", "05", kPayoutFile, true},  {"20241208", "30", kPayoutFile, true},
      {"20241202", "05", kRaceFile, false},   {"20241215", "06", kRaceFile, false},
      {"2024120", "05", kRaceFile, false},    {"", "05", kRaceFile, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayFileExists(c.date, c.jyoCD, c.kind), c.there) << c.date << " " << c.jyoCD << " kind " << c.kind;
  }
}

TEST_F(DayFilePlacesTest, AYearsListingNamesTheDaysWithSomethingInTheirFilesPlace) {
  Put("RA", "20241208", "05");
  Put("RA", "20240106", "06");
  Put("RA", "20241215", "06", true);  // the reader names a folder damaged
  Put("RA", "20241201", "30");        // the other courses' folder
  Put("SE", "20241130", "05");
  const std::string folder = JraDataDir + "/2024/RA/";
  for (const char* name : {"RA20241222.dat.tmp", "RA2024122.dat", "RA2024122x.dat", "RA20231229.dat",
                           "RAList2024.dat", "ra20241229.dat", "SE20241229.dat"})
    Place(folder + name);
  Put("RA", "20250105", "05");  // another year

  EXPECT_EQ(DayFileDatesOfYear("2024", "05", kRaceFile),
            (std::vector<std::string>{"20240106", "20241208", "20241215"}));
  EXPECT_EQ(DayFileDatesOfYear("2024", "01", kRaceFile), DayFileDatesOfYear("2024", "05", kRaceFile));
  EXPECT_EQ(DayFileDatesOfYear("2024", "30", kRaceFile), std::vector<std::string>{"20241201"});
  EXPECT_EQ(DayFileDatesOfYear("2024", "05", kRunnerFile), std::vector<std::string>{"20241130"});
  EXPECT_EQ(DayFileDatesOfYear("2025", "05", kRaceFile), std::vector<std::string>{"20250105"});
  EXPECT_TRUE(DayFileDatesOfYear("2023", "05", kRaceFile).empty());
  EXPECT_TRUE(DayFileDatesOfYear("2024", "05", kPayoutFile).empty());
  EXPECT_TRUE(DayFileDatesOfYear("20x4", "05", kRaceFile).empty());
  EXPECT_TRUE(DayFileDatesOfYear("", "05", kRaceFile).empty());
}

TEST_F(DayFilePlacesTest, DaysShareAKeyWhenTheyShareAFile) {
  const struct {
    const char* date;
    const char* jyoCD;
    DayFileKind kind;
    const char* sameAs;  // the day (date and course) of another kind-mate whose key it shares
  } cases[] = {
      {"20241201", "05", kRaceFile, "2024120101"},   {"20241201", "10", kRaceFile, "2024120101"},
      {"20241201", "30", kRaceFile, "2024120145"},   {"20241201", "30", kRunnerFile, "20241201A0"},
      {"20241201", "30", kPayoutFile, "2024120105"}, {"20241201", "", kPayoutFile, "2024120106"},
  };
  for (const auto& c : cases) {
    const std::string key = DayFileKey(c.date, c.jyoCD, c.kind);
    const std::string other(c.sameAs);
    EXPECT_EQ(key, DayFileKey(other.substr(0, 8), other.substr(8), c.kind)) << c.date << c.jyoCD;
    EXPECT_FALSE(key.empty());
    EXPECT_EQ(key.find('/'), std::string::npos) << key;
  }
  // Kinds, dates and the two folders of races and runners each have a key of their own.
  const std::string keys[] = {
      DayFileKey("20241201", "05", kRaceFile),   DayFileKey("20241201", "05", kRunnerFile),
      DayFileKey("20241201", "05", kPayoutFile), DayFileKey("20241202", "05", kRaceFile),
      DayFileKey("20241201", "30", kRaceFile),   DayFileKey("20241201", "30", kRunnerFile),
  };
  for (std::size_t i = 0; i < std::size(keys); ++i)
    for (std::size_t j = i + 1; j < std::size(keys); ++j) EXPECT_NE(keys[i], keys[j]) << i << " " << j;
  EXPECT_EQ(DayFileKey("2024120", "05", kRaceFile), "");
  EXPECT_EQ(DayFileKey("2024120x", "05", kRaceFile), "");
}

TEST_F(DayFilePlacesTest, TheNamesOfARacesDayFilesAreThoseItsReadersGive) {
  Put("RA", "20241201", "05");
  Put("SE", "20241201", "30");
  for (const char* raceKey : {"2024120105050101", "2024120130050101", "2024120209050111"}) {
    const std::array<std::string, 3> names = RaceDayFileNamesOf(raceKey);
    const RaceDayFiles read = CheckRaceDayFilesOf(raceKey, kRaceFile | kRunnerFile | kPayoutFile);
    EXPECT_EQ(names[0], read.ra.path) << raceKey;
    EXPECT_EQ(names[1], read.se.path) << raceKey;
    EXPECT_EQ(names[2], read.hr.path) << raceKey;
    EXPECT_FALSE(names[0].empty());
  }
}

}  // namespace
}  // namespace tavrin
