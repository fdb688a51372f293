/*
 * Checks ShellOpen by what the launched program receives, and DeletePath, CopyPath and MovePath by
 * what is left on disk. A script named xdg-open writes its arguments to a file that the test polls
 * for, since ShellOpen may return before the script has finished. Reading that file also deletes
 * it, so one read has to follow each successful open. The file operations start from a fresh tree
 * whose link leads to a folder outside it, where following the link would show.
 */
#include "sys/shell.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

using test::ScopedEnv;
using test::TempDir;
using test::Utf8;

// A fake xdg-open first in PATH that writes its arguments, one a line, to a file.
class ShellOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ForceDirectories(bin.Path("bin")));
    // The list is written to args.tmp and renamed to args when complete, so the polling reader
    // can't pick up half of it. mv has its full path because PATH holds nothing but the fake's
    // folder.
    const std::string script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " +
                               bin.Path("args.tmp") + " && /bin/mv " + bin.Path("args.tmp") + " " +
                               bin.Path("args") + "\n";
    ASSERT_TRUE(WriteWholeFile(bin.Path("bin/xdg-open"), script));
    chmod(bin.Path("bin/xdg-open").c_str(), 0755);
  }

  // The arguments the fake received, waiting for it to finish.
  std::vector<std::string> Arguments() {
    std::optional<std::string> text;
    // Up to 1000 tries 10 ms apart, about ten seconds. If the file doesn't come, the empty list
    // returned below fails the caller's comparison.
    for (int i = 0; i < 1000 && !(text = ReadWholeFile(bin.Path("args"))); ++i)
      usleep(10000);
    std::vector<std::string> lines;
    if (!text) return lines;
    size_t start = 0;
    for (size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(text->substr(start, end - start));
    // Otherwise the next case would read these arguments at once instead of waiting for its own.
    DeleteFile(bin.Path("args"));
    return lines;
  }

  TempDir bin;
  TempDir work;
  // Members are built in this order and destroyed in reverse: the path needs bin, and pathEnv_
  // needs the path.
  const std::string path_ = bin.Path("bin");
  ScopedEnv pathEnv_{"PATH", path_.c_str()};
};

struct OpenCase {
  const char* name;
  std::string target;    // Shift-JIS
  std::string argument;  // UTF-8, as xdg-open gets it
};

// The expected list has exactly one element, so a target split at a space or with its $(...)
// expanded fails. Backslash separators become slashes, but the 0x5C that is the second byte of 表
// must survive as part of its character.
TEST_F(ShellOpenTest, PassesTheTargetAsOneArgumentWithoutAShell) {
  const std::string pwned = work.Path("pwned");
  const OpenCase cases[] = {
      {"web page", "https://example.com/a?b=1&c=$(touch " + pwned + ")",
       "https://example.com/a?b=1&c=$(touch " + pwned + ")"},
      {"Shift-JIS path", work.Path("表 示.html"), work.Path(Utf8(u8"表 示.html"))},
      {"backslashes", "C:\\Tavrin\\Homepage.html", "C:/Tavrin/Homepage.html"},
      {"shell characters", work.Path("a;b `touch x` 'q\" $HOME"), work.Path("a;b `touch x` 'q\" $HOME")},
      {"looks like an option", "--help", "./--help"},
  };
  for (const OpenCase& c : cases) {
    ASSERT_TRUE(ShellOpen(c.target)) << c.name;
    EXPECT_EQ(Arguments(), std::vector<std::string>{c.argument}) << c.name;
  }
  EXPECT_FALSE(FileExists(pwned));
}

TEST_F(ShellOpenTest, FailsWithoutXdgOpenOrTarget) {
  EXPECT_FALSE(ShellOpen(""));
  const std::string empty = work.Path();
  ScopedEnv noPath("PATH", empty.c_str());
  EXPECT_FALSE(ShellOpen("https://example.com/"));
}

// A tree: a.txt, tree/b, tree/deeper/c, tree/link -> a folder outside.
class FileOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ForceDirectories(dir.Path("tree/deeper")));
    ASSERT_TRUE(ForceDirectories(dir.Path("outside")));
    ASSERT_TRUE(WriteWholeFile(dir.Path("a.txt"), "a"));
    ASSERT_TRUE(WriteWholeFile(dir.Path("tree/b"), "b"));
    ASSERT_TRUE(WriteWholeFile(dir.Path("tree/deeper/c"), "c"));
    ASSERT_TRUE(WriteWholeFile(dir.Path("outside/keep"), "k"));
    std::filesystem::create_directory_symlink(dir.Native() / "outside", dir.Native() / "tree" / "link");
  }
  // A file that can't be read gives a text none of the fixture's files hold, so the comparison
  // fails without an exception.
  std::string Read(const std::string& name) { return ReadWholeFile(dir.Path(name)).value_or("<none>"); }

  TempDir dir;
};

TEST_F(FileOperationsTest, DeletePathRemovesFilesAndTreesButNotWhatLinksPointTo) {
  EXPECT_TRUE(DeletePath(dir.Path("a.txt")));
  EXPECT_FALSE(FileExists(dir.Path("a.txt")));
  EXPECT_TRUE(DeletePath(dir.Path("tree")));
  EXPECT_FALSE(DirectoryExists(dir.Path("tree")));
  EXPECT_EQ(Read("outside/keep"), "k");
  // The tree is gone by now, so a second delete must report ENOENT, not success.
  const IoStatus again = DeletePath(dir.Path("tree"));
  EXPECT_FALSE(again);
  EXPECT_EQ(again.Error(), ENOENT);
}

TEST_F(FileOperationsTest, CopyPathCopiesTreesAndLinksAsLinks) {
  EXPECT_TRUE(CopyPath(dir.Path("tree"), dir.Path("表")));
  EXPECT_EQ(Read("表/b"), "b");
  EXPECT_EQ(Read("表/deeper/c"), "c");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Native() / u8"表" / "link"));
  EXPECT_TRUE(CopyPath(dir.Path("a.txt"), dir.Path("a2.txt")));
  EXPECT_EQ(Read("a2.txt"), "a");
  EXPECT_EQ(Read("tree/b"), "b");
}

TEST_F(FileOperationsTest, CopyAndMoveNeverReplaceATarget) {
  ASSERT_TRUE(WriteWholeFile(dir.Path("other"), "o"));
  const IoStatus copied = CopyPath(dir.Path("a.txt"), dir.Path("other"));
  EXPECT_FALSE(copied);
  EXPECT_EQ(copied.Error(), EEXIST);
  // An existing folder isn't merged into either: outside must still list keep alone afterwards.
  EXPECT_FALSE(CopyPath(dir.Path("tree"), dir.Path("outside")));
  EXPECT_FALSE(MovePath(dir.Path("a.txt"), dir.Path("other")));
  EXPECT_FALSE(MovePath(dir.Path("tree"), dir.Path("outside")));
  EXPECT_EQ(Read("other"), "o");
  EXPECT_EQ(Read("a.txt"), "a");
  EXPECT_EQ(Read("tree/b"), "b");
  EXPECT_EQ(std::vector<std::string>{"keep"}, ListFiles(dir.Path("outside")));
  EXPECT_FALSE(CopyPath(dir.Path("missing"), dir.Path("new")));
  EXPECT_FALSE(FileExists(dir.Path("new")) || DirectoryExists(dir.Path("new")));
}

TEST_F(FileOperationsTest, MovePathMovesFilesAndTrees) {
  EXPECT_TRUE(MovePath(dir.Path("tree"), dir.Path("moved")));
  EXPECT_EQ(Read("moved/deeper/c"), "c");
  EXPECT_FALSE(DirectoryExists(dir.Path("tree")));
  EXPECT_TRUE(MovePath(dir.Path("a.txt"), dir.Path("moved/新.txt")));
  EXPECT_EQ(Read("moved/新.txt"), "a");
}

// A new folder on another file system than folder: in /dev/shm (memory),
// the working folder (the build tree) or the home folder, the first that
// lies apart and takes one; empty when none does.
std::string FolderElsewhere(const std::string& folder) {
  struct stat here;
  if (stat(folder.c_str(), &here) != 0) return "";
  const char* home = getenv("HOME");
  for (const std::string& base : {std::string("/dev/shm"), std::filesystem::current_path().string(),
                                 std::string(home != nullptr ? home : "")}) {
    struct stat there;
    // A plain rename fails between folders whose st_dev differs, which is the case wanted here.
    if (base.empty() || stat(base.c_str(), &there) != 0 || there.st_dev == here.st_dev) continue;
    // mkdtemp replaces the X's in place, so the buffer must be writable and then holds the result.
    // If it fails, the next base is tried.
    std::string pattern = base + "/tavrin-test-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) return pattern;
  }
  return "";
}

// rename can't cross file systems, so the tree has to be copied and its source removed. Neither
// step may follow the link, or outside/keep would be lost or the link arrive as a folder.
TEST_F(FileOperationsTest, MovePathCrossesFileSystems) {
  const std::string other = FolderElsewhere(dir.Path());
  // Only a machine with a single file system has no folder for it.
  if (other.empty()) GTEST_SKIP() << "no second file system";
  EXPECT_TRUE(MovePath(dir.Path("tree"), other + "/tree"));
  EXPECT_EQ(ReadWholeFile(other + "/tree/deeper/c").value_or("<none>"), "c");
  EXPECT_TRUE(std::filesystem::is_symlink(other + "/tree/link"));
  EXPECT_FALSE(DirectoryExists(dir.Path("tree")));
  EXPECT_EQ(Read("outside/keep"), "k");
  // This folder isn't a TempDir, so it is removed by hand. A failed EXPECT above doesn't return,
  // so control still gets here.
  std::filesystem::remove_all(other);
}

}  // namespace
}  // namespace sys
