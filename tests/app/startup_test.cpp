#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/help_forms.h"
#include "core/main_form.h"
#include "core/message_forms.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "core/settei_tab.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/title_form.h"
#include "core/window_placement.h"
#include "core/web_pages.h"
#include "core/welcome_form.h"
#include "explorers/windows/banushi_form.h"
#include "racecard_view/jikkyou_form.h"
#include "store/import_state_machine.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "store/windows/data_update.h"
#include "store/windows/jv_download_form.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/secret_store.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/store/import_feed.h"
#include "ui/headless/headless_host.h"
#include "ui/message_box.h"
#include "views/windows/uma_form.h"

using tavrin::MainForm;

namespace {

std::string Line(const std::string& path, int n) {
  auto lines = sys::ReadLines(path);
  return lines && n >= 1 && n <= static_cast<int>(lines->size()) ? (*lines)[static_cast<size_t>(n - 1)] : "";
}

}  // namespace

class StartupTest : public ProgramTest {};

TEST_F(StartupTest, FirstStartCreatesFoldersAndDefaultSettingsCentresAndWelcomesOnce) {
  std::vector<std::string> order;
  ut::ModalScript script;
  script.Then("TTitleForm", [&](ui::TForm&) {
    order.push_back("title");
    ut::AdvanceTime(1600);
  });
  ASSERT_TRUE(Start());
  EXPECT_EQ(order, std::vector<std::string>{"title"});
  // The welcome box is up without holding the program: the menu entry it
  // points to opens the first steps and closes it.
  ASSERT_NE(tavrin::WelcomeForm, nullptr);
  EXPECT_TRUE(tavrin::WelcomeForm->Visible);
  EXPECT_FALSE(tavrin::WelcomeForm->Modal());
  const std::string welcome = ui::DescribeForm(*tavrin::WelcomeForm);
  EXPECT_NE(welcome.find(Utf8(u8"「タヴリン」をご使用いただきありがとうございます。")), std::string::npos) << welcome;
  EXPECT_NE(welcome.find(Utf8(u8"まずは、メニュー左上の「初めて使う方へ」をクリック")), std::string::npos) << welcome;
  ut::Click(*MainForm->Menu->Items.Find("HajimeteMenu"));
  EXPECT_TRUE(tavrin::HelpForm && tavrin::HelpForm->Visible);
  EXPECT_EQ(tavrin::WelcomeForm, nullptr);
  for (const char* folder : {"Temp", "JraData", "KolData", "Yosou", "Game", "Dream", "IPat"})
    EXPECT_TRUE(sys::DirectoryExists(Home() + "/" + folder)) << folder;
  EXPECT_EQ(Line(IniPath(), 1), "100");
  EXPECT_EQ(Line(IniPath(), 58), "1.97");
  EXPECT_EQ(sys::ReadLines(IniPath())->size(), 90u);
  // Centred on the 1920 x 1080 screen.
  EXPECT_EQ(MainForm->Left, 1920 / 2 - MainForm->Width / 2);
  EXPECT_EQ(MainForm->Top, 1080 / 2 - MainForm->Height / 2);
  EXPECT_TRUE(tavrin::UIReady);
  EXPECT_TRUE(tavrin::FirstActivateDone);
  // More paints show no second welcome.
  MainForm->Repaint();
  ui::Application->ProcessMessages();
  EXPECT_EQ(tavrin::WelcomeForm, nullptr);
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(StartupTest, SecondStartShowsTheSingleInstanceMessageAndCreatesNoWindow) {
  sys::InstanceLock first;
  ASSERT_TRUE(first.TryAcquire("TavrinOfNalve"));
  std::vector<std::string> shown;
  ut::ModalScript script;
  bool centred = false;
  script.Then("TPrintForm", [&](ui::TForm& f) {
    for (int i = 1; i <= 5; ++i) shown.push_back(f.Find<ui::TLabel>("M" + std::to_string(i) + "Lbl")->Caption);
    // No window to centre on: the screen's middle.
    centred = f.Left == (1920 - f.Width) / 2 && f.Top == (1080 - f.Height) / 2;
    f.Find<ui::TButton>("TojiruBtn")->UserClick();
  });
  EXPECT_FALSE(tavrin::StartProgram(lock));
  EXPECT_TRUE(centred);
  EXPECT_EQ(shown, (std::vector<std::string>{"別の「タヴリン」がすでに起動しています。",
                                             "現バージョンでは、データ登録処理時の問題があるため、",
                                             "複数起動をすることはできません。",
                                             "（将来のバージョンで対応できればと考えています）", ""}));
  EXPECT_EQ(tavrin::PrintForm, nullptr);
  EXPECT_EQ(ui::Screen->Forms().size(), 0u);
  EXPECT_FALSE(sys::FileExists(IniPath()));
}

TEST_F(StartupTest, ASecondProgramOnTheSameFolderRefusesWhateverItsRuntimeFolder) {
  // The first program holds the folder's lock; the second one's user lock
  // lives in another runtime folder, so only the folder's lock can stop it.
  tavrin::ProgramLocks first;
  ASSERT_TRUE(sys::ForceDirectories(Home()));
  ASSERT_EQ(first.folder.TryAcquireFolder(Home()), sys::LockResult::kTaken);
  TempDir otherRuntime;
  ScopedEnv otherLocks("TAVRIN_LOCK_DIR", otherRuntime.Path().c_str());
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TPrintForm", [&](ui::TForm& f) {
    for (int i = 1; i <= 2; ++i) shown.push_back(f.Find<ui::TLabel>("M" + std::to_string(i) + "Lbl")->Caption);
    f.Find<ui::TButton>("TojiruBtn")->UserClick();
  });
  EXPECT_FALSE(tavrin::StartProgram(lock));
  EXPECT_EQ(shown, (std::vector<std::string>{"別の「タヴリン」がこのフォルダですでに起動しています。", Home()}));
  EXPECT_EQ(ui::Screen->Forms().size(), 0u);
  EXPECT_FALSE(sys::FileExists(IniPath()));
  // Its user lock is given back: a program on another folder may start.
  EXPECT_TRUE(lock.user.TryAcquire("TavrinOfNalve"));
}

TEST_F(StartupTest, AMissingLockFolderIsNoSecondProgramAndTheFoldersLockStandsForIt) {
  // The runtime folder the environment names does not exist.
  ScopedEnv missing("TAVRIN_LOCK_DIR", dir_.Path("no/such/folder").c_str());
  ut::ModalScript script;
  ASSERT_TRUE(tavrin::StartProgram(lock));
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_FALSE(lock.user.Held());
  EXPECT_TRUE(lock.folder.Held());
  EXPECT_FALSE(sys::DirectoryExists(dir_.Path("no/such/folder")));
  // A second program on the same folder is still kept out.
  tavrin::ProgramLocks second;
  std::string shown;
  script.Then("TPrintForm", [&](ui::TForm& f) {
    shown = f.Find<ui::TLabel>("M1Lbl")->Caption;
    f.Find<ui::TButton>("TojiruBtn")->UserClick();
  });
  EXPECT_FALSE(tavrin::StartProgram(second));
  EXPECT_EQ(shown, "別の「タヴリン」がこのフォルダですでに起動しています。");
}

TEST_F(StartupTest, NoLockAtAllIsToldWithBothReasonsAndTheProgramCloses) {
  ScopedEnv missing("TAVRIN_LOCK_DIR", dir_.Path("no/such/folder").c_str());
  // A file where the program folder's parent should be: no folder to lock.
  ASSERT_TRUE(sys::WriteWholeFile(dir_.Path("blocked"), "a file"));
  const std::string folder = dir_.Path("blocked/home");
  ScopedEnv home("TAVRIN_HOME", folder.c_str());
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TPrintForm", [&](ui::TForm& f) {
    for (int i = 1; i <= 5; ++i) shown.push_back(f.Find<ui::TLabel>("M" + std::to_string(i) + "Lbl")->Caption);
    f.Find<ui::TButton>("TojiruBtn")->UserClick();
  });
  EXPECT_FALSE(tavrin::StartProgram(lock));
  EXPECT_EQ(shown, (std::vector<std::string>{"複数起動を防ぐためのロックが取れないため、「タヴリン」を終了します。",
                                             dir_.Path("no/such/folder"), "理由：ファイルまたはフォルダが見つかりません",
                                             folder, "理由：パスの途中にフォルダでないものがあります"}));
  EXPECT_EQ(ui::Screen->Forms().size(), 0u);
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(StartupTest, TidyingTheProgramFolderWhileAProgramRunsLetsNoSecondOneStart) {
  tavrin::ProgramLocks first;
  ASSERT_TRUE(tavrin::StartProgram(first));
  // The user deletes every file of the folder that the program does not need.
  for (const std::string& name : sys::ListFiles(Home(), "*.lock")) ASSERT_TRUE(sys::DeleteFile(Home() + "/" + name));
  for (const std::string& name : sys::ListFiles(Home(), ".*")) sys::DeleteFile(Home() + "/" + name);
  TempDir otherRuntime;
  ScopedEnv otherLocks("TAVRIN_LOCK_DIR", otherRuntime.Path().c_str());
  std::string shown;
  ut::ModalScript script;
  script.Then("TPrintForm", [&](ui::TForm& f) {
    shown = f.Find<ui::TLabel>("M1Lbl")->Caption;
    f.Find<ui::TButton>("TojiruBtn")->UserClick();
  });
  EXPECT_FALSE(tavrin::StartProgram(lock));
  EXPECT_EQ(shown, "別の「タヴリン」がこのフォルダですでに起動しています。");
  // Once the first has ended, the folder is free.
  first.folder.Release();
  EXPECT_EQ(lock.folder.TryAcquireFolder(Home()), sys::LockResult::kTaken);
}

TEST_F(StartupTest, AProgramFolderThatCannotBeWrittenIsNamedWithItsReasonAndTheProgramCloses) {
  // A file where the program folder's parent should be: no folder can be made.
  ASSERT_TRUE(sys::WriteWholeFile(dir_.Path("blocked"), "a file"));
  const std::string folder = dir_.Path("blocked/home");
  ScopedEnv home("TAVRIN_HOME", folder.c_str());
  std::vector<std::string> shown;
  ut::ModalScript script;
  script.Then("TPrintForm", [&](ui::TForm& f) {
    for (int i = 1; i <= 4; ++i) shown.push_back(f.Find<ui::TLabel>("M" + std::to_string(i) + "Lbl")->Caption);
    f.Find<ui::TButton>("TojiruBtn")->UserClick();
  });
  EXPECT_FALSE(tavrin::StartProgram(lock));
  EXPECT_EQ(shown, (std::vector<std::string>{"プログラムのフォルダに書き込めないため、「タヴリン」を終了します。", folder,
                                             "理由：パスの途中にフォルダでないものがあります", ""}));
  EXPECT_EQ(ui::Screen->Forms().size(), 0u);
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(StartupTest, TemporaryFilesOfKilledSavesAreRemovedAtStart) {
  // A process that has ended: its pid names the leftover files.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const std::string stale = "/.tavrin-" + std::to_string(child) + "-3.tmp";
  ASSERT_TRUE(sys::ForceDirectories(Home() + "/JraData/RA"));
  ASSERT_TRUE(sys::WriteWholeFile(Home() + stale, "half"));
  ASSERT_TRUE(sys::WriteWholeFile(Home() + "/JraData/RA" + stale, "half"));
  ut::ModalScript script;
  TitleCloses(script);
  ASSERT_TRUE(Start());
  EXPECT_FALSE(sys::FileExists(Home() + stale));
  EXPECT_FALSE(sys::FileExists(Home() + "/JraData/RA" + stale));
  EXPECT_TRUE(sys::DirectoryExists(Home() + "/JraData/RA"));
}

TEST_F(StartupTest, LeftoversThatEarlierVersionsNamedOtherwiseAreRemovedAtStart) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const std::string index = Home() + "/JraData/KSSE/KS00001.dat";
  ASSERT_TRUE(sys::ForceDirectories(Home() + "/JraData/KSSE"));
  ASSERT_TRUE(sys::WriteWholeFile(index, "index"));
  const std::vector<std::string> leftovers = {
      Home() + "/.tavrin-probe-" + std::to_string(child),  // a write probe cut off
      index + ".tmp",                                      // an index rewrite cut off
      Home() + "/JraData/.tavrin-1-999999999999-0.tmp",    // pid 1 runs, but started otherwise
  };
  for (const std::string& path : leftovers) ASSERT_TRUE(sys::WriteWholeFile(path, "half"));
  // The rewrite's file was last written long before this run.
  const struct utimbuf longAgo{946684800, 946684800};
  ASSERT_EQ(utime(sys::ToNativePath(index + ".tmp").c_str(), &longAgo), 0);
  ut::ModalScript script;
  TitleCloses(script);
  script.Press("TPrintForm", "TojiruBtn");  // welcome
  ASSERT_TRUE(Start());
  for (const std::string& path : leftovers) EXPECT_FALSE(sys::FileExists(path)) << path;
  EXPECT_EQ(sys::ReadWholeFile(index), "index");
}

TEST_F(StartupTest, SetUpSettingsFileIsReadAndNoWelcomeIsShown) {
  tavrin::ResetSettingsGlobals();
  tavrin::JVSetupLevel = 4;
  tavrin::MainPosLeft = 30;
  tavrin::MainPosTop = 20;
  ASSERT_TRUE(sys::ForceDirectories(Home()));
  ASSERT_TRUE(tavrin::SaveIniFile());
  tavrin::ResetSettingsGlobals();
  ut::ModalScript script;
  TitleCloses(script);
  ASSERT_TRUE(Start());
  EXPECT_EQ(MainForm->Left, 30);
  EXPECT_EQ(MainForm->Top, 20);
  EXPECT_FALSE(tavrin::WelcomePending);
}

// Starts on a settings file cut after line 2 (the set-up state is lost),
// with or without data in the store; returns the order of the start's
// messages and the damage message's text.
class DamagedSettingsStartTest : public StartupTest {
 protected:
  void StartOnDamagedSettings(bool storeHoldsData) {
    ASSERT_TRUE(sys::ForceDirectories(Home()));
    ASSERT_TRUE(sys::WriteWholeFile(IniPath(), kCut));
    if (storeHoldsData) {
      ASSERT_TRUE(sys::ForceDirectories(Home() + "/JraData/RA"));
    }
    ut::ModalScript script;
    script.Then("TMessageForm", [&](ui::TForm& f) {
      order.push_back("damage");
      for (const auto& line : static_cast<ui::TMessageForm&>(f).Lines) message += line->Caption + "\n";
      static_cast<ui::TMessageForm&>(f).OKBtn.UserClick();
    });
    TitleCloses(script);
    ASSERT_TRUE(Start());
    if (tavrin::WelcomeForm && tavrin::WelcomeForm->Visible) order.push_back("welcome");
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_NE(message.find("Tavrin-ini.dat.damaged"), std::string::npos) << message;
    EXPECT_NE(message.find("・セットアップの状態"), std::string::npos) << message;
    EXPECT_EQ(sys::ReadWholeFile(IniPath() + ".damaged"), kCut);
  }

  static constexpr char kCut[] = "100\r\n32\r\n";
  std::vector<std::string> order;
  std::string message;
};

TEST_F(DamagedSettingsStartTest, OverAStoreWithDataTheLostSetUpIsNamedAndNoWelcomeShows) {
  StartOnDamagedSettings(true);
  EXPECT_EQ(order, std::vector<std::string>{"damage"});
  EXPECT_NE(message.find("取り込んだデータ（JraData）は残っています"), std::string::npos) << message;
}

TEST_F(DamagedSettingsStartTest, OverAnEmptyStoreTheNewUserIsWelcomed) {
  StartOnDamagedSettings(false);
  EXPECT_EQ(order, (std::vector<std::string>{"damage", "welcome"}));
  EXPECT_EQ(message.find("JraData"), std::string::npos) << message;
}

TEST_F(StartupTest, ARememberedPlaceThatDoesNotSuitTheScreenGivesWayToItsMiddle) {
  struct Case {
    const char* name;
    int left, top;
    bool kept;
  } cases[] = {
      {"inside the screen", 30, 20, true},
      {"the title bar a little above", 30, -4, true},
      {"beyond the right and bottom", 1900, 1000, false},
      {"above and left", -50, -20, false},
      {"the mark of a window cut to a small screen", tavrin::kCentreOnStart, tavrin::kCentreOnStart, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tavrin::ResetSettingsGlobals();
    tavrin::JVSetupLevel = 4;
    tavrin::MainPosLeft = c.left;
    tavrin::MainPosTop = c.top;
    ASSERT_TRUE(sys::ForceDirectories(Home()));
    ASSERT_TRUE(tavrin::SaveIniFile());
    tavrin::ResetProgramState();
    tavrin::TMainForm form;
    tavrin::MainFormCreate(form);
    EXPECT_EQ(form.Left, c.kept ? c.left : (1920 - form.Width) / 2);
    EXPECT_EQ(form.Top, c.kept ? c.top : (1080 - form.Height) / 2);
  }
}

TEST_F(StartupTest, AWindowCutToASmallScreenIsCentredOnTheNextLargerOne) {
  // The run on 1024 x 600: the window is cut to the screen and closed there.
  host.ScreenWidth = 1024;
  host.ScreenHeight = 600;
  ut::ModalScript script;
  TitleCloses(script);
  ASSERT_TRUE(Start());
  MainForm->Left = 10;
  ASSERT_TRUE(tavrin::SaveIniFile());
  // The next run on 1366 x 768.
  tavrin::ResetProgramState();
  host.ScreenWidth = 1366;
  host.ScreenHeight = 768;
  tavrin::TMainForm form;
  tavrin::MainFormCreate(form);
  EXPECT_EQ(form.Left, (1366 - form.Width) / 2);
  EXPECT_EQ(form.Top, (768 - form.Height) / 2);
}

TEST_F(StartupTest, OnAScreenSmallerThanTheWindowAllOfTheWindowShows) {
  struct Case {
    const char* name;
    int screenWidth, screenHeight, left, top;
  } cases[] = {
      {"1024 x 600", 1024, 600, 0, 0},
      {"1024 x 600, remembered lower right", 1024, 600, 300, 200},
      {"800 x 600, remembered above and left", 800, 600, -50, -20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.ScreenWidth = c.screenWidth;
    host.ScreenHeight = c.screenHeight;
    tavrin::ResetSettingsGlobals();
    tavrin::JVSetupLevel = 4;
    tavrin::MainPosLeft = c.left;
    tavrin::MainPosTop = c.top;
    ASSERT_TRUE(sys::ForceDirectories(Home()));
    ASSERT_TRUE(tavrin::SaveIniFile());
    tavrin::ResetProgramState();
    tavrin::TMainForm form;
    tavrin::MainFormCreate(form);
    EXPECT_GE(form.Left, 0);
    EXPECT_EQ(form.Top, 0);
    EXPECT_LE(form.Left + form.Width, c.screenWidth);
    EXPECT_EQ(form.Height, c.screenHeight);
  }
}

// A P-ARS number an older settings file held in the clear leaves the file at
// the first start. Where no secret store can keep it, the user is told so
// before the file is written without it; once it went without a word.
class ClearParsStartTest : public StartupTest {
 protected:
  void TearDown() override {
    StartupTest::TearDown();
    sys::UseSecretStore(nullptr);
  }
  // Starts on a set-up settings file whose line 36 holds a number, with
  // store as the secret store; told gets the start's message, if any, and
  // inFileMeanwhile line 36 as it was while the message showed.
  void StartWithClearNumber(std::unique_ptr<sys::SecretStore> store, bool expectTold) {
    sys::UseSecretStore(std::move(store));
    tavrin::ResetSettingsGlobals();
    tavrin::JVSetupLevel = 4;
    ASSERT_TRUE(sys::ForceDirectories(Home()));
    ASSERT_TRUE(tavrin::SaveIniFile());
    auto lines = *sys::ReadLines(IniPath());
    lines[35] = "OLD4455";
    ASSERT_TRUE(sys::WriteLines(IniPath(), lines));
    tavrin::ResetSettingsGlobals();
    ut::ModalScript script;
    if (expectTold) {
      script.Then("TMessageForm", [&](ui::TForm& f) {
        for (const auto& line : static_cast<ui::TMessageForm&>(f).Lines) told += line->Caption + "\n";
        inFileMeanwhile = Line(IniPath(), 36);
        f.UserClose();
      });
    }
    TitleCloses(script);
    ASSERT_TRUE(Start());
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(Line(IniPath(), 36), "");
    EXPECT_EQ(tavrin::IPatPArsNo[1], "OLD4455");
  }

  std::string told, inFileMeanwhile;
};

TEST_F(ClearParsStartTest, WithoutASecretServiceTheUserIsToldBeforeTheNumberLeavesTheFile) {
  StartWithClearNumber(sys::MakeRunOnlySecretStore(), true);
  EXPECT_NE(told.find("Ｐ-ＡＲＳ番号"), std::string::npos) << told;
  EXPECT_NE(told.find("今回起動している間だけ"), std::string::npos) << told;
  EXPECT_EQ(inFileMeanwhile, "OLD4455");
}

TEST_F(ClearParsStartTest, AKeptNumberMovesWithoutAWord) {
  // A store that keeps what it is given beyond the run.
  class KeptStore : public sys::SecretStore {
   public:
    bool Persistent() const override { return true; }
    std::optional<std::string> Lookup(const std::string&) override { return std::nullopt; }
    bool Store(const std::string&, const std::string&) override { return true; }
  };
  StartWithClearNumber(std::make_unique<KeptStore>(), false);
}

TEST_F(StartupTest, DamagedSettingsFileIsReportedAndDefaultsUsed) {
  ASSERT_TRUE(sys::ForceDirectories(Home()));
  ASSERT_TRUE(sys::WriteWholeFile(IniPath(), "100\r\nabc\r\n"));
  std::string shown;
  ut::ModalScript script;
  script.Then("TMessageForm", [&](ui::TForm& f) {
    shown = ui::DescribeForm(f);
    f.UserClose();
  });
  TitleCloses(script);
  ASSERT_TRUE(Start());
  EXPECT_NE(shown.find("Tavrin-ini.dat"), std::string::npos) << shown;
  EXPECT_EQ(tavrin::JVSetupLevel, 0);
}

// A folder where the settings file belongs is no file to read or write: the
// start names it and says the settings were not read, the program runs on
// the defaults, each failed save names it again, and the folder with what
// it holds is left alone.
TEST_F(StartupTest, AFolderInPlaceOfTheSettingsFileIsNamedAndKeptAndTheDefaultsUsed) {
  ASSERT_TRUE(sys::ForceDirectories(IniPath()));
  ASSERT_TRUE(sys::WriteWholeFile(IniPath() + "/note.txt", "kept"));
  std::vector<std::string> told;
  const auto keep = [&told](ui::TForm& f) {
    std::string text;
    for (const auto& line : static_cast<ui::TMessageForm&>(f).Lines) text += line->Caption + "\n";
    told.push_back(text);
    static_cast<ui::TMessageForm&>(f).OKBtn.UserClick();
  };
  ut::ModalScript script;
  script.Then("TMessageForm", keep);
  TitleCloses(script);
  ASSERT_TRUE(Start());
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(told.size(), 1u);
  for (const std::string& part : {std::string("同じ名前のフォルダがあります"), IniPath(),
                                  std::string("設定を読み込めなかったため、すべての設定を初期値で始めます。"),
                                  std::string("フォルダはそのまま残しています。")})
    EXPECT_NE(told[0].find(part), std::string::npos) << sys::SjisToUtf8(told[0]);
  EXPECT_EQ(told[0].find("ディスクの空き"), std::string::npos) << sys::SjisToUtf8(told[0]);
  EXPECT_EQ(tavrin::JVSetupLevel, 0);
  EXPECT_EQ(MainForm->Left, 1920 / 2 - MainForm->Width / 2);

  ut::ModalScript closing;
  closing.Then("TMessageForm", keep);
  ut::CloseByTitleBar(*MainForm);
  EXPECT_EQ(closing.Pending(), 0u);
  ASSERT_EQ(told.size(), 2u);
  EXPECT_NE(told[1].find("その場所に同じ名前のフォルダがあります。\n" + IniPath()), std::string::npos)
      << sys::SjisToUtf8(told[1]);
  EXPECT_TRUE(sys::DirectoryExists(IniPath()));
  EXPECT_EQ(sys::ReadWholeFile(IniPath() + "/note.txt"), "kept");
}

struct ControlCase {
  const char* name;
  bool installed;
  int initResult;
  const char* version;
  const char8_t* firstLine;
  int lines;
  bool titleShown;
};
// A case prints as its name, so that the test's name stays the same from
// build to build.
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

class ControlCheckTest : public ProgramTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlCheckTest, ReportsOpensTheDownloadPageAndClosesWritingSettings) {
  const ControlCase& c = GetParam();
  controlInstalled = c.installed;
  control.initResult = c.initResult;
  control.version = c.version;
  std::string shown;
  int count = 0;
  ut::ModalScript script;
  if (c.titleShown) TitleCloses(script);
  script.Then("TPrintForm", [&](ui::TForm& f) {
    shown = ui::DescribeForm(f);
    count = tavrin::MsgCount;
    f.Find<ui::TButton>("TojiruBtn")->UserClick();
  });
  ASSERT_TRUE(Start());
  EXPECT_NE(shown.find(Utf8(c.firstLine)), std::string::npos) << shown;
  EXPECT_EQ(count, c.lines);
  EXPECT_EQ(openedPages, (std::vector<std::string>{tavrin::kJVLinkDownloadPage}));
  EXPECT_TRUE(ui::Application->Terminated());
  EXPECT_FALSE(MainForm->Visible);
  EXPECT_EQ(Line(IniPath(), 58), "1.97");
}

INSTANTIATE_TEST_SUITE_P(
    Control, ControlCheckTest,
    ::testing::Values(
        ControlCase{"NotInstalled", false, 0, "0490", u8"「ＪＶ-Ｌｉｎｋ」という基本ソフトのインストールが必須です。", 6, false},
        ControlCase{"InitFails", true, -1, "0490", u8"JRA-VAN Data Lab.のJV-Link初期化に失敗しました。", 4, false},
        ControlCase{"OlderThan0210", true, 0, "0200", u8"JV-Linkのバージョンが古いため起動できませんでした。", 5, false},
        ControlCase{"OlderThan0490", true, 0, "0480", u8"JV-Linkのバージョンアップをなさってください。", 6, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ClosingAlwaysProceedsAndWritesTheSettingsFile) {
  ut::ModalScript script;
  TitleCloses(script);
  ASSERT_TRUE(Start());
  tavrin::VerCheckSkipNo = 123;
  MainForm->Left = 44;
  ut::CloseByTitleBar(*MainForm);
  EXPECT_TRUE(ui::Application->Terminated());
  EXPECT_EQ(Line(IniPath(), 57), "123");
  EXPECT_EQ(Line(IniPath(), 2), "44");
}

TEST_F(StartupTest, AProgramStartedAsTheMainWindowGoesIsNoSecondProgram) {
  ut::ModalScript script;
  TitleCloses(script);
  ASSERT_TRUE(Start());
  // What a program started now would find: the user's lock, then the
  // folder's (as StartProgram takes them).
  const auto secondFinds = [this] {
    tavrin::ProgramLocks second;
    return std::pair(second.user.TryAcquireName("TavrinOfNalve"), second.folder.TryAcquireFolder(Home()));
  };
  const auto held = std::pair(sys::LockResult::kHeld, sys::LockResult::kHeld);
  const auto taken = std::pair(sys::LockResult::kTaken, sys::LockResult::kTaken);
  EXPECT_EQ(secondFinds(), held);
  std::optional<std::pair<sys::LockResult, sys::LockResult>> asTheWindowGoes;
  MainForm->OnHide = [&] { asTheWindowGoes = secondFinds(); };
  ut::CloseByTitleBar(*MainForm);
  EXPECT_EQ(asTheWindowGoes, taken);
  EXPECT_TRUE(sys::FileExists(IniPath()));
}

TEST_F(StartupTest, SettingsWrittenDuringTheRunHoldTheLiveWindowPositions) {
  ut::ModalScript script;
  TitleCloses(script);
  ASSERT_TRUE(Start());
  const int recordedLeft = tavrin::MainPosLeft;
  MainForm->Left = recordedLeft + 50;
  tavrin::UmaForm->Left = 111;
  tavrin::UmaForm->Top = 222;
  tavrin::BanushiForm->Left = 333;
  tavrin::JikkyouForm->Width = 500;
  // As an import writes its stamps: nobody took the positions first.
  ASSERT_TRUE(tavrin::SaveIniFile());
  EXPECT_EQ(Line(IniPath(), 2), std::to_string(recordedLeft + 50));
  EXPECT_EQ(Line(IniPath(), 4), "111");
  EXPECT_EQ(Line(IniPath(), 5), "222");
  EXPECT_EQ(Line(IniPath(), 86), "333");
  EXPECT_EQ(Line(IniPath(), 89), "500");
  // The recorded place the floating windows re-centre from stays as it was.
  EXPECT_EQ(tavrin::MainPosLeft, recordedLeft);
}

// A start after a run that was killed in the middle of an import: the data
// service over a feed folder of the test, today 26 May 2024.
class InterruptedRunTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sys::CreateJVLink = [this]() -> std::unique_ptr<sys::JVLink> {
      return std::make_unique<sys::LocalDataService>(feed_.Folder(), [] { return std::string("20991231235959"); });
    };
    feed_.Stored("YSCH", "20240520120000-YS.dat",
                 {tavrin::RecordBuilder("YS").Set(tavrin::YS::DayKey, "20240601050301").Build()});
    feed_.Stored("DIFN", "20240520120000-UM.dat", {tavrin::UmRecord("2021104321")});
    feed_.Stored("RACE", "20240526180000-RA1.dat", {tavrin::RaRecord(tavrin::kRaceA)});
    tavrin::Clock = [] { return tavrin::ClockTime{2024, 5, 26, 10, 0, 0, 0}; };
    tavrin::UpdateNowStamp();
    tavrin::ResetSettingsGlobals();
  }
  // The settings file as the killed run left it.
  void WriteSettings() {
    ASSERT_TRUE(sys::ForceDirectories(Home()));
    ASSERT_TRUE(tavrin::SaveIniFile());
    tavrin::ResetSettingsGlobals();
  }

  tavrin::TestFeed feed_{dir_.Path() + "/feed"};
};

TEST_F(InterruptedRunTest, SetupCutOffInItsImportIsResumedBeforeTheStoreIsUsed) {
  // A minimal set-up had written its state and finished YSCH.
  tavrin::JVSetupLevel = 94;
  tavrin::ImportStamp.fill("20220526000000");
  tavrin::ImportStamp[tavrin::kSpecDIFN] = tavrin::ImportStamp[tavrin::kSpecSLOP] = "00000000000000";
  tavrin::ImportStampBackup = tavrin::ImportStamp;
  tavrin::ImportStamp[tavrin::kSpecYSCH] = "20240520120000";
  WriteSettings();
  std::vector<std::string> order;
  ut::ModalScript script;
  TitleCloses(script);
  script.Then("TKakuninForm", [&](ui::TForm& form) {
    order.push_back(tavrin::MsgLine1);
    ut::Click(*form.Find<ui::TButton>("HaiBtn"));
  });
  script.Press("TPrintForm", "TojiruBtn");  // what to mind during the set-up
  script.Then("TJVDownloadForm", [&](ui::TForm& form) {
    EXPECT_EQ(tavrin::JVRealtimeSpec, "TOKUBLDNHOSNDIFNRACE");
    EXPECT_TRUE(tavrin::JVSetupSkipSK);
    RunToTheEnd(form);
  });
  script.Then("TPrintForm", [&](ui::TForm& form) {
    order.push_back(tavrin::MsgLine1);
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  ASSERT_TRUE(Start());
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(order, (std::vector<std::string>{"最小セットアップ（過去２年のJRA-VANデータの取り込み）", "本当にお疲れ様でした。"}));
  EXPECT_EQ(Line(IniPath(), 29), "4");
  EXPECT_EQ(Line(IniPath(), 10), "20240526180000");  // RACE
  EXPECT_FALSE(tavrin::WelcomePending);  // the set-up is complete: no welcome
  EXPECT_TRUE(tavrin::UIReady);
}

TEST_F(InterruptedRunTest, UpdateCutOffInItsImportIsCompletedBeforeTheStoreIsUsed) {
  tavrin::JVSetupLevel = 4;
  tavrin::ImportStamp.fill("20240520180000");
  tavrin::ImportStampBackup = tavrin::ImportStamp;
  WriteSettings();
  ASSERT_TRUE(sys::ForceDirectories(Home() + "/JraData"));
  ASSERT_TRUE(sys::WriteWholeFile(Home() + "/JraData/JVKoushin.dat", "20240525100000000"));
  std::string told;
  ut::ModalScript script;
  TitleCloses(script);
  script.Then("TPrintForm", [&](ui::TForm& form) {
    told = tavrin::MsgLine1;
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  script.Then("TJVDownloadForm", RunToTheEnd);
  ASSERT_TRUE(Start());
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(told, "前回のJRA-VANデータの更新が途中で中断されました。");
  EXPECT_EQ(tavrin::ImportStamp[tavrin::kSpecRACE], "20240526180000");
  EXPECT_FALSE(tavrin::JVUpdateInterrupted());
  EXPECT_TRUE(tavrin::UIReady);
}

// The program told to end (its session ends) while the start completes a
// cut-off update: it ends without an error and leaves the update, mark and
// all, for the next start. Ended while the notice is up, no download window
// shows; ended while the import runs, that window stops without the pause
// question and closes, and no other window follows (the walk over the race
// days would fetch the day's odds next).
TEST_F(InterruptedRunTest, TheProgramEndingWhileAnUpdateIsCompletedLeavesItForTheNextStart) {
  struct EndCase {
    const char* name;
    bool noticeAnswered;
    int windows;  // download windows shown
  };
  const EndCase cases[] = {{"while the notice is up", false, 0}, {"while the import runs", true, 1}};
  const std::string killedMark = "20240525100000000";
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    tavrin::JVSetupLevel = 4;
    tavrin::ImportStamp.fill("20240520180000");
    tavrin::ImportStampBackup = tavrin::ImportStamp;
    WriteSettings();
    const std::string store = Home() + "/JraData";
    const std::string day = tavrin::DayFilePath(store, "RA", "20240526", "05");
    ASSERT_TRUE(sys::ForceDirectories(day.substr(0, day.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(day, tavrin::RaRecord(tavrin::kRaceA, '2')));
    ASSERT_TRUE(sys::WriteLines(store + "/2024/RA/RAList2024.dat", {"20240526"}));
    ASSERT_TRUE(sys::WriteWholeFile(store + "/JVKoushin.dat", killedMark));
    ut::ModalScript script;
    TitleCloses(script);
    script.Then("TPrintForm", [&](ui::TForm& form) {
      if (c.noticeAnswered)
        ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
      else
        ui::Application->Terminate();
    });
    if (c.noticeAnswered) script.Then("TJVDownloadForm", [](ui::TForm&) { ui::Application->Terminate(); });
    ASSERT_TRUE(tavrin::StartProgram(lock));
    int windows = 0;
    const std::function<void()> show = tavrin::JVDownloadForm->OnShow;
    tavrin::JVDownloadForm->OnShow = [&] {
      ++windows;
      show();
    };
    ui::Application->MainForm()->Show();
    ui::Application->ProcessMessages();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(windows, c.windows);
    EXPECT_FALSE(tavrin::JVDownloadForm->Visible);
    EXPECT_FALSE(tavrin::JVDownloadShown);
    EXPECT_TRUE(tavrin::JVUpdateInterrupted());
    if (c.windows == 0) {
      EXPECT_EQ(sys::ReadWholeFile(store + "/JVKoushin.dat").value_or(""), killedMark);
    }
  }
}

// A set-up of the data service's former format is deleted at start: the
// progeny box of the settings tab shows the function off with it, also when
// the user puts the new set-up off.
TEST_F(InterruptedRunTest, AFormerSetUpDeletedAtStartClearsTheProgenyBox) {
  tavrin::JVSetupLevel = 2;
  tavrin::ShubobaIndexFrom = "20200101";
  WriteSettings();
  std::string asked;
  ut::ModalScript script;
  TitleCloses(script);
  script.Press("TPrintForm", "TojiruBtn");  // the former data are deleted
  script.Then("TKakuninForm", [&](ui::TForm& form) {
    asked = tavrin::MsgLine1;
    ut::Click(*form.Find<ui::TButton>("IieBtn"));
  });
  ASSERT_TRUE(Start());
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(asked, "旧セットアップデータの削除が完了しました。");
  EXPECT_EQ(tavrin::ShubobaIndexFrom, "00000000");
  EXPECT_FALSE(MainForm->SetteiTab->ShubobaKoushinChk.Checked());
}

// A settings file that lost its set-up state over a store of a minimal
// set-up: the state (and stamps lost with their backups) come back from the
// store, the user is told so, and the store is used as before.
class LostSetupStateTest : public InterruptedRunTest {
 protected:
  void SetUp() override {
    InterruptedRunTest::SetUp();
    for (const auto& [year, day] : {std::pair{"2022", "20220528"}, std::pair{"2024", "20240526"}}) {
      const std::string list = Home() + "/JraData/" + year + "/RA/RAList" + year + ".dat";
      ASSERT_TRUE(sys::ForceDirectories(list.substr(0, list.rfind('/'))));
      ASSERT_TRUE(sys::WriteLines(list, {std::string(day) + "土 12R"}));
    }
  }
  // Starts on the settings file bytes, the damage message answered and the
  // title window closed, then what more adds to the script; the damage
  // message's text.
  std::string StartOn(const std::string& bytes, ut::ModalScript& script,
                      const std::function<void(ut::ModalScript&)>& more = nullptr) {
    EXPECT_TRUE(sys::WriteWholeFile(IniPath(), bytes));
    std::string told;
    script.Then("TMessageForm", [&](ui::TForm& f) {
      for (const auto& line : static_cast<ui::TMessageForm&>(f).Lines) told += line->Caption + "\n";
      static_cast<ui::TMessageForm&>(f).OKBtn.UserClick();
    });
    TitleCloses(script);
    if (more) more(script);
    EXPECT_TRUE(Start());
    return told;
  }
};

TEST_F(LostSetupStateTest, ADamagedSetUpLineIsTakenBackFromTheStore) {
  tavrin::JVSetupLevel = 4;
  tavrin::ImportStamp.fill("20240526180000");
  WriteSettings();
  std::vector<std::string> lines = *sys::ReadLines(IniPath());
  lines[28] = std::string("4") + '\0';
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  ut::ModalScript script;
  const std::string told = StartOn(bytes, script);
  EXPECT_EQ(script.Pending(), 0u) << "no welcome, no set-up, nothing new to import";
  EXPECT_EQ(tavrin::JVSetupLevel, 4);
  EXPECT_NE(told.find("・セットアップの状態：最小セットアップが完了しています"), std::string::npos) << told;
  EXPECT_EQ(told.find("やり直すまで"), std::string::npos) << told;
  EXPECT_EQ(Line(IniPath(), 29), "4") << "what came back is written at once";
  EXPECT_EQ(sys::ReadWholeFile(IniPath() + ".damaged"), bytes);
}

TEST_F(LostSetupStateTest, AFileOfNulBytesLosesNoSetUpAndTheUpdateGoesOnFromTheStoresLastDay) {
  ut::ModalScript script;
  std::string asked;
  const std::string told = StartOn(std::string(4096, '\0'), script, [&](ut::ModalScript& then) {
    then.Then("TKakuninForm", [&](ui::TForm& form) {
      asked = tavrin::MsgLine1;
      ut::Click(*form.Find<ui::TButton>("IieBtn"));
    });
  });
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(tavrin::JVSetupLevel, 4);
  EXPECT_EQ(tavrin::ImportStamp[tavrin::kSpecRACE], "20240526000000");
  EXPECT_NE(told.find("・データの取り込み日時：2024/05/26 から取り込み直します"), std::string::npos) << told;
  EXPECT_EQ(asked, "新しいJRA-VANデータが登録されています。") << "an update, not a set-up";
}

// Starts after a completed set-up: the title window asks the service for new
// stored data, and the main window offers to import what it found.
using StartupUpdateTest = InterruptedRunTest;

TEST_F(StartupUpdateTest, NewDataFoundByTheTitleIsImportedOnYesAndWhatCameInIsTold) {
  tavrin::JVSetupLevel = 4;
  tavrin::ImportStamp.fill("20240520180000");
  WriteSettings();
  std::string asked;
  std::vector<std::string> told;
  ut::ModalScript script;
  TitleCloses(script);
  script.Then("TKakuninForm", [&](ui::TForm& form) {
    asked = tavrin::MsgLine1;
    ut::Click(*form.Find<ui::TButton>("HaiBtn"));
  });
  script.Then("TJVDownloadForm", RunToTheEnd);
  script.Then("TPrintForm", [&](ui::TForm& form) {
    told = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  ASSERT_TRUE(Start());
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(asked, "新しいJRA-VANデータが登録されています。");
  EXPECT_EQ(told, (std::vector<std::string>{"JRA-VANデータを取り込みました。", "出馬表…1レース"}));
  EXPECT_EQ(tavrin::ImportStamp[tavrin::kSpecRACE], "20240526180000");
  EXPECT_TRUE(tavrin::UIReady);
}

TEST_F(StartupUpdateTest, NothingIsAskedWhenTheStoreIsUpToDate) {
  tavrin::JVSetupLevel = 4;
  tavrin::ImportStamp.fill("20240526180000");
  WriteSettings();
  ut::ModalScript script;
  TitleCloses(script);
  ASSERT_TRUE(Start());
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_FALSE(tavrin::NewJVDataFound);
}

TEST_F(StartupUpdateTest, NoSetUpMeansNoProbeButTheWelcome) {
  ut::ModalScript script;
  TitleCloses(script);
  ASSERT_TRUE(Start());
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_TRUE(tavrin::WelcomeForm && tavrin::WelcomeForm->Visible);
  EXPECT_FALSE(tavrin::NewJVDataFound);
  EXPECT_EQ(tavrin::ImportStamp[tavrin::kSpecRACE], "00000000000000");
}
