#include "sys/temp_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

namespace fs = std::filesystem;

// The pid of a process that has ended.
pid_t EndedPid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// This process's start time, as the rule writes it (the second number of
// one of its names).
std::string OwnStart() {
  const std::string name = TempFileName();
  const size_t first = name.find('-', 1) + 1;
  const size_t second = name.find('-', first) + 1;
  return name.substr(second, name.find('-', second) - second);
}

// Makes path a file last written long before any process now running began.
void WrittenLongAgo(const std::string& path) {
  ASSERT_TRUE(WriteWholeFile(path, "left"));
  const struct utimbuf times{946684800, 946684800};  // 2000-01-01
  ASSERT_EQ(utime(ToNativePath(path).c_str(), &times), 0);
}

TEST(TempFiles, EveryNameOfTheRuleIsUniqueAndNamesItsProcess) {
  const std::string a = TempFileName(), b = TempFileName();
  EXPECT_NE(a, b);
  const std::string prefix = ".tavrin-" + std::to_string(getpid()) + "-" + OwnStart() + "-";
  EXPECT_TRUE(a.starts_with(prefix)) << a;
  EXPECT_TRUE(a.ends_with(".tmp")) << a;
  EXPECT_NE(OwnStart(), "0") << "the start time is known on this system";
}

TEST(TempFiles, LeftoversWhoseOwnerIsGoneAreRemovedAndLiveOnesStay) {
  const std::string dead = std::to_string(EndedPid());
  const std::string own = std::to_string(getpid());
  struct Case {
    const char* what;
    std::string name;
    bool longAgo;  // last written before every running process began
    bool removed;
  };
  const std::vector<Case> cases = {
      {"a save of an ended process", ".tavrin-" + dead + "-" + OwnStart() + "-3.tmp", false, true},
      {"a save of a process whose pid another runs under now", ".tavrin-" + own + "-1-3.tmp", false, true},
      {"a save of the first process, pid 1, of another start", ".tavrin-1-999999999999-0.tmp", false, true},
      {"a save of this process", ".tavrin-" + own + "-" + OwnStart() + "-3.tmp", false, false},
      {"an earlier form of an ended process", ".tavrin-" + dead + "-3.tmp", false, true},
      {"an earlier form older than the process of its pid", ".tavrin-" + own + "-3.tmp", true, true},
      {"an earlier form of this process", ".tavrin-" + own + "-3.tmp", false, false},
      {"the earlier probe of an ended process", ".tavrin-probe-" + dead, false, true},
      {"the earlier probe older than the process of its pid", ".tavrin-probe-" + own, true, true},
      {"the earlier probe of this process", ".tavrin-probe-" + own, false, false},
      {"no number", ".tavrin-x-1.tmp", true, false},
      {"one number", ".tavrin-12.tmp", true, false},
      {"four numbers", ".tavrin-" + dead + "-1-2-3.tmp", true, false},
      {"no dot", "tavrin-" + dead + "-1.tmp", true, false},
      {"another end", ".tavrin-" + dead + "-1.tmpx", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    ASSERT_TRUE(ForceDirectories(dir.Path("JraData/RA")));
    const std::string path = dir.Path("JraData/RA/" + c.name);
    if (c.longAgo) {
      WrittenLongAgo(path);
    } else {
      ASSERT_TRUE(WriteWholeFile(path, "left"));
    }
    EXPECT_EQ(RemoveStaleTempFiles(dir.Path()), c.removed ? 1u : 0u);
    EXPECT_EQ(FileExists(path), !c.removed);
  }
}

TEST(TempFiles, EarlierRewritesCutOffBesideTheirFileAreRemoved) {
  struct Case {
    const char* what;
    bool target;    // the file rewritten is there
    bool longAgo;   // written before this process began
    bool inStore;   // below the folder of rewrites
    bool removed;
  };
  const std::vector<Case> cases = {
      {"cut off in an earlier run", true, true, true, true},
      {"written by this process", true, false, true, false},
      {"no file of that name beside it", false, true, true, false},
      {"outside the folder of rewrites", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string folder = dir.Path(c.inStore ? "JraData/KSSE" : "Game");
    ASSERT_TRUE(ForceDirectories(folder));
    if (c.target) {
      ASSERT_TRUE(WriteWholeFile(folder + "/KS00001.dat", "index"));
    }
    const std::string left = folder + "/KS00001.dat.tmp";
    if (c.longAgo) {
      WrittenLongAgo(left);
    } else {
      ASSERT_TRUE(WriteWholeFile(left, "half"));
    }
    EXPECT_EQ(RemoveStaleTempFiles(dir.Path(), dir.Path("JraData")), c.removed ? 1u : 0u);
    EXPECT_EQ(FileExists(left), !c.removed);
    EXPECT_EQ(FileExists(folder + "/KS00001.dat"), c.target);
  }
}

}  // namespace
}  // namespace sys
