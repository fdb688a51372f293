// A set-up killed in the middle of its import (as by kill -9, here as the
// data service hands out a record) and resumed at the next start leaves the
// store and the settings that an uninterrupted set-up leaves, byte for
// byte. Each run is a child process of the test, so that a kill loses what
// a kill loses: whatever the program held and had not yet written.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "store/store_catalogue.h"
#include "store/store_file_checks.h"
#include "store/store_space.h"
#include "store/windows/catalogue_pass_run.h"
#include "store/windows/setup.h"
#include "sys/atomic_file.h"
#include "sys/folders.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/world.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

// Every file under folder by its path below it, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::string& folder) {
  std::map<std::string, std::string> files;
  const fs::path root = sys::ToNativePath(folder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    // The store's catalogue is compared by what it holds of each file.
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with(kCatalogueFileName)) continue;
    files[fs::relative(entry.path(), root).string()] = sys::ReadWholeFile(entry.path().string()).value_or("<unread>");
  }
  return files;
}

// The store files the catalogue does not vouch for as they stand (relative
// paths, with why): not settled, or settled with another length or checksum.
std::vector<std::string> NotVouchedFor(const std::map<std::string, std::string>& files) {
  std::vector<std::string> not_;
  for (const auto& [path, bytes] : files) {
    const std::string full = JraDataDir + "/" + path;
    if (StoreFileKindOf(full).family == StoreFileKind::Family::kOther) continue;
    const std::optional<CatalogueEntry> entry = CataloguedFile(full);
    if (!entry) not_.push_back(path + " (unknown)");
    else if (entry->writing) not_.push_back(path + " (being written)");
    else if (entry->length != bytes.size() || entry->crc != Crc32(bytes)) not_.push_back(path + " (other bytes)");
  }
  return not_;
}

// Runs body in a child process, which ends with the code body returns (3
// when it throws); how the child ended (waitpid's status).
int InChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    int code = 3;
    try {
      code = body();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    std::fflush(nullptr);
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// The data service over the feed, counting the records it hands out; with
// killAt, the process is killed as it hands out that record.
class KillingService : public sys::LocalDataService {
 public:
  KillingService(const std::string& feedDir, std::optional<long> killAt)
      : LocalDataService(feedDir, [] { return std::string("20991231235959"); }), killAt_(killAt) {}
  int JVRead(std::vector<char>& buffer, int size, std::string& fileName) override {
    const int result = LocalDataService::JVRead(buffer, size, fileName);
    if (result > 0 && ++records == killAt_) raise(SIGKILL);
    return result;
  }
  long records = 0;

 private:
  std::optional<long> killAt_;
};

// The started program, today 26 May 2024, room enough, and the feed of a
// small generated world.
class SetupResumeTest : public StartedProgramTest {
 protected:
  static void SetUpTestSuite() {
    feedDir_ = new sys::test::TempDir();
    feed::WorldOptions options;
    options.today = *feed::ParseDate("20240524");
    options.weeks = 3;
    options.horsesPerCrop = 300;
    ASSERT_TRUE(feed::ForEachStoredFile(feed::BuildWorld(options), [&](const feed::FeedFileOut& file) {
      const std::string path = feedDir_->Path() + "/" + file.path;
      return sys::ForceDirectories(path.substr(0, path.rfind('/'))) && sys::WriteWholeFile(path, file.bytes);
    }));
  }
  static void TearDownTestSuite() { delete feedDir_; }

  void SetUp() override {
    StartedProgramTest::SetUp();
    Clock = [] { return ClockTime{2024, 5, 26, 10, 0, 0, 0}; };
    UpdateNowStamp();
    FreeBytes = [](const std::string&) -> sys::IoResult<std::uint64_t> { return std::uint64_t{1} << 40; };
    settingsBefore_ = sys::ReadWholeFile(IniPath()).value_or("");
  }
  void TearDown() override {
    FreeBytes = MeasureFreeBytes;
    StartedProgramTest::TearDown();
  }

  // A minimal set-up chosen on the settings tab, its download window run to
  // its end; with killAt, the process is killed as the service hands out
  // that record, else the records handed out are written to RecordsFile.
  int RunSetup(std::optional<long> killAt) const {
    KillingService& counted = Connect(killAt);
    ut::ModalScript script;
    script.Press("TJVSetupForm", "SaishouBtn");
    script.Press("TKakuninForm", "HaiBtn");
    script.Press("TPrintForm", "TojiruBtn");
    script.Then("TJVDownloadForm", RunToTheEnd);
    script.Press("TPrintForm", "TojiruBtn");  // completed
    RunJVSetup();
    sys::WriteWholeFile(RecordsFile(), std::to_string(counted.records));
    return script.Pending() == 0 && JVSetupLevel == 4 ? 0 : 1;
  }
  std::string RecordsFile() const { return dir_.Path() + "/records"; }

  // The program's data service over the feed.
  static KillingService& Connect(std::optional<long> killAt) {
    auto service = std::make_unique<KillingService>(feedDir_->Path(), killAt);
    KillingService& made = *service;
    JVLinkObj = std::move(service);
    JVLinkObj->JVInit("Tavrin1.97");
    return made;
  }

  // The next start after a kill: stale temporary files removed, the
  // settings read, and the resume that the program offers accepted.
  static int Resume() {
    Connect(std::nullopt);
    sys::RemoveStaleTempFiles(sys::ExeDir());
    ResetSettingsGlobals();
    if (LoadIniFile() != IniFileStatus::kOk || JVSetupLevel != 94) return 4;
    // The start looks at the files the kill left being written first.
    CatalogueStoreAtStart();
    ut::ModalScript script;
    script.Press("TKakuninForm", "HaiBtn");  // go on from where it was cut off
    script.Press("TPrintForm", "TojiruBtn");
    script.Then("TJVDownloadForm", RunToTheEnd);
    script.Press("TPrintForm", "TojiruBtn");  // completed
    RunJVSetup();
    return script.Pending() == 0 && JVSetupLevel == 4 ? 0 : 1;
  }

  // Back to the program folder as the test started: no store, the settings
  // file as it was.
  void Clear() {
    CloseStoreCatalogue();
    fs::remove_all(sys::ToNativePath(JraDataDir));
    ASSERT_TRUE(sys::WriteWholeFile(IniPath(), settingsBefore_));
  }

  static sys::test::TempDir* feedDir_;
  std::string settingsBefore_;
};

sys::test::TempDir* SetupResumeTest::feedDir_ = nullptr;

TEST_F(SetupResumeTest, AResumedSetupLeavesTheStoreOfAnUninterruptedOne) {
  // The uninterrupted set-up, and the records the service handed out.
  const int whole = InChild([this] { return RunSetup(std::nullopt); });
  ASSERT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << whole;
  const std::map<std::string, std::string> expected = FilesUnder(JraDataDir);
  const std::string expectedSettings = sys::ReadWholeFile(IniPath()).value_or("");
  ASSERT_GT(expected.size(), 100u);
  EXPECT_EQ(NotVouchedFor(expected), std::vector<std::string>{});
  const long records = std::stol(sys::ReadWholeFile(RecordsFile()).value_or("0"));
  ASSERT_GT(records, 1000);

  // Cut off in the first specs, among the horses and among the races, at
  // the record of a seeded draw.
  std::mt19937 draw(20240526);
  for (const double part : {0.02, 0.15, 0.3, 0.5, 0.7, 0.97}) {
    const long cut = std::uniform_int_distribution<long>(1, records / 50)(draw) + static_cast<long>(records * part);
    SCOPED_TRACE("killed at record " + std::to_string(cut) + " of " + std::to_string(records));
    Clear();
    const int killed = InChild([&] { return RunSetup(cut); });
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << killed;
    const int resumed = InChild(Resume);
    ASSERT_TRUE(WIFEXITED(resumed) && WEXITSTATUS(resumed) == 0) << resumed;
    const std::map<std::string, std::string> got = FilesUnder(JraDataDir);
    std::vector<std::string> differing;
    for (const auto& [path, bytes] : expected) {
      const auto it = got.find(path);
      if (it == got.end() || it->second != bytes) differing.push_back(path);
    }
    for (const auto& [path, bytes] : got) {
      if (!expected.count(path)) differing.push_back(path + " (not expected)");
    }
    EXPECT_EQ(differing, std::vector<std::string>{});
    // Every file the store wrote is vouched for as it stands, none left
    // being written.
    EXPECT_EQ(NotVouchedFor(got), std::vector<std::string>{});
    EXPECT_EQ(sys::ReadWholeFile(IniPath()).value_or(""), expectedSettings);
  }
}

}  // namespace
}  // namespace tavrin
