// The master files (horses, sales, course records), the horses' race indexes
// and the store files the readers share, written by the store and changed
// behind its back afterwards, as a user's store meets them: the readers ask
// the catalogue, name the file in the faults they hand back and answer
// nothing of it, rather than a horse "not registered" or a career with a run
// left out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "racecard/day_file_cache.h"
#include "store/finders.h"
#include "store/race_index.h"
#include "store/race_index_entries.h"
#include "store/record_builder.h"
#include "store/record_store.h"
#include "store/record_writer.h"
#include "store/shared_store_files.h"
#include "store/store_catalogue.h"
#include "store/store_faults.h"
#include "store/store_layout.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/damaged_files.h"

namespace tavrin {
namespace {

// Two horses of 2019 whose names begin with "ア": both in UM2019AA.dat.
const std::string kFirstHorse = "2019100001";
const std::string kSecondHorse = "2019100002";
constexpr const char* kFirstName = "アイ";
constexpr const char* kSecondName = "アオ";

std::string Horse(const std::string& id, const char* name) {
  return RecordBuilder("UM").Set(UM::KettoNum, id).SetZen(UM::Bamei, name).Set(UM::SexCD, "2").Build();
}
std::string Sale(const std::string& id, const char* date) {
  return RecordBuilder("HS").Set(HS::KettoNum, id).Set(HS::FromDate, date).Build();
}
std::string CourseRecord(const char* raceKey, const char* time) {
  return RecordBuilder("RC")
      .Set(RC::RecInfoKubun, "1")
      .Set(RC::RaceKey, raceKey)
      .Set(RC::SyubetuCD, "13")
      .Set(RC::Kyori, 1200)
      .Set(RC::TrackCD, "17")
      .Set(RC::RecKubun, "2")
      .Set(RC::RecTime, time)
      .Build();
}

class MasterReadsDamageTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    TodayStr = "20241210";
    TodayYear = 2024;
    // Filed by the store's writer and settled: the catalogue vouches for
    // every file.
    for (const std::string& rec :
         {Horse(kFirstHorse, kFirstName), Horse(kSecondHorse, kSecondName), Sale(kSecondHorse, "20200701"),
          Sale(kSecondHorse, "20210701"), CourseRecord("2021061905010305", "1079"),
          CourseRecord("2023061905010308", "1075")}) {
      ASSERT_EQ(FileRecord(rec, "DIFN"), FileResult::kFiled) << rec.substr(0, 2);
    }
    ASSERT_TRUE(FlushStoreFiles());
    ASSERT_TRUE(SettleStoreFiles());
    ASSERT_TRUE(ResetRecordWriter());
  }

  static std::string HorseFile() { return UMFilePath(JraDataDir, "2019", "AA"); }
  static std::string CourseFile() { return RCFilePath(JraDataDir, "05"); }

  // A byte of the file at path changed behind the writer's back, the
  // length kept.
  static void ChangeAByte(const std::string& path, std::size_t at) {
    std::string bytes = sys::ReadWholeFile(path).value_or("");
    ASSERT_GT(bytes.size(), at) << path;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    ASSERT_TRUE(ForgetStoreFile(path));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }

  // Whether faults name the file at path with the words of its damage.
  static void ExpectNamed(const StoreFaults& faults, const std::string& path, const std::string& words) {
    ASSERT_EQ(faults.Files().size(), 1u) << faults.Text();
    EXPECT_EQ(faults.Files().front().path, path);
    EXPECT_EQ(faults.Files().front().kind, FileFault::Kind::kDamaged);
    EXPECT_NE(faults.Text().find(test::BaseName(path)), std::string::npos) << faults.Text();
    EXPECT_NE(faults.Text().find(words), std::string::npos) << faults.Text();
  }
};

// The horse file cut after its first record: the second horse is not taken
// for one the store never held, by any reader of the horse file.
TEST_F(MasterReadsDamageTest, AHorseFileCutAtARecordIsNamedNotAHorseUnregistered) {
  std::string path, rec;
  StoreFaults sound;
  ASSERT_GE(FindUMRecord(kSecondName, kSecondHorse, path, sound), 0);
  ASSERT_FALSE(sound.Any());
  test::CutFile(HorseFile(), UM::kLength);

  struct Reader {
    const char* name;
    std::string (*read)(StoreFaults& faults);
    std::string unanswered;
  } readers[] = {
      {"finder",
       [](StoreFaults& faults) {
         std::string at;
         return std::to_string(FindUMRecord(kSecondName, kSecondHorse, at, faults));
       },
       "-1"},
      {"first horse's record",
       [](StoreFaults& faults) {
         std::string at, record;
         const std::int32_t offset = FindUMRecord(kFirstName, kFirstHorse, at, faults);
         return ReadStoredRecord(at, offset, UM::kLength, record, faults) == ReadResult::kFound ? record : "";
       },
       ""},
      {"sex text", [](StoreFaults& faults) { return UmaSexText(kSecondName, kSecondHorse, faults); }, "？"},
      {"race card", [](StoreFaults& faults) { return CachedUMRecord(kSecondName, kSecondHorse, faults); }, ""},
  };
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.name);
    ClearDayFileCache();
    StoreFaults faults;
    EXPECT_EQ(reader.read(faults), reader.unanswered);
    ExpectNamed(faults, HorseFile(), "短く");
  }
}

// A sale file and a course-record file with a byte changed: the sale is not
// shown and the course record not given, the files named.
TEST_F(MasterReadsDamageTest, MasterFilesChangedAfterTheyWereWrittenAreNamed) {
  const std::string saleFile = YearFilePath(JraDataDir, "HS", "2019");
  std::string path, title, newest, extra;
  {
    StoreFaults sound;
    ASSERT_EQ(FindHSRecord(kSecondHorse, path, sound), HS::kLength);
    ASSERT_EQ(GetCourseRecord("20240619", "05", "17", 1200, "13", 1, title, newest, extra, sound), 2);
    ASSERT_FALSE(sound.Any()) << sound.Text();
  }
  ChangeAByte(saleFile, HS::kLength + 40);
  ChangeAByte(CourseFile(), 40);

  StoreFaults sale;
  EXPECT_EQ(FindHSRecord(kSecondHorse, path, sale), -1);
  ExpectNamed(sale, saleFile, "中身が取り込んだときと違います");

  StoreFaults course;
  EXPECT_EQ(GetCourseRecord("20240619", "05", "17", 1200, "13", 1, title, newest, extra, course), 0);
  EXPECT_EQ(newest, "");
  EXPECT_TRUE(CourseRecordList.empty());
  ExpectNamed(course, CourseFile(), "中身が取り込んだときと違います");
}

// A shared store file changed after the store wrote it: its reader hands
// back the damage as a fault, no bytes.
TEST_F(MasterReadsDamageTest, ASharedStoreFileChangedAfterItWasWrittenIsAFault) {
  ASSERT_TRUE(ReadSharedStoreFile(CourseFile()).bytes);
  struct Case {
    const char* name;
    void (*damage)(const std::string& path);
    const char* words;
  } cases[] = {
      {"byte changed", [](const std::string& path) { ChangeAByte(path, 100); }, "中身が取り込んだときと違います"},
      {"cut at a record", [](const std::string& path) { test::CutFile(path, RC::kLength); }, "短く"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage(CourseFile());
    const SharedStoreFile file = ReadSharedStoreFile(CourseFile());
    EXPECT_FALSE(file.bytes);
    EXPECT_EQ(file.fault.kind, FileFault::Kind::kDamaged);
    EXPECT_EQ(file.fault.path, CourseFile());
    EXPECT_NE(file.fault.damage.find(c.words), std::string::npos) << file.fault.Text();
  }
}

// A horse's race index the store wrote, with one entry in its middle taken
// out afterwards: whole entries in order still, but the catalogue knows it
// shorter, and the card names it instead of showing the horse's runs
// without that one.
TEST_F(MasterReadsDamageTest, AHorseIndexMissingAnEntryInItsMiddleIsNamed) {
  const std::string index = RaceIndexPath(JraDataDir, RaceIndexKind::kHorse, kSecondHorse);
  const std::vector<std::string> entries = {"202106190501030501", "202107030501050202", "202108140501070303"};
  for (const std::string& entry : entries) ASSERT_TRUE(InsertRaceIndexEntry(index, entry, true, false));
  ASSERT_TRUE(FlushRaceIndexes());
  ASSERT_TRUE(SettleStoreFiles());
  ASSERT_TRUE(CataloguedFile(index).has_value());
  {
    StoreFaults sound;
    const std::optional<std::vector<std::string>> runs = CachedHorseRaces(kSecondHorse, sound);
    ASSERT_TRUE(runs.has_value()) << sound.Text();
    EXPECT_EQ(runs->size(), 3u);
  }
  ASSERT_TRUE(ForgetStoreFile(index));
  ASSERT_TRUE(sys::WriteWholeFile(index, entries[0] + entries[2]));

  ClearDayFileCache();
  StoreFaults faults;
  EXPECT_EQ(CachedHorseRaces(kSecondHorse, faults), std::nullopt);
  ASSERT_EQ(faults.Indexes().size(), 1u) << faults.Text();
  EXPECT_EQ(faults.Indexes().front().path, index);
  EXPECT_NE(faults.Text().find(test::BaseName(index)), std::string::npos) << faults.Text();
  EXPECT_NE(faults.Text().find("短く"), std::string::npos) << faults.Text();
}

}  // namespace
}  // namespace tavrin
