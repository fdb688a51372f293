/*
 * Checks whole-file reads and writes against a real folder: bytes, pieces, lines and batches of
 * files go out through the write calls and come back through the read calls. The fixture tests
 * share no files, since each has a temporary folder of its own. Several list that folder
 * afterwards, so a stray entry left by a write shows up. Failures are checked as a result without
 * a value and, in places, by the error number the result carries.
 */
#include "sys/whole_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sys/fs.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
 protected:
  // Every entry of the test folder, temporary files included.
  std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_.Native())) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted before a test compares
    // them with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }

  // GoogleTest builds a new fixture object for each test, so Entries() sees only what the running
  // test made.
  test::TempDir dir_;
};

// A read compares with an optional as the optional it is: two without a
// value are equal whatever error the read carries.
TEST(IoResultTest, AReadComparesWithAnOptionalByItsValue) {
  const IoResult<std::string> none = IoResult<std::string>::Failed(ENOENT);
  const IoResult<std::string> bytes(std::string("abc"));
  EXPECT_TRUE(none == std::optional<std::string>());
  EXPECT_TRUE(std::optional<std::string>() == none);
  EXPECT_FALSE(none == std::optional<std::string>("abc"));
  EXPECT_TRUE(bytes == std::optional<std::string>("abc"));
  EXPECT_FALSE(bytes == std::optional<std::string>());
  EXPECT_FALSE(std::optional<std::string>("abd") == bytes);
}

TEST_F(WholeFileTest, RoundTripsBytes) {
  std::string bytes;
  // 256000 bytes in which each byte value comes 1000 times, zero, CR and LF among them; a read or
  // write that stopped at a zero byte or translated line breaks would not give them back.
  for (int i = 0; i < 256 * 1000; ++i) bytes += static_cast<char>(i % 256);
  const std::string path = dir_.Path("表.dat");
  ASSERT_TRUE(WriteWholeFile(path, bytes));
  EXPECT_EQ(ReadWholeFile(path), bytes);
  // Shorter content over longer, then none at all: a write that did not replace the whole file
  // would leave a tail of the 256000 bytes.
  ASSERT_TRUE(WriteWholeFile(path, "short"));
  EXPECT_EQ(ReadWholeFile(path), "short");
  ASSERT_TRUE(WriteWholeFile(path, ""));
  EXPECT_EQ(ReadWholeFile(path), "");
  // The second byte of 表 in Shift-JIS is 0x5C, the backslash. The name on disk is UTF-8, so the
  // entry is compared with the UTF-8 spelling.
  EXPECT_EQ(Entries(), std::vector<std::string>{test::Utf8(u8"表.dat")});
}

// A read leaves the file's access time as it was: a first read after a
// write (its access time before its modification time) would otherwise
// write the file's inode back.
TEST_F(WholeFileTest, AReadLeavesTheAccessTimeAlone) {
  const std::string path = dir_.Path("RA20261213.dat");
  ASSERT_TRUE(WriteWholeFile(path, "bytes"));
  struct stat before {};
  ASSERT_EQ(stat(path.c_str(), &before), 0);
  // The first entry is the access time, the second the modification time. With the access time 100
  // seconds the older, an ordinary read would move it even on a relatime mount.
  const timespec times[2] = {{before.st_mtim.tv_sec - 100, 0}, before.st_mtim};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  // Both ways of reading run before the one check, so it fails if either of them touches the time.
  EXPECT_EQ(ReadWholeFile(path), "bytes");
  std::string buffer;
  EXPECT_EQ(ReadWholeFileInto(path, buffer), 0);
  struct stat after {};
  ASSERT_EQ(stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_atim.tv_sec, before.st_mtim.tv_sec - 100);
}

// Pieces come full, each with its offset; only the last may be shorter.
// What is not a regular file is refused (see file_kind_reads_test.cpp).
TEST_F(WholeFileTest, ReadsAFileInFullPiecesToItsEnd) {
  const std::string path = dir_.Path("RA20261206.dat");
  constexpr size_t kPiece = 555 * 7;
  std::string buffer;
  // The sizes sit on and around the piece boundary of 3885 bytes. An exact multiple must not end
  // in an empty piece; 300001 bytes make 77 full pieces and one of 856.
  for (const size_t size : {size_t{0}, size_t{1}, kPiece - 1, kPiece, kPiece + 1, 3 * kPiece + 7, size_t{300001}}) {
    std::string bytes;
    for (size_t i = 0; i < size; ++i) bytes += static_cast<char>('a' + i % 26);
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    std::string read;
    std::vector<size_t> sizes;
    const int error = ReadFileInPieces(path, buffer, kPiece, [&](std::string_view piece, size_t offset) {
      // The offset must equal the bytes gathered so far, which rules out gaps, overlaps and pieces
      // out of order.
      EXPECT_EQ(offset, read.size()) << size;
      read += piece;
      sizes.push_back(piece.size());
    });
    EXPECT_EQ(error, 0) << size;
    EXPECT_EQ(read, bytes) << size;
    // The division rounds up: 3886 bytes give (3886 + 3884) / 3885 = 2 pieces, and an empty file
    // gives 0, so the callback does not run for it.
    EXPECT_EQ(sizes.size(), (size + kPiece - 1) / kPiece) << size;
    // Written as i + 1 < size() because size() - 1 would wrap around for the empty file, where
    // there are no pieces.
    for (size_t i = 0; i + 1 < sizes.size(); ++i) EXPECT_EQ(sizes[i], kPiece) << size;
  }
  // A read that cannot start must return its error without calling back, so a call here is itself
  // a failure.
  const auto none = [](std::string_view, size_t) { ADD_FAILURE() << "a piece of nothing"; };
  EXPECT_EQ(ReadFileInPieces(dir_.Path("missing"), buffer, kPiece, none), ENOENT);
  EXPECT_EQ(ReadFileInPieces(dir_.Path(), buffer, kPiece, none), EISDIR);
}

// A kept buffer holds exactly the last file read, however large the one
// before; a file that is not there leaves it empty with an error that says
// so.
TEST_F(WholeFileTest, ReadsWholeFilesInToAKeptBuffer) {
  std::string buffer;
  const std::string big = dir_.Path("big"), small = dir_.Path("small");
  ASSERT_TRUE(WriteWholeFile(big, std::string(300001, 'b')));
  ASSERT_TRUE(WriteWholeFile(small, "short"));
  EXPECT_EQ(ReadWholeFileInto(big, buffer), 0);
  EXPECT_EQ(buffer, std::string(300001, 'b'));
  EXPECT_EQ(ReadWholeFileInto(small, buffer), 0);
  EXPECT_EQ(buffer, "short");
  // Three different errors count as no file: nothing of that name, a folder, and a path that leads
  // through a regular file as if it were a folder.
  for (const std::string& path : {dir_.Path("missing"), dir_.Path(), small + "/inside"}) {
    const int error = ReadWholeFileInto(path, buffer);
    EXPECT_TRUE(IsNoFileError(error)) << path << " " << error;
    EXPECT_EQ(buffer, "") << path;
  }
  // Zero is success, and EACCES speaks of permission, not absence; a caller that took either for a
  // missing file would go wrong.
  EXPECT_FALSE(IsNoFileError(0));
  EXPECT_FALSE(IsNoFileError(EACCES));
}

TEST_F(WholeFileTest, ReadFailsForMissingFileOrFolder) {
  EXPECT_EQ(ReadWholeFile(dir_.Path("missing")), std::nullopt);
  EXPECT_EQ(ReadWholeFile(dir_.Path()), std::nullopt);
  EXPECT_EQ(ReadLines(dir_.Path("missing")), std::nullopt);
}

TEST_F(WholeFileTest, FailedWriteLeavesNothingBehind) {
  ASSERT_TRUE(ForceDirectories(dir_.Path("folder/inner")));
  EXPECT_FALSE(WriteWholeFile(dir_.Path("missing/file"), "x"));
  // The target is a folder with something in it. The write must fail without removing it, which
  // the check for the inner folder confirms.
  EXPECT_FALSE(WriteWholeFile(dir_.Path("folder"), "x"));
  EXPECT_FALSE(WriteLines(dir_.Path("folder"), {"x"}));
  EXPECT_TRUE(DirectoryExists(dir_.Path("folder/inner")));
  EXPECT_EQ(Entries(), std::vector<std::string>{"folder"});
  // The failures carry their error numbers.
  EXPECT_EQ(WriteWholeFile(dir_.Path("missing/file"), "x").Error(), ENOENT);
  EXPECT_EQ(WriteLines(dir_.Path("folder"), {"x"}).Error(), EISDIR);
  EXPECT_EQ(ReadLines(dir_.Path("missing")).Error(), ENOENT);
  EXPECT_EQ(Entries(), std::vector<std::string>{"folder"});
}

TEST_F(WholeFileTest, WriteFailingHalfwayKeepsOldFile) {
  const std::string path = dir_.Path("settings.dat");
  ASSERT_TRUE(WriteLines(path, {"old"}));
  {
    // Files may not grow past 64 bytes while this object lives, so a write of 1000 bytes breaks
    // off partway with EFBIG. The inner block ends the limit before the checks below.
    test::FileSizeLimit limit(64);
    EXPECT_FALSE(WriteWholeFile(path, std::string(1000, 'n')));
    EXPECT_EQ(WriteWholeFile(path, std::string(1000, 'n')).Error(), EFBIG);
  }
  // The old content is five bytes, since WriteLines ended the line with CRLF.
  EXPECT_EQ(ReadWholeFile(path), "old\r\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"settings.dat"});
}

struct LinesCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST_F(WholeFileTest, ReadsLinesWithEitherBreak) {
  // A break ends a line and does not start another, so a final break adds no empty line. In
  // "\r\n\n\r\nx" three breaks end three empty lines, and x is the fourth although nothing ends
  // it.
  const LinesCase cases[] = {
      {"empty file", "", {}},
      {"CRLF", "a\r\nb\r\n", {"a", "b"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"no break at the end", "a\r\nb", {"a", "b"}},
      {"empty lines", "\r\n\n\r\nx", {"", "", "", "x"}},
      {"lone CR stays in the line", "a\rb\r\n", {"a\rb"}},
      {"Shift-JIS text", "表示\r\nソ\n", {"表示", "ソ"}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteWholeFile(dir_.Path("t.txt"), c.bytes));
    EXPECT_EQ(ReadLines(dir_.Path("t.txt")), c.lines);
  }
}

TEST_F(WholeFileTest, WritesLinesWithCrlf) {
  const std::vector<std::string> lines = {"表示", "", "ｱ x"};
  ASSERT_TRUE(WriteLines(dir_.Path("t.txt"), lines));
  EXPECT_EQ(ReadWholeFile(dir_.Path("t.txt")), "表示\r\n\r\nｱ x\r\n");
  EXPECT_EQ(ReadLines(dir_.Path("t.txt")), lines);
}

TEST_F(WholeFileTest, FilesWrittenTogetherEachLandWholeOrNotAtAll) {
  ASSERT_TRUE(ForceDirectories(dir_.Path("a")));
  ASSERT_TRUE(ForceDirectories(dir_.Path("b")));
  ASSERT_TRUE(WriteLines(dir_.Path("a/old.txt"), {"old"}));
  // The result has one error number per file, in the order given. The second and fourth files
  // cannot be written, and the ones after them must land all the same.
  const std::vector<int> errors = WriteFilesTogether({{dir_.Path("a/old.txt"), "new 表"},
                                                     {dir_.Path("missing/x.txt"), "x"},
                                                     {dir_.Path("b/made.txt"), ""},
                                                     {dir_.Path("b"), "a folder"},
                                                     {dir_.Path("a/made.txt"), "y"}});
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_EQ(errors[0], 0);
  EXPECT_EQ(errors[1], ENOENT);
  // Empty content still makes a file: the read below gives an empty string, where a missing file
  // would give no value.
  EXPECT_EQ(errors[2], 0);
  EXPECT_NE(errors[3], 0);
  EXPECT_EQ(errors[4], 0);
  EXPECT_EQ(ReadWholeFile(dir_.Path("a/old.txt")), "new 表");
  EXPECT_EQ(ReadWholeFile(dir_.Path("b/made.txt")), "");
  EXPECT_EQ(ReadWholeFile(dir_.Path("a/made.txt")), "y");
  // No temporary file stays.
  std::vector<std::string> names;
  // Entries() lists only the top folder, while these files go into a and b, so the walk goes down
  // into both.
  for (const auto& entry : fs::recursive_directory_iterator(dir_.Native())) {
    names.push_back(fs::relative(entry.path(), dir_.Native()).generic_string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "a/made.txt", "a/old.txt", "b", "b/made.txt"}));
}

}  // namespace
}  // namespace sys
