/*
 * Checks the archive of horses retired in a given year, from the horse records in the store to the
 * bytes of the file packed inside it. StoreHorse writes the records, and Masshou runs
 * GenerateMasshouArchive and returns its report lines. The archive goes to OJHozonDir, which the
 * fixture points into the test's own directory. Cases with no horse, a malformed year or a
 * cancelled wait must leave that directory empty.
 */
#include "exchange/old_jravan_masshou.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/archiver.h"
#include "core/settings.h"
#include "core/wait.h"
#include "store/record_builder.h"
#include "sys/fs.h"
#include "sys/lha.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/stored_record.h"

namespace tavrin {
namespace {

// GenerateMasshouArchive, which met no damaged store file.
std::vector<std::string> Masshou(const std::string& year) {
  StoreFaults faults;
  std::vector<std::string> lines = GenerateMasshouArchive(year, faults);
  EXPECT_EQ(faults.Text(), "");
  return lines;
}

class OldJravanMasshouTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    OJHozonDir = dir_.Path("out");
    ASSERT_TRUE(sys::ForceDirectories(OJHozonDir));
    // ArcFile, LhaDllExists and WaitCancel are globals, so TearDown has to put them back or the
    // next test would inherit them.
    ArcFile = std::make_unique<sys::TArchiveFile>();
    LhaDllExists = true;
  }
  void TearDown() override {
    ArcFile.reset();
    LhaDllExists = false;
    WaitCancel = false;
    CoreTest::TearDown();
  }
};

void StoreHorse(const std::string& id, char kind, int retired, const std::string& date, const std::string& name) {
  test::Store(RecordBuilder("UM", kind)
                  .Set(UM::KettoNum, id)
                  .Set(UM::DelKubun, retired)
                  .Set(UM::DelDate, date)
                  .SetZen(UM::Bamei, name)
                  .Build());
}

// The first four digits of the id are the birth year. For 2008 the scan covers 1978 to 2008, which
// is 31 years, so of two horses retired in 2008 the one born in 1978 is listed and the one born in
// 1977 is not.
TEST_F(OldJravanMasshouTest, HorsesRetiredInTheYearOfTheLastThirtyOneBirthYears) {
  StoreHorse("2004100001", '1', 1, "20080301", "アイウエオカキクケコ");  // listed, name cut at 18 bytes
  StoreHorse("1978100001", '1', 1, "20081231", "サンジュウイチ");         // born Y-30: listed
  StoreHorse("1977100001", '1', 1, "20080101", "サンジュウニ");           // born Y-31: not scanned
  StoreHorse("2005100001", '1', 1, "20090105", "ヨクトシ");               // retired the next year
  StoreHorse("2005100002", '1', 0, "20080105", "フラグナシ");             // flag "0"
  StoreHorse("2005100003", '0', 1, "20080105", "サクジョ");               // a deleted record
  StoreHorse("2005200004", '2', 1, "20080601", "コウシン");               // data kind "2": listed
  // An archive of that name from before is replaced without a question.
  ASSERT_TRUE(sys::WriteWholeFile(OJHozonDir + "/m1080000.lzh", "old"));

  EXPECT_EQ(Masshou("2008"), std::vector<std::string>{"m1080000.lzh(抹消競走馬　　)…OK!"});
  sys::TArchiveFile archive;
  archive.FileName = OJHozonDir + "/m1080000.lzh";
  // The earlier file held just the text "old", so a member that can be extracted shows that the
  // archive was really replaced.
  ASSERT_TRUE(archive.Extract(dir_.Path(), "JracDelu.dat"));
  const std::string lines = sys::ReadWholeFile(dir_.Path("JracDelu.dat")).value_or("");
  // Oldest birth year first.
  EXPECT_EQ(lines, std::string("1978100001サンジュウイチ　　20081231\r\n") +
                       "2004100001アイウエオカキクケ20080301\r\n" + "2005200004コウシン　　　　　20080601\r\n");
  ASSERT_TRUE(archive.OpenArchive());
  sys::ArcEntryInfo info;
  ASSERT_EQ(archive.FindFirst(info), 0);
  EXPECT_STREQ(info.FileName, "JracDelu.dat");
  // -1 means no further entry: the archive holds this one member and nothing else.
  EXPECT_EQ(archive.FindNext(info), -1);
  EXPECT_TRUE(sys::ListDirs(TempDir).empty());
}

TEST_F(OldJravanMasshouTest, NoRetiredHorseNoArchiveAndABadYearNothing) {
  StoreHorse("2005100001", '1', 1, "20090105", "ヨクトシ");
  EXPECT_EQ(Masshou("2008"),
            std::vector<std::string>{"m1080000.lzh(抹消競走馬　　)…引退馬不在のため生成せず"});
  // One year is too short and the other has a letter in it. Neither gives even a report line,
  // unlike a valid year without retired horses.
  EXPECT_TRUE(Masshou("08").empty());
  EXPECT_TRUE(Masshou("20x9").empty());
  EXPECT_TRUE(sys::ListFiles(OJHozonDir).empty());
}

TEST_F(OldJravanMasshouTest, ClosingTheBusyWindowBetweenHorseFilesMakesNothing) {
  StoreHorse("2005100001", '1', 1, "20080105", "アイ");
  StoreHorse("2005100002", '1', 1, "20080105", "カキ");  // a second file of the same year
  BeginWait("データを生成しています");
  // The flag is raised before the generation starts, so it is already set when the first horse
  // file is done.
  WaitCancel = true;
  EXPECT_TRUE(Masshou("2008").empty());
  EndWait();
  EXPECT_TRUE(sys::ListFiles(OJHozonDir).empty());
}

}  // namespace
}  // namespace tavrin
