// The result window's memo files: where a race's two memos lie, a memo
// written and read back, an emptied memo's file deleted, and the faults of
// a file that cannot be read, written or given its folder.
#include "views/seiseki_memo_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/folders.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/open_faults.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// The memo key of race 11 at racecourse 05 on 26 May 2024.
constexpr char kKey[] = "2024052605000011";

class SeisekiMemoFileTest : public ::testing::Test {
 protected:
  void SetUp() override { YosouDir = dir_.Path("Yosou"); }
  void TearDown() override { ResetFolderGlobals(); }

  sys::test::TempDir dir_;
};

TEST_F(SeisekiMemoFileTest, EachRaceHasABeforeAndAnAfterFileInItsYearsFolder) {
  EXPECT_EQ(SeisekiMemoPath(kKey, 'A'), YosouDir + "/2024/MM/MM202405260511A.dat");
  EXPECT_EQ(SeisekiMemoPath(kKey, 'B'), YosouDir + "/2024/MM/MM202405260511B.dat");
}

TEST_F(SeisekiMemoFileTest, AMemoIsWrittenWithItsFolderAndReadBackAndAnEmptyOneDeletesTheFile) {
  const std::string path = SeisekiMemoPath(kKey, 'A');
  std::vector<std::string> lines = {"stale"};
  EXPECT_FALSE(ReadSeisekiMemoFile(path, lines).Failed());
  EXPECT_TRUE(lines.empty());

  const std::vector<std::string> memo = {"逃げ馬有利", "", "次走注目"};
  EXPECT_FALSE(WriteSeisekiMemoFile(path, memo).Failed());
  EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), "逃げ馬有利\r\n\r\n次走注目\r\n");
  EXPECT_FALSE(ReadSeisekiMemoFile(path, lines).Failed());
  EXPECT_EQ(lines, memo);

  EXPECT_FALSE(WriteSeisekiMemoFile(path, {}).Failed());
  EXPECT_FALSE(sys::FileExists(path));
  // Nothing to delete is no failure either.
  EXPECT_FALSE(WriteSeisekiMemoFile(path, {}).Failed());
}

TEST_F(SeisekiMemoFileTest, FailuresComeBackAsFaultsAndLeaveTheOldFile) {
  const std::string path = SeisekiMemoPath(kKey, 'B');
  ASSERT_FALSE(WriteSeisekiMemoFile(path, {"old"}).Failed());
  {
    test::OpenFault unreadable(test::ReadingFrom(path), EACCES);
    std::vector<std::string> lines = {"stale"};
    const FileFault fault = ReadSeisekiMemoFile(path, lines);
    EXPECT_EQ(fault.kind, FileFault::Kind::kRead);
    EXPECT_EQ(fault.path, path);
    EXPECT_EQ(fault.error, EACCES);
    EXPECT_TRUE(lines.empty());
  }
  {
    test::OpenFault full(test::CreatingIn(YosouDir + "/2024/MM"), ENOSPC);
    const FileFault fault = WriteSeisekiMemoFile(path, {"new"});
    EXPECT_EQ(fault.kind, FileFault::Kind::kWrite);
    EXPECT_EQ(fault.error, ENOSPC);
  }
  EXPECT_EQ(sys::ReadWholeFile(path).value_or(""), "old\r\n");

  // A file where the year's folder should be: the folder cannot be made.
  ASSERT_TRUE(sys::WriteWholeFile(YosouDir + "/2023", "not a folder"));
  const FileFault fault = WriteSeisekiMemoFile(SeisekiMemoPath("2023052605000011", 'A'), {"memo"});
  EXPECT_EQ(fault.kind, FileFault::Kind::kCreateFolder);
  EXPECT_EQ(fault.path, YosouDir + "/2023/MM");
}

}  // namespace
}  // namespace tavrin
