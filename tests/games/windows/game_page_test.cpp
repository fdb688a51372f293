// The game page: entering it, the rule controls of a loaded game, the
// roster in the grids, a team whose record is missing, the check before the
// member commands and opening a member's detail window.
#include "games/windows/game_page.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "explorers/windows/entry.h"
#include "games/day_results.h"
#include "games/game_files.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "games/team_record.h"
#include "home/windows/entry.h"
#include "store/layouts_master.h"
#include "store/layouts_race.h"
#include "store/race_day_paths.h"
#include "store/record_builder.h"
#include "store/record_layouts.h"
#include "tests/app/program_fixture.h"
#include "tests/core/open_faults.h"
#include "tests/games/game_fixture.h"
#include "tests/store/damaged_files.h"
#include "tests/store/stored_record.h"

namespace tavrin {
namespace {

using test_games::ListEntry;
using test_games::PutMember;
using test_games::Write;

// Compared as a whole with the lines of the message box, so the wording, the line breaks and the
// order all count.
const std::vector<std::string> kWelcome = {
    "タヴリンゲームページへようこそおいでくださいました。", "ここでは、お気に入りの馬・騎手のリストを登録したり",
    "大勢でペーパーオーナーゲームを楽しめます。", "まずは、左上の「新規ゲーム」ボタンを押して",
    "ゲームファイル（お気に入りファイル）をお作りください。"};

// Runs on the started program. A test writes game, list and team files, enters the page through
// GamePageChanged, then reads the real controls and the global game state.
class GamePageTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // A fixed day keeps the ages shown independent of when the tests run: horse 2023104512, whose
    // number begins with its birth year, is 2026 - 2023 = 3 years old.
    TodayStr = "20261210";
    TodayYear = 2026;
    ClearDayResults();
    // With UIReady false the member commands return without doing anything, so a test that opens
    // members needs it true.
    UIReady = true;
  }
  TGameTab& Tab() { return *MainForm->GameTab; }

  // Games "000" (listed first) and "001", each with the given settings and
  // one team "005" whose record is rec.
  static void TwoGames(const std::string& settings, const std::string& rec) {
    // The order in this list decides which game is on top, and entering the page loads the top
    // one. Both games get the same contents, so the tests tell them apart by name or path.
    Write(GameFileListPath(), ListEntry("上のゲーム", "000") + ListEntry("下のゲーム", "001"));
    for (const char* n : {"000", "001"}) {
      Write(GameFilePath(n), "120\r\n" + settings);
      // The list promises team "005". A rec that carries another number therefore gives a team
      // whose record cannot be found.
      Write(TeamListPath(n), ListEntry("チーム", "005"));
      Write(TeamFilePath(n), "120\r\n" + rec);
    }
  }
  // True only when all six controls are enabled; a single disabled one makes it false.
  bool RuleControlsEnabled() {
    TGameTab& t = Tab();
    return t.GRankingBtn.Enabled && t.GUmaChk.Enabled && t.GKishuChk.Enabled && t.GChouChk.Enabled &&
           t.GKikanLbl.Enabled && t.GKikanBtn.Enabled;
  }
  std::string Ticks() {
    TGameTab& t = Tab();
    return std::string(t.GUmaChk.Checked() ? "1" : "0") + (t.GKishuChk.Checked() ? "1" : "0") +
           (t.GChouChk.Checked() ? "1" : "0");
  }
};

TEST_F(GamePageTest, EnteringWithoutAGameWelcomesTheUserAndLeavesThePageEmpty) {
  // The second round shows that the first left nothing behind: the welcome comes again, the lists
  // are still empty and no list file has been made.
  for (int entry = 0; entry < 2; ++entry) {
    EXPECT_EQ(MessageShownBy([] { GamePageChanged(); }), kWelcome);
    EXPECT_EQ(Tab().GFileLst.Items.Count(), 0);
    EXPECT_EQ(Tab().GTeamLst.Items.Count(), 0);
    EXPECT_EQ(Tab().GFileNameLbl.Caption, "");
    EXPECT_FALSE(RuleControlsEnabled());
    EXPECT_EQ(Tab().GKikanLbl.Caption, "（右の設定ボタンで設定できます）");
    // Row 28 is the spare row of the horse grid, so no member row is current.
    EXPECT_EQ(Tab().GUmaGrid.Row(), 28);
    EXPECT_FALSE(sys::FileExists(GameFileListPath()));
  }
}

TEST_F(GamePageTest, TheTopGameIsLoadedWithItsRuleControls) {
  // settings goes into the game file; the remaining fields are what the controls must show for it.
  // The favourites case has all flags and a period in its file, yet shows no tick and no period,
  // and its controls are disabled.
  struct Case {
    const char* name;
    std::string settings;
    const char* radio;
    bool enabled;
    const char* ticks;
    const char* kikan;
  } cases[] = {
      {"total prize with a period", "1\r\n1\r\n0\r\n1\r\n20261101\r\n20261130\r\n", "GShoukinChk", true, "101",
       "2026年11月01日～2026年11月30日"},
      {"wins without a period", "2\r\n0\r\n1\r\n0\r\n00000000\r\n00000000\r\n", "GKachikuraChk", true, "010",
       "（右の設定ボタンで設定できます）"},
      {"favourites, its flags set", "3\r\n1\r\n1\r\n1\r\n20261101\r\n20261130\r\n", "GOkiniChk", false, "000",
       "（右の設定ボタンで設定できます）"},
  };
  // The cases share one running program, so each also has to replace the ticks, radio button and
  // period caption left by the case before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fatal assertion inside a helper only leaves that helper; this wrapper ends the test too,
    // so the page is not entered with half the files written.
    ASSERT_NO_FATAL_FAILURE(TwoGames(c.settings, EmptyTeamRecord("005")));
    SelGame = 1;  // picked before: entering the page goes back to the top game
    GamePageChanged();
    EXPECT_EQ(SelGame, 0);
    EXPECT_EQ(Tab().GFileLst.Items.Items(), (std::vector<std::string>{"上のゲーム", "下のゲーム"}));
    EXPECT_EQ(Tab().GFileLst.ItemIndex(), 0);
    EXPECT_EQ(Tab().GFileNameLbl.Caption, "上のゲーム");
    EXPECT_EQ(Tab().GTeamLst.Items.Items(), (std::vector<std::string>{"チーム"}));
    EXPECT_EQ(Tab().GTeamLst.ItemIndex(), 0);
    // The first record starts right after the head "120\r\n", which is 5 bytes long.
    EXPECT_EQ(TeamRecOffset, 5);
    EXPECT_TRUE(MainForm->Find<ui::TRadioButton>(c.radio)->Checked());
    EXPECT_EQ(RuleControlsEnabled(), c.enabled);
    EXPECT_EQ(Ticks(), c.ticks);
    EXPECT_EQ(Tab().GKikanLbl.Caption, c.kikan);
  }
}

TEST_F(GamePageTest, TheRosterFillsTheGridsAndTheMemberArrays) {
  std::string rec = EmptyTeamRecord("005");
  PutMember(rec, kUmaBlock, 1, "アカイウマ", "2023104512", "牡");
  PutMember(rec, kShubobaBlock, 2, "テツオー", "11000123");
  PutMember(rec, kKishuBlock, 1, "イマガワ", "01126");
  ASSERT_NO_FATAL_FAILURE(TwoGames("1\r\n1\r\n0\r\n0\r\n20261101\r\n20261130\r\n", rec));
  // The key starts with the day, 20261101, followed by the course, 05, and ends with the race
  // number, 01. The day is the first of the period, so this also shows that the period includes
  // its first day.
  const std::string key = "2026110105040801";
  test::Store(RecordBuilder("RA", '7').Set(RA::RaceKey, key).Build());
  // One runner record serves two members: the horse is matched by KettoNum and the jockey by
  // KisyuCode, so the same win appears in both grids.
  test::Store(RecordBuilder("SE", '7')
                  .Set(SE::RaceKey, key)
                  .Set(SE::Umaban, 1)
                  .Set(SE::KettoNum, "2023104512")
                  .SetZen(SE::Bamei, "アカイウマ")
                  .Set(SE::KisyuCode, "01126")
                  .Set(SE::KakuteiJyuni, "01")
                  .Set(SE::Honsyokin, 12345)
                  .Build());
  GamePageChanged();
  TGameTab& t = Tab();
  // The name is filled with full-width blanks to nine characters, here five and four, before the
  // sex and age.
  EXPECT_EQ(t.GUmaGrid.Cells(0, 1), "アカイウマ　　　　 牡３");
  // Joining the cells checks their padding as well. The one race, won, gives 1 and 1, and the
  // prize 12345 is divided by 100 and shown to one decimal, 123.45 as 123.5.
  EXPECT_EQ(t.GUmaGrid.Cells(1, 1) + t.GUmaGrid.Cells(2, 1) + t.GUmaGrid.Cells(3, 1) + t.GUmaGrid.Cells(4, 1),
            "  1  1   123.5 ");
  // A row without a member holds one blank, not an empty string.
  EXPECT_EQ(t.GUmaGrid.Cells(0, 2), " ");
  EXPECT_EQ(t.GShubobaGrid.Cells(0, 2), test_games::Padded("テツオー", 36, "　"));
  EXPECT_EQ(t.GKishuGrid.Cells(1, 1) + t.GKishuGrid.Cells(2, 1) + t.GKishuGrid.Cells(3, 1), "   1   1    123.5");
  EXPECT_EQ(t.GKishuGrid.Cells(1, 2), " ");
  // The member arrays count from 1 like the grid rows, so index 1 belongs to the first member row.
  EXPECT_EQ(TeamUmaId[1], "2023104512");
  EXPECT_EQ(TeamUmaSeirei[1], "牡３");
  EXPECT_EQ(TeamShubobaCode[2], "11000123");
  EXPECT_EQ(TeamKishuCode[1], "01126");
  // Each grid's spare row, which has to be current after loading. Making it current must not
  // scroll the first members away, hence the check of TopRow below.
  const std::pair<ui::TStringGrid*, int> spare[] = {
      {&t.GUmaGrid, 28}, {&t.GShubobaGrid, 6}, {&t.GKishuGrid, 11}, {&t.GChouGrid, 8}};
  for (const auto& [grid, row] : spare) {
    EXPECT_EQ(grid->Row(), row) << grid->Name;
    EXPECT_EQ(grid->TopRow(), 1) << grid->Name;  // the first members in view
  }
  EXPECT_TRUE(UIReady);
}

// A runner file of the period cut at a record's end is told once as the
// roster shows, naming the file; the race it lost a runner of counts
// nothing, the other races count.
TEST_F(GamePageTest, TheRosterTellsADamagedDayOnceAndCountsItsWholeRaces) {
  std::string rec = EmptyTeamRecord("005");
  PutMember(rec, kKishuBlock, 1, "イマガワ", "01126");
  ASSERT_NO_FATAL_FAILURE(TwoGames("1\r\n1\r\n0\r\n0\r\n20261101\r\n20261130\r\n", rec));
  const std::string one = "2026110105040801", two = "2026110105040802";
  // TorokuTosu says how many runners a race should have. It is what reveals the loss: race 2
  // announces two and keeps one after the cut.
  test::Store(RecordBuilder("RA", '7').Set(RA::RaceKey, one).Set(RA::TorokuTosu, 1).Build());
  test::Store(RecordBuilder("RA", '7').Set(RA::RaceKey, two).Set(RA::TorokuTosu, 2).Build());
  // Three runners of one day and course, so all go to the same file. Each is a win for jockey
  // 01126, so a wrongly counted race would show in his numbers.
  for (const auto& [key, umaban] : {std::pair{one, 1}, std::pair{two, 1}, std::pair{two, 2}}) {
    test::Store(RecordBuilder("SE", '7')
                    .Set(SE::RaceKey, key)
                    .Set(SE::Umaban, umaban)
                    .Set(SE::KettoNum, "202310451" + std::to_string(umaban))
                    .Set(SE::KisyuCode, "01126")
                    .Set(SE::KakuteiJyuni, "01")
                    .Build());
  }
  const std::string runners = DayFilePath(JraDataDir, "SE", "20261101", "05");
  // Keeps two of the three records, the runner of race 1 and the first of race 2. The file still
  // ends on a record boundary, so its length alone does not look wrong.
  test::CutFile(runners, 2 * SE::kLength);
  std::vector<std::string> lines;
  int boxes = 0;
  {
    ut::ModalScript script;
    script.Then("TMessageForm", [&](ui::TForm& form) {
      ++boxes;
      // The labels are named Line1, Line2 and so on; the loop stops at the first number the form
      // does not have.
      for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i)
        lines.push_back(label->Caption);
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
    GamePageChanged();
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(boxes, 1);
  bool named = false;
  // Only the file's name is looked for, in whichever line it stands, so the rest of the wording is
  // free to change.
  for (const std::string& line : lines) named = named || line.find(test::BaseName(runners)) != std::string::npos;
  EXPECT_TRUE(named);
  TGameTab& t = Tab();
  // Had the remaining runner of race 2 been counted, both numbers would be 2.
  EXPECT_EQ(t.GKishuGrid.Cells(1, 1) + t.GKishuGrid.Cells(2, 1), "   1   1") << "race 1 alone";
}

TEST_F(GamePageTest, ATeamWithoutItsRecordIsReportedAndShowsNoOtherTeam) {
  // The file holds a sound record, but of team "004", while the list asks for "005". Its horse
  // must not appear under the wrong team.
  std::string other = EmptyTeamRecord("004");
  PutMember(other, kUmaBlock, 1, "ヨソノウマ", "2023104599", "牡");
  ASSERT_NO_FATAL_FAILURE(TwoGames("3\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n", other));
  const std::vector<std::string> lines = MessageShownBy([] { GamePageChanged(); });
  EXPECT_EQ(lines, (std::vector<std::string>{"チーム「チーム」のデータが、チームファイルに見つかりません。",
                                             "このチームのメンバーは表示も変更もできません。"}));
  // 0 means that no record was found; it cannot be a real position, since the head takes the first
  // 5 bytes.
  EXPECT_EQ(TeamRecOffset, 0);
  EXPECT_EQ(Tab().GUmaGrid.Cells(0, 1), " ");
  // NormalizeName drops padding, so a name of blanks counts as empty too.
  EXPECT_TRUE(NormalizeName(TeamUmaName[1]).empty());
}

// A game file, team file or list that does not hold what it must is
// refused by name, shown as nothing, and kept as it is.
TEST_F(GamePageTest, DamagedGameFilesAreRefusedByNameAndShownAsNothing) {
  const std::string sound = "1\r\n1\r\n0\r\n0\r\n20260105\r\n20261227\r\n";
  std::string rec = EmptyTeamRecord("005");
  PutMember(rec, kUmaBlock, 1, "アカイウマ", "2023104512", "牡");
  std::string noText = rec;
  // Four bytes replace four, so the record keeps its length and only the text is bad: 0x7F is
  // never the second byte of a Shift-JIS character.
  noText.replace(kUmaBlock.offset, 4, "\x82\x82\x82\x7F");  // "??" today
  std::string badMark = rec;
  PutMember(badMark, kUmaBlock, 1, "アカイウマ", "2023104512", "XX");
  const std::string broken = "ファイルが壊れています: ";
  struct Case {
    const char* name;
    std::string settings;  // lines 2-7 of game 000's file
    std::string record;    // its team's record
    std::string list;      // the list of games ("" the sound one)
    bool unreadable;
    std::vector<std::string> box;
  };
  const Case cases[] = {
      {"a period of no dates", "1\r\n1\r\n0\r\n0\r\nabcdefgh\r\n99999999\r\n", rec, "", false,
       {broken + GameFilePath("000"), "6行目の集計期間の日付が正しくありません「abcdefgh」"}},
      {"a period of days no calendar has", "1\r\n1\r\n0\r\n0\r\n20261301\r\n20260931\r\n", rec, "", false,
       {broken + GameFilePath("000"), "6行目の集計期間の日付が正しくありません「20261301」"}},
      {"a period that ends before it starts", "1\r\n1\r\n0\r\n0\r\n20261227\r\n20260105\r\n", rec, "", false,
       {broken + GameFilePath("000"), "集計期間の始め（20261227）が終わり（20260105）より後です"}},
      {"a rule no game has", "9\r\n1\r\n0\r\n0\r\n20260105\r\n20261227\r\n", rec, "", false,
       {broken + GameFilePath("000"), "2行目のゲームルールが正しくありません「9」"}},
      {"a member kind flag of 2", "1\r\n2\r\n0\r\n0\r\n20260105\r\n20261227\r\n", rec, "", false,
       {broken + GameFilePath("000"), "3行目の集計対象が正しくありません「2」"}},
      {"a member name that is no Shift-JIS", sound, noText, "", false,
       {broken + TeamFilePath("000"), "チーム005の競走馬1人目の名前がシフトJISの文字ではありません"}},
      {"a sex mark no horse has", sound, badMark, "", false,
       {broken + TeamFilePath("000"), "チーム005の競走馬1人目の性別が正しくありません"}},
      {"a record cut short", sound, rec.substr(0, 1000), "", false,
       {broken + TeamFilePath("000"), "チームのデータが途中で切れています"}},
      {"a game name that is no Shift-JIS", sound, rec, ListEntry("\x81", "000"), false,
       {broken + GameFileListPath(), "1番目の名前がシフトJISの文字ではありません"}},
      {"a game file that cannot be read", sound, rec, "", true,
       {"ファイルを読み込めません: " + GameFilePath("000"), "アクセスする権限がありません"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases run in one program; without the reset, values left by the previous case could pass
    // for results of this one.
    ResetGameState();
    ASSERT_NO_FATAL_FAILURE(TwoGames(c.settings, c.record));
    if (!c.list.empty()) Write(GameFileListPath(), c.list);
    // Taken before the page is entered, to compare with the bytes on disk afterwards.
    const std::string gameFile = test_games::Read(GameFilePath("000"));
    const std::string teamFile = test_games::Read(TeamFilePath("000"));
    std::vector<std::string> shown;
    ut::ModalScript script;
    script.Then("TMessageForm", [&](ui::TForm& form) {
      for (int i = 1; auto* label = form.Find<ui::TLabel>("Line" + std::to_string(i)); ++i) shown.push_back(label->Caption);
      ut::Click(*form.Find<ui::TButton>("OKBtn"));
    });
    {
      std::optional<test::OpenFault> fault;
      // The fault lasts only for this block. It has to be gone before the file is read again
      // below, or that comparison would fail as well.
      if (c.unreadable) fault.emplace(test::ReadingFrom(sys::ToNativePath(GameFilePath("000"))), EACCES);
      GamePageChanged();
    }
    EXPECT_EQ(script.Pending(), 0u);
    // Game "001" holds the same bad settings and record but is not mentioned, because only the top
    // game is loaded.
    EXPECT_EQ(shown, c.box);
    // Nothing of the game is shown: no period, no rule controls, no member.
    EXPECT_EQ(Tab().GKikanLbl.Caption, "（右の設定ボタンで設定できます）");
    EXPECT_FALSE(RuleControlsEnabled());
    EXPECT_EQ(Tab().GUmaGrid.Cells(0, 1), " ");
    EXPECT_EQ(TeamCount, 0);
    // And the files are kept as they are.
    EXPECT_EQ(test_games::Read(GameFilePath("000")), gameFile);
    EXPECT_EQ(test_games::Read(TeamFilePath("000")), teamFile);
  }
}

TEST_F(GamePageTest, MemberCommandsNeedAGameAndATeam) {
  // The game is checked before the team: with neither present, the message is about the game.
  const auto check = [] { EXPECT_FALSE(CheckGameAndTeam(ChosenGame(), ChosenTeam())); };
  EXPECT_EQ(MessageShownBy(check).front(), "まだ、ゲームファイルが作成されていません。");
  // State is set in memory without files. Names, numbers and count describe the same entries, so
  // they are filled together.
  GameNames = {"ゲーム"};
  GameNumbers = {"000"};
  GameCount = 1;
  EXPECT_EQ(MessageShownBy(check).front(), "まだ、チームが作成されていません。");
  TeamNames = {"チーム"};
  TeamNumbers = {"000"};
  TeamCount = 1;
  EXPECT_TRUE(CheckGameAndTeam(ChosenGame(), ChosenTeam()));
}

TEST_F(GamePageTest, APickedMemberOpensItsDetailWindow) {
  std::string rec = EmptyTeamRecord("005");
  // Members sit at different places, and horse row 1 stays blank, so a command that ignored the
  // selected row would open the wrong thing or nothing.
  PutMember(rec, kUmaBlock, 2, "アカイウマ", "2023104512", "牡");
  PutMember(rec, kShubobaBlock, 1, "テツオー", "11000123");
  PutMember(rec, kShubobaBlock, 2, "マボロシ", "11000999");
  PutMember(rec, kKishuBlock, 3, "イマガワ", "01126");
  PutMember(rec, kChouBlock, 7, "ウメザワ", "01061");
  ASSERT_NO_FATAL_FAILURE(TwoGames("3\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n", rec));
  // The stallion's whole number, and another one of the same first eight
  // in a file looked at before.
  test::Store(RecordBuilder("HN", '1').Set(HN::HansyokuNum, "1100012342").SetZen(HN::Bamei, "テツオー").Set(HN::SexCD, "1").Build());
  // Both numbers begin with 11000123, all that the team record keeps, so only the name can decide
  // between 1100012342 and 1100012307.
  test::Store(RecordBuilder("HN", '1').Set(HN::HansyokuNum, "1100012307").SetZen(HN::Bamei, "ベツノウマ").Set(HN::SexCD, "1").Build());
  GamePageChanged();
  std::vector<std::string> opened;
  // The window openers are replaced by ones that note their arguments in opened, so one list shows
  // what was opened, with which values and in what order.
  HomeEntry.OpenUmaWindow = [&](const std::string& name, const std::string& id) { opened.push_back("uma " + name + id); };
  HomeEntry.OpenKishuWindow = [&](const std::string& code) { opened.push_back("kishu " + code); };
  HomeEntry.OpenChouWindow = [&](const std::string& code) { opened.push_back("chou " + code); };
  bool sireOpen = false;
  ExplorersEntry.ShowShuboba = [&](int kind, const std::string& name, const std::string& code) {
    opened.push_back("shuboba " + std::to_string(kind) + NormalizeName(name) + code);
  };
  ExplorersEntry.ShubobaOpen = [&] { return sireOpen; };
  ExplorersEntry.ShubobaCode = [] { return std::string("1100012342"); };
  ExplorersEntry.BringShubobaToFront = [&] { opened.push_back("front"); };

  // row points at the selection variable that open reads. The loop sets it, calls open and puts it
  // back to 0, so no case sees the selection of another.
  struct Case {
    const char* name;
    int* row;
    int value;
    void (*open)();
    const char* expected;  // "" for nothing
  } cases[] = {
      {"a horse", &SelUmaRow, 2, OpenTeamUma, "uma アカイウマ　　　　2023104512"},
      {"a blank horse row", &SelUmaRow, 1, OpenTeamUma, ""},
      {"the spare row", &SelUmaRow, 28, OpenTeamUma, ""},
      {"no row", &SelUmaRow, 0, OpenTeamUma, ""},
      {"a jockey", &SelKishuRow, 3, OpenTeamKishu, "kishu 01126"},
      {"a trainer", &SelChouRow, 7, OpenTeamChou, "chou 01061"},
      {"a stallion, its whole number found", &SelShubobaRow, 1, OpenTeamShuboba, "shuboba 1テツオー1100012342"},
  };
  for (const Case& c : cases) {
    opened.clear();
    *c.row = c.value;
    c.open();
    EXPECT_EQ(opened, c.expected[0] ? std::vector<std::string>{c.expected} : std::vector<std::string>{}) << c.name;
    *c.row = 0;
  }
  // On the grid (a row set as a click sets it): a first click picks the
  // row, a second click on it opens it;
  // a double click opens the picked row at once.
  opened.clear();
  // No jockey row is picked yet, so this call only sets SelKishuRow to 3; the next one finds row 3
  // already picked and opens it.
  Tab().GKishuGrid.SetRow(3);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(SelKishuRow, 3);
  Tab().GKishuGrid.SetRow(3);
  EXPECT_EQ(opened, std::vector<std::string>{"kishu 01126"});
  Tab().GUmaGrid.SetRow(2);
  Tab().GUmaGrid.OnDblClick();
  // opened still holds the jockey from before, so only the newest entry is compared.
  EXPECT_EQ(opened.back(), "uma アカイウマ　　　　2023104512");
  SelUmaRow = SelKishuRow = 0;
  // The sire window showing that stallion already comes to the front.
  sireOpen = true;
  opened.clear();
  SelShubobaRow = 1;
  OpenTeamShuboba();
  EXPECT_EQ(opened, std::vector<std::string>{"front"});
  // A stallion the breeding-horse files do not hold opens nothing.
  opened.clear();
  // Row 2 holds 11000999, for which no HN record was stored. The sire window still counts as open
  // here, yet it must not come to the front for another stallion.
  SelShubobaRow = 2;
  EXPECT_EQ(MessageShownBy([] { OpenTeamShuboba(); }),
            std::vector<std::string>{"この種牡馬のデータは、登録されていません。"});
  EXPECT_TRUE(opened.empty());
  // Nothing while the page is busy.
  UIReady = false;
  // Row 3 holds a jockey that opened above, so UIReady alone is what stops it here.
  SelKishuRow = 3;
  OpenTeamKishu();
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace tavrin
