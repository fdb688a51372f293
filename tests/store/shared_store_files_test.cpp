#include "store/shared_store_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "core/folders.h"
#include "sys/bytes_read.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "tests/store/file_memory_routes.h"

namespace tavrin {
namespace {

class SharedStoreFilesTest : public CoreTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    route_.emplace(GetParam());
  }
  void TearDown() override {
    route_.reset();
    CoreTest::TearDown();
  }
  std::optional<test::FileMemoryRoute> route_;

  // Writes the file with a modification time an hour back (a store file
  // that has stood for a while), or seconds from now when fresh.
  void Write(const std::string& bytes, bool fresh = false) {
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2026/SE"));
    ASSERT_TRUE(sys::WriteWholeFile(Path(), bytes));
    if (fresh) return;
    const timespec times[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600 + ++age_, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, Path().c_str(), times, 0), 0);
  }
  // The bytes one read gives, and the file bytes it read.
  std::pair<std::string, std::uint64_t> Read() {
    const std::uint64_t before = sys::FileBytesRead;
    const SharedStoreFile file = ReadSharedStoreFile(Path());
    return {file.bytes ? *file.bytes : "<none>", sys::FileBytesRead - before};
  }

  static std::string Path() { return JraDataDir + "/2026/SE/SE20261206.dat"; }
  int age_ = 0;  // each write an hour back, a second apart
};

TEST_P(SharedStoreFilesTest, AFileThatStandsIsReadOnceForEveryReader) {
  Write("runners");
  const SharedStoreFile first = ReadSharedStoreFile(Path());
  const SharedStoreFile second = ReadSharedStoreFile(Path());
  ASSERT_TRUE(first.bytes && second.bytes);
  EXPECT_EQ(*first.bytes, "runners");
  EXPECT_EQ(first.bytes.get(), second.bytes.get());
  EXPECT_EQ(Read(), std::make_pair(std::string("runners"), std::uint64_t{0}));
}

TEST_P(SharedStoreFilesTest, AFileChangedBehindTheStoresBackIsReadAgain) {
  Write("old");
  EXPECT_EQ(Read(), std::make_pair(std::string("old"), std::uint64_t{3}));
  // Replaced (another file in its place), then written in place with a time
  // of its own: each change is seen.
  Write("newer");
  EXPECT_EQ(Read(), std::make_pair(std::string("newer"), std::uint64_t{5}));
  {
    std::FILE* f = std::fopen(Path().c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fputs("N", f);
    std::fclose(f);
  }
  EXPECT_EQ(Read(), std::make_pair(std::string("Newer"), std::uint64_t{5}));
  // A file changed just now, changed again within the same clock tick (its
  // stamp may not move): the second change is seen too.
  Write("fresh", true);
  EXPECT_EQ(Read(), std::make_pair(std::string("fresh"), std::uint64_t{5}));
  {
    std::FILE* f = std::fopen(Path().c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fputs("F", f);
    std::fclose(f);
  }
  EXPECT_EQ(Read().first, "Fresh");
}

TEST_P(SharedStoreFilesTest, AMissingFileIsNoneUntilItIsThere) {
  const SharedStoreFile missing = ReadSharedStoreFile(Path());
  EXPECT_FALSE(missing.bytes);
  EXPECT_FALSE(missing.fault.Failed());
  Write("later");
  EXPECT_EQ(Read(), std::make_pair(std::string("later"), std::uint64_t{5}));
}

// Both routes of the store's memory: the folder watch trusted, the stamps
// looked at.
INSTANTIATE_TEST_SUITE_P(Routes, SharedStoreFilesTest, test::FileMemoryRoutes(), test::FileMemoryRouteName);

}  // namespace
}  // namespace tavrin
