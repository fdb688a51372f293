// The command palette's dispatch from the main window's Esc: tab switches,
// the scratches / expected-runner command, the old-format export, the
// newspaper page, the home page, quitting, and the help window after it.
#include "racecard/windows/command_dispatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/help_forms.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "exchange/windows/entry.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/entry.h"
#include "racecard_view/race_card_tab.h"
#include "store/download_request.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// Message lines expected when a race card is asked for before the set-up. They are compared as a
// whole vector, so a changed, missing or reordered line fails the tests that use them.
const std::vector<std::string> kSetupHint = {
    "設定ページにてJRA-VANセットアップ完了後に", "このボタンを押すと、出馬表を開くことができます。",
    "画面左上の「初めて使う方へ」をクリックして", "セットアップをおこなってください。"};

// Fixture for driving the palette through real key presses. A test prepares the global run state,
// optionally opens a card with OpenCard, then calls Run with a letter and the answers to the
// windows that follow.
class CommandDispatchTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    UIReady = true;
  }

  // A regular day of one venue of 12 races with race 11 open.
  void OpenCard(std::uint8_t kind = kCardRegular) {
    // The globals describing the day and the selection are filled in before OpenRaceCard, which
    // opens the card for the selected race: CardRace becomes 11 here.
    CardKind = kind;
    KaisaiCount = 1;
    KaisaiRaceCount[1] = 12;
    KaisaiDefRace[1] = 11;
    SelKeibajou = 1;
    SelRace = 11;
    OpenRaceCard(0);
    // Set again after the opening, so that the key press which follows starts from a ready
    // interface whatever the opening left behind.
    UIReady = true;
  }

  // Presses Esc on the main window, then letter on the palette; `answers`
  // adds the answers to what the command shows after it.
  void Run(char letter, const std::function<void(ut::ModalScript&)>& answers = {}) {
    // All answers are queued before Esc is pressed, because the palette and the command's windows
    // open and close inside that one call. The palette comes first in the queue, then the windows
    // added by `answers`.
    ut::ModalScript script;
    script.Then("TCommandForm", [letter](ui::TForm& f) { ut::PressKey(f, static_cast<ui::Word>(letter)); });
    if (answers) answers(script);
    ut::PressKey(*MainForm, ui::VK_ESCAPE);
    // An answer still pending means that an expected window never appeared. A command that throws
    // leaves Run before this check, so tests of failures have to assert the outcome themselves.
    EXPECT_EQ(script.Pending(), 0u);
  }

  // Answers the message window with its close button, keeping its lines.
  static std::function<void(ut::ModalScript&)> KeepMessage(std::vector<std::string>& lines) {
    // Holds a reference to the caller's vector, which must therefore outlive the Run call. The
    // lines are read before the click, while the window is still up.
    return [&lines](ut::ModalScript& script) {
      script.Then("TPrintForm", [&lines](ui::TForm& f) {
        lines = ShownLines();
        ut::Click(*f.Find<ui::TButton>("TojiruBtn"));
      });
    };
  }

  ui::TTabSheet* Tab() const { return MainForm->MainPage.ActivePage(); }
  ui::TTabSheet* SubTab() const { return MainForm->ShutsuPage.ActivePage(); }
};

// The tabs are pointers to members, so the table can be built before a main window exists; each
// test applies them to the current MainForm with `->*`.
struct TabCase {
  const char* name;
  char letter;
  ui::TTabSheet TMainForm::*tab;
  ui::TTabSheet TMainForm::*subTab;  // nullptr: a tab of the main window
};

const TabCase kTabCases[] = {
    {"X settings", 'X', &TMainForm::SetteiSht, nullptr},
    {"H home", 'H', &TMainForm::HomeSht, nullptr},
    {"A day prediction", 'A', &TMainForm::AllYosouSht, nullptr},
    {"Z settings editor", 'Z', &TMainForm::YosouSakuseiSht, nullptr},
    {"S results", 'S', &TMainForm::SeisekiSht, nullptr},
    {"U horses", 'U', &TMainForm::UmaSht, nullptr},
    {"K jockeys", 'K', &TMainForm::KishuSht, nullptr},
    {"C trainers", 'C', &TMainForm::ChouSht, nullptr},
    {"B analysis", 'B', &TMainForm::BunsekiSht, nullptr},
    {"G games", 'G', &TMainForm::GameSht, nullptr},
    {"M balance", 'M', &TMainForm::ShuushiSht, nullptr},
    {"Y prediction", 'Y', &TMainForm::ShutsuSht, &TMainForm::YosouSht},
    {"N indices", 'N', &TMainForm::ShutsuSht, &TMainForm::ShisuSht},
    {"D odds", 'D', &TMainForm::ShutsuSht, &TMainForm::OddsSht},
    {"R pace", 'R', &TMainForm::ShutsuSht, &TMainForm::TenkaiSht},
    {"E course", 'E', &TMainForm::ShutsuSht, &TMainForm::CourseSht},
    {"I ten years", 'I', &TMainForm::ShutsuSht, &TMainForm::KakoSht},
    {"F head to head", 'F', &TMainForm::ShutsuSht, &TMainForm::TaisenSht},
};

TEST_F(CommandDispatchTest, EveryTabLetterShowsItsTabFromAnyOther) {
  OpenCard();
  for (const TabCase& c : kTabCases) {
    SCOPED_TRACE(c.name);
    // Start on another tab and, for the sub-tabs, on another sub-tab.
    MainForm->MainPage.SetActivePage(c.tab == &TMainForm::GameSht ? &MainForm->SeisekiSht : &MainForm->GameSht);
    // No row of the table has this sub-tab as its target, so a sub-tab case can't pass merely
    // because its page was already showing.
    MainForm->ShutsuPage.SetActivePage(&MainForm->GosouSht);
    // The game tab without a game welcomes the user.
    std::vector<std::string> welcome;
    // The welcome text isn't compared, but the window has to be answered for the script to go on.
    // The other letters queue nothing beyond the palette.
    Run(c.letter, c.tab == &TMainForm::GameSht ? KeepMessage(welcome) : std::function<void(ut::ModalScript&)>{});
    EXPECT_EQ(Tab(), &(MainForm->*c.tab));
    if (c.subTab) {
      EXPECT_EQ(SubTab(), &(MainForm->*c.subTab));
    }
    EXPECT_TRUE(UIReady);
    EXPECT_TRUE(CardOpen);
  }
}

TEST_F(CommandDispatchTest, RaceCardSubTabWithoutACardLeavesItToTheTabsRefresh) {
  // The refresh brings the picker, here the set-up hint, and goes home.
  std::vector<std::string> lines;
  Run('Y', KeepMessage(lines));
  EXPECT_EQ(lines, kSetupHint);
  // The sub-tab stays switched although the main window ends on the home page: the letter selects
  // both pages, and the refresh then changes the main one alone.
  EXPECT_EQ(SubTab(), &MainForm->YosouSht);
  EXPECT_EQ(Tab(), &MainForm->HomeSht);
}

TEST_F(CommandDispatchTest, ClosingThePaletteRunsNothing) {
  MainForm->MainPage.SetActivePage(&MainForm->SeisekiSht);
  OpenCard();
  for (const char* how : {"Esc", "閉じる"}) {
    SCOPED_TRACE(how);
    // Run isn't used because it would press a letter on the palette; here the palette is closed
    // without choosing a command.
    ut::ModalScript palette;
    palette.Then("TCommandForm", [how](ui::TForm& f) {
      if (std::string(how) == "Esc")
        ut::PressKey(f, ui::VK_ESCAPE);
      else
        ut::Click(*f.Find<ui::TButton>("TojiruBtn"));
    });
    ut::PressKey(*MainForm, ui::VK_ESCAPE);
    EXPECT_EQ(palette.Pending(), 0u);
    EXPECT_EQ(Tab(), &MainForm->SeisekiSht);
    EXPECT_FALSE(ui::Application->Terminated());
  }
  EXPECT_TRUE(openedPages.empty());
}

TEST_F(CommandDispatchTest, QClosesTheMainWindow) {
  Run('Q');
  EXPECT_TRUE(ui::Application->Terminated());
}

TEST_F(CommandDispatchTest, WOpensTheHomePageShippedWithTheProgram) {
  Run('W');
  EXPECT_EQ(openedPages, std::vector<std::string>{MakerHomePage()});
}

TEST_F(CommandDispatchTest, HelpWindowComesBackAfterACommandAlsoWhenItFails) {
  HelpForm->Show();
  ASSERT_EQ(HelpOpen, 1);
  // Level 1 counts as a completed set-up, so J reaches the export stub instead of showing the
  // hint.
  JVSetupLevel = 1;
  ExchangeEntry.ShowOldJravanForm = [] {
    EXPECT_FALSE(HelpForm->Visible);
    throw std::runtime_error("export failed");
  };
  // The exception must pass through the dispatch to the caller, and the help window must be
  // visible again by then.
  EXPECT_THROW(Run('J'), std::runtime_error);
  EXPECT_TRUE(HelpForm->Visible);

  // Minimised, it stays down.
  HelpForm->SetWindowState(ui::wsMinimized);
  // Hidden as well as minimised, so Visible is already false before the command and could turn
  // true only if the dispatch showed the window again.
  HelpForm->Hide();
  ExchangeEntry.ShowOldJravanForm = [] {};
  Run('J');
  EXPECT_FALSE(HelpForm->Visible);
}

TEST_F(CommandDispatchTest, TWithoutACardShowsTheHint) {
  // Neither view is shown: the script would fail on an unanswered window.
  std::vector<std::string> lines;
  Run('T', KeepMessage(lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"出馬表を読み込んだ後、このボタンを押すと", "「出走取消馬・騎手変更の確認」や",
                                             "「特別登録馬の想定出走馬を選定」ができます。"}));
}

TEST_F(CommandDispatchTest, TOnASpecialRegistrationCardRebuildsItOnlyAfterANewChoice) {
  struct Case {
    const char* name;
    int modalResult;  // 0: closed by the title bar
    bool rebuilt;
  };
  // Result 1 alone rebuilds the card. With SelRace at 5 and the card on race 11, "decided" ends
  // with CardRace 5, while the other two leave it at 11.
  const Case cases[] = {{"decided", 1, true}, {"other result", 2, false}, {"closed", 0, false}};
  OpenCard(kCardExpected);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool readyDuringView = false;
    // The selection moved on: a rebuild opens the selected race. Only the
    // expected-runner window shows: the script fails on any other.
    SelRace = 5;
    Run('T', [&](ut::ModalScript& script) {
      script.Then("TTokuForm", [&](ui::TForm& f) {
        readyDuringView = UIReady;
        // Result 0 stands for no choice, so this case closes the window by its title bar rather
        // than assigning a result.
        if (c.modalResult == 0)
          ut::CloseByTitleBar(f);
        else
          f.ModalResult = c.modalResult;
      });
    });
    EXPECT_TRUE(readyDuringView);
    EXPECT_EQ(CardRace, c.rebuilt ? 5 : 11);
    EXPECT_TRUE(UIReady);
    // Puts the card back on race 11 for the next case. Without this, the card rebuilt by "decided"
    // would stay on race 5 and "other result" would fail.
    SelRace = 11;
    OpenRaceCard(0);
  }
}

TEST_F(CommandDispatchTest, TOnARegularCardFetchesChangesOnlyBeforeTheResult) {
  struct Case {
    const char* name;
    const char* dataKubun;
    bool fetched;
  };
  const Case cases[] = {{"entries", "1", true},   {"race day", "2", true}, {"flash result", "3", false},
                        {"result", "5", false},   {"final", "7", false}};
  OpenCard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaceDataKubun = c.dataKubun;
    // Cleared in each round; otherwise the specs requested for "race day" would still be there
    // when "flash result" expects none.
    JVRealtimeSpec.clear();
    // A placeholder that matches neither expectation, so a view that never ran can't be mistaken
    // for one that opened with nothing fetched.
    std::string specsAtView = "?";
    // Only the scratches view shows: the script fails on any other.
    Run('T', [&](ut::ModalScript& script) {
      script.Then("TToriForm", [&](ui::TForm& f) {
        specsAtView = JVRealtimeSpec;
        // The cursor must be back to normal by the time the view opens, whether or not a fetch
        // came before it.
        EXPECT_EQ(ui::Screen->Cursor(), ui::crDefault);
        ut::CloseByTitleBar(f);
      });
    });
    // Changes only: the changes and the day's weather and going, no odds.
    EXPECT_EQ(specsAtView, c.fetched ? "0B110B14" : "");
    EXPECT_EQ(CardRace, 11);
  }
}

TEST_F(CommandDispatchTest, JOpensTheExportOnlyAfterACompletedSetUp) {
  const std::vector<std::string> hint = {"設定ページにてJRA-VANセットアップ完了後に", "旧JRA－VANデータを生成することができます。",
                                         "画面左上の「初めて使う方へ」をクリックして", "セットアップをおこなってください。"};
  struct Case {
    const char* name;
    std::uint8_t level;
    bool opens;
  };
  // The cases sit on both edges of the accepted range: 0 is refused, 1 to 90 open the export, and
  // 91 and above get the hint again.
  const Case cases[] = {{"none", 0, false},     {"minimal", 1, true},     {"10-year", 6, true},
                        {"last valid", 90, true}, {"interrupted", 91, false}, {"interrupted late", 99, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JVSetupLevel = c.level;
    int windows = 0;
    // Installed anew in each round because it refers to that round's counter.
    ExchangeEntry.ShowOldJravanForm = [&] { ++windows; };
    std::vector<std::string> lines;
    Run('J', c.opens ? std::function<void(ut::ModalScript&)>() : KeepMessage(lines));
    EXPECT_EQ(windows, c.opens ? 1 : 0);
    EXPECT_EQ(lines, c.opens ? std::vector<std::string>{} : hint);
  }
}

TEST_F(CommandDispatchTest, TheMenuEntryOfTheExportWaitsForUIReady) {
  // The set-up is complete, so UIReady is the one condition that differs between the two clicks.
  JVSetupLevel = 1;
  int windows = 0;
  ExchangeEntry.ShowOldJravanForm = [&] { ++windows; };
  UIReady = false;
  ut::Click(*MainForm->Find<ui::TMenuItem>("OldJravanMenu"));
  // The early click is dropped, not kept for later: the count after the second click is 1, not 2.
  EXPECT_EQ(windows, 0);
  UIReady = true;
  ut::Click(*MainForm->Find<ui::TMenuItem>("OldJravanMenu"));
  EXPECT_EQ(windows, 1);
}

TEST_F(CommandDispatchTest, PMakesTheNewspaperWithOrWithoutIndices) {
  struct Case {
    const char* name;
    bool computed;
    const char* answer;  // the yes/no window's button, nullptr when none is asked
    int computations;
  };
  // The question appears only when the indices are missing. HaiBtn computes them once and then
  // makes the page; IieBtn makes the page straight away.
  const Case cases[] = {{"indices there", true, nullptr, 0},
                        {"computed first", false, "HaiBtn", 1},
                        {"made without", false, "IieBtn", 0}};
  OpenCard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainForm->MainPage.SetActivePage(&MainForm->HomeSht);
    int computations = 0, pages = 0;
    // Keeps returning false even after the computation, so "computed first" also shows that the
    // page is made without the question being asked a second time.
    RaceCardViewEntry.IndicesComputed = [&] { return c.computed; };
    RaceCardViewEntry.ComputeIndicesAndRefresh = [&](std::int32_t interactive) {
      EXPECT_EQ(interactive, 1);
      EXPECT_FALSE(UIReady);
      ++computations;
    };
    RaceCardViewEntry.ShowShinbunPage = [&] {
      EXPECT_FALSE(UIReady);
      EXPECT_EQ(ui::Screen->Cursor(), ui::crHourGlass);
      ++pages;
    };
    std::vector<std::string> lines;
    Run('P', [&](ut::ModalScript& script) {
      // Nothing is queued when the indices are there, so an unneeded question would fail the
      // script.
      if (!c.answer) return;
      script.Then("TKakuninForm", [&](ui::TForm& f) {
        lines = ShownLines();
        ut::Click(*f.Find<ui::TButton>(c.answer));
      });
    });
    EXPECT_EQ(Tab(), &MainForm->ShutsuSht);
    EXPECT_EQ(computations, c.computations);
    EXPECT_EQ(pages, 1);
    const std::vector<std::string> question = {"まだ、指数が計算されていません。", "計算をしてから、新聞を作成しますか？"};
    EXPECT_EQ(lines, c.answer ? question : std::vector<std::string>{});
    EXPECT_TRUE(UIReady);
    EXPECT_EQ(ui::Screen->Cursor(), ui::crDefault);
  }
}

TEST_F(CommandDispatchTest, ANewspaperThatFailsStillPutsBackUIReadyTheCursorAndTheHelp) {
  OpenCard();
  HelpForm->Show();
  RaceCardViewEntry.ShowShinbunPage = [] { throw std::runtime_error("drawing failed"); };
  EXPECT_THROW(Run('P'), std::runtime_error);
  EXPECT_TRUE(UIReady);
  EXPECT_EQ(ui::Screen->Cursor(), ui::crDefault);
  EXPECT_TRUE(HelpForm->Visible);
}

TEST_F(CommandDispatchTest, PAndOWithoutACardAskForTheDayOnce) {
  // Before the set-up the picker's place is taken by its hint: it must come
  // once, from the race-card tab's refresh, and nothing else follows.
  int pages = 0;
  RaceCardViewEntry.ShowShinbunPage = [&] { ++pages; };
  for (char letter : {'P', 'O'}) {
    SCOPED_TRACE(letter);
    std::vector<std::string> lines;
    // One answer is queued per letter, so a second hint from the same command would fail the
    // script.
    Run(letter, KeepMessage(lines));
    EXPECT_EQ(lines, kSetupHint);
    EXPECT_EQ(Tab(), &MainForm->HomeSht);
  }
  EXPECT_EQ(pages, 0);
}

TEST_F(CommandDispatchTest, OWithACardOpensThePickerOnTheRaceCardTab) {
  OpenCard();
  // With the set-up done, the real picker opens in place of the hint.
  JVSetupLevel = 1;
  MainForm->MainPage.SetActivePage(&MainForm->UmaSht);
  Run('O', [&](ut::ModalScript& script) {
    script.Then("TShutsubaForm", [&](ui::TForm& f) {
      // The tab must already have changed when the picker appears, not after it closes. Closing it
      // without a choice keeps both that tab and the open card.
      EXPECT_EQ(Tab(), &MainForm->ShutsuSht);
      ut::CloseByTitleBar(f);
    });
  });
  EXPECT_EQ(Tab(), &MainForm->ShutsuSht);
  EXPECT_TRUE(CardOpen);
}

}  // namespace
}  // namespace tavrin
