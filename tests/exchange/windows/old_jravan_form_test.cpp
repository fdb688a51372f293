// The old-format export window: the years and days it lists, the lists it
// completes, the special-registration line, the remembered row, the seven
// kind switches and the folder.
#include "exchange/windows/old_jravan_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "racecard/race_day_lines.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;

// Sizes count bytes, two to a full-width character: "(テスト特別・ＯＰ)" has 18 and gets 6 blanks. A title
// over 24 bytes would wrap the unsigned subtraction and make the string constructor throw.
std::string Block(const std::string& venue, const std::string& title) {
  return venue + title + std::string(24 - title.size(), ' ');
}
// A built day line: eight bytes of date, two of weekday, two digits that the grid shows as the
// race count " 12R", then one course block. A line with the date alone is what the window has to
// complete.
std::string DayLine(const std::string& date, const std::string& youbi = "日") {
  return date + youbi + "12" + Block("東京", "(テスト特別・ＯＰ)");
}

// Gives each test a small store with two listed years, and helpers to read back the grid and the
// settings file. The window keeps its year, row and folder in globals, so tests set those before
// showing it and check them after it closes.
class OldJravanFormTest : public CoreTest {
 protected:
  // The base set-up comes first, because the paths below build on the folders it prepares.
  void SetUp() override {
    CoreTest::SetUp();
    // The program reads the clock at start; the year list's years run up to next year.
    UpdateNowStamp();
    // With this flag down, the folder button and the kind switches ignore presses.
    UIReady = true;
    DesktopDir = dir_.Path("desktop");
    ASSERT_TRUE(sys::ForceDirectories(DesktopDir));
    // The export folder must exist, or opening the window would first bring up the message about
    // falling back to the desktop, which most scripts here don't expect.
    OJHozonDir = dir_.Path("out");
    ASSERT_TRUE(sys::ForceDirectories(OJHozonDir));
    // The newest year stands first, so index 0 is 2026 and index 1 is 2025.
    WriteLines(JraDataDir + "/Seireki.dat", {" 2026年 ", " 2025年 "});
    // A bare day (12/06, one race stored) among built ones.
    WriteLines(RAListFilePath("2026"), {DayLine("20261213"), DayLine("20261212", "土"), "20261206"});
    WriteLines(RAListFilePath("2025"), {DayLine("20251228")});
    // The one race behind the bare day. The date and course 05 in its key agree with the day
    // file's path below, and the window is expected to build "東京" and a count of 01 from it.
    const std::string race = RecordBuilder("RA", '7')
                                 .Set(RA::RaceKey, "2026120605050811")
                                 .Set(RA::YoubiCD, 2)
                                 .SetZen(RA::Hondai, "府中特別")
                                 .Set(RA::JyokenCD.At(5), "999")
                                 .Build();
    const std::string path = DayFilePath(JraDataDir, "RA", "20261206", "05");
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, race));
  }
  // These globals outlive the fixture; a year or row left over would change what the next test's
  // window opens on.
  void TearDown() override {
    ResetSettingsGlobals();
    OldJravanYearIndex = -1;
    OldJravanRow = 0;
    OldJravanOpen = false;
    UIReady = false;
    CoreTest::TearDown();
  }
  // A failed ASSERT here leaves only this helper, not the calling test, which then runs on with
  // the failure recorded.
  static void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteLines(path, lines));
  }
  // Row 0 holds the headings, so the days are read from row 1.
  static std::vector<std::string> Column(TOldJravanForm& form, int col, int rows) {
    std::vector<std::string> cells;
    for (int row = 1; row <= rows; ++row) cells.push_back(form.ShutsuGrid.Cells(col, row));
    return cells;
  }
  // Counts lines from 1. A missing file or a line past the end reads as empty text, so the
  // comparison fails instead of reading out of range.
  static std::string IniLine(std::size_t n) {
    const std::vector<std::string> lines = sys::ReadLines(IniFile()).value_or(std::vector<std::string>{});
    return n <= lines.size() ? lines[n - 1] : "";
  }
};

TEST_F(OldJravanFormTest, ListsTheYearsAndDaysCompletesBareDaysAndShowsTheSpecialLineOnlyInTheWindow) {
  WriteLines(JraDataDir + "/TK/TKList.dat", {"20261219特H0" + Block("中山", "(テスト記念・ＧⅠ)")});
  // The steps are scripted before the window is shown, since showing it returns only once it's
  // closed; the checks inside run while it is open.
  ut::ModalScript script;
  script.Then("TOldJravanForm", [](ui::TForm& f) {
    auto& form = static_cast<TOldJravanForm&>(f);
    EXPECT_EQ(form.Caption, "旧JRA-VANデータの生成");
    EXPECT_EQ(form.SeirekiBox.Items.Count(), 2);
    EXPECT_EQ(form.SeirekiBox.ItemIndex(), 0);
    EXPECT_EQ(OldJravanYearIndex, 0);
    EXPECT_EQ(form.ShutsuGrid.Cells(3, 0), "場所（主なレース）");
    // The special registration of 12/19 leads the list, then the file's own order follows, with a
    // blank row after the last day.
    EXPECT_EQ(Column(form, 0, 5), (std::vector<std::string>{"12/19", "12/13", "12/12", "12/06", " "}));
    EXPECT_EQ(Column(form, 1, 5), (std::vector<std::string>{"特", "日", "土", "日", " "}));
    // The "H0" of the special line takes the place of a race count here.
    EXPECT_EQ(Column(form, 2, 3), (std::vector<std::string>{"ﾊﾝﾃﾞo", " 12R", " 12R"}));
    EXPECT_EQ(form.ShutsuGrid.Cells(3, 4).substr(0, 4), "東京");
    EXPECT_EQ(form.ShutsuGrid.Cells(4, 4), " ");
    // One heading row and 36 day rows, the smallest grid: four days still leave it at full height.
    EXPECT_EQ(form.ShutsuGrid.RowCount(), 37);
    ut::Select(form.SeirekiBox, 1);
    EXPECT_EQ(OldJravanYearIndex, 1);
    // The special line belongs to 2026, so it's gone once 2025 is chosen.
    EXPECT_EQ(Column(form, 0, 2), (std::vector<std::string>{"12/28", " "}));
    ut::Click(form.TojiruBtn);
  });
  ShowOldJravanForm();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_FALSE(OldJravanOpen);
  // The bare day was built and written back; the special line never was.
  const std::vector<std::string> lines = sys::ReadLines(RAListFilePath("2026")).value_or(std::vector<std::string>{});
  // Three lines, not four: the special line shown in the grid has not slipped into the file.
  ASSERT_EQ(lines.size(), 3u);
  // Twelve bytes: the date, the double-byte weekday and the count of the one stored race.
  EXPECT_EQ(lines[2].substr(0, 12), "20261206日01");
  EXPECT_EQ(lines[0], DayLine("20261213"));
}

TEST_F(OldJravanFormTest, ASpecialLineOfAnotherYearIsNotShownAndNoYearListLeavesTheGridBlank) {
  // Dated 2027, while the window opens on 2026.
  WriteLines(JraDataDir + "/TK/TKList.dat", {"20270109特00" + Block("中山", "(テスト記念・ＧⅠ)")});
  ut::ModalScript script;
  script.Then("TOldJravanForm", [](ui::TForm& f) {
    auto& form = static_cast<TOldJravanForm&>(f);
    EXPECT_EQ(Column(form, 0, 2), (std::vector<std::string>{"12/13", "12/12"}));
    ut::Click(form.TojiruBtn);
  });
  ShowOldJravanForm();

  ASSERT_TRUE(sys::DeleteFile(JraDataDir + "/Seireki.dat"));
  // The first showing left a valid index behind; it's reset so that the -1 checked below starts
  // from the unchosen state.
  OldJravanYearIndex = -1;
  script.Then("TOldJravanForm", [](ui::TForm& f) {
    auto& form = static_cast<TOldJravanForm&>(f);
    EXPECT_EQ(form.SeirekiBox.Items.Count(), 0);
    EXPECT_EQ(OldJravanYearIndex, -1);
    EXPECT_EQ(form.ShutsuGrid.RowCount(), 37);
    EXPECT_EQ(Column(form, 0, 36), std::vector<std::string>(36, " "));
    ut::Click(form.TojiruBtn);
  });
  ShowOldJravanForm();
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(OldJravanFormTest, TheRowIsRememberedOverClosingAndKeptInsideAShorterYear) {
  std::vector<std::string> days;
  // Plain subtraction runs past real dates, down to 20261182; the test needs only 50 distinct
  // lines, all of them already built.
  for (int d = 0; d < 50; ++d) days.push_back(DayLine(std::to_string(20261231 - d)));
  WriteLines(RAListFilePath("2026"), days);
  ut::ModalScript script;
  script.Then("TOldJravanForm", [](ui::TForm& f) {
    auto& form = static_cast<TOldJravanForm&>(f);
    EXPECT_EQ(form.ShutsuGrid.RowCount(), 51);
    // With 34 rows in view, this shows rows 17 to 50 and so brings row 46 into sight.
    form.ShutsuGrid.UserScrollTo(17);
    ut::Select(form.ShutsuGrid, 0, 46);
    EXPECT_EQ(form.ShutsuGrid.Row(), 46);
    ut::Click(form.TojiruBtn);
  });
  ShowOldJravanForm();
  // The remembered row counts days from 0, one less than the grid's row.
  EXPECT_EQ(OldJravanRow, 45);

  script.Then("TOldJravanForm", [](ui::TForm& f) {
    auto& form = static_cast<TOldJravanForm&>(f);
    EXPECT_EQ(form.ShutsuGrid.Row(), 46);
    // The grid is scrolled as far down as it goes, 51 rows less the 34 in view, so the restored
    // row can be seen.
    EXPECT_EQ(form.ShutsuGrid.TopRow(), 51 - 34);
    // A year of one day: the remembered row falls on the grid's last row.
    OldJravanYearIndex = 1;
    // Loading directly, without a choice in the year box, keeps the remembered row: 46 is beyond
    // the 37-row grid and is cut to 36.
    form.LoadOldJravanYears();
    EXPECT_EQ(form.ShutsuGrid.Row(), 36);
    // Choosing a year starts at its first row.
    ut::Select(form.SeirekiBox, 0);
    EXPECT_EQ(form.ShutsuGrid.Row(), 1);
    ut::Click(form.TojiruBtn);
  });
  ShowOldJravanForm();
  // Choosing the year also reset the remembered row, so grid row 1 is stored as 0.
  EXPECT_EQ(OldJravanRow, 0);
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(OldJravanFormTest, AKindPressFlipsItsSettingOnceAndSavesItButNotWhileBusy) {
  ut::ModalScript script;
  script.Then("TOldJravanForm", [](ui::TForm& f) {
    auto& form = static_cast<TOldJravanForm&>(f);
    EXPECT_TRUE(form.DataDwChk.Checked());
    EXPECT_FALSE(form.DataM1Chk.Checked());
    // A press on the label flips the setting; a press on the box (its
    // mouse press, then its own click) flips it once too.
    ut::MouseDown(form.DataDwLbl, 2, 2);
    EXPECT_EQ(OJDataDw, 0);
    EXPECT_FALSE(form.DataDwChk.Checked());
    // Read while the window is still open: the press itself saves, not the closing.
    EXPECT_EQ(IniLine(48), "0");
    ut::MouseDown(form.DataM1Chk, 2, 2);
    // The press has already flipped the setting; the click that follows must neither flip it back
    // nor leave the box out of step.
    ut::Click(form.DataM1Chk);
    EXPECT_EQ(OJDataM1, 1);
    EXPECT_TRUE(form.DataM1Chk.Checked());
    EXPECT_EQ(IniLine(61), "1");
    UIReady = false;
    ut::MouseDown(form.DataS3Chk, 2, 2);
    ut::Click(form.DataS3Chk);
    // While busy, the setting keeps its starting value, and the box still shows it although it
    // received a click of its own.
    EXPECT_EQ(OJDataS3, 1);
    EXPECT_TRUE(form.DataS3Chk.Checked());
    UIReady = true;
    ut::Click(form.TojiruBtn);
  });
  ShowOldJravanForm();
  EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(OldJravanFormTest, FolderIsChosenSavedAndKeptWhileAnExportRuns) {
  ut::ModalScript script;
  const std::string chosen = dir_.Path("chosen");
  ASSERT_TRUE(sys::ForceDirectories(chosen));
  script.Then("TOldJravanForm", [&](ui::TForm& f) {
    auto& form = static_cast<TOldJravanForm&>(f);
    EXPECT_EQ(form.HozonEdit.Text(), OJHozonDir);
    // While an export runs the button does nothing: no picker is shown, the
    // answer waiting for one stays unused.
    host.DialogAnswers.push_back(chosen);
    UIReady = false;
    ut::Click(form.HenkouBtn);
    EXPECT_EQ(OJHozonDir, dir_.Path("out"));
    EXPECT_EQ(host.DialogAnswers.size(), 1u);
    UIReady = true;
    // The answer still waiting from the ignored press is used up here, and the picker starts in
    // the folder set so far.
    ut::Click(form.HenkouBtn);
    EXPECT_EQ(host.FolderDialogStarts, std::vector<std::string>{dir_.Path("out")});
    EXPECT_EQ(form.HozonEdit.Text(), chosen);
    // The choice is written to two lines of the settings file, and both must follow it.
    EXPECT_EQ(IniLine(45), chosen);
    EXPECT_EQ(IniLine(55), chosen);
    // A cancelled picker changes nothing.
    host.DialogAnswers.push_back(std::nullopt);
    ut::Click(form.HenkouBtn);
    EXPECT_EQ(OJHozonDir, chosen);
    ut::Click(form.TojiruBtn);
  });
  ShowOldJravanForm();
  // An empty queue proves that the second picker did come up and took the cancelled answer.
  EXPECT_TRUE(host.DialogAnswers.empty());
  EXPECT_EQ(script.Pending(), 0u);
}

// A folder that is gone falls back to the desktop folder, where the picker
// then starts.
TEST_F(OldJravanFormTest, AMissingFolderFallsBackToTheDesktopWithAMessage) {
  // This path is never created, unlike the folder the set-up made.
  OJHozonDir = dir_.Path("gone");
  ut::ModalScript script;
  // The message comes up before the window itself, so it has to be scripted first.
  script.Press("TPrintForm", "TojiruBtn");
  script.Then("TOldJravanForm", [&](ui::TForm& f) {
    auto& form = static_cast<TOldJravanForm&>(f);
    EXPECT_EQ(form.HozonEdit.Text(), DesktopDir);
    host.DialogAnswers.push_back(std::nullopt);
    ut::Click(form.HenkouBtn);
    EXPECT_EQ(host.FolderDialogStarts, std::vector<std::string>{DesktopDir});
    ut::Click(form.TojiruBtn);
  });
  ShowOldJravanForm();
  // The fallback is more than a display: with the picker cancelled, the desktop folder stays in
  // both globals and in the settings file.
  EXPECT_EQ(OJHozonDir, DesktopDir);
  EXPECT_EQ(OJHozonRoot, DesktopDir);
  EXPECT_EQ(IniLine(45), DesktopDir);
  EXPECT_EQ(script.Pending(), 0u);
}

}  // namespace
}  // namespace tavrin
