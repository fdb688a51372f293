// A day's runner file held against the day's races: a file that lost
// runners of a race (cut at a record's end, a runner deleted) is damaged
// and named, though each record in it is whole.
#include "store/day_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/folders.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"

namespace tavrin {
namespace {

constexpr const char* kDate = "20241201";

// 中山 of 1 December 2024, race n.
std::string Key(int n) { return std::string(kDate) + "060501" + (n < 10 ? "0" : "") + std::to_string(n); }

std::string Race(int n, char kind, int registered) {
  return RecordBuilder("RA", kind).Set(RA::RaceKey, Key(n)).Set(RA::TorokuTosu, registered).Build();
}
std::string Runner(int n, char kind, int umaban, char abnormality = '0') {
  return RecordBuilder("SE", kind)
      .Set(SE::RaceKey, Key(n))
      .Set(SE::Umaban, umaban)
      .Set(SE::KettoNum, "20211000" + std::to_string(10 + umaban))
      .Set(SE::IJyoCD, std::string(1, abnormality))
      .Build();
}

class RunnerDayRecordsTest : public CoreTest {
 protected:
  static void Write(const char* type, const std::string& bytes) {
    const std::string path = DayFilePath(JraDataDir, type, kDate, "06");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
};

TEST_F(RunnerDayRecordsTest, ARaceWithFewerRunnerRecordsThanItRegistersMakesTheFileDamaged) {
  // Race 1 of three runners, one scratched; race 2 of two; race 3 before
  // the draw, its two runners without numbers.
  const std::string races = Race(1, '7', 3) + Race(2, '7', 2) + Race(3, '1', 2);
  const std::string one = Runner(1, '7', 1) + Runner(1, '7', 2, '1') + Runner(1, '7', 3);
  const std::string two = Runner(2, '7', 1) + Runner(2, '7', 2);
  const std::string three = Runner(3, '1', 0) + Runner(3, '1', 0);
  struct Case {
    const char* name;
    std::string races, runners;
    const char* damage;  // nullptr: sound
  };
  const Case cases[] = {
      {"every race whole, a scratched runner among them", races, one + two + three, nullptr},
      {"cut inside the last race", races, one + two + three.substr(0, SE::kLength), "中山3Rの出走馬のレコードが2頭のうち1頭分しかありません"},
      {"cut at the end of a race", races, one + two.substr(0, SE::kLength), "中山2Rの出走馬のレコードが2頭のうち1頭分しかありません"},
      {"cut where a drawn race begins", races, one, "中山2Rの出走馬のレコードが2頭のうち0頭分しかありません"},
      {"a race before the draw not yet published", races, one + two, nullptr},
      {"a runner deleted", races, one + Runner(2, '0', 1) + Runner(2, '7', 2) + three,
       "中山2Rの出走馬のレコードが2頭のうち1頭分しかありません"},
      {"a deleted race without runners", Race(1, '7', 3) + Race(2, '0', 2), one, nullptr},
      {"a race registering no runner yet", Race(1, '7', 3) + Race(4, '2', 0), one, nullptr},
  };
  const std::string path = DayFilePath(JraDataDir, "SE", kDate, "06");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("RA", c.races);
    Write("SE", c.runners);
    const DayRecords read = ReadRunnerDayRecords(kDate, "06");
    if (!c.damage) {
      EXPECT_TRUE(read.found);
      EXPECT_EQ(read.error, "");
      EXPECT_EQ(read.bytes, c.runners);
      continue;
    }
    EXPECT_FALSE(read.found);
    EXPECT_EQ(read.bytes, "") << "nothing of a damaged file is taken";
    EXPECT_EQ(read.status.kind, FileFault::Kind::kDamaged);
    EXPECT_EQ(read.error, "ファイルが壊れています: " + path + "\n" + c.damage);
    EXPECT_EQ(sys::ReadWholeFile(path), c.runners) << "the file is kept as it is";
  }
}

// Without a race file to hold it against, the runner file reads as its
// records do; a missing runner file is no damage.
TEST_F(RunnerDayRecordsTest, WithoutARaceFileTheRunnerFileReadsAsItsRecords) {
  const std::string one = Runner(1, '7', 1);
  Write("SE", one);
  DayRecords read = ReadRunnerDayRecords(kDate, "06");
  EXPECT_TRUE(read.found);
  EXPECT_EQ(read.bytes, one);
  ASSERT_TRUE(sys::DeleteFile(DayFilePath(JraDataDir, "SE", kDate, "06")));
  Write("RA", Race(1, '7', 3));
  read = ReadRunnerDayRecords(kDate, "06");
  EXPECT_FALSE(read.found);
  EXPECT_EQ(read.error, "");
}

}  // namespace
}  // namespace tavrin
