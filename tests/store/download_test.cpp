/*
 * Runs the download window from start to end against a local data service that reads a feed folder
 * instead of a server. A test puts record files and fault lines into the feed, sets the request
 * through the JV globals, and shows the window modally while a script advances the program's clock
 * and answers the windows that follow. Afterwards it looks at the result of ShowModal, the store
 * files and ImportStamp, the time up to which each spec has been imported. The recurring rule is
 * that a stamp moves forward when its spec is done, and stays where it was when the import is
 * cancelled or fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/data_service.h"
#include "core/message_windows.h"
#include "core/settings.h"
#include "store/download_request.h"
#include "store/import_state_machine.h"
#include "store/jv_download_form.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/core/program_fixture.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

constexpr char kRaceA[] = "2024052605020811";
constexpr char kRaceB[] = "2024052605020812";

// The function has the same name as the layout. Before :: a function name is not considered, so
// RA::RaceKey still finds the layout; UM below relies on the same rule.
std::string RA(const std::string& key, char kind = '1') { return RecordBuilder("RA", kind).Set(RA::RaceKey, key).Build(); }
std::string UM(const char* code) {
  return RecordBuilder("UM").Set(UM::KettoNum, code).SetZen(UM::Bamei, "アイ").Build();
}
std::string Join(const std::vector<std::string>& records) {
  std::string bytes;
  for (const std::string& rec : records) bytes += rec;
  return bytes;
}

// The program started with the data service over a feed folder of the
// test, on a clock that has every file available.
class DownloadTest : public StartedProgramTest {
 protected:
  // The service is made after the base SetUp, which provides the folder and the started program.
  // Its clock stands at the end of 2099, later than the time in any feed file's name.
  void SetUp() override {
    StartedProgramTest::SetUp();
    feed_ = dir_.Path() + "/feed";
    JVLinkObj = std::make_unique<sys::LocalDataService>(feed_, [] { return std::string("20991231235959"); });
    ASSERT_EQ(JVLinkObj->JVInit("Tavrin1.97"), 0);
    JVSetupLevel = 4;
  }

  // The 14 digits at the start of name are the file's time, and become the spec's stamp once it is
  // imported. Writing the same name again replaces the file.
  void Stored(const std::string& spec, const std::string& name, const std::vector<std::string>& records) {
    ASSERT_TRUE(sys::ForceDirectories(feed_ + "/stored/" + spec));
    ASSERT_TRUE(sys::WriteWholeFile(feed_ + "/stored/" + spec + "/" + name, Join(records)));
  }
  // Realtime data lies one folder deeper, under the key it is asked for. A key without a folder
  // has no data.
  void Realtime(const std::string& spec, const std::string& key, const std::string& name,
                const std::vector<std::string>& records) {
    ASSERT_TRUE(sys::ForceDirectories(feed_ + "/realtime/" + spec + "/" + key));
    ASSERT_TRUE(sys::WriteWholeFile(feed_ + "/realtime/" + spec + "/" + key + "/" + name, Join(records)));
  }
  // A line names the call, the code it returns, how many times, and optionally the spec it applies
  // to. The service counts the number down in the file itself, which the set-up test reads back.
  // Each call here replaces the lines left from before.
  void Faults(const std::string& lines) {
    ASSERT_TRUE(sys::ForceDirectories(feed_));
    ASSERT_TRUE(sys::WriteWholeFile(feed_ + "/faults.txt", lines));
  }

  // Shows the window for specs (and keys) as the callers do; the window runs
  // for ms of the program's clock, answering what script holds next.
  int Download(const std::string& specs, const std::string& keys = "", std::uint32_t ms = 60000,
               const std::function<void(ut::ModalScript&)>& more = nullptr) {
    // The request is passed in globals, not as arguments, so they must be set before ShowModal.
    // Specs are four characters each and keys 16, joined without a separator.
    JVRealtimeSpec = specs;
    JVRealtimeKey = keys;
    JVDownloadMode = 1;
    ut::ModalScript script;
    script.Then("TJVDownloadForm", [ms](ui::TForm&) { ut::AdvanceTime(ms); });
    if (more) more(script);
    int result = JVDownloadForm->ShowModal();
    // A window the script waited for but that never appeared stays pending, and fails the test
    // here.
    EXPECT_EQ(script.Pending(), 0u);
    return result;
  }
  // The records in a store file.
  size_t StoredCount(const std::string& relPath, int length) const {
    // Relies on the records of a store file having one length. A missing file counts as no
    // records.
    std::optional<std::uint64_t> size = sys::FileSize(JraDataDir + "/" + relPath);
    return size ? *size / length : 0;
  }
  std::vector<std::string> IniLines() const {
    return sys::ReadLines(IniPath()).value_or(std::vector<std::string>{});
  }

  // An empty store and every stamp back at its start.
  void ClearStore() {
    // The stamps have to go back with the store; otherwise the service would offer nothing of what
    // was already imported.
    ImportStamp.fill("00000000000000");
    std::filesystem::remove_all(sys::ToNativePath(JraDataDir));
  }

  std::string feed_;
};

// The second RACE file brings race A again with kind 2, which replaces the stored record: two
// records, not three. The stamp becomes the time of the newest file, and each spec has its own, so
// YSCH, which was not asked for, stays at zero.
TEST_F(DownloadTest, StoredSpecsAreFiledAndTheirStampsAdvanced) {
  Stored("RACE", "20240526180000-RA1.dat", {RA(kRaceA), RA(kRaceB)});
  Stored("RACE", "20240527180000-RA2.dat", {RA(kRaceA, '2')});
  Stored("DIFN", "20240520120000-UM.dat", {UM("2021104321")});
  EXPECT_EQ(Download("RACEDIFN"), 1);
  EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 2u);
  EXPECT_EQ(StoredCount("2021/UM/UM2021AA.dat", UM::kLength), 1u);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240527180000");
  EXPECT_EQ(ImportStamp[kSpecDIFN], "20240520120000");
  EXPECT_EQ(ImportStamp[kSpecYSCH], "00000000000000");
  std::vector<std::string> lines = IniLines();
  // The stamps are also saved in the settings file, one to a line. The size is checked first
  // because the lines are reached by index.
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[8], "20240520120000");  // DIFN
  EXPECT_EQ(lines[9], "20240527180000");  // RACE
  EXPECT_EQ(JVState, 0);
  EXPECT_FALSE(JVDownloadShown);
  EXPECT_EQ(JVDownloadMode, 0);
}

TEST_F(DownloadTest, NothingNewLeavesTheStampAndGoesOn) {
  Stored("RACE", "20240526180000-RA1.dat", {RA(kRaceA)});
  Stored("YSCH", "20240101000000-YS.dat", {});
  // Later than the only YSCH file, so that spec has nothing new. The import must neither fail nor
  // move the stamp back, and must go on to RACE.
  ImportStamp[kSpecYSCH] = "20240601000000";
  EXPECT_EQ(Download("YSCHRACE"), 1);
  EXPECT_EQ(ImportStamp[kSpecYSCH], "20240601000000");
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526180000");
}

TEST_F(DownloadTest, RealtimeKeysWithoutDataAreSkipped) {
  Realtime("0B30", kRaceB, "20240526093000-O1.dat", {RecordBuilder("O1", '1').Set(O1::RaceKey, kRaceB).Build()});
  // Three keys, of which the middle one has data. The empty key before it must not end the
  // request, and a request whose keys are all empty still succeeds.
  EXPECT_EQ(Download("0B30", std::string(kRaceA) + kRaceB + "2024052605020801"), 1);
  EXPECT_EQ(StoredCount("2024/O1/O120240526.dat", O1::kLength), 1u);
  EXPECT_EQ(Download("0B30", "2024052605020801"), 1);  // no key had data
}

TEST_F(DownloadTest, RetriesWaitOnTheProgramsClock) {
  Stored("RACE", "20240526180000-RA1.dat", {RA(kRaceA)});
  Faults("JVOpen -421 2 RACE\n");
  // Starts as true so that the test fails if the second step never runs to take the reading.
  bool openedEarly = true;
  // The first two opens fail and the third one would come at 4000 ms. The script stops at 3900,
  // looks at the stamp, and then lets enough time pass for the import to finish.
  EXPECT_EQ(Download("RACE", "", 3900,
                     [&](ut::ModalScript& script) {
                       script.Then("TJVDownloadForm", [&](ui::TForm&) {
                         openedEarly = ImportStamp[kSpecRACE] != "00000000000000";
                         ut::AdvanceTime(10000);
                       });
                     }),
            1);
  EXPECT_FALSE(openedEarly);  // two waits of 2000 ms lie before the third open
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526180000");
}

struct FaultCase {
  const char* name;
  const char* faults;
  std::vector<std::string> lines;  // the message shown; none when empty
};

// Busy codes are tried again until five failures have used up the retries, while -504 ends the
// import at its first failure. In each case the window closes with mrCancel and nothing is stored
// or stamped, so the next case finds the same RACE file still to be imported.
TEST_F(DownloadTest, FaultsOfTheServiceEndTheImportWithTheirMessage) {
  const std::string failed = "ダウンロードに失敗しました。";
  const std::string busy1 = "JRA-VANのサーバーが混雑している可能性があります。";
  const std::string busy2 = "少し時間を置いて、再度試してみてください。";
  const FaultCase cases[] = {
      {"open of a busy server, retries used up", "JVOpen -421 5 RACE\n", {failed, "エラーコード-421", busy1, busy2}},
      {"service key invalid", "JVOpen -301 5\n",
       {failed, "エラーコード-301", "JRA-VANの利用権が無効になっています。",
        "JRA-VANのホームページで利用権を再発行してください。"}},
      {"service key expired", "JVOpen -302 5\n",
       {failed, "エラーコード-302", "JRA-VANの利用期限が切れています。", "JRA-VANのホームページで利用権を購入してください。"}},
      {"service key not set", "JVOpen -303 5\n",
       {failed, "エラーコード-303", "JRA-VANのサービスキーが設定されていません。",
        "設定ページの「JVLink設定」ボタンで設定してください。"}},
      {"open failing without retries", "JVOpen -504 1\n", {failed, "エラーコード-504"}},
      {"other open failure", "JVOpen -100 5\n", {failed, "エラーコード-100"}},
      {"status of a busy server", "JVStatus -502 5\n", {failed, "エラーコード-502", busy1, busy2}},
      {"status failure", "JVStatus -203 5\n", {failed, "エラーコード-203"}},
      {"more files than announced", "JVStatus +1 1\n",
       {"エラーが出たためダウンロードを中止しました。", "CD-ROMからのセットアップをお使いの場合",
        "2004年４月現在、JRA-VAN側の不具合で", "エラーが起こります。", "CD-ROMを使用しないでのセットアップを",
        "おこなってください。", "大変お手数お掛けします。"}},
      {"the user cancelled the service's dialog", "JVOpen -2 1\n", {}},
  };
  Stored("RACE", "20240526180000-RA1.dat", {RA(kRaceA)});
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    Faults(c.faults);
    std::vector<std::string> shown;
    int result = Download("RACE", "", 60000, [&](ut::ModalScript& script) {
      // When the user has cancelled there is no message window. A scripted step for it would stay
      // pending and fail the test.
      if (c.lines.empty()) return;
      script.Then("TPrintForm", [&](ui::TForm& form) {
        // The message lines are numbered from 1 to MsgCount and are copied before the window is
        // closed.
        for (int i = 1; i <= MsgCount; ++i) shown.push_back(*MsgLine(i));
        ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
      });
    });
    EXPECT_EQ(result, ui::mrCancel);
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");
    EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 0u);
  }
}

TEST_F(DownloadTest, ReadErrorsAreRetriedThenTheFileIsDeleted) {
  Stored("RACE", "20240526180000-RA1.dat", {RA(kRaceA)});
  Stored("RACE", "20240527180000-RA2.dat", {RA("2024052705020811")});
  // Four read errors are still tolerated: the fifth attempt succeeds and the file is imported
  // whole. One more would use up the retries, as in the tests below.
  Faults("JVRead -402 4\n");
  EXPECT_EQ(Download("RACE"), 1);
  EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 1u);

  // A file broken after its first record: read errors until the retries are
  // used up, then the file is given back to the service and the next is read.
  ClearStore();
  // One whole record followed by the first 100 bytes of another. The record read before the break
  // stays in the store, and the stamp moves on past the broken file to the next one.
  Stored("RACE", "20240526180000-RA1.dat", {RA(kRaceA), RA(kRaceB).substr(0, 100)});
  Faults("");
  EXPECT_EQ(Download("RACE"), 1);
  EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 1u);
  EXPECT_EQ(StoredCount("2024/RA/RA20240527.dat", RA::kLength), 1u);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240527180000");
}

TEST_F(DownloadTest, BrokenFileOffersToDiscardTheDownloadOncePerRequest) {
  Stored("RACE", "20240526180000-RA1.dat", {RA(kRaceA)});
  const std::string save = JVLinkObj->SaveFolder();
  ASSERT_TRUE(sys::ForceDirectories(save + "/cache"));
  ASSERT_TRUE(sys::ForceDirectories(save + "/keep"));
  ASSERT_TRUE(sys::WriteWholeFile(save + "/cache/old.dat", "x"));
  ASSERT_TRUE(sys::WriteWholeFile(save + "/keep/mine.txt", "x"));

  // いいえ: the import ends.
  Faults("JVRead -402 5\nJVFiledelete -1 1\n");
  EXPECT_EQ(Download("RACE", "", 60000, [](ut::ModalScript& script) { script.Press("TKakuninForm", "IieBtn"); }),
            ui::mrCancel);
  EXPECT_EQ(MsgLine3, "ダウンロードしたデータを破棄してセットアップし直します。");
  EXPECT_TRUE(sys::FileExists(save + "/cache/old.dat"));

  // はい: the save folder's cache is emptied and the request starts again;
  // a second broken file in the same request ends it with the message.
  Faults("JVRead -402 10\nJVFiledelete -1 2\n");
  int asked = 0;
  EXPECT_EQ(Download("RACE", "", 60000,
                     [&](ut::ModalScript& script) {
                       // Scripted once. The second round must go straight to the message, or the
                       // request could ask and start over without end.
                       script.Then("TKakuninForm", [&](ui::TForm& form) {
                         ++asked;
                         ut::Click(*form.Find<ui::TButton>("HaiBtn"));
                       });
                       script.Press("TPrintForm", "TojiruBtn");
                     }),
            ui::mrCancel);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(MsgCount, 2);
  EXPECT_EQ(MsgLine1, "データの読み込みに失敗しました。");
  EXPECT_FALSE(sys::FileExists(save + "/cache/old.dat"));
  // Emptying is limited to the cache; a neighbouring folder inside the save folder keeps its
  // files.
  EXPECT_TRUE(sys::FileExists(save + "/keep/mine.txt"));
  EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");
}

// A realtime request does not offer to discard anything: the same faults that raise the question
// for stored data lead directly to the message.
TEST_F(DownloadTest, RealtimeBrokenFileEndsWithTheMessage) {
  Realtime("0B30", kRaceA, "20240526093000-O1.dat", {RecordBuilder("O1", '1').Set(O1::RaceKey, kRaceA).Build()});
  Faults("JVRead -402 5\nJVFiledelete -1 1\n");
  EXPECT_EQ(Download("0B30", kRaceA, 60000, [](ut::ModalScript& script) { script.Press("TPrintForm", "TojiruBtn"); }),
            ui::mrCancel);
  EXPECT_EQ(MsgLine2, "ダウンロードしたデータが破損している可能性があります。");
}

TEST_F(DownloadTest, RecordsThatNameNoStoreFileAreBrokenData) {
  std::string climbing = RA(kRaceA);
  // Replaces the eight characters of the date in the race key, from which the path of the store
  // file is built, with steps to parent folders of the same length. The record keeps its size, so
  // only the check of the key can refuse it.
  climbing.replace(11, 8, "../../..");
  Stored("RACE", "20240526180000-RA1.dat", {climbing, RA(kRaceA)});
  Stored("RACE", "20240527180000-RA2.dat", {RA("2024052705020811")});
  Stored("RACE", "20240528180000-XX.dat", {std::string("ZZ1") + std::string(40, ' ') + "\r\n", RA("2024052805020811")});
  // A refused record costs the rest of its file, even the good record behind it, but not the files
  // that follow. The import still ends normally, and its stamp reaches the last file, so the
  // broken ones are not fetched again.
  EXPECT_EQ(Download("RACE"), 1);
  EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 0u);  // the rest of the broken file
  EXPECT_EQ(StoredCount("2024/RA/RA20240527.dat", RA::kLength), 1u);
  EXPECT_EQ(StoredCount("2024/RA/RA20240528.dat", RA::kLength), 0u);  // skipped after the unknown type
  EXPECT_FALSE(sys::FileExists(dir_.Path() + "/RA.dat"));
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240528180000");
}

TEST_F(DownloadTest, SetUpOpensDifnThreeTimesOrTwiceWhenResumed) {
  struct Case {
    const char* name;
    bool resume;
    const char* left;  // the fault line left after the import
  } cases[] = {{"set-up", false, "JVOpen -1 1 DIFN\n"}, {"resumed set-up", true, "JVOpen -1 2 DIFN\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JVOpenOption = 4;
    JVDifnResume = c.resume;
    // The fault serves as a counter. An open answered with -1 has no data and the import goes on,
    // and each one takes one from the four: a set-up opens DIFN three times and leaves 1, a
    // resumed one twice and leaves 2.
    Faults("JVOpen -1 4 DIFN\n");
    EXPECT_EQ(Download("DIFNYSCH"), 1);
    EXPECT_EQ(sys::ReadWholeFile(feed_ + "/faults.txt").value_or(""), c.left);
    EXPECT_EQ(JVOpenOption, 4);
  }
}

// The folder named here may be emptied, so an empty, relative or missing path, the root and the
// home folder are refused. The home folder is given with a trailing dot to show that another
// spelling of it is recognised too.
TEST_F(DownloadTest, SaveFolderIsEmptiedOnlyWhenItIsSafe) {
  const char* home = std::getenv("HOME");
  EXPECT_FALSE(IsDisposableSaveFolder(""));
  EXPECT_FALSE(IsDisposableSaveFolder("/"));
  EXPECT_FALSE(IsDisposableSaveFolder("relative/Save"));
  EXPECT_FALSE(IsDisposableSaveFolder(dir_.Path() + "/missing"));
  if (home) {
    EXPECT_FALSE(IsDisposableSaveFolder(std::string(home) + "/."));
  }
  EXPECT_TRUE(IsDisposableSaveFolder(dir_.Path()));
}

TEST_F(DownloadTest, CancelInTheMiddleLeavesTheStamp) {
  // More files than one time slice reads, one race day each.
  const int files = kJVSliceFiles * 3;
  for (int i = 0; i < files; ++i) {
    const std::string date = DatePlusDays("20240101", i);
    Stored("RACE", date + "180000-RA.dat", {RA(date + "05020811")});
  }
  ImportStamp[kSpecRACE] = "20231201000000";
  // Set by hand because Download advances the clock in a single step, while this script has to
  // stop in the middle.
  JVRealtimeSpec = "RACE";
  JVRealtimeKey.clear();
  JVDownloadMode = 1;
  ut::ModalScript script;
  script.Then("TJVDownloadForm", [&](ui::TForm& form) {
    // Moves on by one millisecond at a time until a first file has been read; the bound of 100
    // keeps the test from hanging if none ever is.
    for (int i = 0; i < 100 && JVFilesRead == 0; ++i) ut::AdvanceTime(1);
    ut::CloseByTitleBar(form);
  });
  script.Then("TKakuninForm", [](ui::TForm& form) {
    EXPECT_EQ(MsgLine1, "JRA-VANデータの取り込みを一時停止しました。");
    ut::Click(*form.Find<ui::TButton>("HaiBtn"));
  });
  EXPECT_EQ(JVDownloadForm->ShowModal(), ui::mrCancel);
  EXPECT_GT(JVFilesRead, 0);
  EXPECT_LT(JVFilesRead, files);
  // Days already stored stay in the store, but the stamp does not move. The next import reads
  // those files again, so that the ones not reached are not lost.
  EXPECT_EQ(ImportStamp[kSpecRACE], "20231201000000");
  const std::string last = DatePlusDays("20240101", files - 1);
  EXPECT_EQ(StoredCount(last.substr(0, 4) + "/RA/RA" + last + ".dat", RA::kLength), 0u);
  EXPECT_EQ(JVState, 0);
  EXPECT_FALSE(JVDownloadShown);
}

TEST_F(DownloadTest, StepsThatNeedNoWaitShareATick) {
  Stored("RACE", "20240526180000-RA1.dat", {RA(kRaceA)});
  Stored("DIFN", "20240520120000-UM.dat", {UM("2021104321")});
  Stored("YSCH", "20240101000000-YS.dat", {});
  ImportStamp[kSpecYSCH] = "20240601000000";  // nothing new
  struct Case {
    int statusSteps;
    bool doneInOneTick;
  };
  for (const Case c : {Case{1, true}, Case{3, false}}) {
    SCOPED_TRACE(c.statusSteps);
    ImportStamp[kSpecRACE] = ImportStamp[kSpecDIFN] = "00000000000000";
    // StatusSteps sets how long the service reports a download in progress. With 1 it is finished
    // at the first look; with 3 the import has to wait for later ticks. The service is made anew
    // below, after the file is written.
    ASSERT_TRUE(sys::WriteWholeFile(feed_ + "/service.ini", "StatusSteps=" + std::to_string(c.statusSteps) + "\r\n"));
    JVLinkObj = std::make_unique<sys::LocalDataService>(feed_, [] { return std::string("20991231235959"); });
    ASSERT_EQ(JVLinkObj->JVInit("Tavrin1.97"), 0);
    JVRealtimeSpec = "YSCHRACEDIFN";
    JVDownloadMode = 1;
    ut::ModalScript script;
    script.Then("TJVDownloadForm", [&](ui::TForm&) {
      ut::AdvanceTime(1);
      // Open, status, records, the next spec: without a download to wait
      // for, the whole request in the first tick.
      EXPECT_EQ(JVState == 0, c.doneInOneTick);
      ut::AdvanceTime(60000);
    });
    EXPECT_EQ(JVDownloadForm->ShowModal(), 1);
    EXPECT_EQ(ImportStamp[kSpecDIFN], "20240520120000");
  }
}

TEST_F(DownloadTest, StoreWriteErrorStopsTheImportAndKeepsTheStamp) {
  Stored("DIFN", "20240520120000-UM.dat", {UM("2021104321"), UM("2021104322")});
  JVRealtimeSpec = "DIFN";
  JVDownloadMode = 1;
  std::string shown;
  ut::ModalScript script;
  script.Then("TJVDownloadForm", [](ui::TForm&) {
    // The limit lasts until this step returns. A horse record is longer than 100 bytes, so writing
    // the held horses fails while the clock advances.
    sys::test::FileSizeLimit limit(100);  // the held horses cannot be written
    ut::AdvanceTime(60000);
  });
  script.Then("TMessageForm", [&](ui::TForm& form) {
    shown = form.Find<ui::TLabel>("Line1")->Caption;
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  script.Then("TJVDownloadForm", [](ui::TForm& form) {
    ut::AdvanceTime(5000);  // the machine has stopped: nothing more happens
    // A write error leaves the import stopped, not finished: it neither tries again nor closes the
    // window. The user has to close it and confirm, which gives mrCancel.
    EXPECT_NE(JVState, 0);
    ut::CloseByTitleBar(form);
  });
  script.Press("TKakuninForm", "HaiBtn");
  EXPECT_EQ(JVDownloadForm->ShowModal(), ui::mrCancel);
  EXPECT_NE(shown.find("UM2021AA.dat"), std::string::npos) << shown;
  // The horses never reached the disk. A stamp moved on here would keep the next import from
  // fetching them.
  EXPECT_EQ(ImportStamp[kSpecDIFN], "00000000000000");
}

TEST_F(DownloadTest, PauseAnsweredNoResumesTheImport) {
  Stored("RACE", "20240526180000-RA1.dat", {RA(kRaceA)});
  JVRealtimeSpec = "RACE";
  JVDownloadMode = 1;
  ut::ModalScript script;
  script.Then("TJVDownloadForm", [](ui::TForm& form) {
    ut::AdvanceTime(2);
    // Escape pauses the import and asks the same question as closing by the title bar. After いいえ
    // the window goes on from where it stood, and the next step sees it finish with result 1.
    ut::PressKey(form, ui::VK_ESCAPE);
  });
  script.Press("TKakuninForm", "IieBtn");
  script.Then("TJVDownloadForm", [](ui::TForm&) { ut::AdvanceTime(60000); });
  EXPECT_EQ(JVDownloadForm->ShowModal(), 1);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526180000");
}

}  // namespace
}  // namespace tavrin
