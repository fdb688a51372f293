// The import engine without its window: the tests start a run and work its
// slices on the headless host's clock as the window's timer would, and look
// at what the steps return, the store and the stamps.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/import_state_machine.h"
#include "store/race_index.h"
#include "store/realtime_passes.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/store/import_feed.h"
#include "tests/sys/fixtures.h"
#include "tests/store/catalogue_fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace tavrin {
namespace {

// The engine's globals at their start, the store and the settings file in a
// fresh folder, the data service over a feed folder of the test whose clock
// has every file available.
class ImportEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetImportGlobals();
    ui::Init(host_);
    JraDataDir = dir_.Path() + "/JraData";
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
    Connect();
  }
  void TearDown() override {
    ResetImportGlobals();
    ui::Shutdown();
  }

  // A new control over the feed (it reads the feed's settings when made).
  void Connect() {
    JVLinkObj = std::make_unique<sys::LocalDataService>(feed_.Folder(), [] { return std::string("20991231235959"); });
    ASSERT_EQ(JVLinkObj->JVInit("Tavrin1.97"), 0);
  }

  // Starts a run of specs (and keys) and works it for up to ms.
  ImportStep Import(const std::string& specs, const std::string& keys = "", std::uint32_t ms = 60000) {
    JVRealtimeSpec = specs;
    JVRealtimeKey = keys;
    EXPECT_TRUE(StartJVRun());
    return Work(ms);
  }
  // Works slices, one a millisecond of the program's clock as the window's
  // timer does, until the run does not simply go on or ms have passed. The
  // last step; the settings-not-saved flags of all are counted.
  ImportStep Work(std::uint32_t ms) {
    ImportStep step = Slice();
    for (std::uint32_t t = 0; step.outcome == ImportOutcome::kGoOn && t < ms; ++t) {
      host_.Advance(1);
      step = Slice();
    }
    return step;
  }
  ImportStep Slice() {
    ImportStep step = RunJVSlice();
    settingsNotSaved_ += step.settingsNotSaved;
    return step;
  }

  // The records in a store file.
  size_t StoredCount(const std::string& relPath, int length) const {
    std::optional<std::uint64_t> size = sys::FileSize(JraDataDir + "/" + relPath);
    return size ? *size / length : 0;
  }

  sys::test::TempDir dir_;
  sys::test::ScopedEnv home_{"TAVRIN_HOME", dir_.Path().c_str()};
  ui::HeadlessHost host_;
  TestFeed feed_{dir_.Path() + "/feed"};
  int settingsNotSaved_ = 0;
};

TEST_F(ImportEngineTest, StoredSpecsAreFiledAndTheirStampsAdvanced) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA), RaRecord(kRaceB)});
  feed_.Stored("RACE", "20240527180000-RA2.dat", {RaRecord(kRaceA, '2')});
  feed_.Stored("DIFN", "20240520120000-UM.dat", {UmRecord("2021104321")});
  const ImportStep step = Import("RACEDIFN");
  EXPECT_EQ(step.outcome, ImportOutcome::kDone);
  EXPECT_TRUE(step.message.empty());
  EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 2u);
  EXPECT_EQ(StoredCount("2021/UM/UM2021AA.dat", UM::kLength), 1u);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240527180000");
  EXPECT_EQ(ImportStamp[kSpecDIFN], "20240520120000");
  EXPECT_EQ(ImportStamp[kSpecYSCH], "00000000000000");
  const std::vector<std::string> lines = sys::ReadLines(dir_.Path() + "/Tavrin-ini.dat").value_or(std::vector<std::string>{});
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[8], "20240520120000");  // DIFN
  EXPECT_EQ(lines[9], "20240527180000");  // RACE
  EXPECT_EQ(settingsNotSaved_, 0);
  EXPECT_EQ(JVRun.JVState, kJVIdle);
  // The last spec's download and reading shown complete, the bar full.
  EXPECT_EQ(step.progress.downloadLbl, "JRA-VAN ダウンロード完了(1/1)");
  EXPECT_EQ(step.progress.downloadBar, kDownloadBarRange);
  EXPECT_EQ(step.progress.readLbl, "JRA-VAN 取り込み完了(1/1)");
  EXPECT_EQ(step.progress.readBar, 1);
  EXPECT_EQ(step.progress.readBarMax, 1);
  EXPECT_FALSE(step.progress.passCounter);
}

TEST_F(ImportEngineTest, ProgressFollowsTheDownloadAndTheFiles) {
  feed_.StatusSteps(3);
  Connect();
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  feed_.Stored("RACE", "20240527180000-RA2.dat", {RaRecord("2024052705020811")});
  feed_.Stored("RACE", "20240528180000-RA3.dat", {RaRecord("2024052805020811")});
  JVRealtimeSpec = "YSCHRACE";
  ASSERT_TRUE(StartJVRun());
  EXPECT_EQ(JVRun.progress.readLbl, "JRA-VAN 取り込み");  // the start: what the window shows when it comes up

  // Nothing new for YSCH; RACE opens and its download begins: the caption
  // asks the user to wait, the first poll shows how far it is.
  ImportStep step = Slice();
  EXPECT_EQ(step.outcome, ImportOutcome::kGoOn);
  EXPECT_EQ(JVRun.JVState, kJVStatus);
  EXPECT_EQ(step.progress.caption, "そのままお待ち下さい。。。");
  EXPECT_EQ(step.progress.downloadLbl, "JRA-VAN ダウンロード(1/3)");
  const int share = kDownloadBarRange / 2;
  EXPECT_EQ(step.progress.downloadBar, share + share / 3 * 2);
  EXPECT_EQ(step.progress.nameLbls,
            (std::array<std::string, 5>{"ダウンロード中データ…「", "", "", "", "出馬表・成績・確定オッズ・票数」"}));
  EXPECT_EQ(step.progress.readLbl, "JRA-VAN 取り込み");

  host_.Advance(1);
  step = Slice();
  EXPECT_EQ(step.progress.downloadLbl, "JRA-VAN ダウンロード(2/3)");
  EXPECT_EQ(step.progress.downloadBar, share + share / 3 * 3);

  step = Work(60000);
  EXPECT_EQ(step.outcome, ImportOutcome::kDone);
  EXPECT_EQ(step.progress.downloadLbl, "JRA-VAN ダウンロード完了(3/3)");
  EXPECT_EQ(step.progress.readLbl, "JRA-VAN 取り込み完了(3/3)");
  EXPECT_EQ(step.progress.readBar, 3);
  EXPECT_EQ(step.progress.readBarMax, 3);
  EXPECT_EQ(step.progress.nameLbls[0], "取り込み中データ…「競走 ");  // of the last record
}

TEST_F(ImportEngineTest, PumpHasTheWindowProcessMessagesThenDrawTheWaitCaption) {
  JVRealtimeSpec = "RACE";
  ASSERT_TRUE(StartJVRun());
  std::vector<std::string> calls;
  JVRun.processMessages = [&] { calls.push_back("messages"); };
  JVRun.drawProgress = [&](const ImportProgress& progress) { calls.push_back("draw " + progress.caption); };
  host_.Advance(499);
  JVDownloadPump();
  host_.Advance(1);
  JVDownloadPump();
  EXPECT_EQ(calls, (std::vector<std::string>{"messages", "draw ", "messages", "draw そのままお待ち下さい。"}));

  // Without a window the pump still counts the wait in the progress.
  JVRun.processMessages = nullptr;
  JVRun.drawProgress = nullptr;
  host_.Advance(500);
  JVDownloadPump();
  EXPECT_EQ(JVRun.progress.caption, "そのままお待ち下さい。。");
}

TEST_F(ImportEngineTest, NothingNewLeavesTheStampAndGoesOn) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  feed_.Stored("YSCH", "20240101000000-YS.dat", {});
  ImportStamp[kSpecYSCH] = "20240601000000";
  EXPECT_EQ(Import("YSCHRACE").outcome, ImportOutcome::kDone);
  EXPECT_EQ(ImportStamp[kSpecYSCH], "20240601000000");
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526180000");
}

TEST_F(ImportEngineTest, RealtimeKeysWithoutDataAreSkipped) {
  feed_.Realtime("0B30", kRaceB, "20240526093000-O1.dat", {O1Record(kRaceB)});
  EXPECT_EQ(Import("0B30", std::string(kRaceA) + kRaceB + "2024052605020801").outcome, ImportOutcome::kDone);
  EXPECT_EQ(StoredCount("2024/O1/O120240526.dat", O1::kLength), 1u);
  EXPECT_EQ(Import("0B30", "2024052605020801").outcome, ImportOutcome::kDone);  // no key had data
}

TEST_F(ImportEngineTest, RetriesWaitOnTheProgramsClock) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  feed_.Faults("JVOpen -421 2 RACE\n");
  // Two waits of 2000 ms lie before the third open; a slice within a wait
  // calls nothing.
  EXPECT_EQ(Import("RACE", "", 3990).outcome, ImportOutcome::kGoOn);
  EXPECT_EQ(feed_.FaultsLeft(), "");
  EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");
  EXPECT_EQ(Work(100).outcome, ImportOutcome::kDone);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526180000");
}

struct FaultCase {
  const char* name;
  const char* faults;
  std::vector<std::string> message;
};

TEST_F(ImportEngineTest, FaultsOfTheServiceEndTheRunWithTheirMessage) {
  const FaultCase cases[] = {
      {"open of a busy server, retries used up", "JVOpen -421 5 RACE\n", OpenFailureMessage(-421, true)},
      {"service key invalid", "JVOpen -301 5\n", OpenFailureMessage(-301, true)},
      {"service key expired", "JVOpen -302 5\n", OpenFailureMessage(-302, true)},
      {"service key not set", "JVOpen -303 5\n", OpenFailureMessage(-303, true)},
      {"open failing without retries", "JVOpen -504 1\n", OpenFailureMessage(-504, true)},
      {"other open failure", "JVOpen -100 5\n", OpenFailureMessage(-100, true)},
      {"status of a busy server", "JVStatus -502 5\n", StatusFailureMessage(-502)},
      {"status failure", "JVStatus -203 5\n", StatusFailureMessage(-203)},
      {"more files than announced", "JVStatus +1 1\n", TooManyFilesMessage()},
      {"the user cancelled the service's dialog", "JVOpen -2 1\n", {}},
  };
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    feed_.Faults(c.faults);
    const ImportStep step = Import("RACE");
    EXPECT_EQ(step.outcome, ImportOutcome::kEnded);
    EXPECT_EQ(step.message, c.message);
    EXPECT_EQ(JVRun.JVState, kJVIdle);
    EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");
    EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 0u);
  }
}

TEST_F(ImportEngineTest, WithoutTheControlTheRunEndsAsAFailedOpen) {
  JVLinkObj.reset();
  const ImportStep step = Import("RACE");
  EXPECT_EQ(step.outcome, ImportOutcome::kEnded);
  EXPECT_EQ(step.message, OpenFailureMessage(sys::kJVNotInitialised, true));
}

TEST_F(ImportEngineTest, ReadErrorsAreRetriedThenTheFileIsDeleted) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  feed_.Stored("RACE", "20240527180000-RA2.dat", {RaRecord("2024052705020811")});
  feed_.Faults("JVRead -402 4\n");
  EXPECT_EQ(Import("RACE").outcome, ImportOutcome::kDone);
  EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 1u);
  EXPECT_EQ(StoredCount("2024/RA/RA20240527.dat", RA::kLength), 1u);
}

TEST_F(ImportEngineTest, ReadErrorAtTheFirstReadOpensTheSpecAgain) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  feed_.Stored("RACE", "20240527180000-RA2.dat", {RaRecord("2024052705020811")});
  // The first read and its four retries fail; no read has named a file yet.
  feed_.Faults("JVRead -402 5 RACE\nJVFiledelete -1 1\n");
  JVRealtimeSpec = "RACE";
  ASSERT_TRUE(StartJVRun());
  ImportStep step = Slice();
  bool told = false;
  for (int t = 0; step.outcome == ImportOutcome::kGoOn && t < 60000; ++t) {
    told |= step.progress.nameLbls[0] == "読み込めなかったデータを取り込み直しています…";
    host_.Advance(1);
    step = Slice();
  }
  EXPECT_TRUE(told);
  EXPECT_EQ(step.outcome, ImportOutcome::kDone);
  EXPECT_TRUE(step.message.empty());
  EXPECT_EQ(feed_.FaultsLeft(), "JVFiledelete -1 1\n");  // never asked to delete a file without a name
  EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 1u);
  EXPECT_EQ(StoredCount("2024/RA/RA20240527.dat", RA::kLength), 1u);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240527180000");
}

TEST_F(ImportEngineTest, FileThatCannotBeReadIsReadAgainThenEndsTheRunAndKeepsTheStamp) {
  // The second file of the spec breaks at its first record, after the
  // first file was filed; the third would move the stamp past it.
  const std::vector<std::string> odds = {RecordBuilder("O3", '4').Set(O3::RaceKey, kRaceA).Build(),
                                         RecordBuilder("O3", '4').Set(O3::RaceKey, kRaceB).Build()};
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  feed_.Stored("RACE", "20240526190000-O3.dat", {odds[0].substr(0, 100)});
  feed_.Stored("RACE", "20240527180000-RA2.dat", {RaRecord("2024052705020811")});
  ImportStamp[kSpecRACE] = "20240501000000";
  ImportStep step = Import("RACE");
  EXPECT_EQ(step.outcome, ImportOutcome::kEnded);
  EXPECT_EQ(step.message, ReadFailureMessage(sys::kJVBrokenFile));
  EXPECT_EQ(JVRun.JVState, kJVIdle);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240501000000");
  EXPECT_EQ(StoredCount("2024/O3/O320240526.dat", O3::kLength), 0u);

  // Downloaded again whole, the file's records come with the next run.
  feed_.Stored("RACE", "20240526190000-O3.dat", odds);
  step = Import("RACE");
  EXPECT_EQ(step.outcome, ImportOutcome::kDone);
  EXPECT_EQ(StoredCount("2024/O3/O320240526.dat", O3::kLength), 2u);
  EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 1u);
  EXPECT_EQ(StoredCount("2024/RA/RA20240527.dat", RA::kLength), 1u);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240527180000");
}

TEST_F(ImportEngineTest, BrokenFileThatStaysAsksOnceWhetherToDiscardTheDownload) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA).substr(0, 100)});
  const std::string save = JVLinkObj->SaveFolder();
  ASSERT_TRUE(sys::ForceDirectories(save + "/cache"));
  ASSERT_TRUE(sys::ForceDirectories(save + "/data"));
  ASSERT_TRUE(sys::ForceDirectories(save + "/keep"));
  ASSERT_TRUE(sys::WriteWholeFile(save + "/cache/old.dat", "x"));
  ASSERT_TRUE(sys::WriteWholeFile(save + "/data/old.dat", "x"));
  ASSERT_TRUE(sys::WriteWholeFile(save + "/keep/mine.txt", "x"));

  // No: the run ends, the download is kept.
  feed_.Faults("JVFiledelete -1 1\n");
  ImportStep step = Import("RACE");
  EXPECT_EQ(step.outcome, ImportOutcome::kAskDiscard);
  EXPECT_EQ(step.message, BrokenDataMessage(true));
  step = AnswerDiscard(false);
  EXPECT_EQ(step.outcome, ImportOutcome::kEnded);
  EXPECT_TRUE(step.message.empty());
  EXPECT_EQ(JVRun.JVState, kJVIdle);
  EXPECT_TRUE(sys::FileExists(save + "/cache/old.dat"));

  // Yes: the save folder's cache and data are emptied and the run starts
  // again; a second broken file in the same request ends it with the message.
  feed_.Faults("JVFiledelete -1 2\n");
  step = Import("RACE");
  ASSERT_EQ(step.outcome, ImportOutcome::kAskDiscard);
  step = AnswerDiscard(true);
  EXPECT_EQ(step.outcome, ImportOutcome::kGoOn);
  EXPECT_EQ(JVRun.JVState, kJVOpen);
  EXPECT_FALSE(sys::FileExists(save + "/cache/old.dat"));
  EXPECT_FALSE(sys::FileExists(save + "/data/old.dat"));
  EXPECT_TRUE(sys::FileExists(save + "/keep/mine.txt"));
  step = Work(60000);
  EXPECT_EQ(step.outcome, ImportOutcome::kEnded);
  EXPECT_EQ(step.message, BrokenDataMessage(false));
  EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");

  // A new request may ask again.
  feed_.Faults("JVFiledelete -1 1\n");
  EXPECT_EQ(Import("RACE").outcome, ImportOutcome::kAskDiscard);
}

TEST_F(ImportEngineTest, RealtimeBrokenFileEndsWithTheMessage) {
  feed_.Realtime("0B30", kRaceA, "20240526093000-O1.dat", {O1Record(kRaceA).substr(0, 100)});
  feed_.Faults("JVFiledelete -1 1\n");
  const ImportStep step = Import("0B30", kRaceA);
  EXPECT_EQ(step.outcome, ImportOutcome::kEnded);
  EXPECT_EQ(step.message, BrokenDataMessage(false));
}

TEST_F(ImportEngineTest, RecordsThatNameNoStoreFileAreBrokenData) {
  std::string climbing = RaRecord(kRaceA);
  climbing.replace(11, 8, "../../..");
  feed_.Stored("RACE", "20240526180000-RA1.dat", {climbing, RaRecord(kRaceA)});
  feed_.Stored("RACE", "20240527180000-RA2.dat", {RaRecord("2024052705020811")});
  feed_.Stored("RACE", "20240528180000-XX.dat",
               {std::string("ZZ1") + std::string(40, ' ') + "\r\n", RaRecord("2024052805020811")});
  EXPECT_EQ(Import("RACE").outcome, ImportOutcome::kDone);
  EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 0u);  // the rest of the broken file
  EXPECT_EQ(StoredCount("2024/RA/RA20240527.dat", RA::kLength), 1u);
  EXPECT_EQ(StoredCount("2024/RA/RA20240528.dat", RA::kLength), 0u);  // skipped after the unknown type
  EXPECT_FALSE(sys::FileExists(dir_.Path() + "/RA.dat"));
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240528180000");
}

TEST_F(ImportEngineTest, SetUpOpensDifnThreeTimesOrTwiceWhenResumed) {
  struct Case {
    const char* name;
    bool resume;
    const char* left;  // the fault line left after the import
  } cases[] = {{"set-up", false, "JVOpen -1 1 DIFN\n"}, {"resumed set-up", true, "JVOpen -1 2 DIFN\n"}};
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});  // a feed with data, none of these specs'
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JVOpenOption = kJVOpenSetup;
    JVDifnResume = c.resume;
    feed_.Faults("JVOpen -1 4 DIFN\n");
    EXPECT_EQ(Import("DIFNYSCH").outcome, ImportOutcome::kDone);
    EXPECT_EQ(feed_.FaultsLeft(), c.left);
    EXPECT_EQ(JVOpenOption, kJVOpenSetup);
  }
}

TEST_F(ImportEngineTest, StepsThatNeedNoWaitShareASlice) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  feed_.Stored("DIFN", "20240520120000-UM.dat", {UmRecord("2021104321")});
  feed_.Stored("YSCH", "20240101000000-YS.dat", {});
  struct Case {
    int statusSteps;
    bool doneInOneSlice;
  };
  for (const Case c : {Case{1, true}, Case{3, false}}) {
    SCOPED_TRACE(c.statusSteps);
    ImportStamp.fill("00000000000000");
    ImportStamp[kSpecYSCH] = "20240601000000";  // nothing new
    feed_.StatusSteps(c.statusSteps);
    Connect();
    // Open, status, records, the next spec: without a download to wait for,
    // the whole request in the first slice.
    ImportStep step = Import("YSCHRACEDIFN", "", 0);
    EXPECT_EQ(step.outcome == ImportOutcome::kDone, c.doneInOneSlice);
    if (step.outcome == ImportOutcome::kGoOn) step = Work(60000);
    EXPECT_EQ(step.outcome, ImportOutcome::kDone);
    EXPECT_EQ(ImportStamp[kSpecDIFN], "20240520120000");
  }
}

TEST_F(ImportEngineTest, StoreWriteErrorHaltsTheRunAndKeepsTheStamp) {
  feed_.Stored("DIFN", "20240520120000-UM.dat", {UmRecord("2021104321"), UmRecord("2021104322")});
  ImportStep step;
  test::MarkBeforeTheLimit({JraDataDir + "/2021/UM/UM2021AA.dat"});
  {
    sys::test::FileSizeLimit limit(100);  // the held horses cannot be written
    step = Import("DIFN");
  }
  EXPECT_EQ(step.outcome, ImportOutcome::kHalted);
  ASSERT_TRUE(step.fileError);
  EXPECT_NE(step.fileError->path.find("UM2021AA.dat"), std::string::npos) << step.fileError->path;
  EXPECT_NE(JVRun.JVState, kJVIdle);
  EXPECT_EQ(ImportStamp[kSpecDIFN], "00000000000000");
}

TEST_F(ImportEngineTest, SettingsThatCannotBeWrittenAreToldAndTheRunGoesOn) {
  ASSERT_TRUE(sys::ForceDirectories(dir_.Path() + "/Tavrin-ini.dat"));  // a folder in the file's place
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  feed_.Stored("DIFN", "20240520120000-UM.dat", {UmRecord("2021104321")});
  EXPECT_EQ(Import("RACEDIFN").outcome, ImportOutcome::kDone);
  EXPECT_EQ(settingsNotSaved_, 2);
  EXPECT_EQ(ImportStamp[kSpecDIFN], "20240520120000");
  EXPECT_EQ(StoredCount("2021/UM/UM2021AA.dat", UM::kLength), 1u);
}

TEST_F(ImportEngineTest, WriterThatCannotBeResetEndsTheStart) {
  ASSERT_EQ(FileRecord(UmRecord("2021104321"), "DIFN"), FileResult::kFiled);  // held back by its store file
  JVRealtimeSpec = "DIFN";
  test::MarkBeforeTheLimit({JraDataDir + "/2021/UM/UM2021AA.dat"});
  {
    sys::test::FileSizeLimit limit(100);
    EXPECT_FALSE(StartJVRun());
  }
  EXPECT_EQ(JVRun.JVState, kJVIdle);
  EXPECT_NE(LastStoreError().path.find("UM2021AA.dat"), std::string::npos) << LastStoreError().path;
}

TEST(ImportSaveFolder, IsEmptiedOnlyWhenItIsSafe) {
  sys::test::TempDir dir;
  EXPECT_FALSE(IsDisposableSaveFolder(""));
  EXPECT_FALSE(IsDisposableSaveFolder("/"));
  EXPECT_FALSE(IsDisposableSaveFolder("relative/Save"));
  EXPECT_FALSE(IsDisposableSaveFolder(dir.Path() + "/missing"));
  EXPECT_TRUE(IsDisposableSaveFolder(dir.Path()));
  {
    sys::test::ScopedEnv home("HOME", dir.Path().c_str());
    EXPECT_FALSE(IsDisposableSaveFolder(dir.Path() + "/."));
  }
  sys::test::ScopedEnv noHome("HOME", nullptr);
  EXPECT_TRUE(IsDisposableSaveFolder(dir.Path()));
}

}  // namespace
}  // namespace tavrin
