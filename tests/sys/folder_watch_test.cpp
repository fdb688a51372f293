#include "sys/folder_watch.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "sys/file_stamp.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

bool Lists(const FolderWatch::Changes& changes, const std::string& path) {
  return std::find(changes.paths.begin(), changes.paths.end(), path) != changes.paths.end();
}

class FolderWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ForceDirectories(dir_.Path("SE")));
    ASSERT_TRUE(WriteWholeFile(dir_.Path("SE/a.dat"), "aaaa"));
    // Where the kernel gives no notices the watch is never used (the
    // store's memory looks at stamps instead): nothing to test here.
    if (!watch_.Watch(dir_.Path("SE"))) GTEST_SKIP() << "no folder notices on this machine";
  }
  test::TempDir dir_;
  FolderWatch watch_;
};

// Each kind of change of an entry is told by its path, once; a change of
// the content alone names no entry made or gone.
TEST_F(FolderWatchTest, EachChangeOfAnEntryIsToldOnce) {
  EXPECT_TRUE(watch_.Take().paths.empty());
  {
    std::FILE* f = std::fopen(dir_.Path("SE/a.dat").c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fputs("A", f);
    std::fclose(f);
  }
  FolderWatch::Changes changes = watch_.Take();
  EXPECT_FALSE(changes.all);
  EXPECT_FALSE(changes.named);
  EXPECT_TRUE(Lists(changes, dir_.Path("SE/a.dat")));
  EXPECT_TRUE(watch_.Take().paths.empty()) << "told once";

  // Replaced by another file renamed into its place, a file made, one gone.
  ASSERT_TRUE(WriteWholeFile(dir_.Path("SE/a.dat"), "bbbb"));
  ASSERT_TRUE(WriteWholeFile(dir_.Path("SE/b.dat"), "b"));
  ASSERT_TRUE(DeleteFile(dir_.Path("SE/b.dat")));
  changes = watch_.Take();
  EXPECT_FALSE(changes.all);
  EXPECT_TRUE(changes.named);
  EXPECT_TRUE(Lists(changes, dir_.Path("SE/a.dat")));
  EXPECT_TRUE(Lists(changes, dir_.Path("SE/b.dat")));
  EXPECT_TRUE(watch_.Watching(dir_.Path("SE")));
}

bool ListsFolder(const FolderWatch::Changes& changes, const std::string& folder) {
  return std::find(changes.folders.begin(), changes.folders.end(), folder) != changes.folders.end();
}

// What the watch cannot follow file by file: a folder made, renamed or
// removed in a watched one, the watched folder itself gone. The folder is
// told as one whose whole content may have changed, its watch and those
// below it end (until it is watched again), and the other watches go on.
TEST_F(FolderWatchTest, AFolderMadeMovedOrGoneIsToldAsAWholeAndOnlyItsWatchesEnd) {
  ASSERT_TRUE(ForceDirectories(dir_.Path("SE/sub/deeper")));
  FolderWatch::Changes changes = watch_.Take();
  EXPECT_FALSE(changes.all);
  EXPECT_TRUE(changes.named);
  EXPECT_TRUE(ListsFolder(changes, dir_.Path("SE/sub")));
  EXPECT_TRUE(watch_.Watching(dir_.Path("SE")));

  // Watched below, then renamed away: its watches follow it no further.
  ASSERT_TRUE(watch_.Watch(dir_.Path("SE/sub")));
  ASSERT_TRUE(watch_.Watch(dir_.Path("SE/sub/deeper")));
  ASSERT_TRUE(WriteWholeFile(dir_.Path("SE/sub/deeper/x.dat"), "x"));
  EXPECT_TRUE(Lists(watch_.Take(), dir_.Path("SE/sub/deeper/x.dat")));
  ASSERT_EQ(std::rename(dir_.Path("SE/sub").c_str(), dir_.Path("SE/moved").c_str()), 0);
  changes = watch_.Take();
  EXPECT_FALSE(changes.all);
  EXPECT_TRUE(ListsFolder(changes, dir_.Path("SE/sub")));
  EXPECT_TRUE(ListsFolder(changes, dir_.Path("SE/moved")));
  EXPECT_FALSE(watch_.Watching(dir_.Path("SE/sub")));
  EXPECT_FALSE(watch_.Watching(dir_.Path("SE/sub/deeper")));
  EXPECT_TRUE(watch_.Watching(dir_.Path("SE")));
  ASSERT_TRUE(WriteWholeFile(dir_.Path("SE/moved/deeper/x.dat"), "y"));
  changes = watch_.Take();
  EXPECT_FALSE(Lists(changes, dir_.Path("SE/sub/deeper/x.dat"))) << "a moved folder told under its old path";
  EXPECT_TRUE(changes.paths.empty());

  // A folder of the old name made again is watched afresh.
  ASSERT_TRUE(ForceDirectories(dir_.Path("SE/sub")));
  EXPECT_TRUE(ListsFolder(watch_.Take(), dir_.Path("SE/sub")));
  ASSERT_TRUE(watch_.Watch(dir_.Path("SE/sub")));
  ASSERT_TRUE(WriteWholeFile(dir_.Path("SE/sub/z.dat"), "z"));
  EXPECT_TRUE(Lists(watch_.Take(), dir_.Path("SE/sub/z.dat")));

  // The watched folder itself gone.
  std::filesystem::remove_all(dir_.Native() / "SE");
  changes = watch_.Take();
  EXPECT_FALSE(changes.all);
  EXPECT_TRUE(ListsFolder(changes, dir_.Path("SE")));
  EXPECT_FALSE(watch_.Watching(dir_.Path("SE")));
  EXPECT_FALSE(watch_.Watching(dir_.Path("SE/sub")));
}

TEST_F(FolderWatchTest, OnlyAFolderThatIsThereIsWatched) {
  EXPECT_FALSE(watch_.Watch(dir_.Path("missing")));
  EXPECT_FALSE(watch_.Watch(dir_.Path("SE/a.dat")));
  EXPECT_FALSE(watch_.Watching(dir_.Path("missing")));
}

// A notice of a file's folder tells every change of it only while it has no
// other name through which it could change unheard: a hard link, or the
// file a link leads to. A folder of a file system the kernel may not see
// every change of is not watched (here /proc, known as no local one).
TEST_F(FolderWatchTest, OnlyAFileOfOneNameOnALocalFileSystemIsToldOfEveryChange) {
  EXPECT_TRUE(watch_.LookAt(dir_.Path("SE/a.dat")).toldEveryChange);
  EXPECT_TRUE(watch_.LookAt(dir_.Path("SE/missing.dat")).toldEveryChange) << "its making is told";
  ASSERT_EQ(link(dir_.Path("SE/a.dat").c_str(), dir_.Path("other.dat").c_str()), 0);
  EXPECT_FALSE(watch_.LookAt(dir_.Path("SE/a.dat")).toldEveryChange);
  ASSERT_TRUE(DeleteFile(dir_.Path("other.dat")));
  EXPECT_TRUE(watch_.LookAt(dir_.Path("SE/a.dat")).toldEveryChange);
  ASSERT_EQ(symlink(dir_.Path("SE/a.dat").c_str(), dir_.Path("SE/b.dat").c_str()), 0);
  EXPECT_FALSE(watch_.LookAt(dir_.Path("SE/b.dat")).toldEveryChange);
  EXPECT_FALSE(watch_.Watch("/proc/self"));
}

// The same look tells the file's stamp, as a look at the stamp would,
// wherever it can: for anything but a link.
TEST_F(FolderWatchTest, TheLookAtAFileTellsItsStampUnlessItIsALink) {
  ASSERT_EQ(link(dir_.Path("SE/a.dat").c_str(), dir_.Path("other.dat").c_str()), 0);
  ASSERT_EQ(symlink(dir_.Path("SE/a.dat").c_str(), dir_.Path("SE/b.dat").c_str()), 0);
  const struct {
    const char* name;
    bool told;
    bool stamped;
  } cases[] = {
      {"SE/a.dat", false, true},  // a second name (other.dat)
      {"SE/missing.dat", true, true},
      {"SE/b.dat", false, false},  // a link
      {"SE", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FolderWatch::FileLook look = watch_.LookAt(dir_.Path(c.name));
    EXPECT_EQ(look.toldEveryChange, c.told);
    EXPECT_EQ(look.stamped, c.stamped);
    if (look.stamped) {
      EXPECT_EQ(look.stamp, StampOf(dir_.Path(c.name)));
    }
  }
  ASSERT_TRUE(DeleteFile(dir_.Path("other.dat")));
  const FolderWatch::FileLook alone = watch_.LookAt(dir_.Path("SE/a.dat"));
  EXPECT_TRUE(alone.toldEveryChange);
  EXPECT_EQ(alone.stamp, StampOf(dir_.Path("SE/a.dat")));
}

// A child made by fork shares the watch's descriptor: were it to read the
// notices, its parent would miss them. It watches nothing and is told that
// anything may have changed; the parent is still told what changed.
TEST_F(FolderWatchTest, AChildMadeByForkLeavesTheNoticesToItsParent) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    WriteWholeFile(dir_.Path("SE/c.dat"), "c");
    const FolderWatch::Changes changes = watch_.Take();
    _exit(changes.all && !watch_.Watching(dir_.Path("SE")) && !watch_.Watch(dir_.Path("SE")) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(Lists(watch_.Take(), dir_.Path("SE/c.dat")));
}

}  // namespace
}  // namespace sys
