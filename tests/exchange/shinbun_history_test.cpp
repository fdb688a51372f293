// The newspaper page's record of a runner at the race's distance and on its
// course, counted from the runner's race index and the stored races.
#include "exchange/shinbun_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/race_day_paths.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/damaged_files.h"
#include "tests/store/stored_record.h"

namespace tavrin {
namespace {

constexpr char kHorse[] = "2019100001";

class ShinbunHistoryTest : public CoreTest {
 protected:
  // A race of the horse: key date + course + "0101" + number; the runner's
  // official position and number; the race record's data kind.
  void Race(const std::string& date, const std::string& course, int distance, int track, int position,
            int umaban = 3, char raceKind = '7', int abnormality = 0) {
    const std::string key = date + course + "0101" + (races_.size() + 1 < 10 ? "0" : "") +
                            std::to_string(races_.size() + 1);
    test::Store(RecordBuilder("RA", raceKind).Set(RA::RaceKey, key).Set(RA::Kyori, distance).Set(RA::TrackCD, track).Build());
    test::Store(RecordBuilder("SE", '7')
                    .Set(SE::RaceKey, key)
                    .Set(SE::KettoNum, kHorse)
                    .Set(SE::Umaban, umaban)
                    .Set(SE::KakuteiJyuni, position)
                    .Set(SE::IJyoCD, abnormality)
                    .Build());
    races_.push_back(key + (umaban < 10 ? "0" : "") + std::to_string(umaban));
  }
  void WriteIndex() {
    std::sort(races_.begin(), races_.end());
    std::string bytes;
    for (const std::string& entry : races_) bytes += entry;
    const std::string path = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse);
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
  std::vector<std::string> races_;
  RaceDayChecks days_;
};

// Only earlier races that were run, with a number, count; a race without a
// finish counts in neither tally; an inner dirt course is dirt.
TEST_F(ShinbunHistoryTest, TalliesOfDistanceAndCourse) {
  Race("20240106", "06", 1800, 24, 1);       // distance and course
  Race("20240203", "06", 1800, 25, 2);       // inner dirt: distance only
  Race("20240302", "05", 1800, 23, 5);       // distance only, 4th or worse
  Race("20240406", "06", 1200, 24, 3);       // course only
  Race("20240504", "06", 1800, 17, 1);       // turf: neither
  Race("20240601", "06", 1800, 24, 1, 3, '9');  // cancelled
  Race("20240706", "06", 1800, 24, 2, 0);       // no horse number
  Race("20240803", "06", 1800, 24, 0, 3, '7', 1);  // scratched: neither
  Race("20241221", "06", 1800, 24, 1);       // the race's own day is not earlier
  Race("20241222", "06", 1800, 24, 1);
  WriteIndex();
  const ShinbunHistory history = CountShinbunHistory(kHorse, {"20241221", 1800, "ダ", "06", "24"}, days_);
  EXPECT_EQ(history.distance, (ShinbunTally{1, 1, 0, 1}));
  EXPECT_EQ(history.course, (ShinbunTally{1, 0, 1, 0}));
}

TEST_F(ShinbunHistoryTest, WithoutIndexFileTheTalliesAreZero) {
  const ShinbunHistory history = CountShinbunHistory(kHorse, {"20241221", 1800, "ダ", "06", "24"}, days_);
  EXPECT_EQ(history.distance, ShinbunTally{});
  EXPECT_EQ(history.course, ShinbunTally{});
}

// A damaged store file is never counted as if it were whole: the horse's
// index, or the day files of a race it lists, come back as faults (the
// page then shows no tally of the horse).
TEST_F(ShinbunHistoryTest, DamagedFilesComeBackAndAreNotCounted) {
  const auto dayFile = [](const char* type) { return DayFilePath(JraDataDir, type, "20240106", "06"); };
  const auto index = [] { return RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kHorse); };
  struct Case {
    const char* name;
    std::function<void(const std::vector<std::string>& races)> damage;
    std::function<std::string()> told;
  };
  const Case cases[] = {
      {"whole files", [](const std::vector<std::string>&) {}, nullptr},
      {"the race file cut at a record's end: its second race lost",
       [&](const std::vector<std::string>& races) {
         test::DamageFile(test::Damage::kCutAtRecord, dayFile("RA"), RA::kLength, races[1]);
       },
       [&] { return dayFile("RA"); }},
      {"the runner file emptied",
       [&](const std::vector<std::string>& races) { test::DamageFile(test::Damage::kEmptied, dayFile("SE"), 0, races[0]); },
       [&] { return dayFile("SE"); }},
      {"a folder in the race file's place",
       [&](const std::vector<std::string>& races) { test::DamageFile(test::Damage::kFolder, dayFile("RA"), 0, races[0]); },
       [&] { return dayFile("RA"); }},
      {"the index cut at an entry's end",
       [&](const std::vector<std::string>&) { test::CutFile(index(), kRaceIndexEntrySize); }, index},
  };
  const std::string home = JraDataDir;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::UseFreshStore(home, ++n);
    races_.clear();
    Race("20240106", "06", 1800, 24, 1);
    Race("20240106", "06", 1200, 24, 3);
    Race("20240203", "06", 1800, 25, 2);
    WriteIndex();
    c.damage(races_);
    RaceDayChecks days;
    const ShinbunHistory history = CountShinbunHistory(kHorse, {"20241221", 1800, "ダ", "06", "24"}, days);
    if (!c.told) {
      EXPECT_EQ(history.faults.Text(), "");
      EXPECT_EQ(history.distance, (ShinbunTally{1, 1, 0, 0}));
    } else {
      EXPECT_NE(history.faults.Text().find(c.told()), std::string::npos) << history.faults.Text();
    }
  }
}

}  // namespace
}  // namespace tavrin
