// Opening a race card, stepping through the races and venues of a loaded
// day, the going box, the confirmed-prediction refusal and the result
// button's messages and the going it takes from the result window on the
// race-card tab.
#include "racecard_view/race_card_tab.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "betting/windows/entry.h"
#include "betting/windows/kaime_form.h"
#include "core/data_service.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/wait_form.h"
#include "prediction/prediction_file_name.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/card_hover_state.h"
#include "racecard_view/gosou_page.h"
#include "racecard_view/race_card_header.h"
#include "store/import_messages.h"
#include "sys/fs.h"
#include "sys/local_data_service.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/store/import_feed.h"
#include "views/windows/entry.h"
#include "views/windows/seiseki_form.h"
#include "views/window_histories.h"

namespace tavrin {
namespace {

// A day of two venues of 12 and 10 races whose default races are 11 and 9,
// with race 12 of venue 1 open.
class RaceStepTest : public StartedProgramTest {
 protected:
  // OpenRaceCard opens the race chosen by SelKeibajou and SelRace, so the day and the choice are
  // filled in first. UIReady is raised last, because the step buttons do nothing without it.
  void SetUp() override {
    StartedProgramTest::SetUp();
    CardKind = kCardRegular;
    KaisaiCount = 2;
    KaisaiRaceCount[1] = 12;
    KaisaiRaceCount[2] = 10;
    KaisaiDefRace[1] = 11;
    KaisaiDefRace[2] = 9;
    SelKeibajou = 1;
    SelRace = 12;
    OpenRaceCard(0);
    UIReady = true;
  }
};

// SelRace is the chosen race and CardRace the one open; a step moves both, from 12 on to 1 and
// back.
TEST_F(RaceStepTest, RacesWrapRoundWithinTheVenue) {
  SelectNextRace();
  EXPECT_EQ(SelRace, 1);
  EXPECT_EQ(CardRace, 1);
  SelectPrevRace();
  EXPECT_EQ(SelRace, 12);
  SelectPrevRace();
  EXPECT_EQ(CardRace, 11);
  EXPECT_EQ(CardKeibajou, 1);
  EXPECT_TRUE(UIReady);
}

TEST_F(RaceStepTest, VenuesKeepTheDistanceFromTheDefaultRaceWithinTheVenuesRaces) {
  SelectNextKeibajou();
  // 12 + 9 - 11 = 10, the venue's last race.
  EXPECT_EQ(SelKeibajou, 2);
  EXPECT_EQ(CardKeibajou, 2);
  EXPECT_EQ(CardRace, 10);
  // From venue 2 the step wraps to venue 1: 10 + 11 - 9 = 12.
  SelectNextKeibajou();
  EXPECT_EQ(CardKeibajou, 1);
  EXPECT_EQ(CardRace, 12);
  // Stepping starts from SelRace, not from the race that is open; the open race 12 would have led
  // to race 10.
  SelRace = 1;
  SelectPrevKeibajou();
  // 1 + 9 - 11 is raised to the first race.
  EXPECT_EQ(CardKeibajou, 2);
  EXPECT_EQ(CardRace, 1);
}

TEST_F(RaceStepTest, NothingMovesWithoutAnOpenCardOrASecondRaceOrVenue) {
  CardOpen = false;
  SelectNextRace();
  SelectNextKeibajou();
  EXPECT_EQ(SelRace, 12);
  EXPECT_EQ(SelKeibajou, 1);
  CardOpen = true;
  KaisaiCount = 1;
  KaisaiRaceCount[1] = 1;
  SelRace = 1;
  SelectNextRace();
  SelectPrevKeibajou();
  EXPECT_EQ(SelRace, 1);
  EXPECT_EQ(SelKeibajou, 1);
}

TEST_F(RaceStepTest, OpeningStartsTheHoverAfreshAndLeavesTheTrendPages) {
  MainForm->MainPage.SetActivePage(&MainForm->ShutsuSht);
  MainForm->ShutsuPage.SetActivePage(&MainForm->KakoSht);
  SelUma = 3;
  HoverCol = 2;
  GosouMarked = true;
  OddsSelUma = 5;
  OpenRaceCard(0);
  EXPECT_EQ(SelUma, 0);
  EXPECT_EQ(HoverCol, kHoverNone);
  EXPECT_FALSE(GosouMarked);
  // OddsSelUma goes back to 1, not to 0 like SelUma.
  EXPECT_EQ(OddsSelUma, 1);
  EXPECT_EQ(MainForm->ShutsuPage.ActivePage(), &MainForm->GosouSht);
  EXPECT_EQ(PaintTargetImg, &MainForm->GosouPage->GosouImg);
  // The busy window is gone and the caller's UIReady is back.
  EXPECT_EQ(WaitDepth, 0);
  EXPECT_TRUE(UIReady);
  EXPECT_TRUE(CardOpen);
}

TEST_F(RaceStepTest, OpeningClosesAnOpenTicketWindow) {
  ASSERT_NE(KaimeForm, nullptr);
  KaimeForm->Show();
  EXPECT_EQ(KaimeOpen, 1);
  // KaimeOpen is set against the window's real state: opening a card goes by this flag and not by
  // Visible.
  KaimeOpen = 0;
  OpenRaceCard(0);
  EXPECT_TRUE(KaimeForm->Visible) << "a window not counted as open stays";
  KaimeOpen = 1;
  OpenRaceCard(0);
  EXPECT_FALSE(KaimeForm->Visible);
  EXPECT_EQ(KaimeOpen, 0);
}

TEST_F(RaceStepTest, RaceBoxWithoutASelectionOpensTheVenuesLastRace) {
  // Index -1 means no selection; the venue's race count, 12, is then taken as the race.
  MainForm->CardHeader->RaceBox.SetItemIndex(-1);
  RaceBoxSelect();
  EXPECT_EQ(CardRace, 12);
  EXPECT_TRUE(UIReady);
}

TEST_F(RaceStepTest, GoingBoxSetsTheRacesAndTheVenuesGoing) {
  KaisaiBaba[1] = 1;
  MainForm->CardHeader->BabaBox.SetItemIndex(1);
  BabaBoxSelect();
  EXPECT_EQ(RaceBaba, "稍重");
  // KaisaiBaba counts from 1 and the box from 0, so item 1 is stored as 2.
  EXPECT_EQ(KaisaiBaba[1], 2);
  EXPECT_TRUE(UIReady);

  // Without a card the box goes back to its first item and nothing changes.
  CardOpen = false;
  MainForm->CardHeader->BabaBox.SetItemIndex(3);
  BabaBoxSelect();
  EXPECT_EQ(MainForm->CardHeader->BabaBox.ItemIndex(), 0);
  EXPECT_EQ(KaisaiBaba[1], 2);
  EXPECT_EQ(RaceBaba, "稍重");
}

TEST_F(RaceStepTest, UIReadyComesBackWhenOpeningTheRaceFails) {
  // Closing the ticket window fails inside the race's opening.
  BettingEntry.CloseKaime = [] { throw std::runtime_error("closing failed"); };
  const std::vector<std::pair<const char*, std::function<void()>>> handlers = {
      {"next race", [] { RaceDownBtnClick(); }},
      {"next venue", [] { JouDownBtnClick(); }},
      {"race box", [] { RaceBoxSelect(); }},
      {"venue box", [] { KeibajouBoxSelect(); }},
  };
  for (const auto& [name, handler] : handlers) {
    SCOPED_TRACE(name);
    // Raised again for each handler, so that one that leaves it down does not spoil the next case.
    UIReady = true;
    // The exception reaches the caller of the handler, so UIReady has to be restored while it
    // passes through.
    EXPECT_THROW(handler(), std::runtime_error);
    EXPECT_TRUE(UIReady);
  }
}

TEST_F(RaceStepTest, SteppersAndTheirButtonsNeedUIReady) {
  UIReady = false;
  RaceDownBtnClick();
  JouDownBtnClick();
  EXPECT_EQ(CardRace, 12);
  EXPECT_EQ(CardKeibajou, 1);
  UIReady = true;
  RaceDownBtnClick();
  EXPECT_EQ(CardRace, 1);
  // From venue 1 the step back wraps to venue 2, the last.
  JouUpBtnClick();
  EXPECT_EQ(CardKeibajou, 2);
}

// The card's kind and the first character of the file decide. On a card of kind 3 a file starting
// with 確 or 木 is refused and one starting with 特 is not; kind 1 accepts even 確.
TEST_F(RaceStepTest, SpecialRegistrationCardRefusesThePredictionOfTheConfirmedCard) {
  RaceHiduke = "20261213";
  RaceJyoCD = "06";
  RaceNumStr = "11";
  struct Case {
    const char* name;
    std::uint8_t kind;
    const char* firstLine;  // nullptr: no file
    bool refused;
  } cases[] = {
      {"regular card", 1, "確", false},
      {"no prediction file", 3, nullptr, false},
      {"file of the special registration", 3, "特", false},
      {"file of the confirmed card", 3, "確", true},
      {"file of the provisional card", 3, "木", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CardKind = c.kind;
    // Removes the previous case's file, so that the case without a file really has none.
    sys::DeleteFile(YosouFilePath());
    if (c.firstLine) {
      ASSERT_TRUE(sys::ForceDirectories(YosouFileFolder()));
      ASSERT_TRUE(sys::WriteWholeFile(YosouFilePath(), std::string(c.firstLine) + "\r\n105\r\n"));
    }
    if (!c.refused) {
      EXPECT_FALSE(ConfirmedPredictionRefused());
      continue;
    }
    // MessageShownBy returns the message lines, so the function's own answer comes out through
    // this captured variable.
    bool refused = false;
    EXPECT_EQ(MessageShownBy([&] { refused = ConfirmedPredictionRefused(); }),
              (std::vector<std::string>{"すでに、出走馬確定後の予想データがあります。",
                                        "確定した出馬表を開いて予想してください。"}));
    EXPECT_TRUE(refused);
  }
}

// The result button on the open card of a race not yet final, with the data
// service over the test's feed.
class ResultButtonTest : public RaceStepTest {
 protected:
  void SetUp() override {
    RaceStepTest::SetUp();
    // The service works on the test's own folder and is given a fixed time, so the outcome does
    // not depend on the day the test runs.
    JVLinkObj = std::make_unique<sys::LocalDataService>(feed_.Folder(), [] { return std::string("20991231235959"); });
    ASSERT_EQ(JVLinkObj->JVInit("Tavrin1.97"), 0);
    OpenRaceKey = "2026121306050811";
    RaceDataKubun = "2";
    MokuyouCard = false;
  }
  // What the message window showed when the button was pressed.
  std::vector<std::string> Press() { return MessageShownBy(KekkaBtnClick); }
  // dir_ belongs to a base class and is built before this member, so its path can be used here;
  // SetUp in turn relies on feed_ being ready.
  TestFeed feed_{dir_.Path() + "/feed"};
};

TEST_F(ResultButtonTest, MessagesBeforeTheResultCanBeShown) {
  EXPECT_EQ(Press(), std::vector<std::string>{"このレースは、まだ確定していないようです。"});
  MokuyouCard = true;
  EXPECT_EQ(Press(), (std::vector<std::string>{"枠順が確定した出馬表を読み込んで、レース終了以後に",
                                               "このボタンを押すと、レース結果を表示できます。"}));
  // MokuyouCard is still true here, so the message for no open card takes precedence over the one
  // above.
  CardOpen = false;
  EXPECT_EQ(Press(), (std::vector<std::string>{"出馬表を読み込んだ後", "このボタンを押すと、レース結果を表示できます。"}));
  EXPECT_TRUE(UIReady);
}

TEST_F(ResultButtonTest, FailedProbeIsReportedAsAFailureNotAsAnUnfinishedRace) {
  // The fault makes the opening call return -421. RaceDataKubun must stay 2, since a failed
  // request says nothing about the race being final.
  feed_.Faults("JVRTOpen -421 1\n");
  EXPECT_EQ(Press(), OpenFailureMessage(-421, false));
  EXPECT_EQ(RaceDataKubun, "2");
}

TEST_F(ResultButtonTest, AFinalRaceOpensItsResultAndTheCardTakesTheGoingItLoaded) {
  // With 7 the button opens the result, where 2 led to a message. Starting at position 3 shows
  // that the history starts over at 1 instead of growing to 4.
  RaceDataKubun = "7";
  SeisekiHistPos = 3;
  const std::string baba = RaceBaba;
  KekkaBtnClick();
  // A new chain of the result window on the open race with its payouts.
  EXPECT_EQ(SeisekiHistPos, 1);
  EXPECT_EQ(SeisekiHistory[1].RaceKey, OpenRaceKey);
  EXPECT_EQ(SeisekiHistory[1].MemoFocus, 0);
  EXPECT_EQ(RaceBaba, baba) << "a window that loaded no going leaves the card's";

  // A result window that loaded the race's going.
  struct Case {
    const char* loaded;
    const char* going;  // the card's going afterwards
    int box;
  } cases[] = {{"重", "重", 2}, {"不良", "不良", 3}, {"不明", "不良", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loaded);
    std::string asked;
    // Replaces the result window: it notes the key it was asked for and returns the going as the
    // one loaded.
    ViewsEntry.ShowRaceResult = [&](const std::string& raceKey) {
      asked = raceKey;
      return std::string(c.loaded);
    };
    KekkaBtnClick();
    EXPECT_EQ(asked, OpenRaceKey);
    EXPECT_EQ(RaceBaba, c.going);
    EXPECT_EQ(MainForm->CardHeader->BabaBox.ItemIndex(), c.box);
    EXPECT_TRUE(UIReady);
  }
}

TEST_F(ResultButtonTest, MemoOpensTheResultWindowOnTheMemoOfTheRacesMoment) {
  struct Case {
    const char* kind;
    std::uint8_t focus;
  } cases[] = {{"2", 1}, {"7", 2}};
  // The focus follows the race's state: 1 before it is final, 2 afterwards. The result button gave
  // 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    RaceDataKubun = c.kind;
    SeisekiHistPos = 3;
    MemoBtnClick();
    // A new chain of the result window, starting with the open race.
    EXPECT_EQ(SeisekiHistPos, 1);
    EXPECT_EQ(SeisekiHistory[1].RaceKey, OpenRaceKey);
    EXPECT_EQ(SeisekiHistory[1].MemoFocus, c.focus);
    EXPECT_TRUE(UIReady);
  }

  CardKind = kCardExpected;
  // Starting from 0 would make an opened result visible as position 1.
  SeisekiHistPos = 0;
  EXPECT_EQ(MessageShownBy(MemoBtnClick).size(), 3u);
  EXPECT_EQ(SeisekiHistPos, 0) << "a special-registration card only shows its hint";
}

// The race-card tab without a card and without a completed set-up.
class NoCardTest : public StartedProgramTest {};

TEST_F(NoCardTest, RaceCardTabWithoutACardTellsTheUserAndGoesHome) {
  std::vector<std::string> lines;
  ut::ModalScript script;
  // The handler is set up before the tab is selected, because the message window is modal:
  // ut::Select returns only after the handler has read the lines and pressed TojiruBtn.
  script.Then("TPrintForm", [&](ui::TForm& form) {
    lines = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  ut::Select(MainForm->MainPage, MainForm->ShutsuSht);
  // No pending step proves that the window appeared; otherwise the lines would just be empty.
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "このボタンを押すと、出馬表を開くことができます。");
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->HomeSht);
  EXPECT_FALSE(CardOpen);
  EXPECT_TRUE(UIReady);
}

}  // namespace
}  // namespace tavrin
