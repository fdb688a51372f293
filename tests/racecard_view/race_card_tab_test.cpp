// Stepping through the races and venues of a loaded day on the race-card tab.
#include "racecard_view/race_card_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/run_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/race_card_header.h"
#include "tests/app/program_fixture.h"

namespace tavrin {
namespace {

// A day of two venues of 12 and 10 races whose default races are 11 and 9,
// with race 12 of venue 1 open.
class RaceStepTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    CardKind = 1;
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
  SelectNextKeibajou();
  EXPECT_EQ(CardKeibajou, 1);
  EXPECT_EQ(CardRace, 12);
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

// The race-card tab without a card and without a completed set-up.
class NoCardTest : public StartedProgramTest {};

TEST_F(NoCardTest, RaceCardTabWithoutACardTellsTheUserAndGoesHome) {
  std::vector<std::string> lines;
  ut::ModalScript script;
  script.Then("TPrintForm", [&](ui::TForm& form) {
    lines = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  ut::Select(MainForm->MainPage, MainForm->ShutsuSht);
  EXPECT_EQ(script.Pending(), 0u);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "このボタンを押すと、出馬表を開くことができます。");
  EXPECT_EQ(MainForm->MainPage.ActivePage(), &MainForm->HomeSht);
  EXPECT_FALSE(CardOpen);
  EXPECT_TRUE(UIReady);
}

}  // namespace
}  // namespace tavrin
