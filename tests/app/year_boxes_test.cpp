// The year boxes of the race-day picker, the results and balance tabs and
// the old-format export on a damaged year list: each tells the line that
// holds no year and the year listed again, naming the file, and lists each
// year once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "betting/windows/balance_tab.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/links.h"
#include "core/main_form.h"
#include "core/settings.h"
#include "exchange/windows/old_jravan_form.h"
#include "home/windows/seiseki_tab.h"
#include "racecard/card_building.h"
#include "racecard/windows/shutsuba_form.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/core/message_lines.h"

namespace tavrin {
namespace {

std::string YearLine(int year) { return " " + std::to_string(year) + "年 "; }

class YearBoxesTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    JVSetupLevel = 4;
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
  }
  static std::string ListPath() { return JraDataDir + "/Seireki.dat"; }

  // Shows the page through the main window's page control.
  static void OpenPage(ui::TTabSheet& sheet) {
    MainForm->MainPage.SetActivePage(&sheet);
    CallLink(MainFormEvents.PageChange);
  }
};

TEST_F(YearBoxesTest, EveryYearBoxTellsItsBadLinesWithTheFileAndListsEachYearOnce) {
  const int y = TodayYear;
  const std::string file = " 0001年 \r\n" + YearLine(y) + "\r\n" + YearLine(y - 1) + "\r\n" + YearLine(y) + "\r\n";
  struct Case {
    const char* name;
    const char* modalForm;  // the window the box is in when it is modal
    std::function<void()> open;
    std::function<const ui::TComboBox&(ui::TForm*)> box;
  };
  const Case cases[] = {
      {"the race-day picker", "TShutsubaForm", [] { OpenShutsubaDialog(kCardForDisplay); },
       [](ui::TForm* f) -> const ui::TComboBox& { return static_cast<TShutsubaForm*>(f)->SeirekiBox; }},
      {"the old-format export", "TOldJravanForm", [] { ShowOldJravanForm(); },
       [](ui::TForm* f) -> const ui::TComboBox& { return static_cast<TOldJravanForm*>(f)->SeirekiBox; }},
      {"the results tab", nullptr, [] { OpenPage(MainForm->SeisekiSht); },
       [](ui::TForm*) -> const ui::TComboBox& { return MainForm->SeisekiTab->SSeirekiBox; }},
      {"the balance tab", nullptr, [] { OpenPage(MainForm->ShuushiSht); },
       [](ui::TForm*) -> const ui::TComboBox& { return MainForm->ShuushiTab->ISeirekiBox; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenPage(MainForm->HomeSht);
    ASSERT_TRUE(sys::WriteWholeFile(ListPath(), file));
    std::vector<std::string> told, items;
    ut::ModalScript script;
    script.Then("TPrintForm", [&](ui::TForm& form) {
      told = ShownLines();
      ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
    });
    if (c.modalForm) {
      // Closing the message brings the window back to the front: it is told once.
      script.Then(c.modalForm, [&](ui::TForm& form) {
        items = c.box(&form).Items.Items();
        form.ModalResult = 2;
      });
    }
    c.open();
    EXPECT_EQ(script.Pending(), 0u);
    if (!c.modalForm) items = c.box(nullptr).Items.Items();
    EXPECT_EQ(items, (std::vector<std::string>{YearLine(y), YearLine(y - 1)}));
    ASSERT_EQ(told.size(), 5u);
    EXPECT_EQ(told[2], "JraData/Seireki.dat");
    EXPECT_EQ(sys::SjisToUtf8(told[3]),
              sys::SjisToUtf8("　1行目: 0001年は1986～" + std::to_string(y + 1) + "年の範囲外です"));
    EXPECT_EQ(sys::SjisToUtf8(told[4]), sys::SjisToUtf8("　4行目: " + std::to_string(y) + "年は2行目にもあります"));
    EXPECT_EQ(sys::ReadWholeFile(ListPath()), file) << "the file is kept as it is";
  }
}

}  // namespace
}  // namespace tavrin
