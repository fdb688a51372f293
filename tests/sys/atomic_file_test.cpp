/*
 * Simulates saves that die halfway and checks that the cleanup removes their leftovers and nothing
 * else. A forked child opens an AtomicFile, writes to it and kills itself, so its temporary file
 * outlives it. The test then mixes such leftovers with an open save of its own process and with
 * look-alike names, runs RemoveStaleTempFiles over the tree and compares the files that remain.
 */
#include "sys/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

namespace fs = std::filesystem;

// Every file name under folder, relative, sorted.
std::vector<std::string> Files(const test::TempDir& dir) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir.Native())) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), dir.Native()).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A save in a child process that is killed before it commits: its
// temporary file stays beside the target.
void KilledSave(const std::string& target) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AtomicFile file;
    // SIGKILL cannot be caught, so no destructor or exit handler gets to tidy up. Reaching
    // _exit(1) means the open or the write failed, which the parent sees as a normal exit.
    if (file.Open(target) && file.Write("half")) kill(getpid(), SIGKILL);
    _exit(1);
  }
  int status = 0;
  // Reaping the child ends its process id; until then it would linger as a zombie.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(AtomicFile, TheTemporaryFilesOfKilledSavesAreRemovedAndLiveOnesStay) {
  test::TempDir dir;
  ASSERT_TRUE(ForceDirectories(dir.Path("JraData/RA")));
  ASSERT_TRUE(WriteWholeFile(dir.Path("Tavrin-ini.dat"), "100"));
  ASSERT_TRUE(WriteWholeFile(dir.Path("JraData/RA/20261213.dat"), "old"));
  KilledSave(dir.Path("Tavrin-ini.dat"));
  KilledSave(dir.Path("JraData/RA/20261213.dat"));
  // Two targets plus one temporary file for each killed save. This also stops the test if
  // KilledSave failed, since a fatal assertion there returns only from the helper.
  ASSERT_EQ(Files(dir).size(), 4u);
  // A save of this process, still open, and files named alike that are not ours.
  AtomicFile open;
  ASSERT_TRUE(open.Open(dir.Path("JraData/RA/20261214.dat")));
  // Each name misses the pattern in one way: a letter for the first number, one number instead of
  // two, no leading dot, a longer extension.
  for (const char* other : {".tavrin-x-1.tmp", ".tavrin-12.tmp", "tavrin-1-1.tmp", ".tavrin-1-1.tmpx"})
    ASSERT_TRUE(WriteWholeFile(dir.Path(std::string("JraData/") + other), "keep"));

  EXPECT_EQ(RemoveStaleTempFiles(dir.Path()), 2u);
  std::vector<std::string> left = Files(dir);
  // The live file is found by this process's id in its name; what follows the id is left open.
  const auto live = std::find_if(left.begin(), left.end(), [](const std::string& name) {
    return name.starts_with("JraData/RA/.tavrin-" + std::to_string(getpid()) + "-");
  });
  ASSERT_NE(live, left.end()) << "the open save's file stays";
  left.erase(live);
  // Byte order, as Files sorts: '-' comes before '2', so "-1-1" precedes "-12".
  EXPECT_EQ(left, (std::vector<std::string>{"JraData/.tavrin-1-1.tmpx", "JraData/.tavrin-12.tmp",
                                             "JraData/.tavrin-x-1.tmp", "JraData/RA/20261213.dat",
                                             "JraData/tavrin-1-1.tmp", "Tavrin-ini.dat"}));
  EXPECT_EQ(ReadWholeFile(dir.Path("JraData/RA/20261213.dat")), "old");
  ASSERT_TRUE(open.Write("new"));
  EXPECT_TRUE(open.Commit());
  EXPECT_EQ(RemoveStaleTempFiles(dir.Path()), 0u);
}

}  // namespace
}  // namespace sys
