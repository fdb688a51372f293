// The race's marks follow a rule edited on the scenario page.
#include <string>

#include "core/main_form.h"
#include "core/program_tables.h"
#include "prediction/mark_engine.h"
#include "prediction/standard_setting.h"
#include "settings_editor/scenario_handlers.h"
#include "settings_editor/settings_editor_tab.h"
#include "tests/app/program_fixture.h"
#include "tests/prediction/mark_fixture.h"

using namespace tavrin;

namespace {

// The mark fixture's card makers.
struct Card : test::MarkTest {
  using MarkTest::MakeCard;
  using MarkTest::Marked;
  using MarkTest::SetIndex;
  void TestBody() override {}
};

class EditedRuleMarksTest : public StartedProgramTest {};

TEST_F(EditedRuleMarksTest, HonmeiFollowsTheIndexTickedOnThePage) {
  ut::Select(MainForm->MainPage, MainForm->YosouSakuseiSht);
  TYosouSakuseiTab& tab = *MainForm->YosouSakuseiTab;
  FillShirushiKigouTbl();
  RaceShibaDa = "芝";
  RaceKyori = 2000;
  RaceBaba = "良";
  YosouPace = "Ｍ";
  PaceScenario = "展開不問";
  Card::MakeCard(5);
  Card::SetIndex(kShisuSueashi, {600, 580, 560, 540, 520});
  Card::SetIndex(kShisuSpeed, {10, 20, 30, 40, 50});

  // A user setting whose ◎ is the best 末脚 of any style.
  YosouSetteiNo = 1;
  YosouSettei s = StandardYosouSettei();
  s.STMode = kTenkaiFumon;
  YosouSlot& one = s.Slot[0];
  one.NShisu = {};
  one.NShisu[kShisuSueashi] = true;
  one.NJuniAtai = kJuniAtaiRanks;
  one.NKyakushitsu = {true, true, true, true, true};
  one.NZensou = one.NZenzensou = one.NRotation = 0;
  YosouSetteiCur = YosouSetteiSnap = s;
  SettingsToControls();
  AssignMarks();
  ASSERT_GE(ShirushiCount, 1);
  EXPECT_EQ(ShirushiOrder[1], 1);

  // The page swaps 末脚 for スピード: ◎ goes to the fastest.
  tab.MKShirushiPage.SetActivePage(&tab.MKTenkaiFumonSht);
  for (const char* name : {"S1NSueashiChk", "S1NSpeedChk"}) {
    auto& box = *MainForm->Find<ui::TCheckBox>(name);
    ut::MouseDown(box, 2, 2);
    ut::Click(box);
  }
  AssignMarks();
  ASSERT_GE(ShirushiCount, 1);
  EXPECT_EQ(ShirushiOrder[1], 5);
}

}  // namespace
