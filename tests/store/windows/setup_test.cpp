// The set-up on the started program, with the data service over a feed
// folder of the test: the choice, the space check, the import in the
// download window, the state it leaves in the settings file, and the resume
// of a set-up that was cut off.
#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/message_windows.h"
#include "core/settei_tab.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "home/windows/uma_tab.h"
#include "store/download_request.h"
#include "store/import_state_machine.h"
#include "store/layouts_race.h"
#include "store/record_builder.h"
#include "store/setup_plan.h"
#include "store/store_layout.h"
#include "store/store_space.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/setup.h"
#include "store/windows/setup_form.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/store/import_feed.h"
#include "tests/sys/fixtures.h"
#include "tools/feed/calendar.h"
#include "tools/feed/feed_writer.h"
#include "tools/feed/world.h"

namespace tavrin {
namespace {

constexpr std::uint64_t kMB = 1048576;
constexpr char kRecent[] = "20240520180000";

// The program started, today 26 May 2024, the free space of the test's
// choosing, the data service over the test's feed.
class SetupTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Clock = [] { return ClockTime{2024, 5, 26, 10, 0, 0, 0}; };
    UpdateNowStamp();
    FreeBytes = [this](const std::string&) -> sys::IoResult<std::uint64_t> { return freeMB_ * kMB; };
    Connect();
  }
  void TearDown() override {
    FreeBytes = MeasureFreeBytes;
    StartedProgramTest::TearDown();
  }

  void Connect() {
    JVLinkObj = std::make_unique<sys::LocalDataService>(feed_.Folder(), [] { return std::string("20991231235959"); });
    ASSERT_EQ(JVLinkObj->JVInit("Tavrin1.97"), 0);
  }
  // A completed set-up of level whose last import was recent.
  static void CompletedSetup(std::uint8_t level) {
    JVSetupLevel = level;
    ImportStamp.fill(kRecent);
    ImportStampBackup = ImportStamp;
  }
  // The settings as the file holds them.
  static void ReloadSettings() {
    ResetSettingsGlobals();
    ASSERT_EQ(LoadIniFile(), IniFileStatus::kOk);
  }
  std::string StoreFile(const std::string& rel) const { return JraDataDir + "/" + rel; }

  TestFeed feed_{dir_.Path() + "/feed"};
  std::uint64_t freeMB_ = 100000;
};

TEST_F(SetupTest, MinimalSetupOfAGeneratedWorldCompletesAndLeavesItsStateInTheSettingsFile) {
  feed::WorldOptions options;
  options.today = *feed::ParseDate("20240524");
  options.weeks = 3;
  options.horsesPerCrop = 300;
  ASSERT_TRUE(feed::ForEachStoredFile(feed::BuildWorld(options), [&](const feed::FeedFileOut& file) {
    const std::string path = feed_.Folder() + "/" + file.path;
    return sys::ForceDirectories(path.substr(0, path.rfind('/'))) && sys::WriteWholeFile(path, file.bytes);
  }));
  std::vector<std::string> asked, done;
  ut::ModalScript script;
  script.Press("TJVSetupForm", "SaishouBtn");
  script.Then("TKakuninForm", [&](ui::TForm& form) {
    asked = ShownLines();
    ut::Click(*form.Find<ui::TButton>("HaiBtn"));
  });
  script.Press("TPrintForm", "TojiruBtn");  // what to mind during the set-up
  script.Then("TJVDownloadForm", [](ui::TForm& form) {
    EXPECT_EQ(JVSetupLevel, 94);
    EXPECT_EQ(JVOpenOption, kJVOpenSetup);
    EXPECT_TRUE(JVSetupSkipSK);
    EXPECT_FALSE(JVDifnResume);
    RunToTheEnd(form);
  });
  script.Then("TPrintForm", [&](ui::TForm& form) {
    done = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  RunJVSetup();
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(asked.size(), 9u);
  EXPECT_EQ(asked[0], "只今から、過去２年のJRA-VANデータの取り込みを");
  ASSERT_FALSE(done.empty());
  EXPECT_EQ(done[0], "本当にお疲れ様でした。");
  EXPECT_EQ(MainForm->SetteiTab->JVTorikomiLbl.Caption, SetupStateText(4));
  EXPECT_FALSE(JVSetupSkipSK);
  EXPECT_FALSE(JVDifnResume);
  EXPECT_TRUE(sys::DirectoryExists(StoreFile("2024/RA")));

  // Everything reached is in the file: the level, each stamp and the
  // from-times of a minimal set-up on 26 May 2024 as the backups.
  const auto stamps = ImportStamp;
  ReloadSettings();
  EXPECT_EQ(JVSetupLevel, 4);
  EXPECT_EQ(ImportStamp, stamps);
  for (ImportSpec spec : {kSpecYSCH, kSpecRACE, kSpecTOKU, kSpecBLDN, kSpecHOSN})
    EXPECT_EQ(ImportStampBackup[spec], "20220526000000") << spec;
  EXPECT_EQ(ImportStampBackup[kSpecDIFN], "00000000000000");
  EXPECT_EQ(ImportStampBackup[kSpecSLOP], "00000000000000");
  for (ImportSpec spec : {kSpecRACE, kSpecDIFN}) EXPECT_GT(ImportStamp[spec], ImportStampBackup[spec]) << spec;
}

// A feed folder with no data: the stand-in says so and names the folder,
// and a set-up that imported nothing is not called interrupted.
TEST_F(SetupTest, ASetUpOnAFeedWithoutDataNamesTheFolderAndIsNotInterrupted) {
  std::vector<std::string> failed;
  ut::ModalScript script;
  script.Press("TJVSetupForm", "SaishouBtn");
  script.Press("TKakuninForm", "HaiBtn");
  script.Press("TPrintForm", "TojiruBtn");  // what to mind during the set-up
  script.Then("TJVDownloadForm", RunToTheEnd);
  script.Then("TPrintForm", [&](ui::TForm& form) {
    failed = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  RunJVSetup();
  EXPECT_EQ(script.Pending(), 0u) << "no interrupted-set-up message follows";
  EXPECT_EQ(failed, (std::vector<std::string>{"ダウンロードに失敗しました。", "エラーコード-504",
                                              "データ提供サービスの代わりのフォルダにデータがありません。",
                                              feed_.Folder(), "tavrin-feed --out <フォルダ> でデータを作ってください。"}));
  EXPECT_EQ(JVSetupLevel, 0);
  EXPECT_EQ(MainForm->SetteiTab->JVTorikomiLbl.Caption, "このボタンを押して、セットアップをおこなってください。");
  ReloadSettings();
  EXPECT_EQ(JVSetupLevel, 0);
}

TEST_F(SetupTest, CutOffSetupResumesWithTheSpecsNotYetDone) {
  feed_.Stored("YSCH", "20240520120000-YS.dat", {RecordBuilder("YS").Set(YS::DayKey, "20240601050301").Build()});
  feed_.Stored("DIFN", "20240520120000-UM.dat", {UmRecord("2021104321")});
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  feed_.Faults("JVOpen -504 1 RACE\n");

  // The RACE open fails: the import ends, the set-up stays interrupted.
  std::vector<std::string> interrupted;
  ut::ModalScript script;
  script.Press("TJVSetupForm", "FullBtn");
  script.Press("TKakuninForm", "HaiBtn");
  script.Press("TPrintForm", "TojiruBtn");
  script.Then("TJVDownloadForm", RunToTheEnd);
  script.Press("TPrintForm", "TojiruBtn");  // the failed open
  script.Then("TPrintForm", [&](ui::TForm& form) {
    interrupted = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  RunJVSetup();
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_FALSE(interrupted.empty());
  EXPECT_EQ(interrupted[0], "セットアップが途中で中断されました。");
  ReloadSettings();
  EXPECT_EQ(JVSetupLevel, 95);
  EXPECT_EQ(MainForm->SetteiTab->JVTorikomiLbl.Caption, SetupStateText(95));

  // "いいえ" to the resume leads to the choice, which may be closed.
  ut::ModalScript declined;
  declined.Then("TKakuninForm", [](ui::TForm& form) {
    EXPECT_EQ(MsgLine1, "フルセットアップ（全てのJRA-VANデータの取り込み）");
    ut::Click(*form.Find<ui::TButton>("IieBtn"));
  });
  declined.Then("TJVSetupForm", [](ui::TForm& form) { ut::PressKey(form, ui::VK_ESCAPE); });
  RunJVSetup();
  EXPECT_EQ(declined.Pending(), 0u);
  EXPECT_EQ(JVSetupLevel, 95);

  // "はい": what did not move is fetched, DIFN again from where it got to.
  feed_.Faults("");
  ut::ModalScript resumed;
  resumed.Press("TKakuninForm", "HaiBtn");
  resumed.Press("TPrintForm", "TojiruBtn");
  resumed.Then("TJVDownloadForm", [](ui::TForm& form) {
    EXPECT_EQ(JVRealtimeSpec, "TOKUBLDNHOSNDIFNRACE");
    EXPECT_TRUE(JVDifnResume);
    EXPECT_FALSE(JVSetupSkipSK);  // a full set-up keeps the offspring records
    RunToTheEnd(form);
  });
  resumed.Press("TPrintForm", "TojiruBtn");  // completed
  RunJVSetup();
  EXPECT_EQ(resumed.Pending(), 0u);
  ReloadSettings();
  EXPECT_EQ(JVSetupLevel, 5);
  EXPECT_EQ(ImportStamp[kSpecRACE], "20240526180000");
}

struct SpaceCase {
  const char* name;
  std::uint8_t level;       // before the set-up
  const char* button;       // the kind chosen
  std::uint64_t freeMB;     // free before anything is deleted
  bool wipes;               // the set-up proceeds and replaces the store
  const char* freeLine;     // the shortfall's second line; none when it proceeds
};

TEST_F(SetupTest, ShortSpaceDeletesNothingAndTellsTheUser) {
  const SpaceCase cases[] = {
      {"minimal over a full set-up", 5, "SaishouBtn", 2040, false, "２Ｇバイト以上空けたのち、設定ページの"},
      {"full over a minimal set-up", 4, "FullBtn", 6100, false, "６Ｇバイト以上空けたのち、設定ページの"},
      {"full over a 10-year set-up", 6, "FullBtn", 4000, false, "４Ｇバイト以上空けたのち、設定ページの"},
      {"10-year over a minimal set-up", 1, "JuunenBtn", 3000, false, "３Ｇバイト以上空けたのち、設定ページの"},
      {"10-year from nothing", 0, "JuunenBtn", 4000, false, "４Ｇバイト以上空けたのち、設定ページの"},
      // 2047 MB free and the 2 MB of the old store that the wipe frees.
      {"minimal, counting what the wipe frees", 5, "SaishouBtn", 2047, true, nullptr},
  };
  const std::string old = "2023/RA/RA20230527.dat";
  feed_.Stored("YSCH", "20240101000000-YS.dat", {});  // a feed with no RACE: the set-up stays interrupted
  for (const SpaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    CompletedSetup(c.level);
    ASSERT_TRUE(SaveIniFile());
    ASSERT_TRUE(sys::ForceDirectories(StoreFile("2023/RA")));
    ASSERT_TRUE(sys::WriteWholeFile(StoreFile(old), std::string(2 * kMB, 'x')));
    freeMB_ = c.freeMB;
    std::vector<std::string> told;
    ut::ModalScript script;
    script.Press("TJVSetupForm", c.button);
    script.Press("TKakuninForm", "HaiBtn");
    script.Press("TPrintForm", "TojiruBtn");
    if (c.wipes) script.Then("TJVDownloadForm", RunToTheEnd);
    script.Then("TPrintForm", [&](ui::TForm& form) {
      told = ShownLines();
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
    RunJVSetup();
    EXPECT_EQ(script.Pending(), 0u);
    if (c.wipes) {
      EXPECT_FALSE(sys::FileExists(StoreFile(old)));
      EXPECT_EQ(JVSetupLevel, 94);  // the feed leaves RACE where it was
      continue;
    }
    EXPECT_EQ(told, (std::vector<std::string>{"ハードディスクの空き容量が不足しています。", c.freeLine,
                                              "「初期データ全取り込み」ボタンをお押しください。"}));
    EXPECT_TRUE(sys::FileExists(StoreFile(old)));
    ReloadSettings();
    EXPECT_EQ(JVSetupLevel, c.level);
    EXPECT_EQ(ImportStamp[kSpecRACE], kRecent);
  }
}

TEST_F(SetupTest, UnmeasurableSpaceIsReportedAndDeletesNothing) {
  CompletedSetup(5);
  ASSERT_TRUE(sys::ForceDirectories(StoreFile("2023/RA")));
  ASSERT_TRUE(sys::WriteWholeFile(StoreFile("2023/RA/RA20230527.dat"), "x"));
  FreeBytes = [](const std::string&) { return sys::IoResult<std::uint64_t>::Failed(EIO); };
  std::string shown;
  ut::ModalScript script;
  script.Press("TJVSetupForm", "SaishouBtn");
  script.Press("TKakuninForm", "HaiBtn");
  script.Press("TPrintForm", "TojiruBtn");
  script.Then("TMessageForm", [&](ui::TForm& form) {
    shown = form.Find<ui::TLabel>("Line1")->Caption;
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  RunJVSetup();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(shown.find("ファイルの大きさを読めません: "), 0u) << shown;
  EXPECT_TRUE(sys::FileExists(StoreFile("2023/RA/RA20230527.dat")));
  EXPECT_EQ(JVSetupLevel, 5);
}

struct UpgradeCase {
  const char* name;
  std::uint8_t level;
  const char* button;
  std::uint8_t interrupted;
  bool keepsBLDN;
};

TEST_F(SetupTest, UpgradeKeepsWhatTheSmallerSetupFetched) {
  const UpgradeCase cases[] = {
      {"minimal to full", 4, "FullBtn", 95, false},
      {"10-year to full", 6, "FullBtn", 95, true},
      {"minimal to 10-year", 4, "JuunenBtn", 96, false},
  };
  feed_.Stored("YSCH", "20240101000000-YS.dat", {});  // a feed with no RACE: the set-up stays interrupted
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(c.name);
    CompletedSetup(c.level);
    KishuChouIndexFrom = "20200101";
    ShubobaIndexFrom = "00000000";
    ut::ModalScript script;
    script.Press("TJVSetupForm", c.button);
    script.Press("TKakuninForm", "HaiBtn");
    script.Press("TPrintForm", "TojiruBtn");
    script.Then("TJVDownloadForm", [&](ui::TForm& form) {
      EXPECT_TRUE(JVDifnResume);
      EXPECT_EQ(JVSetupLevel, c.interrupted);
      RunToTheEnd(form);
    });
    script.Press("TPrintForm", "TojiruBtn");  // interrupted: the feed leaves RACE
    RunJVSetup();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(ImportStampBackup[kSpecDIFN], kRecent);
    EXPECT_EQ(ImportStampBackup[kSpecSLOP], kRecent);
    EXPECT_EQ(ImportStampBackup[kSpecBLDN], c.keepsBLDN ? kRecent : "00000000000000");
    EXPECT_EQ(KishuChouIndexFrom, "20220526");
    EXPECT_EQ(ShubobaIndexFrom, "00000000");
  }
}

// The progeny box of the settings tab shows the setting as the set-up leaves
// it: cleared with the store it was built from as soon as the store is
// wiped (during the import already), still ticked after an upgrade.
TEST_F(SetupTest, TheProgenyBoxFollowsWhatTheSetUpDoesToItsSetting) {
  const struct {
    const char* name;
    std::uint8_t level;
    const char* lastRace;  // the RACE stamp before the set-up
    const char* button;
    bool keeps;            // the progeny function stays on
  } cases[] = {
      {"minimal over a full set-up", 5, kRecent, "SaishouBtn", false},
      {"full over a minimal set-up a year old", 4, "20230525180000", "FullBtn", false},
      {"full over a minimal set-up", 4, kRecent, "FullBtn", true},
  };
  feed_.Stored("YSCH", "20240101000000-YS.dat", {});  // a feed with no RACE: the set-up stays interrupted
  const ui::TCheckBox& box = MainForm->SetteiTab->ShubobaKoushinChk;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CompletedSetup(c.level);
    ImportStamp[kSpecRACE] = ImportStampBackup[kSpecRACE] = c.lastRace;
    ShubobaIndexFrom = "20200101";
    MainForm->SetteiTab->ShowOptionSettings();
    ASSERT_TRUE(box.Checked());
    std::optional<bool> checkedDuringImport;
    ut::ModalScript script;
    script.Press("TJVSetupForm", c.button);
    script.Press("TKakuninForm", "HaiBtn");
    script.Press("TPrintForm", "TojiruBtn");
    script.Then("TJVDownloadForm", [&](ui::TForm& form) {
      checkedDuringImport = box.Checked();
      RunToTheEnd(form);
    });
    script.Press("TPrintForm", "TojiruBtn");  // interrupted: the feed leaves RACE
    RunJVSetup();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(checkedDuringImport, c.keeps);
    EXPECT_EQ(box.Checked(), c.keeps);
    ReloadSettings();
    EXPECT_EQ(ShubobaIndexFrom != "00000000", c.keeps) << ShubobaIndexFrom;
  }
}

// A disk that fills up during a set-up: the files of two horses' records
// take no bytes (they are /dev/full). The import halts on the first, and the
// window's close writes out what the writer still holds for the second. The
// user is told once, by the box that names the file, the space needed and
// how to go on; the set-up stays interrupted for a resume.
TEST_F(SetupTest, AFullDiskIsToldOnceWithHowToGoOn) {
  const std::string horses[] = {UmRecord("2021104321"), UmRecord("2020104322")};
  feed_.Stored("DIFN", "20240520120000-UM.dat", {horses[0], horses[1]});
  feed_.Stored("RACE", "20240526180000-RA1.dat", {RaRecord(kRaceA)});
  // The horse files' folders on full file systems.
  std::vector<std::unique_ptr<sys::test::FullFolder>> disks;
  for (const std::string& horse : horses) {
    const std::string path = RecordFilePath(JraDataDir, horse);
    disks.push_back(std::make_unique<sys::test::FullFolder>(path.substr(0, path.rfind('/'))));
    if (!disks.back()->Made()) GTEST_SKIP() << "no file system can be mounted here";
  }
  // A minimal set-up under way: its resume builds on the store as it is.
  JVSetupLevel = 94;
  ASSERT_TRUE(SaveIniFile());
  std::vector<std::vector<std::string>> told;
  ut::ModalScript script;
  script.Press("TKakuninForm", "HaiBtn");   // go on with it
  script.Press("TPrintForm", "TojiruBtn");  // what to mind during the set-up
  script.Then("TJVDownloadForm", RunToTheEnd);
  script.Then("TPrintForm", [&](ui::TForm& form) {
    told.push_back(ShownLines());
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  RunJVSetup();
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(told.size(), 1u);
  ASSERT_EQ(told[0].size(), 6u);
  EXPECT_EQ(told[0][0], "ハードディスクの空き容量がなくなったため、");
  EXPECT_NE(told[0][5].find("続けて取り込みます"), std::string::npos);
  EXPECT_EQ(JVSetupLevel, 94);
  ReloadSettings();
  EXPECT_EQ(JVSetupLevel, 94);
}

TEST_F(SetupTest, StateLabelFollowsTheLevel) {
  const struct {
    std::uint8_t level;
    const char* text;
  } cases[] = {
      {0, "このボタンを押して、セットアップをおこなってください。"},
      {1, "最小セットアップが完了しています。このボタンでフルセットアップへ移行できます。"},
      {4, "最小セットアップが完了しています。このボタンでフルセットアップへ移行できます。"},
      {2, "フルセットアップが完了しています。再セットアップする場合、このボタンをお押しください。"},
      {5, "フルセットアップが完了しています。再セットアップする場合、このボタンをお押しください。"},
      {3, "10年セットアップが完了しています。このボタンでフルセットアップへ移行できます。"},
      {6, "10年セットアップが完了しています。このボタンでフルセットアップへ移行できます。"},
      {91, "前回、セットアップが途中で中断されました。このボタンでセットアップをおこなってください。"},
      {99, "前回、セットアップが途中で中断されました。このボタンでセットアップをおこなってください。"},
      {7, "このボタンを押して、セットアップをおこなってください。"},
      {90, "このボタンを押して、セットアップをおこなってください。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    JVSetupLevel = c.level;
    ShowSetupState();
    EXPECT_EQ(MainForm->SetteiTab->JVTorikomiLbl.Caption, c.text);
  }
}

TEST_F(SetupTest, SetupWindowFocusesTheNextSizeAndEscChoosesNothing) {
  for (std::uint8_t level : {0, 1, 2, 3, 4, 5, 6, 95}) {
    SCOPED_TRACE(static_cast<int>(level));
    JVSetupLevel = level;
    const bool smallerDone = level == 1 || level == 3 || level == 4 || level == 6;
    ut::ModalScript script;
    script.Then("TJVSetupForm", [&](ui::TForm& form) {
      auto& setup = dynamic_cast<TJVSetupForm&>(form);
      EXPECT_EQ(form.ActiveControl, smallerDone ? &setup.JuunenBtn : &setup.SaishouBtn);
      ut::PressKey(form, ui::VK_ESCAPE);
    });
    TJVSetupForm form;
    EXPECT_NE(form.ShowModal(), 1);
    EXPECT_EQ(script.Pending(), 0u);
  }
}

TEST_F(SetupTest, CancelInTheSetupWindowEndsTheSetUpWithNothingChanged) {
  CompletedSetup(4);
  const auto stamps = ImportStamp;
  ut::ModalScript script;  // no question, no message, no download follows
  script.Then("TJVSetupForm", [](ui::TForm& form) {
    auto& setup = dynamic_cast<TJVSetupForm&>(form);
    EXPECT_EQ(setup.CancelBtn.Caption, "キャンセル");
    ut::Click(setup.CancelBtn);
  });
  RunJVSetup();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(JVSetupLevel, 4);
  EXPECT_EQ(ImportStamp, stamps);
}

TEST_F(SetupTest, DeleteRankFilesDeletesTheListedAgesAndTheDateFile) {
  ui::TStrings& ages = MainForm->UmaTab->USeirekiBoxR.Items;
  ages.Clear();
  for (const char* item : {" 2～6歳 ", " 2～9歳 ", " 全馬齢 ", " ２歳馬 ", " ３歳馬 ", " 10歳馬 "}) ages.Add(item);
  auto rank = [this](int year) { return StoreFile(std::to_string(year) + "/RankUma" + std::to_string(year) + ".dat"); };
  for (int year : {2022, 2021, 2019, 2014}) {
    ASSERT_TRUE(sys::ForceDirectories(StoreFile(std::to_string(year))));
    ASSERT_TRUE(sys::WriteWholeFile(rank(year), "102\r\n100\r\n00000\r\n"));
  }
  ASSERT_TRUE(sys::WriteWholeFile(StoreFile("RankUHiduke.dat"), "102\r\n"));
  DeleteRankFiles();
  EXPECT_FALSE(sys::FileExists(rank(2022)));
  EXPECT_FALSE(sys::FileExists(rank(2021)));
  EXPECT_FALSE(sys::FileExists(rank(2014)));
  EXPECT_TRUE(sys::FileExists(rank(2019)));  // age 5 is not listed
  EXPECT_FALSE(sys::FileExists(StoreFile("RankUHiduke.dat")));
}

}  // namespace
}  // namespace tavrin
