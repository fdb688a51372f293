#include "store/finders.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "store/day_files.h"
#include "store/record.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/store_layout.h"
#include "sys/byte_file.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/store/jvdata_reference.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// A store in a temporary folder; records are appended to the file
// RecordFilePath names, today is 15 April 2026.
class FinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = temp_.Path("JraData");
    Clock = [] { return ClockTime{2026, 4, 15, 10, 0, 0, 0}; };
    UpdateNowStamp();
  }
  void TearDown() override {
    EXPECT_FALSE(faults_.Any()) << faults_.Text();
    ResetFolderGlobals();
    ResetDateGlobals();
    ResetFinderGlobals();
  }

  // Appends rec to its store file; the offset it was written at.
  std::int32_t Store(const std::string& rec) {
    const std::string path = RecordFilePath(JraDataDir, rec);
    EXPECT_NE(path, "") << rec.substr(0, 30);
    return AppendTo(path, rec);
  }
  static std::int32_t AppendTo(const std::string& path, const std::string& bytes) {
    sys::ForceDirectories(path.substr(0, path.find_last_of('/')));
    sys::ByteFile file;
    EXPECT_TRUE(file.Open(path, sys::ByteFile::Mode::kOpenOrCreate));
    const std::uint64_t size = file.Size().value_or(0);
    file.Seek(size);
    EXPECT_TRUE(file.Write(bytes.data(), bytes.size()));
    return static_cast<std::int32_t>(size);
  }
  // The bytes of field f of the record at offset of path.
  static std::string Read(const std::string& path, std::int32_t offset, Field f) {
    const std::string file = sys::ReadWholeFile(path).value_or("");
    return file.substr(static_cast<std::size_t>(offset) + f.pos - 1, f.width);
  }

  sys::test::TempDir temp_;
  // What the finders met: nothing, in every test here.
  StoreFaults faults_;
};

std::string Race(const char* type, const std::string& raceKey, char kind = '1') {
  return RecordBuilder(type, kind).Set(RA::RaceKey, raceKey).Build();
}

std::string Runner(const std::string& raceKey, int umaban, const std::string& horse,
                   char kind = '1') {
  return RecordBuilder("SE", kind)
      .Set(SE::RaceKey, raceKey)
      .Set(SE::Umaban, umaban)
      .Set(SE::KettoNum, horse)
      .Build();
}

// The race day's files are read through the checked reader: the files it
// reads for a race key, central races and payouts in the main files, local
// and overseas races and runners in the "b" files.
TEST_F(FinderTest, TheCheckedReaderReadsTheDayFilesOfARace) {
  struct Case {
    const char* name;
    std::string key;
    const char* ra;
    const char* se;
    const char* hr;
  } cases[] = {
      {"central", "2026121305050811", "/2026/RA/RA20261213.dat", "/2026/SE/SE20261213.dat",
       "/2026/HR/HR20261213.dat"},
      {"local", "2026121330010105", "/2026/RAb/RAb20261213.dat", "/2026/SEb/SEb20261213.dat",
       "/2026/HR/HR20261213.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RaceDayFiles none = ReadRaceDayFilesOf(c.key, kRaceFile | kRunnerFile | kPayoutFile);
    EXPECT_EQ(none.ra.path, JraDataDir + c.ra);
    EXPECT_EQ(none.se.path, JraDataDir + c.se);
    EXPECT_EQ(none.hr.path, JraDataDir + c.hr);
    EXPECT_FALSE(none.ra.found);
    EXPECT_FALSE(none.Damaged());
  }
  const std::string key = "2026121305050811";
  const std::string race = Race("RA", key);
  Store(race);
  const RaceDayFiles day = ReadRaceDayFilesOf(key, kRaceFile);
  EXPECT_TRUE(day.ra.found);
  EXPECT_EQ(day.Records(kRaceFile), race);
}

TEST_F(FinderTest, RecordsAnImportStillHoldsAreFound) {
  const std::string horse = "2019105628";
  const std::string rec =
      RecordBuilder("UM").Set(UM::KettoNum, horse).SetZen(UM::Bamei, "イクスプレスト").Build();
  ASSERT_EQ(FileRecord(rec, "DIFN"), FileResult::kFiled);
  std::string path;
  EXPECT_EQ(FindUMRecord("イクスプレスト", horse, path, faults_), 0);
  EXPECT_EQ(sys::ReadWholeFile(path), rec);
  EXPECT_TRUE(ResetRecordWriter());
}

TEST_F(FinderTest, HorseFileIsChosenByBirthYearAndNameKana) {
  const std::string horse = "2019105628";
  const std::string rec =
      RecordBuilder("UM").Set(UM::KettoNum, horse).SetZen(UM::Bamei, "イクスプレスト").Build();
  Store(RecordBuilder("UM").Set(UM::KettoNum, "2019100001").SetZen(UM::Bamei, "イチ").Build());
  const std::int32_t offset = Store(rec);
  std::string path;
  EXPECT_EQ(FindUMRecord("イクスプレスト", horse, path, faults_), offset);
  EXPECT_EQ(path, JraDataDir + "/2019/UM/UM2019II.dat");
  // Another first kana looks in another file.
  EXPECT_EQ(FindUMRecord("アクスプレスト", horse, path, faults_), -1);
  EXPECT_EQ(path, JraDataDir + "/2019/UM/UM2019AA.dat");
}

TEST_F(FinderTest, SaleFinderKeepsTheLatestLiveSale) {
  const std::string horse = "2018100001";
  const auto sale = [&](const char* date, char kind = '1') {
    return Store(
        RecordBuilder("HS", kind).Set(HS::KettoNum, horse).Set(HS::FromDate, date).Build());
  };
  sale("20200101");
  sale("20211215");
  const std::int32_t third = sale("20211215");
  sale("20221201", '0');
  Store(RecordBuilder("HS").Set(HS::KettoNum, "2018100002").Set(HS::FromDate, "20230101").Build());
  std::string path;
  EXPECT_EQ(FindHSRecord(horse, path, faults_), third);
  EXPECT_EQ(path, JraDataDir + "/2018/HS2018.dat");

  // A live sale with a zero date is found.
  const std::string zero = "2018100003";
  const std::int32_t offset =
      Store(RecordBuilder("HS").Set(HS::KettoNum, zero).Set(HS::FromDate, "00000000").Build());
  EXPECT_EQ(FindHSRecord(zero, path, faults_), offset);
}

TEST_F(FinderTest, BreedingHorsesByFileNumber) {
  const std::int32_t gelding =
      Store(RecordBuilder("HN").Set(HN::HansyokuNum, "1220071745").Set(HN::SexCD, "3").Build());
  const std::int32_t mare =
      Store(RecordBuilder("HN").Set(HN::HansyokuNum, "1220071645").Set(HN::SexCD, "2").Build());
  std::string path;
  EXPECT_EQ(FindHNRecord(1, "1220071745", path, faults_), gelding);
  EXPECT_EQ(path, JraDataDir + "/HN/HN145.dat");
  EXPECT_EQ(FindHNRecord(2, "1220071645", path, faults_), mare);
  EXPECT_EQ(FindHNRecord(2, "1220071745", path, faults_), -1);
  EXPECT_EQ(path, JraDataDir + "/HN/HN245.dat");
  EXPECT_EQ(FindHNRecord(3, "1220071745", path, faults_), -1);
  EXPECT_EQ(path, "");
}

std::string Jockey(const char* code, int year, char kind = '1') {
  return RecordBuilder("KS", kind).Set(KS::KisyuCode, code).Set(KS::SetYear.At(1), year).Build();
}

TEST_F(FinderTest, PersonFindersFallBackToThisYearAndLastYear) {
  const std::int32_t lastYear = Store(Jockey("00666", 2025));
  std::string path;
  // Only in last year's file, asked with a date of this year.
  EXPECT_EQ(FindKSRecord("20260301", "00666", path, faults_), lastYear);
  EXPECT_EQ(path, JraDataDir + "/2025/KS2025.dat");

  // Asked with a date of two years ago: that year, this year, last year.
  Store(Jockey("00777", 2025));
  const std::int32_t thisYear = Store(Jockey("00777", 2026));
  EXPECT_EQ(FindKSRecord("20240301", "00777", path, faults_), thisYear);
  EXPECT_EQ(path, JraDataDir + "/2026/KS2026.dat");
  const std::int32_t thatYear = Store(Jockey("00777", 2024));
  EXPECT_EQ(FindKSRecord("20240301", "00777", path, faults_), thatYear);
  EXPECT_EQ(path, JraDataDir + "/2024/KS2024.dat");

  // Nowhere: the path names the last file tried.
  EXPECT_EQ(FindKSRecord("20240301", "00888", path, faults_), -1);
  EXPECT_EQ(path, JraDataDir + "/2025/KS2025.dat");
  EXPECT_EQ(FindKSRecord("20250301", "00888", path, faults_), -1);
  EXPECT_EQ(path, JraDataDir + "/2026/KS2026.dat");

  // Deleted in this year's file, live in last year's.
  Store(Jockey("00999", 2026, '0'));
  const std::int32_t live = Store(Jockey("00999", 2025));
  EXPECT_EQ(FindKSRecord("20260101", "00999", path, faults_), live);
  EXPECT_EQ(path, JraDataDir + "/2025/KS2025.dat");
}

TEST_F(FinderTest, TrainerAndOwnerFindersUseTheirCodes) {
  const std::int32_t trainer = Store(
      RecordBuilder("CH").Set(CH::ChokyosiCode, "00399").Set(CH::SetYear.At(1), 2025).Build());
  const std::int32_t owner =
      Store(RecordBuilder("BN").Set(BN::BanusiCode, "002803").Set(BN::SetYear.At(1), 2026).Build());
  std::string path;
  EXPECT_EQ(FindCHRecord("20230101", "00399", path, faults_), trainer);
  EXPECT_EQ(path, JraDataDir + "/2025/CH2025.dat");
  EXPECT_EQ(FindBNRecord("20260101", "002803", path, faults_), owner);
  EXPECT_EQ(path, JraDataDir + "/2026/BN2026.dat");
  // A code of the wrong width never matches a prefix.
  EXPECT_EQ(FindBNRecord("20260101", "00280", path, faults_), -1);
  EXPECT_EQ(FindCHRecord("20250101", "0039", path, faults_), -1);
}

TEST_F(FinderTest, MalformedKeysNameNoFileOutsideTheStore) {
  std::string path = "x";
  EXPECT_EQ(FindUMRecord("イチ", "../../2019", path, faults_), -1);
  EXPECT_EQ(path, "");
  EXPECT_EQ(FindHSRecord("/etc", path, faults_), -1);
  EXPECT_EQ(path, "");
  EXPECT_EQ(FindHNRecord(1, "12200717/.", path, faults_), -1);
  EXPECT_EQ(path, "");
  // A bad year in the date still falls back to this year and last year.
  const std::int32_t offset = Store(Jockey("00422", 2026));
  EXPECT_EQ(FindKSRecord("../../", "00422", path, faults_), offset);
}

TEST_F(FinderTest, TrailingPartialRecordIsIgnored) {
  const std::string horse = "2019105628";
  Store(RecordBuilder("UM").Set(UM::KettoNum, "2019100001").SetZen(UM::Bamei, "イチ").Build());
  const std::string partial =
      RecordBuilder("UM").Set(UM::KettoNum, horse).SetZen(UM::Bamei, "イクスプレスト").Build().substr(0, 100);
  AppendTo(JraDataDir + "/2019/UM/UM2019II.dat", partial);
  std::string path, rec;
  EXPECT_EQ(FindUMRecord("イクスプレスト", horse, path, faults_), -1);
  EXPECT_EQ(ReadStoredRecord(path, UM::kLength, UM::kLength, rec, faults_), ReadResult::kMissing);
}

std::string CourseRecord(const std::string& raceKey, const char* syubetu, int kyori,
                         const char* track, const char* time, const char* horse, int futan,
                         const char* jockey, char kind = '1') {
  return RecordBuilder("RC", kind)
      .Set(RC::RecInfoKubun, "1")
      .Set(RC::RaceKey, raceKey)
      .Set(RC::SyubetuCD, syubetu)
      .Set(RC::Kyori, kyori)
      .Set(RC::TrackCD, track)
      .Set(RC::RecKubun, "2")
      .Set(RC::RecTime, time)
      .Set(RC::TenkoCD, "1")
      .Set(RC::SibaBabaCD, "2")
      .Set(RC::DirtBabaCD, "3")
      .Set(RC::UmaKettoNum.At(1), "2019105628")
      .SetZen(RC::UmaBamei.At(1), horse)
      .Set(RC::UmaSexCD.At(1), "1")
      .Set(RC::UmaChokyosiCode.At(1), "00399")
      .SetZen(RC::UmaChokyosiName.At(1), "松枝　栄")
      .Set(RC::UmaFutan.At(1), futan)
      .Set(RC::UmaKisyuCode.At(1), "05339")
      .SetZen(RC::UmaKisyuName.At(1), jockey)
      .Build();
}

TEST_F(FinderTest, CourseRecordsBeforeTheRaceDayNewestFirst) {
  Store(CourseRecord("2021061905010305", "13", 1200, "17", "1079", "アイウ", 570, "Ｆ．ラモール"));
  Store(CourseRecord("2023061905010308", "13", 1200, "17", "1075", "カキク", 575, "勝　航"));
  Store(CourseRecord("2024061905010301", "13", 1200, "17", "1070", "サシス", 560, "勝　航"));
  Store(CourseRecord("2022061905010305", "13", 1600, "17", "1330", "タチツ", 570, "勝　航"));
  Store(CourseRecord("2020061905010305", "11", 1200, "17", "1090", "ナニヌ", 550, "勝　航"));
  Store(CourseRecord("2023121905010305", "13", 1200, "17", "1060", "マミム", 550, "勝　航", '0'));
  std::string title, newest, extra;
  // The 2024 record was set on the race day itself: not shown.
  EXPECT_EQ(GetCourseRecord("20240619", "05", "17", 1200, "13", 1, title, newest, extra, faults_), 2);
  EXPECT_EQ(title, "コースレコード ");
  EXPECT_EQ(newest, "1分07秒5 カキク57.5勝航 2023.06.19");
  EXPECT_EQ(extra, "1075");
  ASSERT_EQ(CourseRecordList.size(), 2u);
  EXPECT_EQ(CourseRecordList[0], newest);
  EXPECT_EQ(CourseRecordList[1], "1分07秒9 アイウ５７ラモール 2021.06.19");

  // Two-year-old races (type "11") are counted apart.
  EXPECT_EQ(GetCourseRecord("20240619", "05", "17", 1200, "11", 2, title, newest, extra, faults_), 1);
  EXPECT_EQ(title, "コース２歳レコード ");
  EXPECT_EQ(CourseRecordList.size(), 2u);  // mode 2 leaves the list alone

  // Nothing qualifies: count 0, empty texts, the list emptied in mode 1.
  EXPECT_EQ(GetCourseRecord("20210619", "05", "17", 1200, "13", 1, title, newest, extra, faults_), 0);
  EXPECT_EQ(newest, "");
  EXPECT_EQ(extra, "");
  EXPECT_TRUE(CourseRecordList.empty());
  EXPECT_EQ(GetCourseRecord("20240619", "06", "17", 1200, "13", 1, title, newest, extra, faults_), 0);
  EXPECT_EQ(title, "");
}

TEST_F(FinderTest, CourseRecordForTheOldFormatExport) {
  const std::string raceKey = "2023061905010308";
  Store(CourseRecord(raceKey, "13", 1200, "24", "1075", "カキク", 575, "Ｆ．ラモール"));
  Store(Runner(raceKey, 6, "2019105628"));
  std::string title, newest, extra;
  EXPECT_EQ(GetCourseRecord("20240619", "05", "24", 1200, "13", 3, title, newest, extra, faults_), 1);
  ASSERT_EQ(extra.size(), 84u);
  std::string expected = "2";                       // record class
  expected += "1075" + raceKey + "3" + "1" + "06";  // time, race, dirt going, weather, horse number
  expected += "2019105628" + std::string("カキク　　　　　　");  // horse code and 18-byte name
  expected += "1" + std::string("57505339");                     // sex, weight and jockey code
  expected += "ラモール" + std::string("0") + "00399" + "松枝栄　";
  EXPECT_EQ(extra, expected);

  // Without a qualifying record the filler.
  EXPECT_EQ(GetCourseRecord("20230619", "05", "24", 1200, "13", 3, title, newest, extra, faults_), 0);
  EXPECT_EQ(extra.size(), 84u);
  EXPECT_EQ(extra.substr(0, 35), std::string(35, '0'));
  EXPECT_EQ(extra.substr(35, 18), "　　　　　　　　　");
  EXPECT_EQ(GetCourseRecord("20230619", "07", "24", 1200, "13", 3, title, newest, extra, faults_), 0);
  EXPECT_EQ(extra.size(), 84u);
}

TEST_F(FinderTest, CourseRecordForTheOldFormatExportCutsTheHolderWholeCharacters) {
  // A half-width letter first: the name's 18th byte begins "ケ", which is
  // left out whole and a blank keeps the width.
  const std::string raceKey = "2023061905010308";
  Store(CourseRecord(raceKey, "13", 1200, "24", "1075", "aアイウエオカキクケコ", 575, "Ｆ．ラモール"));
  std::string title, newest, extra;
  ASSERT_EQ(GetCourseRecord("20240619", "05", "24", 1200, "13", 3, title, newest, extra, faults_), 1);
  ASSERT_EQ(extra.size(), 84u);
  EXPECT_EQ(extra.substr(35, 18), "aアイウエオカキク ");
  EXPECT_EQ(extra.substr(53, 4), "1575");
}

TEST_F(FinderTest, FileInSubfoldersOneLevelDown) {
  const std::string folder = temp_.Path("A");
  sys::ForceDirectories(folder + "/1");
  sys::ForceDirectories(folder + "/2/3");
  AppendTo(folder + "/2/x.lzh", "x");
  AppendTo(folder + "/2/3/y.lzh", "y");
  EXPECT_EQ(FindFileInSubdirs(folder + "/x.lzh"), folder + "/2/x.lzh");
  EXPECT_EQ(FindFileInSubdirs(folder + "/2/x.lzh"), folder + "/2/x.lzh");
  EXPECT_EQ(FindFileInSubdirs(folder + "/y.lzh"), "");
  EXPECT_EQ(FindFileInSubdirs(folder + "/z.lzh"), "");
}

// The answers are remembered while the folders stay as they are; a file
// that arrives, moves or goes is seen at the next look. The folders' times
// lie in the past, so that the answers are kept.
TEST_F(FinderTest, FileInSubfoldersIsFoundAfterTheFoldersChange) {
  const std::string folder = temp_.Path("K");
  const std::time_t past = std::time(nullptr) - 3600;
  auto settle = [&] {
    for (const std::string& dir : {folder, folder + "/a", folder + "/b"}) ASSERT_TRUE(sys::SetFileModifiedTime(dir, past));
  };
  sys::ForceDirectories(folder + "/a");
  sys::ForceDirectories(folder + "/b");
  settle();
  struct Step {
    const char* what;
    std::function<void()> change;
    std::string found;
  } steps[] = {
      {"none yet", [] {}, ""},
      {"into the second sub-folder", [&] { AppendTo(folder + "/b/k.lzh", "k"); }, folder + "/b/k.lzh"},
      {"into the first", [&] { AppendTo(folder + "/a/k.lzh", "k"); }, folder + "/a/k.lzh"},
      {"into the folder itself", [&] { AppendTo(folder + "/k.lzh", "k"); }, folder + "/k.lzh"},
      {"gone from the folder", [&] { sys::DeleteFile(folder + "/k.lzh"); }, folder + "/a/k.lzh"},
      {"gone from the first", [&] { sys::DeleteFile(folder + "/a/k.lzh"); }, folder + "/b/k.lzh"},
      {"a new first sub-folder holding it", [&] {
         sys::ForceDirectories(folder + "/0");
         AppendTo(folder + "/0/k.lzh", "k");
       }, folder + "/0/k.lzh"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(FindFileInSubdirs(folder + "/k.lzh"), step.found);
    settle();
    if (sys::DirectoryExists(folder + "/0")) {
      ASSERT_TRUE(sys::SetFileModifiedTime(folder + "/0", past));
    }
    EXPECT_EQ(FindFileInSubdirs(folder + "/k.lzh"), step.found);
  }
}

// While a hold lives, each folder is looked at once and each answer stands,
// even for folders too new to trust their stamps; the next look after the
// hold sees what changed meanwhile.
TEST_F(FinderTest, FileInSubfoldersIsLookedForOnceWhileTheFoldersAreHeld) {
  const std::string folder = temp_.Path("H");
  sys::ForceDirectories(folder + "/a");
  sys::ForceDirectories(folder + "/b");
  {
    const FolderStampsHeld held;
    EXPECT_EQ(FindFileInSubdirs(folder + "/k.lzh"), "");
    AppendTo(folder + "/b/k.lzh", "k");
    AppendTo(folder + "/a/m.lzh", "m");
    {
      const FolderStampsHeld inner;
      EXPECT_EQ(FindFileInSubdirs(folder + "/k.lzh"), "");
    }
    EXPECT_EQ(FindFileInSubdirs(folder + "/k.lzh"), "");
    // A name not asked for yet is looked for in the folders as they are.
    EXPECT_EQ(FindFileInSubdirs(folder + "/m.lzh"), folder + "/a/m.lzh");
  }
  EXPECT_EQ(FindFileInSubdirs(folder + "/k.lzh"), folder + "/b/k.lzh");
  sys::DeleteFile(folder + "/b/k.lzh");
  EXPECT_EQ(FindFileInSubdirs(folder + "/k.lzh"), "");
}

TEST_F(FinderTest, RealRecordsAreFoundAgain) {
  REQUIRE_REFERENCE("jvdata", "layouts.tsv");
  const char* samples[] = {"RA", "SE", "HR", "H1", "H6", "O1", "O2", "O3", "O4",
                           "O5", "O6", "WF", "DM", "TM", "HC", "TK", "UM", "KS",
                           "CH", "BR", "BN", "RC", "HN", "SK", "YS", "HS"};
  std::vector<std::string> recs;
  for (const char* sample : samples) {
    std::string rec = test::ReadSample(sample).value_or("");
    ASSERT_FALSE(rec.empty()) << sample;
    // A deleted copy first: the finders must step over it.
    std::string deleted = rec;
    deleted[2] = '0';
    Store(deleted);
    EXPECT_EQ(Store(rec), static_cast<std::int32_t>(rec.size())) << sample;
  }
  std::string path;
  EXPECT_EQ(FindUMRecord("シゲルシチフクジン", "2012101547", path, faults_), UM::kLength);
  EXPECT_EQ(path, JraDataDir + "/2012/UM/UM2012SI.dat");
  EXPECT_EQ(FindHSRecord("2022100006", path, faults_), HS::kLength);
  EXPECT_EQ(FindHNRecord(2, "1220071733", path, faults_), HN::kLength);
  EXPECT_EQ(FindKSRecord("20230902", "00422", path, faults_), KS::kLength);
  EXPECT_EQ(FindCHRecord("20230902", "00399", path, faults_), CH::kLength);
  EXPECT_EQ(FindBNRecord("20230902", "002803", path, faults_), BN::kLength);
  EXPECT_EQ(Read(path, BN::kLength, BN::BanusiCode), "002803");

  // The course record of Sapporo turf 1200 m, set on 19 June 2021.
  std::string title, newest, extra;
  EXPECT_EQ(GetCourseRecord("20230902", "01", "17", 1200, "11", 1, title, newest, extra, faults_), 1);
  EXPECT_EQ(title, "コース２歳レコード ");
  EXPECT_EQ(extra, "1079");
  EXPECT_EQ(newest.substr(0, 9), "1分07秒9 ");
  EXPECT_EQ(newest.substr(newest.size() - 10), "2021.06.19");
  EXPECT_EQ(GetCourseRecord("20210619", "01", "17", 1200, "11", 1, title, newest, extra, faults_), 0);
}

TEST_F(FinderTest, CourseRecordStillHeldByTheImportIsFound) {
  // Filed by an import and not yet written: the file does not exist yet.
  ASSERT_EQ(FileRecord(CourseRecord("2023061905010308", "13", 1200, "17", "1075", "カキク", 575, "勝　航"), "DIFN"),
            FileResult::kFiled);
  std::string title, newest, extra;
  EXPECT_EQ(GetCourseRecord("20240619", "05", "17", 1200, "13", 1, title, newest, extra, faults_), 1);
  EXPECT_EQ(extra, "1075");
  ResetRecordWriter();
}

}  // namespace
}  // namespace tavrin
