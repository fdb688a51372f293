// The download window over the import engine: what it draws, tells and does
// with the outcome of a run. The engine's logic is tested without the window
// in import_engine_test.cpp.
#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/message_windows.h"
#include "core/race_key.h"
#include "core/settings.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/import_progress.h"
#include "store/import_state_machine.h"
#include "store/race_day_paths.h"
#include "store/record_layouts.h"
#include "store/record_writer.h"
#include "store/windows/jv_download_form.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/core/open_faults.h"
#include "tests/store/import_feed.h"
#include "tests/store/catalogue_fixtures.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// The lines of an error box, one after the other.
std::string BoxText(ui::TForm& form) {
  std::string text;
  for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
    text += (i > 1 ? "\n" : "") + label->Caption;
  return text;
}

// The program started with the data service over a feed folder of the
// test, on a clock that has every file available.
class DownloadTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Connect();
    JVSetupLevel = 4;
  }

  // A new control over the feed (it reads the feed's settings when made).
  void Connect() {
    JVLinkObj = std::make_unique<sys::LocalDataService>(feed_.Folder(), [] { return std::string("20991231235959"); });
    ASSERT_EQ(JVLinkObj->JVInit("Tavrin1.97"), 0);
  }

  // Shows the window for specs (and keys) as the callers do; the window runs
  // for ms of the program's clock, answering what script holds next.
  int Download(const std::string& specs, const std::string& keys = "", std::uint32_t ms = 60000,
               const std::function<void(ut::ModalScript&)>& more = nullptr) {
    JVRealtimeSpec = specs;
    JVRealtimeKey = keys;
    JVDownloadMode = kJVDownloadRequested;
    ut::ModalScript script;
    script.Then("TJVDownloadForm", [ms](ui::TForm&) { ut::AdvanceTime(ms); });
    if (more) more(script);
    int result = JVDownloadForm->ShowModal();
    EXPECT_EQ(script.Pending(), 0u);
    return result;
  }
  // The records in a store file.
  size_t StoredCount(const std::string& relPath, int length) const {
    std::optional<std::uint64_t> size = sys::FileSize(JraDataDir + "/" + relPath);
    return size ? *size / length : 0;
  }

  TestFeed feed_{dir_.Path() + "/feed"};
};

TEST_F(DownloadTest, WindowDrawsTheProgressOfTheRun) {
  feed_.StatusSteps(999);  // a download of about a second
  Connect();
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA), RaRecord(kRaceB)});
  feed_.Stored("RACE", "20240527180000-RA2.dat", {RaRecord("2024052705020811")});
  TJVDownloadForm& form = *JVDownloadForm;
  JVRealtimeSpec = "RACE";
  JVDownloadMode = kJVDownloadRequested;
  ut::ModalScript script;
  script.Then("TJVDownloadForm", [&](ui::TForm&) {
    // The open: the download waits, the caption asks the user to wait.
    ut::AdvanceTime(1);
    EXPECT_EQ(form.Caption, "そのままお待ち下さい。。。");
    EXPECT_EQ(form.DownloadLbl.Caption, "JRA-VAN ダウンロード(0/2)");
    EXPECT_EQ(form.NameLbl1.Caption, "ダウンロード中データ…「");
    EXPECT_EQ(form.NameLbl5.Caption, "出馬表・成績・確定オッズ・票数」");
    EXPECT_EQ(form.NameLbl5.Left, form.NameLbl1.Left + form.NameLbl1.Width);
    EXPECT_EQ(form.NameLbl5.Width, 375 - form.NameLbl5.Left);
    EXPECT_EQ(form.DownloadBar.Max, kDownloadBarRange);
    EXPECT_EQ(form.DownloadBar.Position, kDownloadBarRange / 2);
    // Half a second into the run the caption counts the wait (WaitCaption).
    ut::AdvanceTime(600);
    EXPECT_EQ(form.Caption, "そのままお待ち下さい。");
    ut::AdvanceTime(60000);
    EXPECT_EQ(JVRun.JVState, kJVIdle);  // finished; the window shows the end
    EXPECT_EQ(form.DownloadLbl.Caption, "JRA-VAN ダウンロード完了(2/2)");
    EXPECT_EQ(form.DownloadBar.Position, kDownloadBarRange);
    EXPECT_EQ(form.ReadLbl.Caption, "JRA-VAN 取り込み完了(2/2)");
    EXPECT_EQ(form.ReadBar.Position, 2);
    EXPECT_EQ(form.ReadBar.Max, 2);
    EXPECT_EQ(form.NameLbl1.Caption, "取り込み中データ…「競走 ");
  });
  EXPECT_EQ(form.ShowModal(), 1);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_FALSE(JVDownloadShown);
  EXPECT_EQ(JVDownloadMode, kJVDownloadActive);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240527180000");
}

TEST_F(DownloadTest, DrawProgressPlacesNameLabelsAndThePassCounter) {
  TJVDownloadForm& form = *JVDownloadForm;
  ImportProgress progress;
  progress.readLbl = "JRA-VAN 取り込み(3/3) 追加処理(";
  progress.readLbl2 = "12";
  progress.readLbl3 = "/30)";
  progress.passCounter = true;
  progress.nameLbls = {"取り込み中データ…「競走 ", "2024年", "5月", "26日 ", "東京 11R」"};
  EXPECT_TRUE(form.DrawProgress(progress));
  EXPECT_EQ(form.ReadLbl2.Caption, "12");
  EXPECT_EQ(form.ReadLbl2.Left, form.ReadLbl.Left + form.ReadLbl.Width);
  EXPECT_EQ(form.ReadLbl3.Left, form.ReadLbl2.Left + form.ReadLbl2.Width);
  EXPECT_EQ(form.ReadLbl3.Width, 375 - form.ReadLbl3.Left);
  const std::array<ui::TLabel*, 5> names = {&form.NameLbl1, &form.NameLbl2, &form.NameLbl3, &form.NameLbl4,
                                            &form.NameLbl5};
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(names[i]->Caption, progress.nameLbls[i]);
    EXPECT_EQ(names[i]->Left, names[i - 1]->Left + names[i - 1]->Width) << i;
  }
  EXPECT_FALSE(form.DrawProgress(progress));  // nothing changed, nothing drawn
}

struct EndCase {
  const char* name;
  const char* faults;
  const char* spec;
  std::vector<std::string> lines;  // the message shown; none when empty
};

TEST_F(DownloadTest, EndedRunShowsItsMessageAndClosesWithCancel) {
  const EndCase cases[] = {
      {"open of a busy server", "JVOpen -421 5 RACE\n", "RACE", OpenFailureMessage(-421, true)},
      {"more files than announced", "JVStatus +1 1\n", "RACE", TooManyFilesMessage()},
      {"realtime broken file", "JVFiledelete -1 1\n", "0B30",
       WithBrokenFeedFile(BrokenDataMessage(false),
                          feed_.Folder() + "/realtime/0B30/" + kRaceA + "/20240526093000-O1.dat")},
      {"the user cancelled the service's dialog", "JVOpen -2 1\n", "RACE", {}},
  };
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  feed_.Realtime("0B30", kRaceA, "20240526093000-O1.dat", {O1Record(kRaceA).substr(0, 100)});
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    feed_.Faults(c.faults);
    std::vector<std::string> shown;
    int result = Download(c.spec, kRaceA, 60000, [&](ut::ModalScript& script) {
      if (c.lines.empty()) return;
      script.Then("TPrintForm", [&](ui::TForm& form) {
        for (int i = 1; i <= MsgCount; ++i) shown.push_back(*MsgLine(i));
        ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
      });
    });
    EXPECT_EQ(result, ui::mrCancel);
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(JVRun.JVState, kJVIdle);
    EXPECT_FALSE(JVDownloadShown);
  }
}

TEST_F(DownloadTest, BrokenFileOffersToDiscardTheDownloadOncePerRequest) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA).substr(0, 100)});
  const std::string save = JVLinkObj->SaveFolder();
  ASSERT_TRUE(sys::ForceDirectories(save + "/cache"));
  ASSERT_TRUE(sys::ForceDirectories(save + "/keep"));
  ASSERT_TRUE(sys::WriteWholeFile(save + "/cache/old.dat", "x"));
  ASSERT_TRUE(sys::WriteWholeFile(save + "/keep/mine.txt", "x"));

  // いいえ: the import ends.
  feed_.Faults("JVFiledelete -1 1\n");
  EXPECT_EQ(Download("RACE", "", 60000, [](ut::ModalScript& script) { script.Press("TKakuninForm", "IieBtn"); }),
            ui::mrCancel);
  EXPECT_EQ(MsgCount, 6);
  EXPECT_EQ(*MsgLine(4), feed_.Folder() + "/stored/RACE/20240526180000-RA1.dat") << "the stand-in names the file";
  EXPECT_EQ(*MsgLine(6), "ダウンロードしたデータを破棄してセットアップし直します。");
  EXPECT_TRUE(sys::FileExists(save + "/cache/old.dat"));

  // はい: the save folder's cache is emptied and the request starts again;
  // a second broken file in the same request ends it with the message.
  feed_.Faults("JVFiledelete -1 2\n");
  int asked = 0;
  EXPECT_EQ(Download("RACE", "", 60000,
                     [&](ut::ModalScript& script) {
                       script.Then("TKakuninForm", [&](ui::TForm& form) {
                         ++asked;
                         ut::Click(*form.Find<ui::TButton>("HaiBtn"));
                       });
                       script.Press("TPrintForm", "TojiruBtn");
                     }),
            ui::mrCancel);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(MsgCount, 5);
  EXPECT_EQ(MsgLine1, "データの読み込みに失敗しました。");
  EXPECT_FALSE(sys::FileExists(save + "/cache/old.dat"));
  EXPECT_TRUE(sys::FileExists(save + "/keep/mine.txt"));
  EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");
}

// A full disk (the race files' folder on a full file system) stops the run
// as an interrupted one and says so: what was full, how much is needed, that
// it goes on from there. The stamp stays, so the run resumes.
TEST_F(DownloadTest, AFullDiskIsToldAndTheRunStopsToResumeLater) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  const std::string full = DayFilePath(JraDataDir, "RA", "20240526", RaceKey(kRaceA).JyoCD());
  sys::test::FullFolder disk(full.substr(0, full.rfind('/')));
  if (!disk.Made()) GTEST_SKIP() << "no file system can be mounted here";
  std::vector<std::string> told;
  const int result = Download("RACE", "", 60000, [&](ut::ModalScript& script) {
    script.Then("TPrintForm", [&](ui::TForm& form) {
      told = ShownLines();
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
  });
  EXPECT_EQ(result, ui::mrCancel);
  ASSERT_EQ(told.size(), 6u);
  EXPECT_EQ(told[0], "ハードディスクの空き容量がなくなったため、");
  EXPECT_EQ(told[3], full);
  EXPECT_EQ(told[4], "あと約100Ｍバイト以上の空きが必要です。");
  EXPECT_NE(told[5].find("続けて取り込みます"), std::string::npos);
  EXPECT_FALSE(JVDownloadShown);
  EXPECT_TRUE(JVDownloadFailed);
  EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");
}

TEST_F(DownloadTest, CancelInTheMiddleLeavesTheStamp) {
  // More files than one time slice reads, one race day each.
  const int files = kJVSliceFiles * 3;
  for (int i = 0; i < files; ++i) {
    const std::string date = DatePlusDays("20240101", i);
    feed_.Stored("RACE", date + "180000-RA.dat", {RaRecord(date + "05020811")});
  }
  ImportStamp[kSpecRACE] = "20231201000000";
  JVRealtimeSpec = "RACE";
  JVRealtimeKey.clear();
  JVDownloadMode = kJVDownloadRequested;
  ut::ModalScript script;
  script.Then("TJVDownloadForm", [&](ui::TForm& form) {
    for (int i = 0; i < 100 && JVRun.JVFilesRead == 0; ++i) ut::AdvanceTime(1);
    ut::CloseByTitleBar(form);
  });
  script.Then("TKakuninForm", [](ui::TForm& form) {
    EXPECT_EQ(MsgLine1, "JRA-VANデータの取り込みを一時停止しました。");
    ut::Click(*form.Find<ui::TButton>("HaiBtn"));
  });
  EXPECT_EQ(JVDownloadForm->ShowModal(), ui::mrCancel);
  EXPECT_GT(JVRun.JVFilesRead, 0);
  EXPECT_LT(JVRun.JVFilesRead, files);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20231201000000");
  const std::string last = DatePlusDays("20240101", files - 1);
  EXPECT_EQ(StoredCount(last.substr(0, 4) + "/RA/RA" + last + ".dat", RA::kLength), 0u);
  EXPECT_EQ(JVRun.JVState, kJVIdle);
  EXPECT_FALSE(JVDownloadShown);
}

TEST_F(DownloadTest, FinishedWindowClosesInTheTickThatEndsTheRun) {
  feed_.StatusSteps(1);
  Connect();
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  JVRealtimeSpec = "RACE";
  JVDownloadMode = kJVDownloadRequested;
  ut::ModalScript script;
  script.Then("TJVDownloadForm", [](ui::TForm& form) {
    ut::AdvanceTime(1);
    EXPECT_EQ(JVRun.JVState, kJVIdle);  // done in the first tick
    EXPECT_EQ(form.ModalResult, 1);     // and the window closes with it
  });
  EXPECT_EQ(JVDownloadForm->ShowModal(), 1);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_FALSE(JVDownloadShown);
}

TEST_F(DownloadTest, StoreWriteErrorStopsTheImportAndKeepsTheStamp) {
  feed_.Stored("DIFN", "20240520120000-UM.dat", {UmRecord("2021104321"), UmRecord("2021104322")});
  JVRealtimeSpec = "DIFN";
  JVDownloadMode = kJVDownloadRequested;
  std::string shown;
  ut::ModalScript script;
  test::MarkBeforeTheLimit({JraDataDir + "/2021/UM/UM2021AA.dat"});
  script.Then("TJVDownloadForm", [](ui::TForm&) {
    sys::test::FileSizeLimit limit(100);  // the held horses cannot be written
    ut::AdvanceTime(60000);
  });
  script.Then("TMessageForm", [&](ui::TForm& form) {
    shown = BoxText(form);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  script.Then("TJVDownloadForm", [](ui::TForm& form) {
    ut::AdvanceTime(5000);  // the machine has stopped: nothing more happens
    EXPECT_NE(JVRun.JVState, kJVIdle);
    ut::CloseByTitleBar(form);
  });
  script.Press("TKakuninForm", "HaiBtn");
  EXPECT_EQ(JVDownloadForm->ShowModal(), ui::mrCancel);
  EXPECT_NE(shown.find("UM2021AA.dat"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("ファイルに書き込めません：\nJraData/2021/UM/UM2021AA.dat\n"), 0u) << shown;
  EXPECT_EQ(ImportStamp[kSpecDIFN], "00000000000000");
}

TEST_F(DownloadTest, WriterThatCannotBeResetEndsTheRunWithTheFileError) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  ASSERT_EQ(FileRecord(UmRecord("2021104321"), "DIFN"), FileResult::kFiled);  // held back by its store file
  test::MarkBeforeTheLimit({JraDataDir + "/2021/UM/UM2021AA.dat", JraDataDir + "/2024/RA/RA20240526.dat"});
  std::optional<sys::test::FileSizeLimit> limit(std::in_place, 100);  // the held horse cannot be written
  JVRealtimeSpec = "RACE";
  JVDownloadMode = kJVDownloadRequested;
  std::string shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& form) {
    shown = BoxText(form);
    limit.reset();
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  // The window closes by itself once the error is told.
  EXPECT_EQ(JVDownloadForm->ShowModal(), ui::mrCancel);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_NE(shown.find("UM2021AA.dat"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("ファイルに書き込めません：\nJraData/2021/UM/UM2021AA.dat\n"), 0u) << shown;
  EXPECT_EQ(JVRun.JVState, kJVIdle);
  EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");
  EXPECT_EQ(StoredCount("2024/RA/RA20240526.dat", RA::kLength), 0u);
}

// A store file that cannot be opened to be written (a folder the user
// made read-only) is told as a write that failed, named from the program
// folder, and the run ends.
TEST_F(DownloadTest, AStoreFileThatCannotBeOpenedToBeWrittenIsToldAsAWrite) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/RA"));
  JVRealtimeSpec = "RACE";
  JVDownloadMode = kJVDownloadRequested;
  std::string shown;
  ut::ModalScript script;
  test::OpenFault denied(test::WritingTo(JraDataDir + "/2024/RA/RA20240526.dat"), EACCES);
  script.Then("TJVDownloadForm", [](ui::TForm&) { ut::AdvanceTime(60000); });
  script.Then("TMessageForm", [&](ui::TForm& form) {
    shown = BoxText(form);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  script.Then("TJVDownloadForm", [](ui::TForm& form) { ut::CloseByTitleBar(form); });
  script.Press("TKakuninForm", "HaiBtn");
  JVDownloadForm->ShowModal();
  EXPECT_EQ(shown, "ファイルに書き込めません：\nJraData/2024/RA/RA20240526.dat\nアクセスする権限がありません") << shown;
  EXPECT_EQ(ImportStamp[kSpecRACE], "00000000000000");
}

TEST_F(DownloadTest, SettingsThatCannotBeWrittenAreReported) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  ASSERT_TRUE(sys::DeleteFile(IniPath()));
  ASSERT_TRUE(sys::ForceDirectories(IniPath()));  // a folder in the file's place
  std::string shown;
  EXPECT_EQ(Download("RACE", "", 60000,
                     [&](ut::ModalScript& script) {
                       script.Then("TMessageForm", [&](ui::TForm& form) {
                         shown = form.Find<ui::TLabel>("Line1")->Caption;
                         ut::Click(*form.Find<ui::TButton>("OKBtn"));
                       });
                     }),
            1);
  EXPECT_EQ(shown, "設定ファイル（Tavrin-ini.dat）を書き込めませんでした。");
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526180000");
}

TEST_F(DownloadTest, PauseAnsweredNoResumesTheImport) {
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  JVRealtimeSpec = "RACE";
  JVDownloadMode = kJVDownloadRequested;
  ut::ModalScript script;
  script.Then("TJVDownloadForm", [](ui::TForm& form) {
    ut::AdvanceTime(2);
    ut::PressKey(form, ui::VK_ESCAPE);
  });
  script.Press("TKakuninForm", "IieBtn");
  script.Then("TJVDownloadForm", [](ui::TForm&) { ut::AdvanceTime(60000); });
  EXPECT_EQ(JVDownloadForm->ShowModal(), 1);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526180000");
}

}  // namespace
}  // namespace tavrin
