#include "core/service_settings_form.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data_service.h"
#include "core/main_form.h"
#include "core/program_clock.h"
#include "core/settei_tab.h"
#include "core/window_placement.h"
#include "sys/feed_settings.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"

using namespace tavrin;

// The program on the data service's stand-in, started by the program's
// clock on 10 December 2026, on its settings tab. Feed "a" is the program
// folder's Feed, feed "b" another folder; each holds a few stored files.
class ServiceSettingsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sys::CreateJVLink = sys::CreateLocalDataService;
    Stored(FeedA(), "DIFN", "20240105200000-UM.dat", "UM7 a's masters");
    Stored(FeedA(), "RACE", "20261209180000-RA.dat", "RA7 a's last day");
    Stored(FeedB(), "RACE", "20250301180000-RA.dat", "RA7 b's first day");
    Stored(FeedB(), "RACE", "20250302180000-RA.dat", "RA7 b's last day");
    StartClockAt(*ParseClockMoment("202612101000"));
    ut::ModalScript script;
    TitleCloses(script);
    ASSERT_TRUE(Start());
    ASSERT_NE(JVLinkObj, nullptr);
    ut::Select(MainForm->MainPage, MainForm->SetteiSht);
  }

  std::string FeedA() const { return Home() + "/Feed"; }
  std::string FeedB() const { return dir_.Path("feed-b"); }
  static void Stored(const std::string& feed, const std::string& spec, const std::string& name,
                     const std::string& record) {
    ASSERT_TRUE(sys::ForceDirectories(feed + "/stored/" + spec));
    ASSERT_TRUE(sys::WriteWholeFile(feed + "/stored/" + spec + "/" + name, record + "\r\n"));
  }

  // Clicks 「JVLink設定」 and runs act on the window that comes up.
  void OnSettingsWindow(const std::function<void(TServiceSettingsForm&)>& act) {
    ut::ModalScript script;
    script.Then("TServiceSettingsForm", [&](ui::TForm& form) { act(static_cast<TServiceSettingsForm&>(form)); });
    ut::Click(MainForm->SetteiTab->JVSetteiBtn);
    EXPECT_EQ(script.Pending(), 0u);
  }

  // The first record of the stored data that a control serves for a set-up;
  // "<none>" when there is none.
  static std::string FirstRecordServed(sys::JVLink& control) {
    int readCount = 0, downloadCount = 0;
    std::string lastStamp, fileName;
    std::vector<char> buffer;
    std::string record = "<none>";
    if (control.JVOpen("RACE", "00000000000000", 4, readCount, downloadCount, lastStamp) == 0) {
      const int length = control.JVRead(buffer, sys::kJVReadSize, fileName);
      if (length > 2) record.assign(buffer.data(), static_cast<size_t>(length - 2));
    }
    control.JVClose();
    return record;
  }

  std::filesystem::perms SettingsMode() const {
    return std::filesystem::status(sys::ServiceSettingsPath()).permissions() & std::filesystem::perms::all;
  }

  ScopedEnv feedEnv_{"TAVRIN_FEED", nullptr};
};

TEST_F(ServiceSettingsTest, ButtonShowsTheFolderTheDaysServedAndToday) {
  OnSettingsWindow([&](TServiceSettingsForm& form) {
    EXPECT_EQ(form.Caption, "JVLink設定");
    const ui::TPoint centre = CenteredOn(*MainForm, form.Width, form.Height);
    EXPECT_EQ(form.Left, centre.X);
    EXPECT_EQ(form.Top, centre.Y);
    EXPECT_EQ(form.FolderEdit.Text(), FeedA());
    EXPECT_FALSE(form.FolderEdit.ReadOnly);
    EXPECT_TRUE(form.FolderBtn.Enabled);
    EXPECT_EQ(form.KikanLbl.Caption, "データの期間：2024年01月05日～2026年12月09日");
    EXPECT_EQ(form.KikanLbl2.Caption, "");
    EXPECT_EQ(form.TodayLbl.Caption, "今日（プログラムの時計）：2026年12月10日 10:00");
    EXPECT_EQ(form.KeyNowLbl.Caption, "サービスキーはまだ入力されていません。");
    // A folder without data says how to make some.
    ut::EnterText(form.FolderEdit, dir_.Path("empty"));
    EXPECT_EQ(form.KikanLbl.Caption, "このフォルダにはデータがありません。");
    EXPECT_EQ(form.KikanLbl2.Caption, "tavrin-feed --out <フォルダ> でデータを作ってください。");
    ut::Click(form.CancelBtn);
  });
}

// The folder chosen with the chooser is served at once and found by the
// next start; the program's settings file does not hold it.
TEST_F(ServiceSettingsTest, ChosenFolderIsServedNowAndAtTheNextStart) {
  EXPECT_EQ(FirstRecordServed(*JVLinkObj), "RA7 a's last day");
  OnSettingsWindow([&](TServiceSettingsForm& form) {
    host.DialogAnswers.push_back(FeedB());
    ut::Click(form.FolderBtn);
    EXPECT_EQ(form.FolderEdit.Text(), FeedB());
    EXPECT_EQ(form.KikanLbl.Caption, "データの期間：2025年03月01日～2025年03月02日");
    ut::Click(form.OKBtn);
  });
  EXPECT_EQ(FirstRecordServed(*JVLinkObj), "RA7 b's first day");
  EXPECT_EQ(sys::FeedDir(), FeedB());
  std::unique_ptr<sys::JVLink> nextStart = sys::CreateJVLink();
  ASSERT_EQ(nextStart->JVInit("UNKNOWN1.97"), 0);
  EXPECT_EQ(FirstRecordServed(*nextStart), "RA7 b's first day");
  EXPECT_EQ(sys::ReadWholeFile(IniPath())->find("feed-b"), std::string::npos);
  // Back to the program folder's Feed: the file names no folder.
  OnSettingsWindow([&](TServiceSettingsForm& form) {
    ut::EnterText(form.FolderEdit, FeedA());
    ut::Click(form.OKBtn);
  });
  EXPECT_EQ(FirstRecordServed(*JVLinkObj), "RA7 a's last day");
  EXPECT_EQ(sys::ReadServiceSettings().feedDir, "");
}

// The key is kept by the stand-in in a file only the user can read, never
// shown again but for its last four characters.
TEST_F(ServiceSettingsTest, KeyIsKeptReadableByTheUserOnlyAndShownMasked) {
  const std::string key = "ABCD1EFGH2IJKL3MN";
  OnSettingsWindow([&](TServiceSettingsForm& form) {
    EXPECT_NE(form.KeyEdit.PasswordChar, 0);
    ut::EnterText(form.KeyEdit, key);
    ut::Click(form.OKBtn);
  });
  EXPECT_EQ(sys::ReadServiceSettings().serviceKey, key);
  EXPECT_EQ(SettingsMode(), std::filesystem::perms(0600));
  EXPECT_EQ(sys::ReadWholeFile(IniPath())->find(key), std::string::npos);
  OnSettingsWindow([&](TServiceSettingsForm& form) {
    EXPECT_EQ(form.KeyNowLbl.Caption, "ご利用中のサービスキー：****L3MN");
    EXPECT_EQ(form.KeyEdit.Text(), "");
    // OK with the key left empty keeps it.
    ut::Click(form.OKBtn);
  });
  EXPECT_EQ(sys::ReadServiceSettings().serviceKey, key);
}

TEST_F(ServiceSettingsTest, CancelAndEscChangeNothing) {
  const struct {
    const char* name;
    std::function<void(TServiceSettingsForm&)> leave;
  } cases[] = {
      {"キャンセル", [](TServiceSettingsForm& form) { ut::Click(form.CancelBtn); }},
      {"Esc", [](TServiceSettingsForm& form) { ut::PressKey(form, ui::VK_ESCAPE); }},
      {"title bar", [](TServiceSettingsForm& form) { ut::CloseByTitleBar(form); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnSettingsWindow([&](TServiceSettingsForm& form) {
      host.DialogAnswers.push_back(FeedB());
      ut::Click(form.FolderBtn);
      ut::EnterText(form.KeyEdit, "SECRET12345678901");
      c.leave(form);
      EXPECT_EQ(form.ModalResult, ui::mrCancel);
    });
    EXPECT_FALSE(sys::FileExists(sys::ServiceSettingsPath()));
    EXPECT_EQ(FirstRecordServed(*JVLinkObj), "RA7 a's last day");
  }
}

TEST_F(ServiceSettingsTest, WithTavrinFeedSetTheFolderCannotBeChanged) {
  ScopedEnv feed("TAVRIN_FEED", FeedB().c_str());
  OnSettingsWindow([&](TServiceSettingsForm& form) {
    EXPECT_EQ(form.FolderEdit.Text(), FeedB());
    EXPECT_EQ(form.FolderNoteLbl.Caption,
              "環境変数 TAVRIN_FEED でフォルダが決められているため、ここでは変更できません。");
    EXPECT_TRUE(form.FolderEdit.ReadOnly);
    EXPECT_FALSE(form.FolderBtn.Enabled);
    ut::EnterText(form.FolderEdit, FeedA());
    EXPECT_EQ(form.FolderEdit.Text(), FeedB());
    ut::EnterText(form.KeyEdit, "KEY4567890123");
    ut::Click(form.OKBtn);
  });
  EXPECT_EQ(sys::ReadServiceSettings(), (sys::ServiceSettings{"", "KEY4567890123"}));
  EXPECT_EQ(FirstRecordServed(*JVLinkObj), "RA7 b's first day");
}
