// Building a damaged race index again: the new file takes the index's place
// only when it is whole, the damaged bytes are kept under a name that held
// nothing, and a stop, a failure or a kill at any point of the walk leaves
// the damaged index where it was. A missing index beside its kept damaged
// bytes reads as damaged.
#include "store/race_day_paths.h"
#include "store/race_index_repair.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "store/race_index_entries.h"
#include "store/race_index_read.h"
#include "store/store_files.h"
#include "sys/fs.h"
#include "sys/temp_files.h"
#include "sys/whole_file.h"
#include "tests/mutations.h"
#include "tests/store/runner_days.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

using test::Race;
using test::Runner;

// The days the fixture's runners ran on; the rebuilds walk from the first
// up to the day before kStop.
const std::vector<std::string> kDays = {"20240302", "20240303", "20240309", "20240310"};
constexpr const char* kFirst = "20240301";
constexpr const char* kStop = "20240311";

// One index of each family the rebuild takes: its path's kind and code.
struct Family {
  const char* name;
  IndexFamily family;
  RaceIndexKind kind;
  const char* code;
};
const Family kFamilies[] = {
    {"jockey", IndexFamily::kPerson, RaceIndexKind::kJockey, "01001"},
    {"horse", IndexFamily::kHorse, RaceIndexKind::kHorse, "2020100001"},
};

class RaceIndexRepairTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = dir_.Path("JraData");
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    // Runner 3 central and runner 4 outside on each day.
    for (const std::string& day : kDays) ASSERT_TRUE(test::AddRunnerRecords(JraDataDir, {{Race(day), 3}, {Race(day, "30", "02"), 4}}));
    for (const Family& f : kFamilies) {
      ASSERT_EQ(BackfillDays(f.family, kFirst, kStop), BackfillEnd::kDone);
      whole_.push_back(sys::ReadWholeFile(Path(f)).value_or(""));
      ASSERT_EQ(whole_.back().size(), 2 * kDays.size() * kRaceIndexEntrySize) << f.name;
    }
  }

  static std::string Path(const Family& f) { return RaceIndexPath(JraDataDir, f.kind, f.code); }
  static std::string Folder(const std::string& path) { return path.substr(0, path.rfind('/')); }
  // The index of f cut inside its third entry: damaged.
  std::string Damaged(std::size_t family) const { return whole_[family].substr(0, 2 * kRaceIndexEntrySize + 7); }
  static std::optional<std::string> Bytes(const std::string& path) {
    if (!sys::FileExists(path)) return std::nullopt;
    return sys::ReadWholeFile(path);
  }
  // The files beside path whose names start with its own (its kept copies)
  // or are the program's temporary files.
  static std::vector<std::string> Beside(const std::string& path) {
    const std::string name = path.substr(path.rfind('/') + 1);
    std::vector<std::string> found;
    for (const std::string& file : sys::ListFiles(Folder(path)))
      if ((file.starts_with(name) && file != name) || file.starts_with(".tavrin-")) found.push_back(file);
    return found;
  }

  sys::test::TempDir dir_;
  std::vector<std::string> whole_;  // each family's index as a whole walk writes it
};

TEST_F(RaceIndexRepairTest, TheNewFileTakesTheDamagedOnesPlaceOnlyWhenWhole) {
  for (std::size_t i = 0; i < std::size(kFamilies); ++i) {
    const Family& f = kFamilies[i];
    SCOPED_TRACE(f.name);
    const std::string path = Path(f);
    ASSERT_TRUE(sys::WriteWholeFile(path, Damaged(i)));
    // At every day of the walk the index still holds the damaged bytes,
    // and nothing has been kept yet.
    int days = 0;
    BackfillHooks hooks;
    hooks.dayStarts = [&](const std::string&) {
      ++days;
      EXPECT_EQ(Bytes(path), Damaged(i));
      EXPECT_FALSE(sys::FileExists(path + ".damaged"));
      return true;
    };
    hooks.dayEnds = [&] { EXPECT_EQ(Bytes(path), Damaged(i)); };
    const std::uint64_t generation = StoreGeneration;
    const IndexRebuildEnd end = RebuildRaceIndex(path, f.family, kFirst, kStop, hooks);
    EXPECT_EQ(end.outcome, IndexRebuildEnd::kRebuilt);
    EXPECT_EQ(days, 10);
    EXPECT_EQ(Bytes(path), whole_[i]);
    EXPECT_EQ(end.keptAs, path + ".damaged");
    EXPECT_EQ(Bytes(path + ".damaged"), Damaged(i)) << "the damaged bytes as they were";
    EXPECT_EQ(Beside(path), std::vector<std::string>{path.substr(path.rfind('/') + 1) + ".damaged"})
        << "no temporary file is left";
    EXPECT_GT(StoreGeneration, generation) << "readers drop what they kept of the file";
    const CheckedRaceIndex read = f.kind == RaceIndexKind::kHorse
                                      ? ReadHorseRaceIndex(f.code)
                                      : ReadPeopleRaceIndex(f.kind, f.code, kFirst, kStop);
    EXPECT_EQ(read.state, CheckedRaceIndex::kSound);
  }
}

TEST_F(RaceIndexRepairTest, AKeptCopyIsNeverWrittenOver) {
  const Family& f = kFamilies[0];
  const std::string path = Path(f);
  const std::string older = "kept by an earlier rebuild";
  ASSERT_TRUE(sys::WriteWholeFile(path + ".damaged", older));
  // Two rebuilds of two damages: each keeps its own copy under the next free name.
  const std::string damages[] = {Damaged(0), whole_[0].substr(0, kRaceIndexEntrySize - 1)};
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(sys::WriteWholeFile(path, damages[n]));
    const IndexRebuildEnd end = RebuildRaceIndex(path, f.family, kFirst, kStop);
    EXPECT_EQ(end.outcome, IndexRebuildEnd::kRebuilt);
    EXPECT_EQ(end.keptAs, path + ".damaged" + std::to_string(n + 2));
    EXPECT_EQ(Bytes(path), whole_[0]);
  }
  EXPECT_EQ(Bytes(path + ".damaged"), older);
  EXPECT_EQ(Bytes(path + ".damaged2"), damages[0]);
  EXPECT_EQ(Bytes(path + ".damaged3"), damages[1]);

  // Every name taken: nothing is built in, the index stays as it is.
  for (int n = 4; n <= DamagedCopiesKept(); ++n) test::PutNewFile(path + ".damaged" + std::to_string(n), "x");
  ASSERT_TRUE(sys::WriteWholeFile(path, Damaged(0)));
  const IndexRebuildEnd end = RebuildRaceIndex(path, f.family, kFirst, kStop);
  EXPECT_EQ(end.outcome, IndexRebuildEnd::kFailed);
  EXPECT_EQ(end.fault.path, path + ".damaged");
  EXPECT_EQ(Bytes(path), Damaged(0));
  EXPECT_EQ(Bytes(path + ".damaged"), older);
  EXPECT_EQ(Beside(path).size(), static_cast<std::size_t>(DamagedCopiesKept())) << "no temporary file is left";
}

// A stop before any day, a failure in the walk or a walk that files
// nothing: the damaged index stays where it was, nothing is kept, and no
// temporary file is left.
TEST_F(RaceIndexRepairTest, AnUnfinishedRebuildLeavesTheDamagedIndexAsItWas) {
  const Family& f = kFamilies[0];
  const std::string path = Path(f);
  struct Case {
    std::string name;
    int stopAt;  // the walk is stopped before this day (from 1); 0: never
    std::string first;
    bool damagedDay;  // a day file that holds no runner records
    IndexRebuildEnd::Outcome outcome;
  };
  std::vector<Case> cases;
  for (int day = 1; day <= 10; ++day)
    cases.push_back({"stopped before day " + std::to_string(day), day, kFirst, false, IndexRebuildEnd::kStopped});
  cases.push_back({"a damaged day file", 0, kFirst, true, IndexRebuildEnd::kFailed});
  cases.push_back({"no day of the file", 0, "20240311", false, IndexRebuildEnd::kNothingFiled});
  cases.push_back({"no first day", 0, "00000000", false, IndexRebuildEnd::kNothingFiled});
  const std::string dayFile = RaceDayFilePath(JraDataDir, "SE", RaceKey(Race(kDays[2])));
  const std::string dayBytes = sys::ReadWholeFile(dayFile).value_or("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(sys::WriteWholeFile(path, Damaged(0)));
    ASSERT_TRUE(sys::WriteWholeFile(dayFile, c.damagedDay ? "RA" + dayBytes : dayBytes));
    int days = 0;
    BackfillHooks hooks;
    hooks.dayStarts = [&](const std::string&) { return ++days != c.stopAt; };
    const IndexRebuildEnd end = RebuildRaceIndex(path, f.family, c.first, c.first == kFirst ? kStop : "20240320", hooks);
    EXPECT_EQ(end.outcome, c.outcome);
    if (c.damagedDay) {
      EXPECT_EQ(end.fault.path, dayFile);
    }
    EXPECT_EQ(Bytes(path), Damaged(0));
    EXPECT_TRUE(Beside(path).empty()) << "nothing kept, no temporary file left";
  }
}

// The program killed at the end of each day of the walk, and while it
// writes the new file (a write past the size the child may write): the
// index holds its damaged bytes, nothing is kept, and the next start takes
// the temporary file away.
TEST_F(RaceIndexRepairTest, AKillDuringTheRebuildLeavesTheDamagedIndexInPlace) {
  constexpr int kWalkDays = 10;
  for (std::size_t i = 0; i < std::size(kFamilies); ++i) {
    const Family& f = kFamilies[i];
    const std::string path = Path(f);
    // Days 1 to kWalkDays: killed at the end of that day; one more: killed
    // in the write of the new file.
    for (int killAt = 1; killAt <= kWalkDays + 1; ++killAt) {
      SCOPED_TRACE(std::string(f.name) + " killed at " + std::to_string(killAt));
      ASSERT_TRUE(sys::WriteWholeFile(path, Damaged(i)));
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        int walked = 0;
        BackfillHooks hooks;
        hooks.dayEnds = [&] {
          if (++walked == killAt) raise(SIGKILL);
        };
        if (killAt > kWalkDays) {
          signal(SIGXFSZ, SIG_DFL);
          const rlim_t limit = whole_[i].size() / 2;
          const rlimit size{limit, limit};
          setrlimit(RLIMIT_FSIZE, &size);
        }
        RebuildRaceIndex(path, f.family, kFirst, kStop, hooks);
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the child was to be killed";
      EXPECT_EQ(Bytes(path), Damaged(i));
      EXPECT_FALSE(sys::FileExists(path + ".damaged"));
      sys::RemoveStaleTempFiles(JraDataDir);
      EXPECT_TRUE(Beside(path).empty());
    }
  }
}

TEST_F(RaceIndexRepairTest, AMissingIndexBesideItsKeptDamagedBytesIsDamaged) {
  const std::string today = std::exchange(TodayStr, "20240320");
  const std::string indexStart = std::exchange(PersonIndexStart, kFirst);
  for (std::size_t i = 0; i < std::size(kFamilies); ++i) {
    const Family& f = kFamilies[i];
    SCOPED_TRACE(f.name);
    const std::string path = Path(f);
    const auto read = [&] {
      return f.kind == RaceIndexKind::kHorse ? ReadHorseRaceIndex(f.code)
                                             : ReadPeopleRaceIndex(f.kind, f.code, kFirst, kStop);
    };
    ASSERT_TRUE(sys::DeleteFile(path));
    EXPECT_EQ(read().state, CheckedRaceIndex::kSound) << "a missing index alone has no entries";
    EXPECT_EQ(read().entries, "");
    // A rebuild of an older version cut off between taking the index away
    // and writing the new one.
    ASSERT_TRUE(sys::WriteWholeFile(path + ".damaged", Damaged(i)));
    CheckedRaceIndex damaged = read();
    EXPECT_EQ(damaged.state, CheckedRaceIndex::kDamaged);
    EXPECT_EQ(damaged.path, path);
    EXPECT_EQ(damaged.damage.entry, 0u);
    EXPECT_EQ(damaged.damage.reason, "インデックスがなく「.damaged」だけが残っています");
    EXPECT_EQ(damaged.entries, "");
    // Its rebuild puts a whole index in place and keeps the damaged bytes.
    const IndexRebuildEnd end = RebuildRaceIndex(path, f.family, kFirst, kStop);
    EXPECT_EQ(end.outcome, IndexRebuildEnd::kRebuilt);
    EXPECT_EQ(end.keptAs, "");
    EXPECT_EQ(Bytes(path), whole_[i]);
    EXPECT_EQ(Bytes(path + ".damaged"), Damaged(i));
    EXPECT_EQ(read().state, CheckedRaceIndex::kSound);
  }
  TodayStr = today;
  PersonIndexStart = indexStart;
}

}  // namespace
}  // namespace tavrin
