#include "sys/whole_file_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace sys {
namespace {

std::string Bytes(std::size_t size, char first) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(first + i % 23);
  return bytes;
}

// One reader, files one after another: each read holds exactly its file,
// whether the one before was larger, smaller or much smaller; a file that
// is not there, or a folder, leaves nothing with an error that says so.
TEST(WholeFileReaderTest, ReadsFilesOneAfterAnother) {
  test::TempDir dir;
  WholeFileReader reader;
  const std::vector<std::size_t> sizes = {300001, 5, 0, 300002, 310000, 1, 2000000, 555 * 777};
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    const std::string path = dir.Path("f" + std::to_string(k));
    const std::string bytes = Bytes(sizes[k], static_cast<char>('a' + k));
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    EXPECT_EQ(reader.Read(path), 0) << sizes[k];
    EXPECT_EQ(reader.Bytes(), bytes) << sizes[k];
  }
  for (const std::string& path : {dir.Path("missing"), dir.Path(), dir.Path("f1/inside")}) {
    const int error = reader.Read(path);
    EXPECT_TRUE(IsNoFileError(error)) << path << " " << error;
    EXPECT_EQ(reader.Bytes(), "") << path;
  }
}

}  // namespace
}  // namespace sys
