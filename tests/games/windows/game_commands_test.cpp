// Creating, renaming and deleting games and teams through their dialogs:
// the game files byte for byte after each command, and what the page loads
// afterwards.
#include "games/windows/game_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_form.h"
#include "core/run_state.h"
#include "games/game_files.h"
#include "games/windows/game_page.h"
#include "games/windows/game_settings.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "games/windows/name_in_forms.h"
#include "games/team_record.h"
#include "sys/fs.h"
#include "tests/app/program_fixture.h"
#include "tests/games/game_fixture.h"

namespace tavrin {
namespace {

using test_games::ListEntry;
using test_games::Read;
using test_games::Write;

const std::string kHead = "120\r\n";

class GameCommandsTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    UIReady = true;
  }
  TGameTab& Tab() { return *MainForm->GameTab; }

  // The next name dialog of cls: its preset checked when given, text typed
  // and "決定" pressed (or "閉じる" when close).
  static void Answer(ut::ModalScript& script, const char* cls, const std::string& text, const char* preset = nullptr,
                     bool close = false) {
    script.Then(cls, [=](ui::TForm& form) {
      auto& f = static_cast<TNameInForm&>(form);
      if (preset) {
        EXPECT_EQ(f.NameEdit.Text(), preset) << cls;
      }
      ut::EnterText(f.NameEdit, text);
      ut::Click(close ? f.TojiruBtn : f.KetteiBtn);
    });
  }
  static void AnswerYes(ut::ModalScript& script, bool yes, std::vector<std::string>* asked = nullptr) {
    script.Then("TKakuninForm", [=](ui::TForm& form) {
      if (asked) *asked = ShownLines();
      ut::Click(*form.Find<ui::TButton>(yes ? "HaiBtn" : "IieBtn"));
    });
  }

  // Games "000" A, "001" B and "002" C in that list order, each with one
  // team "000".
  static void ThreeGames() {
    Write(GameFileListPath(), ListEntry("Ａ", "000") + ListEntry("Ｂ", "001") + ListEntry("Ｃ", "002"));
    for (const char* n : {"000", "001", "002"}) {
      Write(GameFilePath(n), "120\r\n2\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n");
      Write(TeamListPath(n), ListEntry(std::string("チーム") + n, "000"));
      Write(TeamFilePath(n), kHead + EmptyTeamRecord("000"));
    }
  }
};

TEST_F(GameCommandsTest, NewGamesAndTheirFirstTeamsAreWrittenByteForByte) {
  {
    // The very first game is proposed as the favourites list.
    ut::ModalScript script;
    Answer(script, "TGameInForm", "お気に入り", "お気に入り");
    Answer(script, "TTeamInForm", "チームＡ　", "新しいチーム");
    NewGame();
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(Read(GameFileListPath()), ListEntry("お気に入り", "000"));
  EXPECT_EQ(Read(GameFilePath("000")), "120\r\n3\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n000\r\n");
  EXPECT_EQ(Read(TeamListPath("000")), ListEntry("チームＡ", "000"));
  EXPECT_EQ(Read(TeamFilePath("000")), kHead + EmptyTeamRecord("000"));
  EXPECT_EQ(Tab().GFileNameLbl.Caption, "お気に入り");
  EXPECT_EQ(Tab().GTeamLst.Items.Count(), 1);
  EXPECT_GT(TeamRecOffset, 0);

  // A contest rule chosen for it, then a second game: it takes the rule and
  // flags in memory and no period; its first team is not made.
  ut::Select(MainForm->MainPage, MainForm->GameSht);
  ut::MouseDown(Tab().GShoukinChk, 2, 2);
  ut::MouseDown(Tab().GKishuChk, 2, 2);
  EXPECT_EQ(Read(GameFilePath("000")), "120\r\n1\r\n1\r\n1\r\n0\r\n00000000\r\n00000000\r\n");
  {
    ut::ModalScript script;
    Answer(script, "TGameInForm", "春のＰＯＧ", "");
    Answer(script, "TTeamInForm", "", nullptr, true);
    NewGame();
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(Read(GameFileListPath()), ListEntry("春のＰＯＧ", "001") + ListEntry("お気に入り", "000"));
  EXPECT_EQ(Read(GameFilePath("001")), "120\r\n1\r\n1\r\n1\r\n0\r\n00000000\r\n00000000\r\n000\r\n");
  EXPECT_FALSE(sys::FileExists(TeamListPath("001")));
  EXPECT_EQ(Read(TeamFilePath("001")), kHead);
  EXPECT_EQ(SelGame, 0);
  EXPECT_EQ(TeamCount, 0);

  // A name holding "お気に入り" after other text is a favourites list too; a
  // first team of blanks only is refused.
  {
    ut::ModalScript script;
    Answer(script, "TGameInForm", "私のお気に入り");
    Answer(script, "TTeamInForm", "　 ");
    NewGame();
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(Read(GameFilePath("002")).substr(0, 8), "120\r\n3\r\n");
  EXPECT_FALSE(sys::FileExists(TeamListPath("002")));
  // Cancelled, or an empty name: nothing is made.
  for (const bool close : {true, false}) {
    ut::ModalScript script;
    Answer(script, "TGameInForm", close ? "名前" : "  ", nullptr, close);
    NewGame();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_FALSE(sys::FileExists(GameFilePath("003")));
  }
}

TEST_F(GameCommandsTest, NewTeamsTakeTheLowestFreeNumberAndGoOnTop) {
  Write(GameFileListPath(), ListEntry("Ａ", "000"));
  Write(GameFilePath("000"), "120\r\n2\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n");
  Write(TeamListPath("000"), ListEntry("ニ", "002") + ListEntry("ゼロ", "000"));
  Write(TeamFilePath("000"), kHead + EmptyTeamRecord("000") + EmptyTeamRecord("002"));
  LoadGameList();
  LoadGame(ChosenGame());
  {
    ut::ModalScript script;
    Answer(script, "TTeamInForm", "イチ　", "新しいチーム");
    GTeamAddBtnClick();
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(Read(TeamListPath("000")), ListEntry("イチ", "001") + ListEntry("ニ", "002") + ListEntry("ゼロ", "000"));
  EXPECT_EQ(Read(TeamFilePath("000")), kHead + EmptyTeamRecord("000") + EmptyTeamRecord("002") + EmptyTeamRecord("001"));
  EXPECT_EQ(SelTeam, 0);
  EXPECT_EQ(TeamRecOffset, 5 + 2 * 1468);
  // A name of blanks only makes no team.
  for (const char* blank : {"   ", "　", "　 　"}) {
    ut::ModalScript script;
    Answer(script, "TTeamInForm", blank);
    NewTeam();
    EXPECT_EQ(TeamCount, 3) << blank;
  }
  // Without a game the button only tells what to do first.
  GameCount = 0;
  EXPECT_EQ(MessageShownBy([] { GTeamAddBtnClick(); }).back(), "そのあと、このボタンでチームを追加作成できます。");
}

TEST_F(GameCommandsTest, RenamingKeepsThePlaceAndAnEmptyNameAsksToDelete) {
  ThreeGames();
  LoadGameList();
  SelGame = 1;
  LoadGame(ChosenGame());
  {
    ut::ModalScript script;
    Answer(script, "TGameInForm", "ビー", "Ｂ");
    GFileLstDblClick();
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(Read(GameFileListPath()), ListEntry("Ａ", "000") + ListEntry("ビー", "001") + ListEntry("Ｃ", "002"));
  EXPECT_EQ(SelGame, 1);
  EXPECT_EQ(Tab().GFileLst.ItemIndex(), 1);
  EXPECT_EQ(Tab().GFileNameLbl.Caption, "ビー");
  EXPECT_EQ(TeamCount, 1);
  // An empty name asks to delete; "いいえ" changes nothing.
  {
    ut::ModalScript script;
    std::vector<std::string> asked;
    Answer(script, "TGameInForm", "");
    AnswerYes(script, false, &asked);
    RenameGame();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(asked, (std::vector<std::string>{"ゲームファイル ビー", "を削除します。よろしいですか？"}));
  }
  EXPECT_EQ(GameCount, 3);
  // The team's rename writes its 20 name bytes and keeps it selected.
  {
    ut::ModalScript script;
    Answer(script, "TTeamInForm", "新チーム名", "チーム001");
    RenameTeam();
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(Read(TeamListPath("001")), ListEntry("新チーム名", "000"));
  EXPECT_EQ(Tab().GTeamLst.Items[0], "新チーム名");
  // Nothing while the page is busy: no dialog comes up.
  UIReady = false;
  RenameGame();
  RenameTeam();
  UIReady = true;
}

TEST_F(GameCommandsTest, DeletingGamesAndTeamsLeavesTheNextOneSelected) {
  ThreeGames();
  LoadGameList();
  SelGame = 1;
  LoadGame(ChosenGame());
  {
    ut::ModalScript script;
    AnswerYes(script, true);
    GFileDelBtnClick();
    EXPECT_EQ(script.Pending(), 0u);
  }
  EXPECT_EQ(Read(GameFileListPath()), ListEntry("Ａ", "000") + ListEntry("Ｃ", "002"));
  for (const std::string& path : {GameFilePath("001"), TeamListPath("001"), TeamFilePath("001")})
    EXPECT_FALSE(sys::FileExists(path)) << path;
  EXPECT_EQ(SelGame, 1);
  EXPECT_EQ(Tab().GFileNameLbl.Caption, "Ｃ");
  // The last game deleted: the new last one is selected.
  {
    ut::ModalScript script;
    AnswerYes(script, true);
    DeleteGame();
  }
  EXPECT_EQ(SelGame, 0);
  EXPECT_EQ(Tab().GFileNameLbl.Caption, "Ａ");
  // The freed number is taken again by the next game.
  EXPECT_EQ(FreeGameNumber(), "001");

  // The only team: its list goes, its team file keeps its head; the next
  // team is "000" again.
  {
    ut::ModalScript script;
    std::vector<std::string> asked;
    AnswerYes(script, true, &asked);
    GTeamDelBtnClick();
    EXPECT_EQ(asked, (std::vector<std::string>{"チーム チーム000", "を削除します。よろしいですか？"}));
  }
  EXPECT_FALSE(sys::FileExists(TeamListPath("000")));
  EXPECT_EQ(Read(TeamFilePath("000")), kHead);
  EXPECT_EQ(TeamCount, 0);
  {
    ut::ModalScript script;
    Answer(script, "TTeamInForm", "またチーム");
    NewTeam();
  }
  EXPECT_EQ(Read(TeamFilePath("000")), kHead + EmptyTeamRecord("000"));

  // Of three teams the middle one: the following record moves down.
  Write(TeamListPath("000"), ListEntry("イ", "004") + ListEntry("ロ", "000") + ListEntry("ハ", "007"));
  Write(TeamFilePath("000"), kHead + EmptyTeamRecord("000") + EmptyTeamRecord("004") + EmptyTeamRecord("007"));
  LoadGame(ChosenGame());
  SelTeam = 1;
  {
    ut::ModalScript script;
    AnswerYes(script, true);
    DeleteTeam();
  }
  EXPECT_EQ(Read(TeamListPath("000")), ListEntry("イ", "004") + ListEntry("ハ", "007"));
  EXPECT_EQ(Read(TeamFilePath("000")), kHead + EmptyTeamRecord("004") + EmptyTeamRecord("007"));
  EXPECT_EQ(SelTeam, 1);
  EXPECT_EQ(TeamRecOffset, 5 + 1468);
  // The last game goes: the list file goes with it and the page is empty.
  {
    ut::ModalScript script;
    AnswerYes(script, true);
    DeleteGame();
  }
  EXPECT_FALSE(sys::FileExists(GameFileListPath()));
  EXPECT_EQ(GameCount, 0);
  EXPECT_EQ(Tab().GFileNameLbl.Caption, "");
}

}  // namespace
}  // namespace tavrin
