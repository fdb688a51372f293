/*
 * Runs the file functions of sys against real files in a temporary folder and checks the result,
 * the reason of a failure and what is left on disk. Paths go in as the program's Shift-JIS text
 * with either separator, and the tests look at the disk through UTF-8 names to see what was really
 * made. Write and Read of the fixture set up and inspect contents, so most tests also lean on
 * WriteWholeFile and ReadWholeFile. Many tests are a chain in which one step needs the state the
 * step before it left.
 */
#include "sys/fs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sys/byte_file.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

using test::Utf8;
namespace fs = std::filesystem;

class FsTest : public ::testing::Test {
 protected:
  // Writes a file inside the test folder; name is Shift-JIS.
  void Write(const std::string& name, const std::string& bytes) {
    // An ASSERT in a helper returns from the helper alone: the test goes on after a failed write,
    // and the name in the message tells which file it was.
    ASSERT_TRUE(WriteWholeFile(dir_.Path(name), bytes)) << name;
  }
  // A file that cannot be read becomes a text no test writes, so a comparison fails with a
  // readable message instead of stopping on an empty result.
  std::string Read(const std::string& name) { return ReadWholeFile(dir_.Path(name)).value_or("<missing>"); }

  test::TempDir dir_;
};

// In bytes the first path is C, 95 5C, 5C, 83 5C, 5C, a.txt. Four bytes are 5C but two of them are
// separators, so replacing bytes before decoding would break both characters apart.
TEST(FsPath, DecodesBeforeMappingBackslashes) {
  // 表 and ソ end in byte 0x5C, the same byte as '\'.
  EXPECT_EQ(ToNativePath("C表\\ソ\\a.txt"), Utf8(u8"C表/ソ/a.txt"));
  EXPECT_EQ(ToNativePath("/tmp/x/y"), "/tmp/x/y");
  EXPECT_EQ(ToNativePath(""), "");
}

TEST_F(FsTest, ShiftJisNamesAreUtf8OnDisk) {
  ASSERT_TRUE(ForceDirectories(dir_.Path() + "\\表\\ソフト"));
  Write("表\\ソフト\\能.txt", "x");
  // Asks the standard library with UTF-8 names: checked through sys alone, a wrong conversion used
  // both for writing and for looking up would go unseen.
  EXPECT_TRUE(fs::is_regular_file(dir_.Native() / u8"表" / u8"ソフト" / u8"能.txt"));
  EXPECT_TRUE(FileExists(dir_.Path("表/ソフト/能.txt")));
  // Names come back in Shift-JIS, and from the folder itself: ソフト, one level down, is not in the
  // list.
  EXPECT_EQ(ListDirs(dir_.Path()), std::vector<std::string>{"表"});
  EXPECT_EQ(ListFiles(dir_.Path("表\\ソフト")), std::vector<std::string>{"能.txt"});
}

TEST_F(FsTest, CreatesAndRemovesFolders) {
  // CreateDir makes one level, so it fails while a is missing; two lines down it also fails
  // because a is already there.
  EXPECT_FALSE(CreateDir(dir_.Path("a/b")));
  EXPECT_TRUE(CreateDir(dir_.Path("a")));
  EXPECT_FALSE(CreateDir(dir_.Path("a")));
  // Unlike CreateDir, this fills in the missing levels, takes a closing slash and counts a folder
  // that already exists as success.
  EXPECT_TRUE(ForceDirectories(dir_.Path("a/b/c/")));
  EXPECT_TRUE(ForceDirectories(dir_.Path("a/b/c")));
  EXPECT_TRUE(DirectoryExists(dir_.Path("a/b/c")));
  EXPECT_FALSE(FileExists(dir_.Path("a/b/c")));

  Write("a/b/c/f", "x");
  EXPECT_FALSE(ForceDirectories(dir_.Path("a/b/c/f/g")));
  // The folder still holds f. Removing it succeeds further down, after the file is deleted, so
  // these steps cannot be reordered.
  EXPECT_FALSE(RemoveDir(dir_.Path("a/b/c")));
  EXPECT_FALSE(DeleteFile(dir_.Path("a/b/c")));
  EXPECT_TRUE(DeleteFile(dir_.Path("a/b/c/f")));
  EXPECT_FALSE(DeleteFile(dir_.Path("a/b/c/f")));
  EXPECT_TRUE(RemoveDir(dir_.Path("a/b/c")));
  EXPECT_FALSE(DirectoryExists(dir_.Path("a/b/c")));
}

// A call that fails hands back the reason of the system call that failed,
// whatever the calls after it did to errno.
TEST_F(FsTest, EveryFailedCallHandsBackItsReason) {
  Write("file", "12345");
  ASSERT_TRUE(CreateDir(dir_.Path("folder")));
  // The calls are stored as functions and run in the loop below, in table order, on the same file
  // and folder made above.
  struct Case {
    const char* name;
    std::function<int()> call;
    int error;
  };
  const Case cases[] = {
      {"a folder made twice", [&] { return CreateDir(dir_.Path("folder")).Error(); }, EEXIST},
      {"a folder in a missing one", [&] { return CreateDir(dir_.Path("missing/a")).Error(); }, ENOENT},
      {"folders below a file", [&] { return ForceDirectories(dir_.Path("file/a/b")).Error(); }, ENOTDIR},
      {"folders where a file is", [&] { return ForceDirectories(dir_.Path("file")).Error(); }, EEXIST},
      {"a missing file deleted", [&] { return DeleteFile(dir_.Path("missing")).Error(); }, ENOENT},
      {"a folder deleted as a file", [&] { return DeleteFile(dir_.Path("folder")).Error(); }, EISDIR},
      {"a move onto a file", [&] { return MoveFile(dir_.Path("folder"), dir_.Path("file")).Error(); }, EEXIST},
      {"a move of a missing file", [&] { return MoveFile(dir_.Path("missing"), dir_.Path("b")).Error(); }, ENOENT},
      {"a copy onto a file", [&] { return CopyFile(dir_.Path("folder"), dir_.Path("file"), true).Error(); }, EEXIST},
      {"a copy of a folder", [&] { return CopyFile(dir_.Path("folder"), dir_.Path("b"), false).Error(); }, EISDIR},
      {"the size of a folder", [&] { return FileSize(dir_.Path("folder")).Error(); }, EISDIR},
      {"the size of a missing file", [&] { return FileSize(dir_.Path("missing")).Error(); }, ENOENT},
      {"a folder read as a file", [&] { return ReadWholeFile(dir_.Path("folder")).Error(); }, EISDIR},
      {"lines of a missing file", [&] { return ReadLines(dir_.Path("missing")).Error(); }, ENOENT},
      {"a file written into a missing folder", [&] { return WriteWholeFile(dir_.Path("missing/f"), "x").Error(); },
       ENOENT},
      {"a file written past the size limit",
       [&] {
         // The limit is a local of this function, so it covers the write of 5 bytes against 2
         // allowed and has ended before the next case.
         test::FileSizeLimit limit(2);
         return WriteWholeFile(dir_.Path("big"), "12345").Error();
       },
       EFBIG},
      {"a missing file opened", [&] {
         ByteFile file;
         return file.Open(dir_.Path("missing"), ByteFile::Mode::kOpenExisting).Error();
       }, ENOENT},
      {"a record read past the end", [&] {
         ByteFile file;
         char record[8];
         // -1 marks a case whose preparation went wrong; it equals none of the expected error
         // numbers.
         if (!file.Open(dir_.Path("file"), ByteFile::Mode::kReadOnly)) return -1;
         // 8 bytes are asked for and 5 are there: a short read at the end of the file gives the
         // count and error 0.
         return file.Read(record, sizeof record) == 5 ? file.ReadError() : -1;
       }, 0},
      {"a closed file read", [&] {
         ByteFile file;
         char record[8];
         // A closed file also reads 0 bytes, as an end of file would, so ReadError is what tells
         // the two apart.
         return file.Read(record, sizeof record) == 0 ? file.ReadError() : -1;
       }, EBADF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before left, so that an old errno cannot pass for this call's reason.
    errno = 0;
    EXPECT_EQ(c.call(), c.error);
  }
  // The refused move and copy onto file left its bytes alone, and the write that hit the limit
  // left no partial file behind.
  EXPECT_EQ(Read("file"), "12345");
  EXPECT_FALSE(FileExists(dir_.Path("big")));
}

// The expected names are in byte order: B (42) before a (61), and 表 (95 5C) after the ASCII names.
struct PatternCase {
  const char* name;
  std::string pattern;
  std::vector<std::string> expected;
};

TEST_F(FsTest, ListsFilesMatchingPatterns) {
  for (const char* name : {"a.txt", "B.TXT", "abc.dat", "noext", "x1.txt", "x12.txt", "表.txt", "表示.dat"}) {
    Write(name, "");
  }
  // A folder whose name fits *.TXT: it must stay out of the file lists below and turn up in
  // ListDirs.
  ASSERT_TRUE(CreateDir(dir_.Path("sub.txt")));
  // In "x?.txt" the mark takes one character, so x12.txt is out. In "?.txt" it takes both bytes of
  // 表. For "*1*.txt" and x12.txt the first star takes x and the second takes 2.
  const PatternCase cases[] = {
      {"everything", "*", {"B.TXT", "a.txt", "abc.dat", "noext", "x1.txt", "x12.txt", "表.txt", "表示.dat"}},
      {"extension, either case", "*.TXT", {"B.TXT", "a.txt", "x1.txt", "x12.txt", "表.txt"}},
      {"one character", "x?.txt", {"x1.txt"}},
      {"double-byte character is one", "?.txt", {"B.TXT", "a.txt", "表.txt"}},
      {"star.star includes no extension", "*.*",
       {"B.TXT", "a.txt", "abc.dat", "noext", "x1.txt", "x12.txt", "表.txt", "表示.dat"}},
      {"name.star without extension", "noext.*", {"noext"}},
      {"double-byte prefix", "表*", {"表.txt", "表示.dat"}},
      {"double-byte inside", "*示*", {"表示.dat"}},
      {"star backtracks", "*1*.txt", {"x1.txt", "x12.txt"}},
      {"no match", "*.bmp", {}},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ListFiles(dir_.Path(), c.pattern), c.expected);
  }
  EXPECT_EQ(ListDirs(dir_.Path(), "*.txt"), std::vector<std::string>{"sub.txt"});
  EXPECT_TRUE(ListFiles(dir_.Path("missing")).empty());
}

TEST_F(FsTest, CopiesBytesAndTime) {
  // The length is given because the text holds a zero byte, where a plain C string would end. 0x1A
  // is there because text modes of old take it for the end of a file.
  Write("src", std::string("a\0b\x1A", 4));
  ASSERT_TRUE(SetFileModifiedTime(dir_.Path("src"), 1700000000));
  ASSERT_TRUE(CopyFile(dir_.Path("src"), dir_.Path("dst"), true));
  EXPECT_EQ(Read("dst"), std::string("a\0b\x1A", 4));
  // The time set above lies in the past, so a copy stamped with the present time would fail here.
  EXPECT_EQ(FileModifiedTime(dir_.Path("dst")), 1700000000);
  EXPECT_EQ(FileSize(dir_.Path("dst")), 4u);
}

TEST_F(FsTest, CopyRespectsFailIfExists) {
  Write("src", "new");
  Write("dst", "old");
  // The last argument decides about an existing target: true refuses and keeps "old", false
  // replaces it.
  EXPECT_FALSE(CopyFile(dir_.Path("src"), dir_.Path("dst"), true));
  EXPECT_EQ(Read("dst"), "old");
  EXPECT_TRUE(CopyFile(dir_.Path("src"), dir_.Path("dst"), false));
  EXPECT_EQ(Read("dst"), "new");

  EXPECT_FALSE(CopyFile(dir_.Path("missing"), dir_.Path("copy"), false));
  EXPECT_FALSE(CopyFile(dir_.Path("src"), dir_.Path("no/such/folder"), false));
  // Lists the whole folder to show that the two failed copies left no target and no temporary
  // file. The inner parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(ListFiles(dir_.Path()), (std::vector<std::string>{"dst", "src"}));
}

TEST_F(FsTest, MoveNeverReplaces) {
  Write("a", "A");
  Write("b", "B");
  EXPECT_FALSE(MoveFile(dir_.Path("a"), dir_.Path("b")));
  EXPECT_EQ(Read("a"), "A");
  EXPECT_EQ(Read("b"), "B");
  EXPECT_TRUE(RenameFile(dir_.Path("a"), dir_.Path("表")));
  EXPECT_FALSE(FileExists(dir_.Path("a")));
  EXPECT_EQ(Read("表"), "A");

  ASSERT_TRUE(CreateDir(dir_.Path("d")));
  EXPECT_TRUE(MoveFile(dir_.Path("d"), dir_.Path("e")));
  EXPECT_TRUE(DirectoryExists(dir_.Path("e")));
  EXPECT_FALSE(MoveFile(dir_.Path("missing"), dir_.Path("f")));
}

TEST_F(FsTest, SizeAndTimeOfMissingOrFolder) {
  EXPECT_EQ(FileSize(dir_.Path("missing")), std::nullopt);
  EXPECT_EQ(FileSize(dir_.Path()), std::nullopt);
  EXPECT_EQ(FileModifiedTime(dir_.Path("missing")), std::nullopt);
  EXPECT_FALSE(SetFileModifiedTime(dir_.Path("missing"), 0));
}

TEST_F(FsTest, ResolvedPathFollowsLinksAndDots) {
  ASSERT_TRUE(ForceDirectories(dir_.Path("表/a")));
  fs::create_directory_symlink(dir_.Native() / u8"表", dir_.Native() / "link");
  // The temporary folder may itself be reached through a link, so the expected paths are built on
  // its resolved form.
  const std::string real = *ResolvedPath(dir_.Path());
  // The link is followed before the dots are applied: link/a/.. is 表/a/.., which is 表. Cutting
  // a/.. from the text would leave link.
  EXPECT_EQ(ResolvedPath(dir_.Path("link/a/..")), real + "/表");
  EXPECT_EQ(ResolvedPath(dir_.Path("表\\.\\a")), real + "/表/a");
  EXPECT_EQ(ResolvedPath("/"), "/");
  EXPECT_EQ(ResolvedPath(dir_.Path("missing")), std::nullopt);
  EXPECT_EQ(ResolvedPath(""), std::nullopt);
}

TEST(FsHome, HomeFolderIsHomeAsTheProgramsText) {
  {
    // The variable holds UTF-8 as the system gives it, and HomeFolder returns the Shift-JIS text.
    test::ScopedEnv home("HOME", Utf8(u8"/home/表").c_str());
    EXPECT_EQ(HomeFolder(), "/home/表");
  }
  test::ScopedEnv none("HOME", nullptr);
  EXPECT_EQ(HomeFolder(), "");
}

}  // namespace
}  // namespace sys
