// The analyse buttons and the matched-race lists on the started program,
// over the small store of bunseki_world.h: what a run shows in the panel's
// memo and list, and what a run that ends early (the limit, a failure)
// leaves of the panel, the race card, the setting and the recent cards.
#include "analysis/windows/bunseki_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/windows/bunseki_dialogs.h"
#include "analysis/bunseki_state.h"
#include "analysis/windows/bunseki_tab.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "analysis/bunseki_engine.h"
#include "analysis/bunseki_store.h"
#include "racecard/race_day_state.h"
#include "racecard/recent_cards.h"
#include "store/race_day_paths.h"
#include "store/store_layout.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "views/windows/entry.h"
#include "tests/app/program_fixture.h"
#include "tests/core/message_lines.h"
#include "tests/analysis/bunseki_world.h"
#include "tests/store/damaged_files.h"

namespace tavrin {
namespace {

std::string U(const std::string& sjis) { return sys::SjisToUtf8(sjis); }

// Picks the item of that text.
void Pick(ui::TComboBox& combo, const char* item) {
  const int index = combo.Items.IndexOf(item);
  ASSERT_GE(index, 0) << combo.Name << " has no item " << U(item);
  ut::Select(combo, index);
}

std::vector<std::string> Utf8Lines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) out.push_back(U(line));
  return out;
}

class BunsekiRunTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    test::StoreBWorld();
    ClearBunsekiStore();
    // The program takes today from its clock whenever it paints the main
    // window (as a run does before it starts), so the clock is pinned.
    Clock = [] { return ClockTime{2026, 1, 10, 12, 0, 0, 0}; };
    UpdateNowStamp();
    ut::Select(MainForm->MainPage, MainForm->BunsekiSht);
    upper = &MainForm->BunsekiTab->Panel(1);
    lower = &MainForm->BunsekiTab->Panel(2);
    // Every stored race from the start of last year.
    ut::Select(upper->BDaysBox, 4);
    ut::Select(lower->BDaysBox, 4);
  }
  void TearDown() override {
    BunsekiDialogs = {};
    StartedProgramTest::TearDown();
  }

  // What a panel shows, and what the program keeps beside it.
  struct PanelState {
    std::vector<std::string> memo, list;
    std::int32_t count;
    std::vector<std::string> keys;
    bool operator==(const PanelState&) const = default;
  };
  static PanelState StateOf(TBunsekiPanel& p) {
    const auto at = static_cast<std::size_t>(p.Panel);
    return {p.BKekkaMemo.Lines.Items(), p.BRaceLst.Items.Items(), BRaceCount[at], BRaceKey[at]};
  }
  struct CardState {
    std::string day;
    std::int32_t venue, race, setting;
    std::string recent;
    bool operator==(const CardState&) const = default;
  };
  static CardState Card() {
    return {CardHiduke, SelKeibajou, SelRace, YosouSetteiNo, sys::ReadWholeFile(RirekiFilePath()).value_or("none")};
  }

  TBunsekiPanel* upper = nullptr;
  TBunsekiPanel* lower = nullptr;
};

TEST_F(BunsekiRunTest, RunShowsTheReportAndTheMatchedRacesOfItsPanelOnly) {
  Pick(lower->BKeibajouBox, "中山");
  BunsekiBtnClick(*lower);
  const PanelState lowerBefore = StateOf(*lower);
  ASSERT_EQ(BRaceCount[2], 1);  // D1: A3 is a jump race, E1's day has no payouts

  Pick(upper->BKeibajouBox, "東京");
  BunsekiBtnClick(*upper);
  EXPECT_EQ(BunsekiLastPanel, 1);
  const std::vector<std::string> memo = Utf8Lines(upper->BKekkaMemo.Lines.Items());
  ASSERT_GE(memo.size(), 3u);
  EXPECT_EQ(memo[0], "");  // the memo's own first line, then the report
  EXPECT_EQ(memo[1], U(" 【2025/12/28～2026/01/04 (３日開催ぶん)】"));
  EXPECT_EQ(memo[2], U("   レースを絞る『東京芝ダ』"));
  EXPECT_EQ(Utf8Lines(upper->BRaceLst.Items.Items()),
            Utf8Lines(std::vector<std::string>{"2026/01/04 東京２Ｒ(２/３頭)", "2026/01/04 東京１Ｒ(４/４頭)",
                                      "2026/01/03 東京11Ｒ(３/３頭)", "2025/12/28 東京１Ｒ(２/２頭)", " ", " ", " ",
                                      " ", " ", " ", " ", " "}));
  EXPECT_EQ(BRaceCount[1], 4);
  ASSERT_EQ(BRaceUmaFlags[1].size(), 4u);
  // A2's scratched runner (number 3) is not marked.
  EXPECT_EQ(BRaceUmaFlags[1][0][0], 1);
  EXPECT_EQ(BRaceUmaFlags[1][0][1], 1);
  EXPECT_EQ(BRaceUmaFlags[1][0][2], 0);
  EXPECT_EQ(StateOf(*lower), lowerBefore);
}

TEST_F(BunsekiRunTest, RowsOpenTheirRaceOnTheSecondClickOrADoubleClick) {
  std::vector<std::pair<std::string, std::array<std::uint8_t, 28>>> opened;
  ViewsEntry.ShowFlaggedRaceResult = [&opened](const std::string& key, const std::array<std::uint8_t, 28>& flags) {
    opened.emplace_back(key, flags);
  };
  Pick(upper->BUSeibetsuBox, "牝馬");
  BunsekiBtnClick(*upper);
  ASSERT_EQ(BRaceCount[1], 3);  // A2, A1 (H2), B1 (H2, H5)
  const std::int32_t before = BRaceLstPrev[1];
  upper->BRaceLst.SetItemIndex(before == 2 ? 1 : 2);
  BRaceLstClick(*upper);
  EXPECT_TRUE(opened.empty());
  BRaceLstClick(*upper);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(test::BRaceName(opened[0].first), before == 2 ? "A1" : "B1");
  upper->BRaceLst.SetItemIndex(2);
  BRaceLstDblClick(*upper);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(test::BRaceName(opened[1].first), "B1");
  EXPECT_EQ(opened[1].second[0], 1);  // H2, a filly, number 1
  EXPECT_EQ(opened[1].second[1], 1);  // H5, number 2
  EXPECT_EQ(opened[1].second[2], 0);  // H1, a colt
  // A blank row below the races opens nothing.
  upper->BRaceLst.SetItemIndex(6);
  BRaceLstDblClick(*upper);
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(BunsekiRunTest, AtTheLimitTheListHoldsTheRacesCountedAndNoReport) {
  const CardState card = Card();
  std::vector<std::string> lines;
  lines = MessageShownBy([this] { AnalyseBunsekiPanel(*upper, 2); });
  EXPECT_EQ(Utf8Lines(lines), Utf8Lines(std::vector<std::string>{"オーバーエラーです。該当レースが50000Ｒを超えました。",
                                                        "条件をもう少し絞って、分析なさってください。"}));
  EXPECT_EQ(BRaceCount[1], 2);
  EXPECT_EQ(BRaceKey[1].size(), 2u);
  EXPECT_EQ(upper->BRaceLst.Items.Count(), 2);
  EXPECT_EQ(Utf8Lines(upper->BKekkaMemo.Lines.Items()), std::vector<std::string>{""});
  EXPECT_EQ(Card(), card);
}

bool Names(const std::vector<std::string>& lines, const std::string& file) {
  for (const std::string& line : lines)
    if (line.find(file) != std::string::npos) return true;
  return false;
}

TEST_F(BunsekiRunTest, AFailedRunLeavesThePanelTheCardAndTheSettingAsBefore) {
  BunsekiBtnClick(*upper);
  const PanelState before = StateOf(*upper);
  ASSERT_EQ(BRaceCount[1], 5);
  const CardState card = Card();
  // A race record whose distance is no number fails the run.
  test::BRaceSpec broken = {.name = "B1"};
  std::string rec = test::BRecordOf(broken);
  rec.replace(RA::Kyori.pos - 1, 4, "20x0");
  const std::string races = DayFilePath(JraDataDir, "RA", "20260103", "05");
  ASSERT_TRUE(ForgetStoreFile(races));
  ASSERT_TRUE(sys::WriteWholeFile(races, rec));
  ClearBunsekiStore();
  Pick(upper->BKeibajouBox, "東京");
  const std::vector<std::string> lines = MessageShownBy([this] { BunsekiBtnClick(*upper); });
  EXPECT_TRUE(Names(lines, "RA20260103")) << "the file is named";
  EXPECT_EQ(StateOf(*upper), before);
  EXPECT_EQ(Card(), card);
  EXPECT_FALSE(WaitForm && WaitForm->Visible);
}

// A damaged day file is told once for the run, naming the file, after the
// busy window; the whole races are counted and listed, none that the
// damage touches; the file is kept as it is.
TEST_F(BunsekiRunTest, ADamagedDayIsToldOnceAndItsWholeRacesCount) {
  struct Case {
    const char* name;
    std::function<std::string()> damage;  // the damaged file
    std::vector<std::string> list;        // the matched races listed
  } cases[] = {
      {"the runner file cut at a record's end: 東京11R lost a runner",
       [] {
         const std::string path = DayFilePath(JraDataDir, "SE", "20260103", "05");
         test::CutFile(path, 2 * SE::kLength);
         return path;
       },
       {"2026/01/04 東京２Ｒ(２/３頭)", "2026/01/04 東京１Ｒ(４/４頭)", "2025/12/28 東京１Ｒ(２/２頭)"}},
      {"an unreadable runner file",
       [] {
         const std::string path = DayFilePath(JraDataDir, "SE", "20260103", "05");
         test::DamageFile(test::Damage::kFolder, path, 0, test::kBRaces.at("B1"));
         return path;
       },
       {"2026/01/04 東京２Ｒ(２/３頭)", "2026/01/04 東京１Ｒ(４/４頭)", "2025/12/28 東京１Ｒ(２/２頭)"}},
      {"an emptied race file beside its runners: the race-day search passes the day over",
       [] {
         const std::string path = DayFilePath(JraDataDir, "RA", "20260103", "05");
         test::DamageFile(test::Damage::kEmptied, path, 0, test::kBRaces.at("B1"));
         return path;
       },
       {"2026/01/04 東京２Ｒ(２/３頭)", "2026/01/04 東京１Ｒ(４/４頭)", "2025/12/28 東京１Ｒ(２/２頭)"}},
  };
  const std::string home = JraDataDir;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::UseFreshStore(home, ++n);
    test::StoreBWorld();
    const std::string path = c.damage();
    const std::optional<std::string> kept = sys::ReadWholeFile(path);
    ClearBunsekiStore();
    Pick(upper->BKeibajouBox, "東京");
    std::vector<std::string> lines;
    bool busy = true;
    {
      ut::ModalScript script;
      script.Then("TMessageForm", [&lines, &busy](ui::TForm& form) {
        busy = WaitForm && WaitForm->Visible;
        for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
          lines.push_back(label->Caption);
        ut::Click(*form.Find<ui::TButton>("OKBtn"));
      });
      BunsekiBtnClick(*upper);
      EXPECT_EQ(script.Pending(), 0u) << "the damage is told once";
    }
    EXPECT_FALSE(busy) << "told after the busy window";
    EXPECT_TRUE(Names(lines, test::BaseName(path))) << "the file is named";
    std::vector<std::string> listed;
    for (const std::string& line : upper->BRaceLst.Items.Items())
      if (line != " ") listed.push_back(U(line));
    EXPECT_EQ(listed, Utf8Lines(c.list));
    EXPECT_EQ(sys::ReadWholeFile(path), kept) << "the file is kept as it is";
  }
}

TEST_F(BunsekiRunTest, SettingDialogClosedRunsNothing) {
  BunsekiBtnClick(*upper);
  const PanelState before = StateOf(*upper);
  const std::int32_t setting = YosouSetteiNo;
  int asked = 0;
  BunsekiDialogs.ShowYosouForm = [&asked](ui::TControl&) {
    ++asked;
    return false;
  };
  Pick(upper->BNalYosouBox, "◎");
  BunsekiBtnClick(*upper);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(StateOf(*upper), before);
  EXPECT_EQ(YosouSetteiNo, setting);
}

}  // namespace
}  // namespace tavrin
