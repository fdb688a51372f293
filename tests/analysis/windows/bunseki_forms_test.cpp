// The date dialog's year list as the store gives it.
#include "analysis/windows/bunseki_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/windows/bunseki_tab.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/core/message_lines.h"

namespace tavrin {
namespace {

class BHidukeYearItemsTest : public StartedProgramTest {};

// The date dialog opened from a panel's year box on a year list with a
// damaged line: its year box offers the years of the store's range only,
// and the user is told which line of which file holds no year.
TEST_F(BHidukeYearItemsTest, TheDateDialogOffersOnlyStoredYearsAndTellsADamagedLine) {
  const int y = TodayYear;
  const auto line = [](int year) { return " " + std::to_string(year) + "年 \r\n"; };
  const std::string sound = line(y) + line(y - 1) + line(y - 3);
  std::vector<std::string> fromThreeYearsBack;
  for (int year = y; year >= y - 3; --year) fromThreeYearsBack.push_back(std::to_string(year) + "年");
  struct Case {
    const char* name;
    std::string file;  // empty: no year list
    std::vector<std::string> years;
    const char* told;  // the line named in the message; nullptr: no message
  };
  const Case cases[] = {
      {"no year list", "", {std::to_string(y) + "年"}, nullptr},
      {"a sound list", sound, fromThreeYearsBack, nullptr},
      {"a last line of year 1", sound + " 0001年 \r\n", fromThreeYearsBack, "4行目: 0001年は1986～"},
      {"a last line of zeros", sound + std::string(8, '\0') + "\r\n", fromThreeYearsBack, "4行目: "},
      {"a year after the store's", line(y + 7) + sound, fromThreeYearsBack, "1行目: "},
      {"a year before the data service's", sound + line(1985), fromThreeYearsBack, "4行目: 1985年は1986～"},
  };
  const std::string path = JraDataDir + "/Seireki.dat";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.file.empty()) sys::DeleteFile(path);
    else ASSERT_TRUE(sys::WriteWholeFile(path, c.file));
    std::vector<std::string> told, years;
    ut::ModalScript script;
    if (c.told) {
      script.Then("TPrintForm", [&](ui::TForm& form) {
        told = ShownLines();
        ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
      });
    }
    script.Then("TBHidukeForm", [&](ui::TForm& form) {
      years = static_cast<TBHidukeForm&>(form).YearBox.Items.Items();
      form.ModalResult = 2;
    });
    EXPECT_FALSE(ShowBHidukeForm(MainForm->BunsekiTab->Panel(1).BYearBox));
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(years, c.years);
    if (c.told) {
      ASSERT_GE(told.size(), 4u);
      EXPECT_EQ(told[2], "JraData/Seireki.dat");
      EXPECT_NE(told[3].find(c.told), std::string::npos) << sys::SjisToUtf8(told[3]);
      EXPECT_EQ(*sys::ReadWholeFile(path), c.file) << "the file is kept as it is";
    }
  }
}

}  // namespace
}  // namespace tavrin
