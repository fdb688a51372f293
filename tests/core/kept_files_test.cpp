// A file held in memory and written back later: telling whether another
// writer changed it, and the three-way merge of its lines.
#include "core/kept_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/open_faults.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

using Lines = std::vector<std::string>;

TEST(KeptFiles, MergeTakesOursWhereOursChangedAndTheFilesElsewhere) {
  struct Case {
    const char* name;
    Lines base, ours, theirs, merged;
  } cases[] = {
      {"theirs filled an empty line", {"a", "", "c"}, {"a", "", "c"}, {"a", "b", "c"}, {"a", "b", "c"}},
      {"each changed its own line", {"a", "b", "c"}, {"A", "b", "c"}, {"a", "b", "C"}, {"A", "b", "C"}},
      {"both changed one line: ours", {"a", "b"}, {"x", "b"}, {"y", "b"}, {"x", "b"}},
      {"theirs added lines", {"a"}, {"a"}, {"a", "b", "c"}, {"a", "b", "c"}},
      {"ours added lines, theirs changed one", {"a"}, {"a", "b"}, {"A"}, {"A", "b"}},
      {"no file before: what ours would write", {"x", "y"}, {"x", "y"}, {"m", "n", "o"}, {"m", "n", "o"}},
      {"theirs emptied the tail", {"a", "b", "c"}, {"a", "b", "c"}, {"a"}, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MergeKeptLines(c.base, c.ours, c.theirs), c.merged);
  }
}

TEST(KeptFiles, AChangeIsTheFileDifferingFromWhatWasNoted) {
  sys::test::TempDir dir;
  const std::string path = dir.Path("held.dat");
  KeptFile kept;
  // Nothing noted: no change is told, whatever the file holds.
  ASSERT_TRUE(sys::WriteLines(path, {"a"}));
  EXPECT_FALSE(kept.ChangeOf(path));
  kept.NoteNow(path);
  EXPECT_FALSE(kept.ChangeOf(path));
  EXPECT_FALSE(kept.ChangeOf(dir.Path("other.dat")));
  ASSERT_TRUE(sys::WriteLines(path, {"a", "b"}));
  EXPECT_EQ(kept.ChangeOf(path), (Lines{"a", "b"}));
  EXPECT_EQ(WriteBackLines(kept, path, {"A"}).lines, (Lines{"A", "b"}));
  EXPECT_TRUE(WriteBackLines(kept, path, {"A"}).merged);
  // A file that went is no change to merge; nor is one that cannot be read.
  kept.Note(path, Lines{"x"});
  {
    test::OpenFault unreadable(test::ReadingFrom(sys::ToNativePath(path)), EACCES);
    EXPECT_FALSE(kept.ChangeOf(path));
  }
  ASSERT_TRUE(sys::DeleteFile(path));
  EXPECT_FALSE(kept.ChangeOf(path));
  EXPECT_EQ(WriteBackLines(kept, path, {"ours"}).lines, Lines{"ours"});
}

}  // namespace
}  // namespace tavrin
