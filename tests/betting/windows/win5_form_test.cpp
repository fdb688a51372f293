// The WIN5 planner window on the started program: opening on a loaded day,
// picks and the combination lists, paging and orders, the own-marks toggle,
// refresh, opening a leg's race and closing.
#include <gtest/gtest.h>

#include "betting/windows/win5_form.h"
#include "betting/win5_selection.h"
#include "betting/win5_state.h"
#include "core/folders.h"
#include "core/run_state.h"
#include "core/settings.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/app/program_fixture.h"
#include "tests/betting/win5_fixture.h"

namespace tavrin {
namespace {

using namespace test_win5;

// Runs the WIN5 planner on the started program, against a day of two venues loaded in SetUp and a
// WF record on disk that names the five legs. InWindow queues the test's actions, opens the
// planner modally and hands back the choice it returned. Picks live in the global Win5SelTbl,
// indexed by leg and horse number, both from 1, so they outlast the window and can be set before
// it opens. The combinations are the product of the picks per leg, and the page and count checks
// follow from that product.
class Win5FormTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    UIReady = true;
    RaceHiduke = "20240526";
    // 東京 and 京都, races of 12 runners; race 10 at 東京 has 16 with
    // horse 2 scratched; race 11 at 京都 has 5.
    Venue tokyo = Races("05", 12, 11), kyoto = Races("08", 12, 11);
    // The races array counts from 0, so index 9 is race 10.
    tokyo.races[9].runners = 16;
    kyoto.races[10].runners = 5;
    // This hook sees the runner records while the day is built; venue 1 is 東京, so horse 2 of its
    // race 10 gets the scratch code.
    LoadDay(RaceHiduke, {tokyo, kyoto}, [](RecordBuilder& s, int v, int num, int k) {
      if (v == 1 && num == 10 && k == 2) s.Set(SE::IJyoCD, 1);
    });
    // Leg 3 is thereby the race of 16 runners with the scratched horse, and leg 4 the race of 5.
    WriteLegs({{"05", 9}, {"08", 10}, {"05", 10}, {"08", 11}, {"05", 11}});
  }

  void WriteLegs(std::vector<std::pair<std::string, int>> legs) {
    RecordBuilder b("WF");
    // A leg is written as venue, a fixed 0101 and the race number padded to two digits: 東京 race 9
    // becomes 05010109.
    for (int n = 1; n <= 5; ++n)
      b.Set(WF::RaceInfo.At(n), legs[n - 1].first + "0101" + (legs[n - 1].second < 10 ? "0" : "") +
                                    std::to_string(legs[n - 1].second));
    ASSERT_TRUE(sys::ForceDirectories(JraDataDir + "/2024/WF"));
    ASSERT_TRUE(sys::WriteWholeFile(JraDataDir + "/2024/WF/WF20240526.dat", b.Build()));
  }

  // Opens the planner, runs act in it and closes it by "閉じる" unless act
  // closed it.
  Win5Choice InWindow(std::function<void(TWIN5Form&)> act) {
    ut::ModalScript script;
    script.Then("TWIN5Form", [&](ui::TForm& f) {
      auto& w = static_cast<TWIN5Form&>(f);
      act(w);
      // An action such as a press on a leg header sets ModalResult itself; the close button is
      // pressed just when nothing has ended the dialog yet.
      if (w.ModalResult == ui::mrNone) ut::Click(w.TojiruBtn);
    });
    const Win5Choice choice = OpenWin5Form(RaceHiduke);
    EXPECT_EQ(script.Pending(), 0u);
    return choice;
  }

  // Each horse number is one press on its row, and a press on a row already picked takes the pick
  // back.
  static void Pick(TWIN5Form& w, int leg, std::initializer_list<int> horses) {
    for (int h : horses) ut::Select(*w.UmaLsts[leg - 1], h - 1);
  }
  static std::vector<int> Picked(TWIN5Form& w, int leg) {
    std::vector<int> out;
    for (int r : w.UmaLsts[leg - 1]->SelectedRows()) out.push_back(r + 1);
    return out;
  }
  static std::vector<std::string> Lines(const ui::TListBox& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.Items.Count(); ++i) out.push_back(l.Items[i]);
    return out;
  }
};

TEST_F(Win5FormTest, OpensOnTheLegsOfTheDayAndKeepsThePicksForTheNextOpening) {
  // Set before the opening, as if left by an earlier one; the planner must restore horses 3 and 4
  // and drop the scratched horse 2.
  Win5SelTbl[1][3] = 1;
  Win5SelTbl[3][2] = 1;  // scratched since
  Win5SelTbl[3][4] = 1;
  InWindow([&](TWIN5Form& w) {
    EXPECT_TRUE(Win5Open);
    EXPECT_EQ(w.Caption, "WIN5《2024年05月26日 日曜日》");
    EXPECT_EQ(w.UmaGrid1.Caption, "東京９R");
    EXPECT_EQ(w.UmaGrid2.Caption, "京都１０R");
    EXPECT_EQ(w.UmaGrid4.Caption, "京都１１R");
    EXPECT_EQ(w.UmaLst3.Count(), 16);
    EXPECT_EQ(w.UmaLst4.Count(), 5);
    EXPECT_EQ(w.HassouJikokuLbl2.Caption, "14：00");
    EXPECT_EQ(w.HassouJikokuLbl1.Hint, "14:00→14:30→14:30→15:00→15:00");
    EXPECT_EQ(Picked(w, 1), std::vector<int>{3});
    EXPECT_EQ(Picked(w, 3), std::vector<int>{4});
    // Legs 2, 4 and 5 have no pick yet, so there is no combination and no page.
    EXPECT_EQ(w.KaimePageLbl.Caption, "0/0");
    EXPECT_TRUE(w.TsuujouBtn.Checked());
    Pick(w, 2, {1, 12});
    Pick(w, 5, {7});
  });
  EXPECT_FALSE(Win5Open);
  // The picks made in the window are in the table after closing, and the stale pick of the
  // scratched horse has been cleared from it.
  EXPECT_EQ(Win5SelTbl[2][1], 1);
  EXPECT_EQ(Win5SelTbl[2][12], 1);
  EXPECT_EQ(Win5SelTbl[3][2], 0);
  EXPECT_EQ(Win5SelTbl[5][7], 1);
  InWindow([&](TWIN5Form& w) {
    EXPECT_EQ(Picked(w, 2), (std::vector<int>{1, 12}));
    EXPECT_EQ(Picked(w, 5), std::vector<int>{7});
  });
}

TEST_F(Win5FormTest, PicksListTheirCombinationsPageByPage) {
  InWindow([&](TWIN5Form& w) {
    Pick(w, 1, {1, 2, 3});
    Pick(w, 2, {1, 2, 3, 4});
    Pick(w, 3, {1});
    Pick(w, 4, {1, 2, 3, 4, 5});
    // Four legs of five give nothing: a leg without a pick makes the product zero.
    EXPECT_EQ(w.KaimeLst1.Items.Count(), 0);
    // Horse 10 is pressed before horse 2, yet the list runs by horse number. 3 × 4 × 1 × 5 × 2 =
    // 120, shown 50 to a page in two lists of 25, so page 3 holds 20.
    Pick(w, 5, {10, 2});  // 120 combinations
    EXPECT_EQ(Win5KaimeCount, 120);
    ASSERT_EQ(w.KaimeLst1.Items.Count(), 25);
    ASSERT_EQ(w.KaimeLst2.Items.Count(), 25);
    // Odds 1.0 × 1.0 × 1.0 × 1.0 × 2.0 = 2.0: 200 yen, below 1万.
    EXPECT_EQ(w.KaimeLst1.Items[0], "１－１－１－１－２ →      200円");
    // Odds of 10.0 for the last leg make the product 10.0, which is 1000 yen on a 100 yen ticket.
    EXPECT_EQ(w.KaimeLst1.Items[1], "１－１－１－１－10 →     1000円");
    EXPECT_EQ(w.KaimePageLbl.Caption, "1/3");
    // The page label is placed from its right edge, 5 short of the button, whatever the width of
    // its text.
    EXPECT_EQ(w.KaimePageLbl.Left + w.KaimePageLbl.Width, w.KaimeUpBtn.Left - 5);
    ut::Click(w.KaimeDownBtn);
    ut::Click(w.KaimeDownBtn);
    EXPECT_EQ(w.KaimePageLbl.Caption, "3/3");
    EXPECT_EQ(w.KaimeLst1.Items.Count(), 20);
    EXPECT_EQ(w.KaimeLst2.Items.Count(), 0);
    // Paging stops at the last page and does not wrap round.
    ut::Click(w.KaimeDownBtn);
    EXPECT_EQ(w.KaimePageLbl.Caption, "3/3");
    // A press on a runner list returns to page 1.
    Pick(w, 4, {5});
    // Horse 5 of leg 4 was picked already, so the press removed it: 3 × 4 × 1 × 4 × 2 = 96
    // combinations fill two pages.
    EXPECT_EQ(w.KaimePageLbl.Caption, "1/2");
    ut::Click(w.KaimeUpBtn);
    EXPECT_EQ(w.KaimePageLbl.Caption, "1/2");
    ut::Click(w.UmaClearBtn1);
    EXPECT_EQ(w.KaimePageLbl.Caption, "0/0");
    EXPECT_EQ(w.KaimeLst1.Items.Count(), 0);
  });
}

TEST_F(Win5FormTest, AScratchedRunnerCannotBePicked) {
  InWindow([&](TWIN5Form& w) {
    EXPECT_NE(w.UmaLst3.Items[1].find("取消"), std::string::npos);
    Pick(w, 3, {2});
    EXPECT_TRUE(Picked(w, 3).empty());
    ut::Click(w.SounagashiBtn3);
    const std::vector<int> picked = Picked(w, 3);
    // The select-all button takes the 16 runners less the scratched one.
    EXPECT_EQ(picked.size(), 15u);
    EXPECT_EQ(std::count(picked.begin(), picked.end(), 2), 0);
  });
}

TEST_F(Win5FormTest, OrdersListTheHighestOrLowestAndStopThePaging) {
  InWindow([&](TWIN5Form& w) {
    for (int n = 1; n <= 4; ++n) Pick(w, n, {1});
    // Pressed out of order, so that neither sorted list can match by the order of the presses.
    Pick(w, 5, {1, 3, 2});
    ut::MouseDown(w.KoujunLbl, 2, 2);
    EXPECT_TRUE(w.KoujunBtn.Checked());
    EXPECT_FALSE(w.KaimeUpBtn.Enabled);
    EXPECT_FALSE(w.KaimeDownBtn.Enabled);
    // Products 1, 2 and 3 (× 10^5) tenths: 100 to 300 yen, highest first.
    EXPECT_EQ(Lines(w.KaimeLst1), (std::vector<std::string>{"１－１－１－１－３ →      300円",
                                                             "１－１－１－１－２ →      200円",
                                                             "１－１－１－１－１ →      100円"}));
    // The order can be switched by the button as well as by its label, so both are pressed in this
    // test.
    ut::MouseDown(w.TeijunBtn, 2, 2);
    EXPECT_EQ(w.KaimeLst1.Items[0], "１－１－１－１－１ →      100円");
    ut::MouseDown(w.TsuujouLbl, 2, 2);
    EXPECT_TRUE(w.KaimeUpBtn.Enabled);
    EXPECT_EQ(Win5Narabi, kWin5Tsuujou);
  });
}

TEST_F(Win5FormTest, HidingOwnMarksKeepsThePicksAndIsSaved) {
  Win5SelTbl[1][4] = 1;
  InWindow([&](TWIN5Form& w) {
    const std::string before = w.UmaLst1.Items[3];
    ut::MouseDown(w.NoPrintNalveYosouChkLbl, 2, 2);
    EXPECT_TRUE(w.NoPrintNalveYosouChk.Checked());
    EXPECT_EQ(KaimeHideOwnMarks, 1);
    // Hiding the marks removes a full-width column at the front of the line, which is blank for
    // this horse.
    EXPECT_EQ("　" + w.UmaLst1.Items[3], before);
    // The lines are rewritten by the toggle, and the selection has to survive that.
    EXPECT_EQ(Picked(w, 1), std::vector<int>{4});
    ut::MouseDown(w.NoPrintNalveYosouChk, 2, 2);
    EXPECT_EQ(w.UmaLst1.Items[3], before);
    EXPECT_EQ(Picked(w, 1), std::vector<int>{4});
    // The combinations stay as they are, on the page shown.
    for (int n = 2; n <= 4; ++n) Pick(w, n, {1, 3, 4});
    Pick(w, 5, {1, 2});
    ut::Click(w.KaimeDownBtn);
    // Leg 1 still has its one pick, so 1 × 3 × 3 × 3 × 2 = 54 combinations: 50 on page 1 and 4 on
    // page 2.
    ASSERT_EQ(w.KaimePageLbl.Caption, "2/2");
    ut::MouseDown(w.NoPrintNalveYosouChk, 2, 2);
    EXPECT_EQ(w.KaimePageLbl.Caption, "2/2");
    EXPECT_EQ(w.KaimeLst1.Items.Count(), 4);
  });
  const auto lines = sys::ReadLines(IniPath());
  ASSERT_TRUE(lines && lines->size() >= 39);
  // The switch was pressed three times, on, off and on, so the value saved in the 39th line is 1.
  EXPECT_EQ((*lines)[38], "1");
}

TEST_F(Win5FormTest, ALegHeaderOpensItsRace) {
  const Win5Choice choice = InWindow([&](TWIN5Form& w) { ut::MouseDown(w.UmaGrid2, 4, 4); });
  EXPECT_EQ(choice.modalResult, 1);
  // 京都 is the second venue of the loaded day, and leg 2 is its race 10.
  EXPECT_EQ(choice.keibajou, 2);
  EXPECT_EQ(choice.race, 10);
}

TEST_F(Win5FormTest, ALegOutsideTheDayIsEmptyAndItsHeaderTellsSo) {
  // A first opening on the day's legs, then the record names two races the
  // day does not hold: those legs show nothing of the earlier opening.
  InWindow([&](TWIN5Form& w) { EXPECT_EQ(w.UmaGrid2.Caption, "京都１０R"); });
  // Venue 06 is not loaded, and 東京 has no race 13, so legs 2 and 3 point at nothing.
  WriteLegs({{"05", 9}, {"06", 10}, {"05", 13}, {"08", 11}, {"05", 11}});
  const Win5Choice choice = InWindow([&](TWIN5Form& w) {
    EXPECT_EQ(w.UmaGrid2.Caption, "");
    EXPECT_EQ(w.UmaLst2.Count(), 0);
    EXPECT_EQ(w.UmaLst3.Count(), 0);
    // Select-all on a leg without runners must pass without picking anything.
    ut::Click(w.SounagashiBtn2);
    Pick(w, 1, {1});
    EXPECT_EQ(w.KaimePageLbl.Caption, "0/0");
    EXPECT_EQ(MessageShownBy([&] { ut::MouseDown(w.UmaGrid3, 4, 4); }),
              std::vector<std::string>{"このレースは、読み込んだ出馬表にありません。"});
    EXPECT_EQ(w.ModalResult, ui::mrNone);
  });
  EXPECT_NE(choice.modalResult, 1);
}

TEST_F(Win5FormTest, RefreshIsRefusedOnFinalOddsAndDropsNewScratches) {
  InWindow([&](TWIN5Form& w) {
    OddsKakutei = true;
    OddsKubun = "5";
    EXPECT_EQ(MessageShownBy([&] { ut::Click(w.KoushinBtn); }),
              std::vector<std::string>{"すでに最終確定オッズを取得しています。"});
    // OddsKakutei stays true; with the kind at 4 the refresh is accepted.
    OddsKubun = "4";
    for (int n = 1; n <= 4; ++n) Pick(w, n, {1, 3});
    Pick(w, 5, {1, 3, 4, 5});
    ut::Click(w.KaimeDownBtn);
    EXPECT_EQ(w.KaimePageLbl.Caption, "2/2");
    // A refresh keeps the page.
    ut::Click(w.KoushinBtn);
    EXPECT_EQ(w.KaimePageLbl.Caption, "2/2");
    // 2 × 2 × 2 × 2 × 4 = 64 combinations leave 14 for page 2.
    EXPECT_EQ(w.KaimeLst1.Items.Count(), 14);
    // Horse 3 of leg 1 is scratched by the time of the next refresh: its
    // combinations go, and the page shown is the last one left.
    DaySEText[Win5LegSEOffset[1][3] + 331] = '1';
    ut::Click(w.KoushinBtn2);
    EXPECT_EQ(Picked(w, 1), std::vector<int>{1});
    // Leg 1 is down to one horse: 1 × 2 × 2 × 2 × 4 = 32. They fit on one page, 25 in the first
    // list, so page 2 no longer exists.
    EXPECT_EQ(Win5KaimeCount, 32);
    EXPECT_NE(w.UmaLst1.Items[2].find("取消"), std::string::npos);
    EXPECT_EQ(w.KaimePageLbl.Caption, "1/1");
    EXPECT_EQ(w.KaimeLst1.Items.Count(), 25);
  });
}

TEST_F(Win5FormTest, EscapeCloses) {
  ut::ModalScript script;
  script.Key("TWIN5Form", ui::VK_ESCAPE);
  EXPECT_NE(OpenWin5Form(RaceHiduke).modalResult, 1);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_FALSE(Win5Open);
  // The global pointer is cleared once the window has closed, so it tells whether a planner
  // exists.
  EXPECT_EQ(WIN5Form, nullptr);
}

}  // namespace
}  // namespace tavrin
