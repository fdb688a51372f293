// The game page's settings and lists: the rule radios and member-kind boxes
// saved at once, the period dialog (real dates only), the list moves written
// to the list files, the list clicks, and the ranking and award windows
// opened from the ranking button.
#include "games/windows/game_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/wait_form.h"
#include "games/game_dates.h"
#include "games/game_files.h"
#include "games/windows/game_page.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "games/windows/hyoushou_form.h"
#include "games/windows/kikan_in_form.h"
#include "games/windows/name_in_forms.h"
#include "games/windows/rank_form.h"
#include "games/team_record.h"
#include "store/race_day_paths.h"
#include "sys/fs.h"
#include "tests/app/program_fixture.h"
#include "tests/core/message_lines.h"
#include "tests/games/game_fixture.h"
#include "tests/store/damaged_files.h"

namespace tavrin {
namespace {

using test_games::ListEntry;
using test_games::PutMember;
using test_games::RaceKey;
using test_games::Read;
using test_games::StoreRace;
using test_games::StoreRunner;
using test_games::Write;

const std::string kHead = "120\r\n";

class GameSettingsTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    TodayStr = "20261210";
    TodayYear = 2026;
    TodayMonth = 12;
    TodayDay = 10;
    ClearDayResults();
    UIReady = true;
  }
  TGameTab& Tab() { return *MainForm->GameTab; }

  // Games "000" ゲームＡ and "001" ゲームＢ with settings; game "000" has the
  // teams of teams (name, record) in list order, numbered from "000".
  void Games(const std::string& settings, const std::vector<std::pair<std::string, std::string>>& teams = {}) {
    Write(GameFileListPath(), ListEntry("ゲームＡ", "000") + ListEntry("ゲームＢ", "001"));
    std::string list, file = kHead;
    for (std::size_t i = 0; i < teams.size(); ++i) {
      list += ListEntry(teams[i].first, teams[i].second.substr(0, 3));
      file += teams[i].second;
    }
    Write(GameFilePath("000"), kHead + settings);
    Write(GameFilePath("001"), kHead + "3\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n");
    if (!teams.empty()) Write(TeamListPath("000"), list);
    Write(TeamFilePath("000"), file);
    Write(TeamFilePath("001"), kHead);
    ut::Select(MainForm->MainPage, MainForm->GameSht);
    GamePageChanged();  // again when the tab was showing already
  }
  std::string Ticks() {
    return std::string(Tab().GUmaChk.Checked() ? "1" : "0") + (Tab().GKishuChk.Checked() ? "1" : "0") +
           (Tab().GChouChk.Checked() ? "1" : "0");
  }
  // Chooses the item text in box as a user would.
  static void Choose(ui::TComboBox& box, const std::string& text) {
    const int i = box.Items.IndexOf(text);
    ASSERT_GE(i, 0) << text;
    ut::Select(box, i);
  }
};

TEST_F(GameSettingsTest, RulesAndMemberKindsAreSavedAtOnce) {
  ASSERT_NO_FATAL_FAILURE(Games("2\r\n1\r\n0\r\n0\r\n20261101\r\n20261130\r\n"));
  ut::MouseDown(Tab().GOkiniChk, 2, 2);
  EXPECT_EQ(Read(GameFilePath("000")), "120\r\n3\r\n1\r\n0\r\n0\r\n20261101\r\n20261130\r\n");
  EXPECT_FALSE(Tab().GRankingBtn.Enabled || Tab().GUmaChk.Enabled || Tab().GKikanBtn.Enabled);
  EXPECT_EQ(Ticks(), "000");
  EXPECT_EQ(Tab().GKikanLbl.Caption, "（右の設定ボタンで設定できます）");
  ut::MouseDown(Tab().GShoukinChk, 2, 2);
  EXPECT_EQ(Read(GameFilePath("000")).substr(0, 8), "120\r\n1\r\n");
  EXPECT_TRUE(Tab().GRankingBtn.Enabled && Tab().GUmaChk.Enabled && Tab().GKikanBtn.Enabled);
  EXPECT_EQ(Ticks(), "100");
  EXPECT_EQ(Tab().GKikanLbl.Caption, "2026年11月01日～2026年11月30日");
  // A radio selected other than by a press falls back to the stored rule.
  ut::Click(Tab().GKachikuraChk);
  EXPECT_TRUE(Tab().GShoukinChk.Checked());
  EXPECT_EQ(GameRule, "1");

  // The boxes: the last ticked kind cannot be unticked, horses take over.
  const struct {
    ui::TCheckBox TGameTab::*box;
    const char* ticks;
    const char* flags;  // lines 3-5 of the game file
  } presses[] = {
      {&TGameTab::GUmaChk, "100", "1\r\n0\r\n0"},    // only horses: they stay
      {&TGameTab::GKishuChk, "110", "1\r\n1\r\n0"},
      {&TGameTab::GUmaChk, "010", "0\r\n1\r\n0"},
      {&TGameTab::GKishuChk, "100", "1\r\n0\r\n0"},  // only jockeys, pressed: horses ticked instead
      {&TGameTab::GChouChk, "101", "1\r\n0\r\n1"},
  };
  for (const auto& p : presses) {
    ut::MouseDown(Tab().*p.box, 2, 2);
    ut::Click(Tab().*p.box);  // the release toggles the box; its click sets it back from the flag
    EXPECT_EQ(Ticks(), p.ticks);
    EXPECT_EQ(Read(GameFilePath("000")).substr(8, 9), std::string(p.flags) + "\r\n") << p.ticks;
  }
  // Nothing while the page is busy.
  UIReady = false;
  ut::MouseDown(Tab().GOkiniChk, 2, 2);
  UIReady = true;
  EXPECT_EQ(GameRule, "1");
}

TEST_F(GameSettingsTest, ThePeriodDialogTakesOnlyRealDates) {
  ASSERT_NO_FATAL_FAILURE(Games("1\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n"));
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
  Write(JraDataDir + "/Seireki.dat", " 2026年\r\n 2025年\r\n 2024年\r\n");
  struct Case {
    const char* name;
    std::vector<const char*> start, end;  // year, month, day items
    bool kettei;                          // "決定", else "消去"
    std::vector<std::string> message;     // first line of each message shown
    const char* period;                   // lines 6-7 after it
  };
  const Case cases[] = {
      {"a period", {"2026年", "５月", "５日"}, {"2026年", "６月", "30日"}, true, {}, "20260505\r\n20260630"},
      {"one day", {"2026年", "11月", "１日"}, {"2026年", "11月", "１日"}, true, {}, "20261101\r\n20261101"},
      {"29 February of a leap year", {"2024年", "２月", "29日"}, {"2026年", "１月", "31日"}, true, {}, "20240229\r\n20260131"},
      {"reversed: the period is removed", {"2024年", "５月", "31日"}, {"2024年", "５月", "１日"}, true,
       {"終了期間が、開始期間よりも前の日付になっています。"}, "00000000\r\n00000000"},
      {"消去 removes the period", {"2026年", "５月", "５日"}, {"2026年", "６月", "30日"}, false, {}, "00000000\r\n00000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> shown;
    ut::ModalScript script;
    script.Then("TGKikanInForm", [&](ui::TForm& form) {
      auto& f = static_cast<TGKikanInForm&>(form);
      ui::TComboBox* boxes[] = {&f.SYearBox, &f.SMonthBox, &f.SDayBox, &f.EYearBox, &f.EMonthBox, &f.EDayBox};
      for (int i = 0; i < 3; ++i) Choose(*boxes[i], c.start[static_cast<std::size_t>(i)]);
      for (int i = 0; i < 3; ++i) Choose(*boxes[i + 3], c.end[static_cast<std::size_t>(i)]);
      if (!c.message.empty()) {
        script.Then("TPrintForm", [&](ui::TForm& m) {
          shown.push_back(ShownLines().front());
          ut::Click(*m.Find<ui::TButton>("TojiruBtn"));
        });
      }
      ut::Click(c.kettei ? f.KetteiBtn : f.ClearBtn);
    });
    GKikanBtnClick();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(shown, c.message);
    EXPECT_EQ(Read(GameFilePath("000")).substr(17), std::string(c.period) + "\r\n");
    EXPECT_EQ(Tab().GKikanLbl.Caption, GameKikanText(GKikanStart, GKikanEnd));
  }

  // A day its month does not have is refused and the dialog stays open;
  // "閉じる" then changes nothing. 31 April is reached by choosing the day
  // without choosing the month again (a stored April period shows 31 days).
  GKikanStart = "20260401";
  GKikanEnd = "20260430";
  SaveGameFile(ChosenGame());
  const std::string before = Read(GameFilePath("000"));
  const struct {
    const char* year;
    const char* month;  // "" keeps the month shown
    const char* day;
    const char* shown;
  } unreal[] = {{"2026年", "", "31日", "開始日の2026年04月31日は、存在しない日付です。"},
                {"2025年", "２月", "29日", "開始日の2025年02月29日は、存在しない日付です。"}};
  for (const auto& u : unreal) {
    std::vector<std::string> shown;
    ut::ModalScript script;
    script.Then("TGKikanInForm", [&](ui::TForm& form) {
      auto& f = static_cast<TGKikanInForm&>(form);
      Choose(f.SYearBox, u.year);
      if (u.month[0]) Choose(f.SMonthBox, u.month);
      Choose(f.SDayBox, u.day);
      script.Then("TPrintForm", [&](ui::TForm& m) {
        shown = ShownLines();
        ut::Click(*m.Find<ui::TButton>("TojiruBtn"));
      });
      ut::Click(f.KetteiBtn);
      EXPECT_TRUE(f.Visible);
      EXPECT_EQ(f.ModalResult, ui::mrNone);
      ut::Click(f.TojiruBtn);
    });
    GKikanBtnClick();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(shown, (std::vector<std::string>{u.shown, "もう一度、期間を設定し直してください。"}));
    EXPECT_EQ(Read(GameFilePath("000")), before);
  }
}

TEST_F(GameSettingsTest, ThePeriodDialogOffersTheStoredYearsAndShowsThePeriod) {
  ASSERT_NO_FATAL_FAILURE(Games("1\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n"));
  const auto look = [](const std::function<void(TGKikanInForm&)>& check) {
    ut::ModalScript script;
    script.Then("TGKikanInForm", [&](ui::TForm& form) {
      check(static_cast<TGKikanInForm&>(form));
      ut::Click(static_cast<TGKikanInForm&>(form).TojiruBtn);
    });
    GKikanBtnClick();
    EXPECT_EQ(script.Pending(), 0u);
  };
  // No year list, no period: this year (and next for the end), today.
  look([](TGKikanInForm& f) {
    EXPECT_EQ(f.SYearBox.Items.Count(), 1);
    EXPECT_EQ(f.EYearBox.Items.Count(), 2);
    EXPECT_EQ(f.SYearBox.Text(), std::to_string(TodayYear) + "年");
    EXPECT_EQ(f.EYearBox.Text(), std::to_string(TodayYear) + "年");
    for (ui::TComboBox* month : {&f.SMonthBox, &f.EMonthBox}) EXPECT_EQ(month->ItemIndex(), TodayMonth - 1);
    for (ui::TComboBox* day : {&f.SDayBox, &f.EDayBox}) EXPECT_EQ(day->ItemIndex(), TodayDay - 1);
    // Choosing a month refills its days: February has 29 whatever the year.
    ut::Select(f.SMonthBox, 1);
    EXPECT_EQ(f.SDayBox.Items.Count(), 29);
    EXPECT_EQ(f.SDayBox.ItemIndex(), 0);
    ut::Select(f.EMonthBox, 3);
    EXPECT_EQ(f.EDayBox.Items.Count(), 30);
  });
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
  Write(JraDataDir + "/Seireki.dat", " 2026年\r\n 2025年\r\n 2024年\r\n");
  GKikanStart = "20250301";
  GKikanEnd = "20270105";
  look([](TGKikanInForm& f) {
    EXPECT_EQ(f.SYearBox.Items.Count(), 3);
    EXPECT_EQ(f.EYearBox.Items[0], "2027年");
    EXPECT_EQ(f.SYearBox.Text() + f.SMonthBox.Text() + f.SDayBox.Text(), "2025年３月１日");
    EXPECT_EQ(f.EYearBox.Text() + f.EMonthBox.Text() + f.EDayBox.Text(), "2027年１月５日");
  });
}

// A line of the year list that holds no year is told with its file and
// line, and the start years end at the oldest year of the sound lines, not
// at the year 1 the line wrote.
TEST_F(GameSettingsTest, ThePeriodDialogPassesOverAYearlessLineAndTellsIt) {
  ASSERT_NO_FATAL_FAILURE(Games("1\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n"));
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
  const int y = TodayYear;
  const auto line = [](int year) { return " " + std::to_string(year) + "年\r\n"; };
  Write(JraDataDir + "/Seireki.dat", line(y) + line(y - 1) + " 0001年\r\n");
  std::vector<std::string> told, starts;
  ut::ModalScript script;
  script.Then("TPrintForm", [&told](ui::TForm& form) {
    told = ShownLines();
    ut::Click(*form.Find<ui::TButton>("TojiruBtn"));
  });
  script.Then("TGKikanInForm", [&starts](ui::TForm& form) {
    starts = static_cast<TGKikanInForm&>(form).SYearBox.Items.Items();
    ut::Click(static_cast<TGKikanInForm&>(form).TojiruBtn);
  });
  GKikanBtnClick();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(starts, (std::vector<std::string>{std::to_string(y) + "年", std::to_string(y - 1) + "年"}));
  ASSERT_EQ(told.size(), 4u);
  EXPECT_EQ(told[2], "JraData/Seireki.dat");
  EXPECT_EQ(told[3].rfind("　3行目: 0001年は", 0), 0u) << told[3];
}

TEST_F(GameSettingsTest, ListMovesAreWrittenAndListClicksPickOrRename) {
  ASSERT_NO_FATAL_FAILURE(Games("2\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n",
                                {{"イ", EmptyTeamRecord("000")}, {"ロ", EmptyTeamRecord("001")}}));
  const std::string games = Read(GameFileListPath());
  GFileDownBtnClick();
  EXPECT_EQ(Read(GameFileListPath()), ListEntry("ゲームＢ", "001") + ListEntry("ゲームＡ", "000"));
  EXPECT_EQ(Tab().GFileLst.Items[1], "ゲームＡ");
  EXPECT_EQ(SelGame, 1);
  EXPECT_EQ(Tab().GFileLst.ItemIndex(), 1);
  EXPECT_EQ(Tab().GFileNameLbl.Caption, "ゲームＡ");  // still loaded
  GFileDownBtnClick();  // already last: nothing
  GFileUpBtnClick();
  EXPECT_EQ(Read(GameFileListPath()), games);
  EXPECT_EQ(SelGame, 0);
  GFileUpBtnClick();  // already top: nothing
  EXPECT_EQ(Read(GameFileListPath()), games);
  // Teams: the record stays where it is and stays found.
  const std::int32_t offset = TeamRecOffset;
  GTeamDownBtnClick();
  EXPECT_EQ(Read(TeamListPath("000")), ListEntry("ロ", "001") + ListEntry("イ", "000"));
  EXPECT_EQ(SelTeam, 1);
  EXPECT_EQ(TeamRecOffset, offset);

  // A click on another team shows it; on the picked one renames it.
  ut::Select(Tab().GTeamLst, 0);
  EXPECT_EQ(SelTeam, 0);
  EXPECT_EQ(TeamRecOffset, 5 + 1468);
  {
    ut::ModalScript script;
    script.Then("TTeamInForm", [](ui::TForm& form) { ut::Click(static_cast<TNameInForm&>(form).TojiruBtn); });
    ut::Select(Tab().GTeamLst, 0);
    EXPECT_EQ(script.Pending(), 0u);
  }
  // A click on the other game loads it; while busy the click is undone.
  UIReady = false;
  ut::Select(Tab().GFileLst, 1);
  EXPECT_EQ(Tab().GFileLst.ItemIndex(), 0);
  UIReady = true;
  ut::Select(Tab().GFileLst, 1);
  EXPECT_EQ(SelGame, 1);
  EXPECT_EQ(Tab().GFileNameLbl.Caption, "ゲームＢ");
  EXPECT_EQ(TeamCount, 0);
}

TEST_F(GameSettingsTest, TheRankingButtonOpensTheRankingAndTheAward) {
  const std::string x = "2023104512";
  StoreRace(RaceKey("20261108"));
  test_games::StoreRunner({RaceKey("20261108"), 1, x, "アカイウマ", "01", 12345, 0});
  std::string winner = EmptyTeamRecord("001");
  PutMember(winner, kUmaBlock, 1, "アカイウマ", x, "牡");
  std::vector<std::pair<std::string, std::string>> teams = {{"まけぐみ", EmptyTeamRecord("000")}, {"かちぐみ", winner}};
  // Without teams, and without a period: messages only.
  ASSERT_NO_FATAL_FAILURE(Games("1\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n"));
  EXPECT_EQ(MessageShownBy([] { GRankingBtnClick(); }),
            (std::vector<std::string>{"参加チームがありません。", "画面左側・チーム名リストの「追加」ボタンを押して",
                                      "チームを作ってください。"}));
  ASSERT_NO_FATAL_FAILURE(Games("1\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n", teams));
  EXPECT_EQ(MessageShownBy([] { GRankingBtnClick(); }),
            std::vector<std::string>{"ゲームの集計期間（開催期間）を設定してください。"});

  // A period that ended: the ranking, then the award for the winner.
  ASSERT_NO_FATAL_FAILURE(Games("1\r\n1\r\n0\r\n0\r\n20261101\r\n20261130\r\n", teams));
  ut::ModalScript script;
  script.Then("TGRankForm", [&](ui::TForm& form) {
    auto& f = static_cast<TGRankForm&>(form);
    EXPECT_EQ(f.GFileNameLbl.Caption, "ゲームＡ");
    EXPECT_EQ(f.RuleLbl.Caption, "「総賞金勝負」");
    EXPECT_EQ(f.RUmaLbl.Caption + f.RKishuLbl.Caption + f.RChouLbl.Caption, "○競走馬×騎手×調教師");
    EXPECT_EQ(f.KikanLbl.Caption, "2026年11月01日～2026年11月30日");
    EXPECT_EQ(f.RankGrid.Cells(1, 1), "　かちぐみ");
    EXPECT_EQ(f.RankGrid.Cells(4, 1), "        123.5");
    EXPECT_EQ(f.RankGrid.Cells(0, 2), "　  ２位");
    EXPECT_EQ(f.RankGrid.Cells(1, 3), "");
    EXPECT_EQ(f.RankGrid.RowCount(), 27);
    EXPECT_EQ(f.HidukeLbl.Caption, "2026年11月08日までの成績を集計済み");
    EXPECT_TRUE(f.HyoushouBtn.Enabled);
    script.Then("THyoushouForm", [](ui::TForm& award) {
      auto& h = static_cast<THyoushouForm&>(award);
      EXPECT_EQ(h.TeamLbl.Caption, "かちぐみ");
      EXPECT_EQ(h.HidukeLbl.Caption, "2026.11.30");
      EXPECT_EQ(h.Image1.PictureNoResize().Width(), 300);
      EXPECT_EQ(h.Image1.PictureNoResize().Height(), 191);
      ut::Click(h.TojiruBtn);
    });
    ut::Click(f.HyoushouBtn);
    ut::Click(f.TojiruBtn);
  });
  GRankingBtnClick();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(RankTable.size(), 2u);
  EXPECT_EQ(Tab().GUmaGrid.Row(), 28);

  // A period not ended yet: no award button.
  ASSERT_NO_FATAL_FAILURE(Games("2\r\n1\r\n0\r\n0\r\n20261101\r\n20261231\r\n", teams));
  ut::ModalScript open;
  open.Then("TGRankForm", [](ui::TForm& form) {
    auto& f = static_cast<TGRankForm&>(form);
    EXPECT_EQ(f.RuleLbl.Caption, "「勝ち鞍数勝負」");
    EXPECT_FALSE(f.HyoushouBtn.Enabled);
    ut::Click(f.TojiruBtn);
  });
  GRankingBtnClick();
  EXPECT_EQ(open.Pending(), 0u);
}

// A damaged runner file of the period is told once, naming it, after the
// ranking's busy window; its races count nothing, and no award is given
// from the figures that left them out.
TEST_F(GameSettingsTest, TheRankingTellsADamagedDayOnceAndGivesNoAward) {
  const std::string x = "2023104512";
  for (const char* day : {"20261108", "20261115"}) {
    StoreRace(RaceKey(day));
    test_games::StoreRunner({RaceKey(day), 1, x, "アカイウマ", "01", 12345, 0});
  }
  const std::string runners = DayFilePath(JraDataDir, "SE", "20261108", "05");
  test::DamageFile(test::Damage::kEmptied, runners, 0, RaceKey("20261108"));
  std::string winner = EmptyTeamRecord("001");
  PutMember(winner, kUmaBlock, 1, "アカイウマ", x, "牡");
  ASSERT_NO_FATAL_FAILURE(
      Games("1\r\n1\r\n0\r\n0\r\n20261101\r\n20261130\r\n", {{"まけぐみ", EmptyTeamRecord("000")}, {"かちぐみ", winner}}));
  std::vector<std::string> told;
  int boxes = 0;
  bool busy = true;
  ut::ModalScript script;
  // The box comes as the ranking window opens, over it.
  script.Then("TMessageForm", [&](ui::TForm& form) {
    ++boxes;
    busy = WaitForm && WaitForm->Visible;
    for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i) told.push_back(label->Caption);
    ut::Click(*form.Find<ui::TButton>("OKBtn"));
  });
  script.Then("TGRankForm", [&](ui::TForm& form) {
    auto& f = static_cast<TGRankForm&>(form);
    EXPECT_EQ(f.RankGrid.Cells(1, 1), "　かちぐみ");
    EXPECT_EQ(f.RankGrid.Cells(4, 1), "        123.5") << "the whole day alone";
    EXPECT_FALSE(f.HyoushouBtn.Enabled);
    ut::Click(f.TojiruBtn);
  });
  GRankingBtnClick();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(busy);
  bool named = false;
  for (const std::string& line : told) named = named || line.find(test::BaseName(runners)) != std::string::npos;
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace tavrin
