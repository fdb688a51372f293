// The race-day picker: the year's lines with the special-registration line,
// bare and cancelled days, the grid cells, the venue under the mouse, and
// the window's choices (a second click, the decide button, Esc).
#include "racecard/windows/race_day_picker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/message_forms.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "racecard/race_day_lines.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/race_day_picker_state.h"
#include "racecard/windows/shutsuba_form.h"
#include "store/derived_files.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"
#include "ui/testing.h"

namespace tavrin {
namespace {

namespace ut = ui::testing;

// A venue block of 28 bytes: the racecourse name and the title filled out.
std::string Block(const std::string& venue, const std::string& title) {
  // The 28 bytes hold only while a kanji takes two bytes: 東京 gives 4 and the padded title 24. The
  // title may have at most 24 bytes, because the subtraction is unsigned and a longer one would
  // wrap to a huge count and make std::string throw.
  return venue + title + std::string(24 - title.size(), ' ');
}
// A day line as the list holds it: date, weekday, race count, one block.
std::string DayLine(const std::string& date, const std::string& youbi = "日") {
  // Date (8 bytes), weekday (2) and race count (2) make a 12-byte head, so the first venue block
  // starts at byte 12.
  return date + youbi + "24" + Block("東京", "(テスト特別・ＯＰ)");
}
// 特 stands in the weekday's place and marks the line as special registration. The venue block is
// not padded here, unlike the one in DayLine.
std::string SpecialLine(const std::string& date) { return date + "特" + "00" + "東京(テスト記念・ＧⅠ)"; }

// Gives each test its own temporary data folder and freshly reset picker globals, since the
// functions under test pass their results through globals.
class RaceDayPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Init(host_);
    JraDataDir = dir_.Path("JraData");
    ResetRaceDayState();
    ResetRaceDayPickerState();
    ResetRaceDayLineGlobals();
  }
  // Runs before the members are destroyed, so ui::Shutdown still finds host_ alive.
  void TearDown() override {
    ResetRaceDayState();
    ResetRaceDayPickerState();
    ResetSettingsGlobals();
    UIReady = false;
    ShutsubaOpen = false;
    JraDataDir.clear();
    ui::Shutdown();
  }

  // The path needs a '/', as everything before the last one is created as the folder. A failed
  // ASSERT leaves only this helper; the calling test runs on.
  static void WriteFile(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, bytes));
  }
  static void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteLines(path, lines));
  }
  // The damaged days LoadRaceDayLines met.
  StoreFaults dayFaults_;

  // A missing file reads as an empty list, so a test that must tell the two apart has to ask
  // sys::FileExists as well.
  static std::vector<std::string> FileLines(const std::string& path) {
    return sys::ReadLines(path).value_or(std::vector<std::string>{});
  }
  // One race of 東京 on date, a Sunday, of the feature-race name "府中特別".
  static void WriteRaceDay(const std::string& date) {
    // The venue code 05 in the path has to agree with the 05 that follows the date in the race key
    // below.
    WriteFile(DayFilePath(JraDataDir, "RA", date, "05"),
              RecordBuilder("RA", '2')
                  .Set(RA::RaceKey, date + "05030400")
                  .Set(RA::RaceNum, 11)
                  .Set(RA::YoubiCD, 2)
                  .SetZen(RA::Hondai, "府中特別")
                  .Set(RA::JyokenCD.At(5), "999")
                  .Build());
  }

  ui::HeadlessHost host_;
  sys::test::TempDir dir_;
};

// Days run newest first, and the special line goes behind those whose date is not earlier than its
// own: 20261206 lands between 1209 and 1203. A special line of another year is left out.
TEST_F(RaceDayPickerTest, SpecialRegistrationLineStandsAfterTheDaysOnOrAfterItsDate) {
  struct Case {
    const char* name;
    const char* special;
    std::vector<std::string> shownDates;
  } cases[] = {
      {"between two days", "20261206", {"20261210", "20261209", "20261206", "20261203"}},
      {"on a listed day", "20261209", {"20261210", "20261209", "20261209", "20261203"}},
      {"after every day", "20261212", {"20261212", "20261210", "20261209", "20261203"}},
      {"before every day", "20261201", {"20261210", "20261209", "20261203", "20261201"}},
      {"another year", "20271201", {"20261210", "20261209", "20261203"}},
  };
  const std::vector<std::string> days = {DayLine("20261210"), DayLine("20261209"), DayLine("20261203")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files are written anew for each case, so no case depends on what an earlier load left
    // on disk.
    WriteLines(RAListFilePath("2026"), days);
    WriteLines(TKListFilePath(JraDataDir), {SpecialLine(c.special)});
    ui::TStrings stored, shown;
    EXPECT_TRUE(LoadRaceDayLines("2026", stored, shown, dayFaults_));
    std::vector<std::string> dates;
    for (const std::string& line : shown.Items()) dates.push_back(line.substr(0, 8));
    EXPECT_EQ(dates, c.shownDates);
    // The two lists differ on purpose: shown carries the special line, stored mirrors the year's
    // file.
    EXPECT_EQ(stored.Items(), days);
    // The special line is never written into the year's list.
    EXPECT_EQ(FileLines(RAListFilePath("2026")), days);
  }
}

// Four lines go in: a full day, a cancelled one with count 00, another full day and a bare date.
// The bare day lies below the cancelled one, so removing that line shifts it from index 3 to 2 in
// the stored list, and the completed text must still land on the right line.
TEST_F(RaceDayPickerTest, CancelledDayShowsTheNoticeOnceAndBareDayBelowIsCompletedInPlace) {
  WriteRaceDay("20261129");
  const std::string cancelled = std::string("20261206") + "日" + "00";
  WriteLines(RAListFilePath("2026"), {DayLine("20261213"), cancelled, DayLine("20261205", "土"), "20261129"});
  WriteLines(TKListFilePath(JraDataDir), {SpecialLine("20261219")});

  ui::TStrings stored, shown;
  ASSERT_TRUE(LoadRaceDayLines("2026", stored, shown, dayFaults_));
  // Four days plus the special line, which is the newest and takes index 0. The cancelled day is
  // therefore at 2 and the bare one at 4.
  ASSERT_EQ(shown.Count(), 5);
  // 14 two-byte characters, exactly one 28-byte venue block. The whole notice fills three such
  // blocks, the last padded with wide spaces, so it reads on across the three venue cells.
  const std::string notice = "（中止レース日の削除を完了し";
  EXPECT_EQ(shown[2], std::string("20261206") + "日" + "99" + notice + "ました。次回からこの欄は表示" +
                          "されません）　　　　　　　　");
  const auto cells = RaceDayCells(shown[2]);
  EXPECT_EQ(cells[2], " 99R");
  EXPECT_EQ(cells[3], notice);
  const std::string completed = MakeRAListLine("20261129");
  // More than the 12-byte head proves that the line built from the race file has a venue block;
  // otherwise the comparison below would say little.
  ASSERT_GT(completed.size(), 12u);
  EXPECT_EQ(shown[4], completed);
  const std::vector<std::string> file = {DayLine("20261213"), DayLine("20261205", "土"), completed};
  EXPECT_EQ(stored.Items(), file);
  EXPECT_EQ(FileLines(RAListFilePath("2026")), file);

  // Next time the day is gone and nothing changes.
  ASSERT_TRUE(LoadRaceDayLines("2026", stored, shown, dayFaults_));
  EXPECT_EQ(shown.Count(), 4);
  EXPECT_EQ(FileLines(RAListFilePath("2026")), file);
}

// This line has the same 12-byte shape as a cancelled day, count 00 and no venue. Only 特 in the
// weekday's place keeps it from being turned into the notice and deleted.
TEST_F(RaceDayPickerTest, SpecialLineWithoutAVenueIsNoCancelledDay) {
  const std::vector<std::string> days = {DayLine("20261213"), DayLine("20261212", "土")};
  WriteLines(RAListFilePath("2026"), days);
  WriteLines(TKListFilePath(JraDataDir), {std::string("20261219") + "特" + "00"});
  ui::TStrings stored, shown;
  ASSERT_TRUE(LoadRaceDayLines("2026", stored, shown, dayFaults_));
  ASSERT_EQ(shown.Count(), 3);
  EXPECT_EQ(shown[0], std::string("20261219") + "特" + "00");
  EXPECT_EQ(stored.Items(), days);
  EXPECT_EQ(FileLines(RAListFilePath("2026")), days);
}

// A year without a list file still loads successfully, and the load must not create that file.
TEST_F(RaceDayPickerTest, NoListGivesOnlyTheSpecialLineOfTheYear) {
  WriteLines(TKListFilePath(JraDataDir), {SpecialLine("20261219")});
  ui::TStrings stored, shown;
  EXPECT_TRUE(LoadRaceDayLines("2026", stored, shown, dayFaults_));
  EXPECT_EQ(shown.Items(), std::vector<std::string>{SpecialLine("20261219")});
  EXPECT_EQ(stored.Count(), 0);
  EXPECT_FALSE(sys::FileExists(RAListFilePath("2026")));
}

// The cells are month/day, weekday, race count and up to three venue blocks; absent venues give
// empty cells. On a 特 line the count field tells of the handicaps instead: H0 gives ﾊﾝﾃﾞo, 00
// gives ﾊﾝﾃﾞx. A blank count stays blank, without the R.
TEST_F(RaceDayPickerTest, CellsOfALine) {
  struct Case {
    const char* name;
    std::string line;
    std::array<std::string, 6> cells;
  } cases[] = {
      {"regular day", DayLine("20261213"), {"12/13", "日", " 24R", Block("東京", "(テスト特別・ＯＰ)"), "", ""}},
      {"handicaps out", std::string("20261219") + "特" + "H0", {"12/19", "特", "ﾊﾝﾃﾞo", "", "", ""}},
      {"handicaps not out", SpecialLine("20261219"), {"12/19", "特", "ﾊﾝﾃﾞx", "東京(テスト記念・ＧⅠ)", "", ""}},
      {"blank count", std::string("20261219") + "土" + "  ", {"12/19", "土", "  ", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RaceDayCells(c.line), c.cells);
  }
  // Three blocks start at bytes 12, 40 and 68, so a wrong block width would show up in cells 4 and
  // 5.
  const std::string three = DayLine("20261213") + Block("中山", "(Ａ特別・ＯＰ)") + Block("阪神", "(Ｂ特別・ＯＰ)");
  const auto cells = RaceDayCells(three);
  EXPECT_EQ(cells[4], Block("中山", "(Ａ特別・ＯＰ)"));
  EXPECT_EQ(cells[5], Block("阪神", "(Ｂ特別・ＯＰ)"));
}

TEST_F(RaceDayPickerTest, VenueUnderTheMouseFollowsTheColumns) {
  TShutsubaForm form;
  const ui::TStringGrid& grid = form.ShutsuGrid;
  auto left = [&](int col) { return grid.CellRect(col, 1).Left; };
  // Right is the first pixel past the cell, hence the 1 taken off to stay inside it.
  auto right = [&](int col) { return grid.CellRect(col, 1).Right - 1; };
  struct Case {
    const char* name;
    int x;
    int venue;
  } cases[] = {
      {"date column", 0, 1},
      {"race-count column", right(2), 1},
      {"first venue", left(3), 1},
      {"first venue's last pixel", right(3), 1},
      {"second venue", left(4), 2},
      {"second venue's last pixel", right(4), 2},
      {"third venue", left(5), 3},
      {"third venue's last pixel", right(5), 3},
      {"beyond the columns", right(5) + 20, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VenueAtX(grid, c.x), c.venue);
  }
}

// The cases run in order and share the globals. The special line expects zenjitsu 1 because the 前
// day before it left 1, and the regular day after it sets 0 again. Venues outside 1 to 3 are
// clamped, 4 to 3 and 0 to 1.
TEST_F(RaceDayPickerTest, ChoosingALineSetsTheDayToLoad) {
  struct Case {
    const char* name;
    std::string line;
    int venue;
    int kind, zenjitsu, keibajou;
  } cases[] = {
      {"regular day", DayLine("20261213"), 2, 1, 0, 2},
      {"published the day before", DayLine("20261212", "前"), 1, 1, 1, 1},
      {"special registration keeps the mark", SpecialLine("20261219"), 3, 3, 1, 3},
      {"venue above three", DayLine("20261213"), 4, 1, 0, 3},
      {"venue below one", DayLine("20261213"), 0, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A value other than 0, so that the reset checked below can be seen.
    SelRace = 5;
    ChooseRaceDayLine(c.line, c.venue);
    EXPECT_EQ(CardHiduke, c.line.substr(0, 8));
    EXPECT_EQ(CardKind, c.kind);
    EXPECT_EQ(CardZenjitsu, c.zenjitsu);
    EXPECT_EQ(SelKeibajou, c.keibajou);
    EXPECT_EQ(SelRace, 0);
  }
}

// The picker window shown through the open command.
class PickerWindowTest : public RaceDayPickerTest {
 protected:
  void SetUp() override {
    RaceDayPickerTest::SetUp();
    // The forms are created after the base SetUp, which starts the UI they belong to.
    waitForm_ = std::make_unique<TWaitForm>();
    WaitForm = waitForm_.get();
    printForm_ = std::make_unique<TPrintForm>();
    PrintForm = printForm_.get();
    JVSetupLevel = 4;
    UIReady = true;
    WriteLines(JraDataDir + "/Seireki.dat", {" 2026年 ", " 2025年 "});
    WriteLines(RAListFilePath("2026"), {DayLine("20261213"), DayLine("20261212", "土"), DayLine("20261206")});
    WriteLines(RAListFilePath("2025"), {DayLine("20251228")});
  }
  // Reverse of SetUp: each global pointer is cleared before its form is freed, and both forms are
  // gone before the base shuts the UI down.
  void TearDown() override {
    WaitForm = nullptr;
    waitForm_.reset();
    PrintForm = nullptr;
    printForm_.reset();
    RaceDayPickerTest::TearDown();
  }
  // Moves the mouse into venue column col of grid row row, then clicks there.
  static void ClickAt(TShutsubaForm& form, int col, int row) {
    // The move has to come first, since the venue is taken from the mouse position. Two pixels
    // inside the cell keep it clear of the edge.
    const ui::TRect r = form.ShutsuGrid.CellRect(col, row);
    ut::MouseMove(form.ShutsuGrid, r.Left + 2, r.Top + 2);
    ut::Select(form.ShutsuGrid, col, row);
  }

  std::unique_ptr<TWaitForm> waitForm_;
  std::unique_ptr<TPrintForm> printForm_;
};

TEST_F(PickerWindowTest, ListsTheYearNewestFirstAndASecondClickChoosesTheVenueUnderTheMouse) {
  // Steps are queued before the dialog is opened, because OpenShutsubaDialog returns only once the
  // modal forms have closed.
  ut::ModalScript script;
  script.Then("TShutsubaForm", [](ui::TForm& f) {
    auto& form = static_cast<TShutsubaForm&>(f);
    EXPECT_EQ(form.SeirekiBox.Items.Count(), 2);
    EXPECT_EQ(form.SeirekiBox.ItemIndex(), 0);
    EXPECT_EQ(form.ShutsuGrid.Cells(0, 0), "日付");
    EXPECT_EQ(form.ShutsuGrid.Cells(0, 1), "12/13");
    EXPECT_EQ(form.ShutsuGrid.Cells(0, 2), "12/12");
    EXPECT_EQ(form.ShutsuGrid.Cells(0, 3), "12/06");
    // No special registration file is written in this fixture, so the three days fill rows 1 to 3
    // and the row after them is blank.
    EXPECT_EQ(form.ShutsuGrid.Cells(0, 4), "");
    EXPECT_EQ(form.ShutsuGrid.RowCount(), 32);
    EXPECT_TRUE(ShutsubaOpen);
    // Another line is only selected.
    ClickAt(form, 4, 2);
    EXPECT_EQ(ShutsubaSelRow, 1);
    EXPECT_EQ(form.ModalResult, ui::mrNone);
    // The selected line clicked again is chosen, in the second venue column.
    ClickAt(form, 4, 2);
  });
  // The list holds the day, the store none of its races: the load says so.
  script.Press("TPrintForm", "TojiruBtn");
  EXPECT_TRUE(OpenShutsubaDialog(0));
  // Nothing pending means that both the picker and the message form really appeared.
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(CardHiduke, "20261212");
  EXPECT_EQ(CardKind, 0);  // the load found no races and cleared the card
  EXPECT_EQ(SelKeibajou, 2);
  EXPECT_EQ(SelRace, 0);
  EXPECT_FALSE(ShutsubaOpen);
  EXPECT_TRUE(UIReady);
}

TEST_F(PickerWindowTest, DecideButtonTakesTheCheckedVenueAndTheYearBoxSwitchesTheList) {
  ut::ModalScript script;
  script.Then("TShutsubaForm", [](ui::TForm& f) {
    auto& form = static_cast<TShutsubaForm&>(f);
    ut::Select(form.SeirekiBox, 1);
    EXPECT_EQ(ShutsubaYearIndex, 1);
    EXPECT_EQ(form.ShutsuGrid.Cells(0, 1), "12/28");
    // The 2026 list had 12/12 in this row; the shorter list of 2025 must clear it.
    EXPECT_EQ(form.ShutsuGrid.Cells(0, 2), "");
    // Pressing the label checks the button it belongs to.
    ut::MouseDown(form.TajouBtnLbl, 2, 2);
    EXPECT_TRUE(form.TajouBtn.Checked());
    ut::Click(form.KetteiBtn);
  });
  script.Press("TPrintForm", "TojiruBtn");
  EXPECT_TRUE(OpenShutsubaDialog(0));
  EXPECT_EQ(CardHiduke, "20251228");
  // SelKeibajou counts venues from 1 and ShutsubaJouSel from 0, so the third venue is 3 here and 2
  // below. It comes from the checked button, as the mouse was never over the grid.
  EXPECT_EQ(SelKeibajou, 3);
  EXPECT_EQ(ShutsubaJouSel, 2);

  // The picker opens again on the year and venue left.
  script.Then("TShutsubaForm", [](ui::TForm& f) {
    auto& form = static_cast<TShutsubaForm&>(f);
    EXPECT_EQ(form.SeirekiBox.ItemIndex(), 1);
    EXPECT_TRUE(form.TajouBtn.Checked());
    ut::PressKey(form, ui::VK_ESCAPE);
  });
  // Esc chooses nothing, so the call returns false and no load follows; that is why no step for
  // TPrintForm is queued this time.
  EXPECT_FALSE(OpenShutsubaDialog(0));
  EXPECT_EQ(script.Pending(), 0u);
}

}  // namespace
}  // namespace tavrin
