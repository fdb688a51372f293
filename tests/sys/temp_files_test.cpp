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

// Makes path a file last written at time (seconds of the epoch).
void WrittenAt(const std::string& path, time_t time) {
  ASSERT_TRUE(WriteWholeFile(path, "left"));
  const struct utimbuf times{time, time};
  ASSERT_EQ(utime(ToNativePath(path).c_str(), &times), 0);
}

// Makes path a file last written long before any process now running began.
void WrittenLongAgo(const std::string& path) { WrittenAt(path, 946684800); }  // 2000-01-01

// Makes path a file last written a few seconds before this process began
// (after the machine's first process, pid 1, began).
void WrittenBeforeThisProcess(const std::string& path) {
  std::ifstream stat("/proc/stat");
  std::string key;
  long long boot = 0;
  while (stat >> key && !(key == "btime" && stat >> boot)) stat.ignore(1 << 20, '\n');
  const long long started = boot + std::stoll(OwnStart()) / sysconf(_SC_CLK_TCK);
  WrittenAt(path, static_cast<time_t>(started - 3));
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
  // When the file was last written: now, before this process began (and
  // after pid 1 began), before every running process began.
  enum Written { kNow, kBeforeThis, kLongAgo };
  struct Case {
    const char* what;
    std::string name;
    Written written;
    bool removed;
  };
  const std::vector<Case> cases = {
      {"a save of an ended process", ".tavrin-" + dead + "-" + OwnStart() + "-3.tmp", kNow, true},
      {"a save of a process whose pid another runs under now", ".tavrin-" + own + "-1-3.tmp", kNow, true},
      {"a save of the first process, pid 1, of another start", ".tavrin-1-999999999999-0.tmp", kNow, true},
      {"a save of this process", ".tavrin-" + own + "-" + OwnStart() + "-3.tmp", kNow, false},
      {"an earlier form of an ended process", ".tavrin-" + dead + "-3.tmp", kNow, true},
      {"an earlier form older than the process of its pid", ".tavrin-" + own + "-3.tmp", kLongAgo, true},
      {"an earlier form of this process", ".tavrin-" + own + "-3.tmp", kNow, false},
      {"an earlier form of pid 1, no program of ours, from before this start", ".tavrin-1-1.tmp", kBeforeThis, true},
      {"an earlier form of pid 1 written since this start", ".tavrin-1-1.tmp", kNow, false},
      {"an earlier form of this pid from before this start", ".tavrin-" + own + "-4.tmp", kBeforeThis, true},
      {"the earlier probe of an ended process", ".tavrin-probe-" + dead, kNow, true},
      {"the earlier probe older than the process of its pid", ".tavrin-probe-" + own, kLongAgo, true},
      {"the earlier probe of this process", ".tavrin-probe-" + own, kNow, false},
      {"no number", ".tavrin-x-1.tmp", kLongAgo, false},
      {"one number", ".tavrin-12.tmp", kLongAgo, false},
      {"four numbers", ".tavrin-" + dead + "-1-2-3.tmp", kLongAgo, false},
      {"no dot", "tavrin-" + dead + "-1.tmp", kLongAgo, false},
      {"another end", ".tavrin-" + dead + "-1.tmpx", kLongAgo, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    ASSERT_TRUE(ForceDirectories(dir.Path("JraData/RA")));
    const std::string path = dir.Path("JraData/RA/" + c.name);
    if (c.written == kLongAgo) {
      WrittenLongAgo(path);
    } else if (c.written == kBeforeThis) {
      WrittenBeforeThisProcess(path);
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
