/*
 * Starts the program on a damaged settings index or setting file and checks that it names the file
 * in a message, still shows the main window and works with the standard values. StartOn saves
 * settings that select number 1, writes the two files as given, runs the start and gathers the
 * message for the test to search.
 */
#include <string>

#include "app/program_state.h"
#include "core/main_form.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "prediction/standard_setting.h"
#include "prediction/yosou_settei.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "ui/message_box.h"

namespace tavrin {
namespace {

// A set-up program folder whose settings select setting 1, with the index
// and the setting file a test writes.
class SettingsStartTest : public ProgramTest {
 protected:
  void StartOn(const std::string& index, const std::string& setting) {
    ResetSettingsGlobals();
    JVSetupLevel = 4;  // no welcome
    YosouSetteiNo = 1;
    ASSERT_TRUE(sys::ForceDirectories(Home() + "/Yosou/UserMake"));
    ASSERT_TRUE(SaveIniFile());
    // Cleared again after saving, so that the start has to read the selection back from the file.
    ResetSettingsGlobals();
    ASSERT_TRUE(sys::WriteWholeFile(Home() + "/Yosou/UserMake/UMIndex.dat", index));
    ASSERT_TRUE(sys::WriteWholeFile(Home() + "/Yosou/UserMake/UM-Mine.dat", setting));
    ut::ModalScript script;
    script.Then("TMessageForm", [&](ui::TForm& f) {
      for (const auto& line : static_cast<ui::TMessageForm&>(f).Lines) message += line->Caption + "\n";
      static_cast<ui::TMessageForm&>(f).OKBtn.UserClick();
    });
    TitleCloses(script);
    ASSERT_TRUE(Start());
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(MainForm->Visible);
    EXPECT_FALSE(ui::Application->Terminated());
    EXPECT_EQ(YosouSetteiCur, StandardYosouSettei());
  }
  std::string message;
};

// "0x1" is not a decimal count, so the whole index is given up and the selection falls back to 0.
TEST_F(SettingsStartTest, ADamagedIndexIsReportedAndTheStandardSettingUsed) {
  StartOn("0x1\r\nMine        20240101120000001\r\n", "");
  EXPECT_NE(message.find("UMIndex.dat"), std::string::npos) << message;
  EXPECT_EQ(YosouSetteiNo, 0);
  EXPECT_EQ(YosouSetteiCount, 0);
}

// The index is sound here, so number 1 stays selected although its values are the standard ones.
TEST_F(SettingsStartTest, ADamagedSettingIsReportedAndTheStandardValuesUsed) {
  StartOn("001\r\nMine        20240101120000001\r\n", "100\r\nshort\r\n");
  EXPECT_NE(message.find("UM-Mine.dat"), std::string::npos) << message;
  EXPECT_EQ(YosouSetteiNo, 1);
}

}  // namespace
}  // namespace tavrin
