// The detail-window openers on the started program: which horses, jockeys
// and trainers the two panes show after a sequence of picks from lists, as
// of which date, and what happens to the windows' histories.
#include "home/windows/detail_openers.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/run_state.h"
#include "explorers/windows/chou_form.h"
#include "explorers/windows/kishu_form.h"
#include "explorers/windows/person_windows.h"
#include "home/windows/entry.h"
#include "racecard/day_file_cache.h"
#include "tests/app/program_fixture.h"
#include "tests/explorers/jockey_records.h"
#include "tests/explorers/trainer_records.h"
#include "tests/views/windows/uma_horses.h"
#include "views/windows/seiseki_form.h"
#include "views/windows/uma_form.h"
#include "views/window_histories.h"
#include "views/windows/uma_open.h"

namespace tavrin {
namespace {

// Persons of both kinds: code and name.
const std::vector<std::pair<std::string, std::string>> kPersons = {
    {"01001", "一"}, {"01002", "二"}, {"01003", "三"}};

// Gives an empty string for a code that is not in the list.
std::string NameOf(const std::string& code) {
  for (const auto& [c, name] : kPersons)
    if (c == code) return name;
  return "";
}

// Sets a fixed clock and files the same three codes as jockeys and as trainers, so that one list
// of steps can serve both windows.
class OpenerTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // The cache is emptied before the records are filed and again in TearDown, so that no test
    // reads day files kept from another.
    ClearDayFileCache();
    // The person tests expect this day, 20261213, as today. UpdateNowStamp must follow, so that
    // the stored time is taken from the new clock.
    Clock = [] { return ClockTime{2026, 12, 13, 10, 0, 0, 0}; };
    UpdateNowStamp();
    UIReady = true;
    std::vector<std::string> jockeys, trainers;
    for (const auto& [code, name] : kPersons) {
      // The two kinds share codes but not names: 01001 is 騎手一 as a jockey and 調教師一 as a trainer,
      // so a window that read the wrong kind would show it.
      jockeys.push_back(test_jockeys::Jockey(code, std::string("騎手") + name).Build());
      trainers.push_back(test_trainers::Trainer(code, std::string("調教師") + name).Build());
    }
    test_jockeys::FileJockeys("2026", jockeys);
    test_trainers::FileTrainers("2026", trainers);
  }
  void TearDown() override {
    ClearDayFileCache();
    StartedProgramTest::TearDown();
  }
  // Reads the entry at the current history position on each call, so it reflects the latest step.
  static const UmaHistEntry& Shown() { return UmaHistory[UmaHistPos]; }
};

TEST_F(OpenerTest, HorsesTakeTheFirstPaneAndPushThePreviousOneToTheSecond) {
  const UmaPaneData a = test::Horse(1, 2), b = test::Horse(2, 2), c = test::Horse(3, 2);
  struct Step {
    const char* name;
    std::function<void()> act;
    std::string pane1, pane2;
    std::uint8_t histPos;
  };
  // The steps run in order on the same window, each starting from the panes the one before it
  // left, so they cannot be reordered or run alone.
  const std::vector<Step> steps = {
      {"the first horse", [&] { OpenUmaWindow(a.Name, a.Kettou); }, a.Kettou, "", 1},
      {"another horse pushes the first to the second pane", [&] { OpenUmaWindow(b.Name, b.Kettou); }, b.Kettou,
       a.Kettou, 1},
      {"the same horse again only comes to the front",
       [&] {
         // Hidden first, so that being visible afterwards can only come from the opener.
         UmaForm->Hide();
         OpenUmaWindow(b.Name, b.Kettou);
         EXPECT_TRUE(UmaForm->Visible);
       },
       b.Kettou, a.Kettou, 1},
      {"the same horse shown as of a race day is reloaded with its latest data, the second pane kept",
       [&] {
         ShowUmaForm(c, a, 1600, "芝", "20240101", "日", 0);
         // Showing the horse as of a race day adds a second history entry. The opener must then
         // bring the history back to one entry position, which the step expects as histPos 1.
         ASSERT_EQ(UmaHistPos, 2);
         OpenUmaWindow(c.Name, c.Kettou);
       },
       c.Kettou, a.Kettou, 1},
      {"a horse without a horse record is told and changes nothing",
       [&] {
         // The panes expected here are those of the step before, which shows that the refusal
         // comes before anything is changed.
         EXPECT_EQ(MessageShownBy([] { OpenUmaWindow("ナイウマ", "2019100009"); }),
                   std::vector<std::string>{"この競走馬のデータは、登録されていません。"});
       },
       c.Kettou, a.Kettou, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act();
    ASSERT_EQ(UmaHistPos, s.histPos);
    EXPECT_EQ(Shown().UmaPaneKettou[1], s.pane1);
    EXPECT_EQ(Shown().UmaPaneKettou[2], s.pane2);
    // All zeros stand for the latest data rather than a race day; after the reload the 20240101 of
    // the step before must be gone.
    EXPECT_EQ(Shown().UmaHistHiduke, "00000000");
    EXPECT_EQ(Shown().UmaHistMode, 1);
    EXPECT_TRUE(UmaForm->Visible);
  }
}

TEST_F(OpenerTest, AResultWindowWithAHistoryStaysUpWithItsCurrentRace) {
  const UmaPaneData a = test::Horse(1, 2);
  // Two entries with the second one current. Opening a horse moves that current race to entry 1
  // and drops the position to 1, so the older race is no longer there.
  SeisekiHistory[1].RaceKey = "2023010105010101";
  SeisekiHistory[2].RaceKey = "2023010805010101";
  SeisekiHistPos = 2;
  // The window starts out hidden, so the opener itself must bring it up because it has a history.
  ASSERT_FALSE(SeisekiForm->Visible);
  OpenUmaWindow(a.Name, a.Kettou);
  EXPECT_EQ(SeisekiHistPos, 1);
  EXPECT_EQ(SeisekiHistory[1].RaceKey, "2023010805010101");
  EXPECT_TRUE(SeisekiForm->Visible);
  EXPECT_TRUE(UmaForm->Visible);
}

TEST_F(OpenerTest, PersonsTakeTheFirstPanelAndTheSameOneReloadsAsOfToday) {
  struct Step {
    const char* name;
    std::function<void()> act;
    std::array<const char*, 2> panes;
  };
  // Holds what differs between jockeys and trainers. The references are bound to the windows' own
  // globals, so the checks below read the values as they are after each step.
  struct Kind {
    const char* name;
    std::function<void(const std::string&)> open;
    std::function<void(const std::string&, const std::string&)> fromRace;
    std::array<std::string, 3>& panes;
    std::string& asOf;
    std::uint8_t& kubun;
    std::function<std::string()> firstName;
  };
  const Kind kinds[] = {
      {"jockeys", OpenKishuWindow,
       [](const std::string& code, const std::string& shibaDa) { ShowKishuForRace(code, shibaDa, "20250601"); },
       KishuPaneCode, KishuAsOf, KishuKubun, [] { return KishuForm->Panel1.NameLbl.Caption; }},
      {"trainers", OpenChouWindow,
       [](const std::string& code, const std::string& shibaDa) { ShowChouForRace(code, shibaDa, "20250601"); },
       ChouPaneCode, ChouAsOf, ChouKubun, [] { return ChouForm->Panel1.NameLbl.Caption; }},
  };
  for (const Kind& k : kinds) {
    const std::vector<Step> steps = {
        {"the first one", [&] { k.open("01001"); }, {"01001", ""}},
        {"another one pushes the first to the second panel", [&] { k.open("01002"); }, {"01002", "01001"}},
        {"a third one: the first is no longer shown", [&] { k.open("01003"); }, {"01003", "01002"}},
        {"the one of the first panel keeps both panels",
         [&] {
           // Shows the person as of a race on 20250601 with the jump filter, kubun 3. Opening the
           // same person again must move the date to today but leave the filter alone.
           k.fromRace("01003", "障");
           ASSERT_EQ(k.asOf, "20250601");
           k.open("01003");
           EXPECT_EQ(k.kubun, 3);  // the race filter stays as the window shows it
         },
         {"01003", "01002"}},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(std::string(k.name) + ": " + s.name);
      s.act();
      // The window's panes count from 1 and the expected ones from 0.
      EXPECT_EQ(k.panes[1], s.panes[0]);
      EXPECT_EQ(k.panes[2], s.panes[1]);
      EXPECT_EQ(k.asOf, "20261213");
      // The caption must match the code now in the first pane: after 01003 it is 騎手三 for jockeys
      // and 調教師三 for trainers.
      EXPECT_EQ(k.firstName(), (std::string(k.name) == "jockeys" ? "騎手" : "調教師") + NameOf(k.panes[1]));
    }
  }
}

TEST_F(OpenerTest, TheOpenersAreOfferedToTheOtherWindows) {
  // Goes through HomeEntry, which the started program must have filled in, instead of calling the
  // openers directly.
  HomeEntry.OpenKishuWindow("01002");
  HomeEntry.OpenChouWindow("01003");
  EXPECT_EQ(KishuPaneCode[1], "01002");
  EXPECT_EQ(ChouPaneCode[1], "01003");
  const UmaPaneData a = test::Horse(1, 2);
  HomeEntry.OpenUmaWindow(a.Name, a.Kettou);
  EXPECT_EQ(Shown().UmaPaneKettou[1], a.Kettou);
}

}  // namespace
}  // namespace tavrin
