// The home tab's own handlers on the started program: this week's card on
// the test clock over a small store, the WIN5 button's refusals and its way
// to the planner, the data update, and a press on the tab.
#include "home/windows/home_tab.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "home/windows/home_tab.h"
#include "racecard/card_building.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_lines.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/race_day_loading.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/store_layout.h"
#include "store/windows/entry.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/core/open_faults.h"

namespace tavrin {
namespace {

// Clicks the home tab's buttons on the started program and checks what the handlers leave in
// shared globals: the open card's day and kind, the active page and the UIReady flag. A test first
// writes its store files and, where the date matters, fixes the clock; the click comes last,
// because the handler reads both while it runs. Windows that block a handler are answered by a
// script queued before the click, usually through Press.
const std::vector<std::string> kSetupMessage = {
    "設定ページにてJRA-VANセットアップ完了後に", "このボタンを押すと、出馬表を開くことができます。",
    "画面左上の「初めて使う方へ」をクリックして", "セットアップをおこなってください。"};

class HomeCommandsTest : public StartedProgramTest {
 protected:
  // The base set-up comes first because MainForm is used below. Level 4 is one at which the
  // buttons work, while 0 and 91 bring the set-up explanation. UIReady must be true, or the WIN5
  // and data-update clicks do nothing.
  void SetUp() override {
    StartedProgramTest::SetUp();
    JVSetupLevel = 4;
    UIReady = true;
    MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
  }

  static THomeTab& Tab() { return *MainForm->HomeTab; }
  // The lambda copies the numbers, so the clock stands still at that minute after SetClock has
  // returned.
  static void SetClock(int y, int m, int d, int h, int mi) {
    Clock = [=] { return ClockTime{y, m, d, h, mi, 0, 0}; };
  }
  // The folder is what stands before the last slash, so path needs one. A failed ASSERT leaves
  // only this helper; the calling test is marked failed but goes on.
  static void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteLines(path, lines));
  }
  // A missing file counts as empty, so the first record creates it. Storing the same day twice
  // would leave its records twice.
  static void Append(const std::string& path, const std::string& rec) {
    ASSERT_TRUE(sys::ForceDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(sys::WriteWholeFile(path, sys::ReadWholeFile(path).value_or("") + rec));
  }
  // Race 11 of 中山 on date with its one runner.
  static void StoreDay(const std::string& date) {
    // For 20261212 the key is 2026121206050411. Race and runner carry the same key, so the runner
    // belongs to that race, and the 06 after the date is also the code given to DayFilePath.
    const std::string key = date + "06050411";
    Append(DayFilePath(JraDataDir, "RA", date, "06"), RecordBuilder("RA", '2')
                                                          .Set(RA::RaceKey, key)
                                                          .Set(RA::HassoTime, 1525)
                                                          .Set(RA::TorokuTosu, 1)
                                                          .SetZen(RA::Hondai, "テスト特別")
                                                          .Build());
    Append(DayFilePath(JraDataDir, "SE", date, "06"), RecordBuilder("SE", '2')
                                                          .Set(SE::RaceKey, key)
                                                          .Set(SE::Umaban, "01")
                                                          .Set(SE::KettoNum, "2022100001")
                                                          .SetZen(SE::Bamei, "テストホース")
                                                          .Build());
  }

  // Presses button. With picker, the race-day picker must come and is
  // closed with Esc; with message, a message window must come (after it):
  // it is closed and its lines are returned. Anything else that comes up
  // fails the test.
  static std::vector<std::string> Press(ui::TButton& button, bool picker = false, bool message = false) {
    // Stays empty when no message is expected, so callers can compare the result with an empty
    // list.
    std::vector<std::string> shown;
    ut::ModalScript script;
    if (picker) script.Key("TShutsubaForm", ui::VK_ESCAPE);
    if (message)
      script.Then("TPrintForm", [&](ui::TForm& form) {
        shown = ShownLines();
        ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
      });
    // The script has to be complete by now, since the windows come up while the click runs. One
    // that was expected but never came is still pending afterwards.
    ut::Click(button);
    EXPECT_EQ(script.Pending(), 0u);
    return shown;
  }};

TEST_F(HomeCommandsTest, WithoutACompletedSetUpTheButtonsExplainAndLoadNothing) {
  for (std::uint8_t level : {std::uint8_t{0}, std::uint8_t{91}}) {
    SCOPED_TRACE(static_cast<int>(level));
    JVSetupLevel = level;
    EXPECT_EQ(Press(Tab().HMKonshuuBtn, false, true), kSetupMessage);
    // The card is not reset between the two levels, so the second pass also shows that the first
    // press loaded nothing.
    EXPECT_EQ(CardKind, kCardNone);
    EXPECT_TRUE(UIReady);
  }
}

// The first line of the year list names the race-day list, and the clock then picks the day from
// it. On Saturday 12 December, 16:59 still opens the 12th and 17:00 opens the 13th. On 1 January
// with 2026 still first, that list holds no later day, so its last one, 28 December, is opened.
TEST_F(HomeCommandsTest, ThisWeeksCardFollowsTheClockAcrossTheYearsEnd) {
  StoreDay("20261212");
  StoreDay("20261213");
  StoreDay("20261228");
  StoreDay("20270105");
  // Lines of a date alone, as the import leaves them.
  WriteLines(RAListFilePath("2026"), {"20261228", "20261213", "20261212"});
  WriteLines(RAListFilePath("2027"), {"20270105"});
  // An empty years vector still writes Seireki.dat, without lines; the clock's year 2027 then
  // names the list, which gives 20270105.
  struct Case {
    const char* name;
    std::vector<std::string> years;  // the year list; none: no file
    int y, m, d, h, mi;
    const char* opened;
  } cases[] = {
      {"Saturday at 16:59", {" 2026年 "}, 2026, 12, 12, 16, 59, "20261212"},
      {"Saturday at 17:00", {" 2026年 "}, 2026, 12, 12, 17, 0, "20261213"},
      {"31 December, the new year's first day listed", {" 2027年 ", " 2026年 "}, 2026, 12, 31, 18, 0, "20270105"},
      {"1 January, the new year not yet stored", {" 2026年 "}, 2027, 1, 1, 10, 0, "20261228"},
      {"1 January with an empty year list: this year's list", {}, 2027, 1, 1, 10, 0, "20270105"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteLines(JraDataDir + "/Seireki.dat", c.years);
    SetClock(c.y, c.m, c.d, c.h, c.mi);
    // The case before left the race-card tab active. Going back to the home tab, and clearing
    // CardHiduke, keeps the checks below from passing on old results.
    MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
    CardHiduke.clear();
    Press(Tab().HMKonshuuBtn);
    EXPECT_EQ(CardHiduke, c.opened);
    EXPECT_EQ(CardKind, kCardRegular);
    EXPECT_TRUE(CardOpen);
    EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->ShutsuSht);
    EXPECT_TRUE(UIReady);
  }
  // The bare lines were built and saved before the walk.
  const std::vector<std::string> built = sys::ReadLines(RAListFilePath("2026")).value();
  // A line's head takes 12 bytes: eight of date, two of weekday and two spaces. Anything longer
  // has race blocks behind it, while a bare date has only 8.
  for (const std::string& line : built) EXPECT_GT(line.size(), 12u) << line;
}

// A line of the year list that holds no year is told with its file and
// line and passed over; a first line without a year gives this year's list.
TEST_F(HomeCommandsTest, ThisWeeksCardOnADamagedYearListTellsTheLineAndOpensAStoredDay) {
  StoreDay("20261212");
  StoreDay("20261213");
  StoreDay("20270105");
  WriteLines(RAListFilePath("2026"), {"20261213", "20261212"});
  WriteLines(RAListFilePath("2027"), {"20270105"});
  struct Case {
    const char* name;
    std::vector<std::string> years;
    int y, m, d;
    const char* told;
    const char* opened;
  } cases[] = {
      {"a first line of year 1: this year's list", {" 0001年 ", " 2025年 "}, 2026, 12, 12, "　1行目: 0001年は", "20261213"},
      {"a later line of NUL bytes: the first line's year", {" 2027年 ", std::string(6, '\0'), " 2026年 "}, 2026, 12, 31,
       "　2行目: 年が書かれていません", "20270105"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteLines(JraDataDir + "/Seireki.dat", c.years);
    const std::string before = *sys::ReadWholeFile(JraDataDir + "/Seireki.dat");
    SetClock(c.y, c.m, c.d, 18, 0);
    MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
    CardHiduke.clear();
    const std::vector<std::string> told = Press(Tab().HMKonshuuBtn, false, true);
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[2], "JraData/Seireki.dat");
    // rfind from position 0 tests for a prefix: the case gives only the start of the line.
    EXPECT_EQ(told[3].rfind(c.told, 0), 0u) << told[3];
    EXPECT_EQ(CardHiduke, c.opened);
    EXPECT_TRUE(CardOpen);
    EXPECT_EQ(*sys::ReadWholeFile(JraDataDir + "/Seireki.dat"), before);
  }
}

TEST_F(HomeCommandsTest, WithNothingToOpenThePickerIsOffered) {
  // nullopt leaves the file missing, while an empty vector writes it without lines.
  struct Case {
    const char* name;
    std::optional<std::vector<std::string>> years;
    std::optional<std::vector<std::string>> days;
  } cases[] = {
      {"no year list and no list of this year", std::nullopt, std::nullopt},
      {"an empty race-day list", std::vector<std::string>{" 2026年 "}, std::vector<std::string>{}},
  };
  SetClock(2026, 12, 10, 12, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files left by the case before would decide the outcome. There may be nothing to delete, so
    // the results are not checked.
    sys::DeleteFile(JraDataDir + "/Seireki.dat");
    sys::DeleteFile(RAListFilePath("2026"));
    if (c.years) WriteLines(JraDataDir + "/Seireki.dat", *c.years);
    if (c.days) WriteLines(RAListFilePath("2026"), *c.days);
    Press(Tab().HMKonshuuBtn, true);
    EXPECT_FALSE(CardOpen);
    EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->HomeSht);
    EXPECT_TRUE(UIReady);
  }
}

TEST_F(HomeCommandsTest, ARaceDayListThatCannotBeSavedIsReportedAndStillOpensTheDay) {
  StoreDay("20261212");
  StoreDay("20261213");
  const std::string listPath = RAListFilePath("2026");
  WriteLines(JraDataDir + "/Seireki.dat", {" 2026年 "});
  WriteLines(listPath, {"20261213", "20261212"});
  SetClock(2026, 12, 12, 18, 0);
  // Set only after the files above are written, because from here on creating a file in the list's
  // folder fails as on a full disk. Reading still works, for the handler and for the last check.
  test::OpenFault full(test::CreatingIn(listPath.substr(0, listPath.rfind('/'))), ENOSPC);
  std::vector<std::string> errors;
  auto answer = [&](ui::TForm& form) {
    errors.push_back(form.Find<ui::TLabel>("Line1")->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  };
  // The button's read of the list, then the history's read when the day is
  // recorded: each tries to save the built lines and tells it failed.
  ut::ModalScript script;
  script.Then("TMessageForm", answer).Then("TMessageForm", answer);
  ut::Click(Tab().HMKonshuuBtn);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(errors, std::vector<std::string>(2, "ファイルに書き込めません："));
  // The 17:00 rule read the built lines: the next day is open.
  EXPECT_EQ(CardHiduke, "20261213");
  EXPECT_TRUE(CardOpen);
  // The failed save must leave the two bare dates in place, not a cut or empty list.
  EXPECT_EQ(*sys::ReadLines(listPath), (std::vector<std::string>{"20261213", "20261212"}));
}

TEST_F(HomeCommandsTest, Win5OpensThePlannerOnlyForACardOfConfirmedRunners) {
  int planners = 0;
  // The page is checked inside the call, because a check after the click could not tell whether
  // the tab changed before or after the planner opened.
  BettingEntry.OpenWin5Window = [&] {
    ++planners;
    EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->ShutsuSht);
  };
  // With no card, the picker closed with Esc still leaves none, so the message follows it.
  struct Case {
    const char* name;
    bool open;
    std::uint8_t kind;
    bool picker;
    std::vector<std::string> message;
    int planners;
  } cases[] = {
      {"no card: the picker, then the message", false, kCardNone, true,
       {"出馬表を読み込んだ後", "このボタンから、WIN5ウィンドウを開くことができます。"}, 0},
      {"a card of expected runners", true, kCardExpected, false,
       {"出走馬が確定した出馬表を読み込んだ後", "このボタンから、WIN5ウィンドウを開くことができます。"}, 0},
      {"a regular card: the race-card tab, then the planner", true, kCardRegular, false, {}, 1},
  };
  StoreDay("20261213");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    planners = 0;
    // Only the regular case gets past the refusals to the race-card tab, so only it needs races
    // loaded. The flags are set after the loading so that the case's values stand whatever
    // LoadWeekRaces sets.
    if (c.kind == kCardRegular) {
      CardKind = c.kind;
      CardHiduke = "20261213";
      LoadWeekRaces(kCardForDisplay);
    }
    CardOpen = c.open;
    CardKind = c.kind;
    MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
    EXPECT_EQ(Press(Tab().Win5Btn, c.picker, !c.message.empty()), c.message);
    EXPECT_EQ(planners, c.planners);
    EXPECT_TRUE(UIReady);
  }
  // While another action runs, the button does nothing.
  UIReady = false;
  Press(Tab().Win5Btn);
  // Still 1 from the regular case, which has to stay last in the table for this count to hold.
  EXPECT_EQ(planners, 1);
}

TEST_F(HomeCommandsTest, DataUpdateAsksToBeToldWhenNothingIsNew) {
  std::vector<int> reports;
  // The list shows both the number of calls and their argument: the first click passes 1, and the
  // second, with UIReady false, adds nothing.
  StoreWindowsEntry.UpdateJVData = [&](std::uint8_t report) {
    reports.push_back(report);
    return false;
  };
  ut::Click(Tab().NRTourokuBtn);
  UIReady = false;
  ut::Click(Tab().NRTourokuBtn);
  EXPECT_EQ(reports, std::vector<int>{1});
}

TEST_F(HomeCommandsTest, APressOnTheTabParksTheFavouritesEvenWhileBusy) {
  // The rows start away from the expected ones, so the checks cannot pass unless the press moved
  // them.
  for (ui::TStringGrid* g : {&Tab().OKUmaGrid, &Tab().OKKishuGrid, &Tab().OKChouGrid}) {
    g->SetRow(3);
    g->SetTopRow(2);
  }
  UIReady = false;
  // Unlike the WIN5 and data-update buttons, this handler acts while UIReady is false, and it
  // leaves the flag as it was.
  ut::MouseDown(MainForm->HomeSht, 900, 620);
  EXPECT_EQ(Tab().OKUmaGrid.Row(), 61);
  EXPECT_EQ(Tab().OKKishuGrid.Row(), 21);
  EXPECT_EQ(Tab().OKChouGrid.Row(), 21);
  for (ui::TStringGrid* g : {&Tab().OKUmaGrid, &Tab().OKKishuGrid, &Tab().OKChouGrid}) EXPECT_EQ(g->TopRow(), 1);
  EXPECT_FALSE(UIReady);
}

}  // namespace
}  // namespace tavrin
