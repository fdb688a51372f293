// The open store files of an import when the process runs short of file
// descriptors.
#include "store/store_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/folders.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// Lowers the soft limit of open file descriptors for one scope.
class DescriptorLimit {
 public:
  explicit DescriptorLimit(rlim_t limit) {
    getrlimit(RLIMIT_NOFILE, &old_);
    rlimit lowered = old_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &old_); }
  DescriptorLimit(const DescriptorLimit&) = delete;
  DescriptorLimit& operator=(const DescriptorLimit&) = delete;

 private:
  rlimit old_;
};

// Takes every free descriptor but `left` for one scope.
class DescriptorsTaken {
 public:
  explicit DescriptorsTaken(int left) {
    for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fds_.push_back(fd);
    for (; left > 0 && !fds_.empty(); --left) {
      close(fds_.back());
      fds_.pop_back();
    }
  }
  ~DescriptorsTaken() {
    for (int fd : fds_) close(fd);
  }
  DescriptorsTaken(const DescriptorsTaken&) = delete;
  DescriptorsTaken& operator=(const DescriptorsTaken&) = delete;

 private:
  std::vector<int> fds_;
};

class StoreFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    JraDataDir = dir_.Path("JraData");
    ResetRecordWriter();
  }
  void TearDown() override {
    ResetRecordWriter();
    ResetFolderGlobals();
  }

  sys::test::TempDir dir_;
};

TEST_F(StoreFilesTest, RunningOutOfDescriptorsClosesTheFileUsedLongestAgo) {
  constexpr int kFiles = 30;  // HN/HN100.dat .. HN/HN129.dat
  static_assert(kFiles < StoreFiles::kMaxOpen);
  std::string records[kFiles];
  {
    // Far more descriptors than files, but only six of them free.
    DescriptorLimit limit(200);
    DescriptorsTaken taken(6);
    char number[11];
    for (int i = 0; i < kFiles; ++i) {
      std::snprintf(number, sizeof number, "00000000%02d", i);
      records[i] = RecordBuilder("HN").Set(HN::HansyokuNum, number).Set(HN::SexCD, 1).Build();
      ASSERT_EQ(FileRecord(records[i], "BLDN"), FileResult::kFiled) << i;
    }
    // The first file again, after it was closed: its key is still found.
    ASSERT_EQ(FileRecord(records[0], "BLDN"), FileResult::kFiled);
  }
  ResetRecordWriter();
  for (int i = 0; i < kFiles; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "/HN/HN1%02d.dat", i);
    EXPECT_TRUE(sys::ReadWholeFile(JraDataDir + name).value_or("") == records[i]) << name;
  }
}

}  // namespace
}  // namespace tavrin
