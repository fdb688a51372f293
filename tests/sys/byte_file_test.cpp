/*
 * Exercises ByteFile as a file of records read and rewritten in place, against real files in a
 * temporary folder. The fixture's helpers seek before they transfer, so each access names its own
 * offset, and the tests check the position it leaves behind. ReadWholeFile looks at the result
 * through the path, independently of the open handle. The remaining tests cover what each open
 * mode does to old content, how a closed object answers, and how a move passes on the open file.
 */
#include "sys/byte_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>

#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

using Mode = ByteFile::Mode;

class ByteFileTest : public ::testing::Test {
 protected:
  // Reads size bytes at offset; fewer when the file ends first.
  static std::string ReadAt(ByteFile& file, std::uint64_t offset, size_t size) {
    std::string buffer(size, '\0');
    EXPECT_TRUE(file.Seek(offset));
    // Cut to the count actually read, so a short read shows as a shorter string and not as
    // trailing zero bytes.
    buffer.resize(file.Read(buffer.data(), size));
    return buffer;
  }
  static bool WriteAt(ByteFile& file, std::uint64_t offset, const std::string& bytes) {
    return file.Seek(offset) && file.Write(bytes.data(), bytes.size());
  }

  // Must stay declared before path_, whose initializer calls it.
  test::TempDir dir_;
  const std::string path_ = dir_.Path("records表.dat");
};

TEST_F(ByteFileTest, ReadsAndWritesRecordsInPlace) {
  ByteFile file;
  ASSERT_TRUE(file.Open(path_, Mode::kCreate));
  ASSERT_TRUE(WriteAt(file, 0, "AAAABBBBCCCC"));
  EXPECT_EQ(file.Position(), 12u);
  ASSERT_TRUE(WriteAt(file, 4, "bbbb"));
  EXPECT_EQ(ReadAt(file, 4, 4), "bbbb");
  EXPECT_EQ(file.Position(), 8u);
  // Ten bytes asked for at offset 8 of a 12-byte file give the last four; a read starting right at
  // the end gives none.
  EXPECT_EQ(ReadAt(file, 8, 10), "CCCC");
  EXPECT_EQ(ReadAt(file, 12, 4), "");
  EXPECT_EQ(file.Size(), 12u);

  ASSERT_TRUE(WriteAt(file, 16, "DD"));
  // Writing at 16 in a 12-byte file leaves a gap of four bytes, 12 to 15, that reads as zeros. The
  // explicit length 6 is needed because the literal starts with a zero byte.
  EXPECT_EQ(ReadAt(file, 12, 6), std::string("\0\0\0\0DD", 6));
  ASSERT_TRUE(file.Truncate(8));
  EXPECT_EQ(file.Size(), 8u);
  file.Close();
  EXPECT_EQ(ReadWholeFile(path_), "AAAAbbbb");
}

TEST_F(ByteFileTest, OpenModes) {
  ByteFile file;
  EXPECT_FALSE(file.Open(path_, Mode::kOpenExisting));
  EXPECT_FALSE(file.IsOpen());
  ASSERT_TRUE(WriteWholeFile(path_, "old"));

  ASSERT_TRUE(file.Open(path_, Mode::kOpenExisting));
  EXPECT_EQ(ReadAt(file, 0, 3), "old");
  // Opened again without a Close: the same object moves on to the new mode, as the refused write
  // shows.
  ASSERT_TRUE(file.Open(path_, Mode::kReadOnly));
  EXPECT_EQ(ReadAt(file, 0, 3), "old");
  EXPECT_FALSE(file.Write("new", 3));
  EXPECT_FALSE(file.Open(dir_.Path("absent"), Mode::kReadOnly));
  ASSERT_TRUE(file.Open(path_, Mode::kOpenOrCreate));
  EXPECT_EQ(file.Size(), 3u);
  EXPECT_EQ(file.Position(), 0u);
  // The error is checked by value here, and the next line shows that the refused open left the
  // content alone.
  EXPECT_EQ(file.Open(path_, Mode::kCreateNew).Error(), EEXIST);
  EXPECT_EQ(ReadWholeFile(path_), "old");
  // kCreate empties a file that exists: the size goes from 3 to 0.
  ASSERT_TRUE(file.Open(path_, Mode::kCreate));
  EXPECT_EQ(file.Size(), 0u);
  ASSERT_TRUE(file.Open(dir_.Path("new"), Mode::kCreateNew));
  EXPECT_EQ(file.Size(), 0u);

  ASSERT_TRUE(file.Open(dir_.Path("new"), Mode::kOpenOrCreate));
  EXPECT_EQ(file.Size(), 0u);
  EXPECT_FALSE(file.Open(dir_.Path(), Mode::kOpenOrCreate));
  EXPECT_FALSE(file.Open(dir_.Path("missing/x"), Mode::kCreate));
}

TEST_F(ByteFileTest, ClosedFileFails) {
  ByteFile file;
  char buffer[4];
  EXPECT_FALSE(file.Seek(0));
  EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
  EXPECT_FALSE(file.Write("x", 1));
  EXPECT_FALSE(file.Truncate(0));
  // No size at all, which keeps a closed file apart from an empty one.
  EXPECT_EQ(file.Size(), std::nullopt);
}

TEST_F(ByteFileTest, MoveHandsOverTheFile) {
  ByteFile first;
  ASSERT_TRUE(first.Open(path_, Mode::kCreate));
  ASSERT_TRUE(WriteAt(first, 0, "abc"));
  ByteFile second(std::move(first));
  EXPECT_FALSE(first.IsOpen());
  // The position moves along with the file: three bytes were written, so it is still 3.
  EXPECT_EQ(second.Position(), 3u);
  EXPECT_EQ(ReadAt(second, 0, 3), "abc");

  ByteFile third;
  ASSERT_TRUE(third.Open(dir_.Path("other"), Mode::kCreate));
  // The target already has another file open, so the assignment has to replace it; the read below
  // gets "bc" from "abc", not from the empty "other".
  third = std::move(second);
  EXPECT_FALSE(second.IsOpen());
  EXPECT_EQ(ReadAt(third, 1, 2), "bc");
}

}  // namespace
}  // namespace sys
