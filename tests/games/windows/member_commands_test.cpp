// The member commands of the game page: adding through the search dialogs
// (and the new-horse dialog), moving up and down and removing, each written
// into the selected team's record; the limits of each kind and the picks
// that make a command do nothing.
#include "games/windows/member_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/run_state.h"
#include "core/text_routines.h"
#include "explorers/windows/entry.h"
#include "games/windows/entry.h"
#include "games/game_files.h"
#include "games/windows/game_page.h"
#include "games/game_state.h"
#include "games/windows/game_tab.h"
#include "games/windows/new_uma_in_form.h"
#include "games/team_record.h"
#include "sys/fs.h"
#include "tests/app/program_fixture.h"
#include "tests/games/game_fixture.h"

namespace tavrin {
namespace {

using test_games::ListEntry;
using test_games::PutMember;
using test_games::Read;
using test_games::Write;

const std::string kHead = "120\r\n";

class MemberCommandsTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    TodayStr = "20261210";
    TodayYear = 2026;
    UIReady = true;
  }
  TGameTab& Tab() { return *MainForm->GameTab; }

  // Game "000" whose team "003" (listed first, second record) has rec; team
  // "000" (first record) is empty.
  void OneGame(const std::string& rec) {
    Write(GameFileListPath(), ListEntry("ゲーム", "000"));
    Write(GameFilePath("000"), "120\r\n3\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n");
    Write(TeamListPath("000"), ListEntry("チーム", "003") + ListEntry("べつ", "000"));
    Write(TeamFilePath("000"), kHead + EmptyTeamRecord("000") + rec);
    LoadGameList();
    LoadGame(ChosenGame());
    ASSERT_EQ(TeamRecOffset, 5 + 1468);
  }
  static std::string File() { return Read(TeamFilePath("000")); }
  static std::string Expected(const std::string& rec) { return kHead + EmptyTeamRecord("000") + rec; }
};

TEST_F(MemberCommandsTest, AddingWritesThePickIntoTheFirstFreeEntryOfItsKind) {
  std::string rec = EmptyTeamRecord("003");
  PutMember(rec, kUmaBlock, 1, "アオイウマ", "2022100001", "牝");
  ASSERT_NO_FATAL_FAILURE(OneGame(rec));
  std::vector<std::string> asked;
  ExplorersEntry.PickUma = [&](const SearchDialogLook& look) -> std::optional<SearchPick> {
    asked.push_back("uma " + look.Caption.value_or("") + look.Hint.value_or("") + std::to_string(look.HintLeft) +
                    look.Hint2.value_or("") + (look.Shinba ? " shinba" : ""));
    return SearchPick{"アカイウマＸz", "2023104512", "ｾﾝ"};
  };
  ExplorersEntry.PickShuboba = [&](const SearchDialogLook& look, std::uint8_t kubun) -> std::optional<SearchPick> {
    asked.push_back("shuboba " + look.Caption.value_or("") + std::to_string(kubun));
    return SearchPick{"テツオー", "1100012342", ""};
  };
  ExplorersEntry.PickKishu = [&](const SearchDialogLook& look) -> std::optional<SearchPick> {
    asked.push_back("kishu " + look.Caption.value_or(""));
    return SearchPick{"イマガワ", "01126", ""};
  };
  ExplorersEntry.PickChou = [&](const SearchDialogLook& look) -> std::optional<SearchPick> {
    asked.push_back("chou " + look.Caption.value_or(""));
    return std::nullopt;  // closed without a pick
  };
  GUmaAddBtnClick();
  GShubobaAddBtnClick();
  GKishuAddBtnClick();
  GKishuAddBtnClick();  // the same jockey twice gives two equal entries
  GChouAddBtnClick();
  EXPECT_EQ(asked, (std::vector<std::string>{
                       "uma チームに競走馬を追加リストを２回クリックするとチームに登録できます。42"
                       "未登録馬は新馬ボタン（画面右上）をお押しください。 shinba",
                       "shuboba チームに種牡馬を追加1", "kishu チームに騎手を追加", "kishu チームに騎手を追加",
                       "chou チームに調教師を追加"}));
  PutMember(rec, kUmaBlock, 2, "アカイウマＸz", "2023104512", "ｾﾝ");
  rec.replace(5 + 30, 18, "アカイウマＸz 　　");  // a blank keeps the padding aligned
  PutMember(rec, kShubobaBlock, 1, "テツオー", "11000123");  // eight characters of the number
  PutMember(rec, kKishuBlock, 1, "イマガワ", "01126");
  PutMember(rec, kKishuBlock, 2, "イマガワ", "01126");
  EXPECT_EQ(File(), Expected(rec));
  // The roster is shown again, nothing picked.
  EXPECT_EQ(NormalizeName(TeamUmaName[2]), "アカイウマＸz");
  EXPECT_EQ(Tab().GShubobaGrid.Cells(0, 1).substr(0, 8), "テツオー");
  EXPECT_EQ(SelKishuRow, 0);
}

TEST_F(MemberCommandsTest, AFullKindTellsTheLimitAndOpensNoDialog) {
  std::string rec = EmptyTeamRecord("003");
  for (int i = 1; i <= 27; ++i) PutMember(rec, kUmaBlock, i, "ウマ" + ToZenkaku(std::to_string(i % 10)), "2022100001", "牡");
  for (int i = 1; i <= 5; ++i) PutMember(rec, kShubobaBlock, i, "シュボバ", "11000123");
  for (int i = 1; i <= 10; ++i) PutMember(rec, kKishuBlock, i, "キシュ", "01126");
  for (int i = 1; i <= 7; ++i) PutMember(rec, kChouBlock, i, "チョウ", "01061");
  ASSERT_NO_FATAL_FAILURE(OneGame(rec));
  int dialogs = 0;
  ExplorersEntry.PickUma = ExplorersEntry.PickKishu = ExplorersEntry.PickChou =
      [&](const SearchDialogLook&) -> std::optional<SearchPick> { ++dialogs; return std::nullopt; };
  ExplorersEntry.PickShuboba = [&](const SearchDialogLook&, std::uint8_t) -> std::optional<SearchPick> {
    ++dialogs;
    return std::nullopt;
  };
  const struct {
    void (*add)();
    std::vector<std::string> lines;
  } cases[] = {
      {GUmaAddBtnClick, {"競走馬は１チーム２７頭まで登録できます。", "１頭チームから外したのち追加してください。"}},
      {GShubobaAddBtnClick, {"種牡馬は１チーム５頭まで登録できます。", "１頭チームから外したのち追加してください。"}},
      {GKishuAddBtnClick, {"騎手は１チーム１０人まで登録できます。", "１人チームから外したのち追加してください。"}},
      {GChouAddBtnClick, {"調教師は１チーム７人まで登録できます。", "１人チームから外したのち追加してください。"}},
  };
  for (const auto& c : cases) EXPECT_EQ(MessageShownBy(c.add), c.lines);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(File(), Expected(rec));
}

TEST_F(MemberCommandsTest, MovingAndRemovingFollowThePickedRow) {
  std::string rec = EmptyTeamRecord("003");
  const char* names[] = {"イチ", "ニ", "サン"};
  for (int i = 0; i < 3; ++i) PutMember(rec, kKishuBlock, i + 1, names[i], "0110" + std::to_string(i + 1));
  PutMember(rec, kUmaBlock, 1, "ウマ", "2022100001", "牡");
  ASSERT_NO_FATAL_FAILURE(OneGame(rec));
  ui::TStringGrid& grid = Tab().GKishuGrid;
  // Picked row 2, moved up: the file, the names, the cells and the pick
  // follow it.
  grid.SetRow(2);
  GKishuUpBtnClick();
  std::string moved = rec;
  PutMember(moved, kKishuBlock, 1, "ニ", "01102");
  PutMember(moved, kKishuBlock, 2, "イチ", "01101");
  EXPECT_EQ(File(), Expected(moved));
  EXPECT_EQ(NormalizeName(TeamKishuName[1]), "ニ");
  EXPECT_EQ(TeamKishuCode[2], "01101");
  EXPECT_EQ(NormalizeName(grid.Cells(0, 1)), "ニ");
  EXPECT_EQ(SelKishuRow, 1);
  EXPECT_EQ(grid.Row(), 1);
  // Up on row 1, down on the last used row: nothing.
  GKishuUpBtnClick();
  grid.SetRow(3);
  GKishuDownBtnClick();
  EXPECT_EQ(File(), Expected(moved));
  // Down from row 1 and back up: the bytes as before.
  grid.SetRow(1);
  GKishuDownBtnClick();
  GKishuUpBtnClick();
  EXPECT_EQ(File(), Expected(moved));
  // Row 1 removed: the others close up, row 1 stays picked.
  GKishuDelBtnClick();
  std::string removed = rec;
  PutMember(removed, kKishuBlock, 1, "イチ", "01101");
  PutMember(removed, kKishuBlock, 2, "サン", "01103");
  removed.replace(1039 + 2 * 25, 25, EmptyMemberEntry(kKishuBlock));
  EXPECT_EQ(File(), Expected(removed));
  EXPECT_EQ(SelKishuRow, 1);
  EXPECT_EQ(NormalizeName(grid.Cells(0, 1)), "イチ");
  // The page's background pressed: nothing is picked, "消" removes nothing.
  GameShtMouseDown();
  EXPECT_EQ(SelKishuRow, 11);
  GKishuDelBtnClick();
  // An empty row picked, or the page busy: nothing.
  grid.SetRow(5);
  GKishuDelBtnClick();
  grid.SetRow(1);
  UIReady = false;
  GKishuDelBtnClick();
  UIReady = true;
  EXPECT_EQ(File(), Expected(removed));
  // A team whose record is not in the file (offset 0): nothing is written.
  TeamRecOffset = 0;
  GKishuDelBtnClick();
  int dialogs = 0;
  ExplorersEntry.PickKishu = [&](const SearchDialogLook&) -> std::optional<SearchPick> {
    ++dialogs;
    return SearchPick{"イマガワ", "01126", ""};
  };
  GKishuAddBtnClick();
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(File(), Expected(removed));
}

TEST_F(MemberCommandsTest, ANewHorseEntersThroughTheSearchDialogsNewHorseButton) {
  ASSERT_NO_FATAL_FAILURE(OneGame(EmptyTeamRecord("003")));
  // Without the year list the dialog offers three years, this year − 2
  // chosen, and "不明" as the sex.
  EXPECT_EQ(SeinenItems(ReadYearList(JraDataDir, 2027), 2026), (std::vector<std::string>{"２６年", "２５年", "２４年"}));
  ASSERT_TRUE(sys::ForceDirectories(JraDataDir));
  Write(JraDataDir + "/Seireki.dat", " 2026年\r\n 2025年\r\n 2021年\r\n");
  EXPECT_EQ(SeinenItems(ReadYearList(JraDataDir, 2027), 2026).back(), "２１年");
  ASSERT_TRUE(sys::DeleteFile(JraDataDir + "/Seireki.dat"));

  ut::ModalScript script;
  script.Then("TGUmaInForm", [](ui::TForm& form) {
    auto* edit = form.Find<ui::TEdit>("BameiEdit");
    ASSERT_NE(edit, nullptr);
    ut::EnterText(*edit, "シンウマ");
    ut::Click(*form.Find<ui::TButton>("ShinbaBtn"));
  });
  script.Then("TGNewUmaInForm", [](ui::TForm& form) {
    auto& f = static_cast<TGNewUmaInForm&>(form);
    EXPECT_EQ(f.BameiEdit.Text(), "シンウマ");
    EXPECT_EQ(f.SeinenBox.ItemIndex(), 2);
    EXPECT_EQ(f.SeibetsuBox.Text(), "不明");
    ut::Click(f.KetteiBtn);
  });
  GUmaAddBtnClick();
  EXPECT_EQ(script.Pending(), 0u);
  std::string rec = EmptyTeamRecord("003");
  PutMember(rec, kUmaBlock, 1, "シンウマ", "2024      ", "？");
  EXPECT_EQ(File(), Expected(rec));
  EXPECT_EQ(NormalizeName(Tab().GUmaGrid.Cells(0, 1)).substr(0, 8), "シンウマ");
}

}  // namespace
}  // namespace tavrin
