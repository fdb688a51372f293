// The game files: the lists, the game file's settings, finding a team's
// record and the upgrade of an older team file, byte for byte.
#include "games/game_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/folders.h"
#include "games/game_file_checks.h"
#include "games/game_state.h"
#include "games/team_file_upgrade.h"
#include "games/team_record.h"
#include "sys/fs.h"
#include "tests/games/game_fixture.h"

namespace tavrin {
namespace {

using test_games::ListEntry;
using test_games::Padded;
using test_games::PutMember;
using test_games::Read;
using test_games::Write;

// In order: the version, the rule, the flags for horses, jockeys and trainers, and the first and
// last day of the period.
const std::string kGameLines = "120\r\n1\r\n1\r\n0\r\n1\r\n20260105\r\n20261227\r\n";

TEST_F(GameTest, ListFilesGiveNamesAndNumbersInListOrder) {
  // Ten full-width characters. The assertion below also holds the test to a two-byte encoding of
  // its literals: in UTF-8 they would take 30 bytes and the entry would no longer fit the layout.
  const std::string twenty = "ＰＯＧ２０２６年度版";  // exactly 20 bytes, no padding
  ASSERT_EQ(twenty.size(), 20u);
  // The last line has 12 bytes, fewer than the 27 of an entry.
  Write(GameFileListPath(), ListEntry("新しい", "004") + ListEntry(twenty, "000") + "お気に入り\r\n");
  EXPECT_FALSE(ReadGameList().Failed());
  EXPECT_EQ(GameCount, 2);  // the odd last line is no game
  // The padding in the file is gone from the names, and the order is that of the list, with 004
  // before 000.
  EXPECT_EQ(GameNames, (std::vector<std::string>{"新しい", twenty}));
  EXPECT_EQ(GameNumbers, (std::vector<std::string>{"004", "000"}));
  EXPECT_EQ(SelGame, 0);
  // No list file: no game, and none is made.
  ASSERT_TRUE(sys::DeleteFile(GameFileListPath()));
  EXPECT_FALSE(ReadGameList().Failed());
  EXPECT_EQ(GameCount, 0);
  EXPECT_FALSE(sys::FileExists(GameFileListPath()));
}

// The game "000" listed and its files written.
void OneGame(const std::string& gameLines, const std::string& teamList, const std::string& teamFile) {
  // ReadGameList at the end takes its game from this entry, so the list must be written before it.
  Write(GameFileListPath(), ListEntry("ゲーム", "000"));
  Write(GameFilePath("000"), gameLines);
  // An empty teamList leaves the game without a list file, which a load takes as a game of no
  // teams and not as a fault.
  if (!teamList.empty()) Write(TeamListPath("000"), teamList);
  Write(TeamFilePath("000"), teamFile);
  // A failed assertion leaves only this helper, not the test that called it. The callers therefore
  // wrap it in ASSERT_NO_FATAL_FAILURE, or they would go on with files half set up.
  ASSERT_FALSE(ReadGameList().Failed());
}

TEST_F(GameTest, GameFileSettingsReadAndWrittenBackByteForByte) {
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"seven lines", kGameLines},
      {"eight lines of a new game", "120\r\n1\r\n1\r\n0\r\n1\r\n20260105\r\n20261227\r\n000\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The game's settings are globals; without the reset the second case could pass on what the
    // first one loaded.
    ResetGameState();
    ASSERT_NO_FATAL_FAILURE(OneGame(c.file, "", "120\r\n"));
    const LoadedGame game = ReadGame("000");
    ASSERT_FALSE(game.fault.Failed()) << game.fault.Text();
    EXPECT_FALSE(game.upgraded);
    ApplyLoadedGame(game);
    // The four one-character settings are joined to compare at once: rule 1, horses counted,
    // jockeys not, trainers counted.
    EXPECT_EQ(GameRule + GUmaFlag + GKishuFlag + GChouFlag, "1101");
    EXPECT_EQ(GKikanStart + GKikanEnd, "2026010520261227");
    EXPECT_EQ(TeamCount, 0);
    const GameSave save = WriteLoadedGameFile(ChosenGame());
    EXPECT_FALSE(save.fault.Failed()) << save.fault.Text();
    EXPECT_FALSE(save.horsesTicked);
    // Both cases expect the seven lines. The eighth line of a new game is accepted on reading but
    // not written back.
    EXPECT_EQ(Read(GameFilePath("000")), kGameLines);
  }
}

TEST_F(GameTest, FavouritesGameKeepsTheFlagsInMemoryAndItsOwnInTheFile) {
  ASSERT_NO_FATAL_FAILURE(OneGame("120\r\n3\r\n0\r\n1\r\n1\r\n00000000\r\n00000000\r\n", "", "120\r\n"));
  // The flags in memory are the opposite of the file's 0, 1, 1, so that the result shows which
  // side won.
  GUmaFlag = "1";
  GKishuFlag = "0";
  GChouFlag = "0";
  const LoadedGame game = ReadGame("000");
  ASSERT_FALSE(game.fault.Failed()) << game.fault.Text();
  ApplyLoadedGame(game);
  // Rule 3 is taken from the file while the three flags stay at 1, 0, 0. The file's own flags
  // remain to be had in game.settings.
  EXPECT_EQ(GameRule + GUmaFlag + GKishuFlag + GChouFlag, "3100");
  EXPECT_EQ(game.settings.uma + game.settings.kishu + game.settings.chou, "011");
}

TEST_F(GameTest, SavingWithNoKindCountingCountsHorses) {
  ASSERT_NO_FATAL_FAILURE(OneGame(kGameLines, "", "120\r\n"));
  // No ReadGame or ApplyLoadedGame comes before the save, so the period in the file never reaches
  // memory. That is why the saved file ends in two lines of zeros where it had 20260105 and
  // 20261227.
  GameRule = "2";
  GUmaFlag = GKishuFlag = GChouFlag = "0";
  const GameSave save = WriteLoadedGameFile(ChosenGame());
  // The save changes the flag in memory as well as in the file, and horsesTicked tells the caller
  // that it did.
  EXPECT_TRUE(save.horsesTicked);
  EXPECT_EQ(GUmaFlag, "1");
  EXPECT_EQ(Read(GameFilePath("000")), "120\r\n2\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n");
  // Without a game nothing is written.
  GameCount = 0;
  // With the file deleted first, a write would show as a file that exists again.
  ASSERT_TRUE(sys::DeleteFile(GameFilePath("000")));
  EXPECT_FALSE(WriteLoadedGameFile(ChosenGame()).fault.Failed());
  EXPECT_FALSE(sys::FileExists(GameFilePath("000")));
}

TEST_F(GameTest, DamagedOrMissingGameFilesStopTheLoadAndWriteNothing) {
  struct Case {
    const char* name;
    std::string file;  // "" for none
  } cases[] = {
      {"no game file", ""},
      {"a first line that is no number", "12O\r\n1\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n"},
      {"lines missing at the end", "120\r\n1\r\n1\r\n0\r\n0\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The "x" only fills the place of the game file; each case replaces or deletes it before the
    // load.
    ASSERT_NO_FATAL_FAILURE(OneGame("x", "", "120\r\n"));
    if (c.file.empty()) {
      ASSERT_TRUE(sys::DeleteFile(GameFilePath("000")));
    } else {
      Write(GameFilePath("000"), c.file);
    }
    const LoadedGame game = ReadGame("000");
    EXPECT_TRUE(game.fault.Failed());
    // Read gives "<missing>" for a file that is not there, so the first case also checks that the
    // load did not make one.
    EXPECT_EQ(Read(GameFilePath("000")), c.file.empty() ? "<missing>" : c.file);
  }
}

// Three outcomes are kept apart: offset 0 alone when there is no game or no team to look for,
// missing when a listed team has no whole record, and a fault when the file cannot be read.
// Records start at 5 + n * 1468, so the third is at 2941. In the first-record case the list has
// 003 before 000 and the file the reverse: the record is found by its number, not by its place in
// the list.
TEST_F(GameTest, FindTeamRecordTellsWhereTheSelectedTeamLiesOrThatItIsMissing) {
  const std::string head = "120\r\n";
  const std::string r000 = EmptyTeamRecord("000"), r003 = EmptyTeamRecord("003"), r007 = EmptyTeamRecord("007");
  struct Case {
    const char* name;
    int games;
    std::vector<std::string> teams;  // the team list's numbers
    std::string teamFile;            // "" for none
    int selected;
    std::int32_t offset;
    bool missing;
    bool error;
  } cases[] = {
      {"no game", 0, {"000"}, head + r000, 0, 0, false, false},
      {"a game without teams, its team file only the head", 1, {}, head, 0, 0, false, false},
      {"the first record", 1, {"003", "000"}, head + r000 + r003, 1, 5, false, false},
      {"the third record", 1, {"007"}, head + r000 + r003 + r007, 0, 5 + 2 * 1468, false, false},
      {"a team no record carries", 1, {"009"}, head + r000 + r003, 0, 0, true, false},
      {"a listed team in a file of the head only", 1, {"000"}, head, 0, 0, true, false},
      {"the team's record cut short at the file's end", 1, {"003"}, head + r000 + r003.substr(0, 800), 0, 0, true,
       false},
      {"no team file", 1, {"000"}, "", 0, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameState();
    // OneGame writes a team file whatever it is given, so the case without one writes a filler
    // here and deletes it below.
    ASSERT_NO_FATAL_FAILURE(OneGame(kGameLines, "", c.teamFile.empty() ? "x" : c.teamFile));
    if (c.teamFile.empty()) {
      ASSERT_TRUE(sys::DeleteFile(TeamFilePath("000")));
    }
    // Set by hand after OneGame, whose ReadGameList sets GameCount itself and would undo the 0 of
    // the first case.
    GameCount = c.games;
    TeamNumbers = c.teams;
    TeamNames.assign(c.teams.size(), "チーム");
    TeamCount = static_cast<std::int32_t>(c.teams.size());
    SelTeam = c.selected;
    const TeamRecordPlace place = FindTeamRecord(ChosenGame(), ChosenTeam());
    EXPECT_EQ(place.offset, c.offset);
    EXPECT_EQ(place.missing, c.missing);
    EXPECT_EQ(place.fault.Failed(), c.error);
  }
}

// An older team file: a version line, then per team its number and four
// member lines, the horse line holding 12 entries.
std::string OldTeam(const std::string& number, const std::string& horse, const std::string& sire,
                    const std::string& jockey, const std::string& trainer) {
  // Returns the record in the current layout, which is also what the upgrade must produce from its
  // shortened form.
  std::string rec = EmptyTeamRecord(number);
  PutMember(rec, kUmaBlock, 1, horse, "2023104512", "牡");
  // Entry 12 is the last that the old horse line holds. Filling it shows that the upgrade keeps
  // the whole line, and nothing is lost when OldLayout cuts there.
  PutMember(rec, kUmaBlock, 12, horse + "２", "2023104513", "牝");
  PutMember(rec, kShubobaBlock, 5, sire, "11000123");
  PutMember(rec, kKishuBlock, 1, jockey, "01126");
  PutMember(rec, kChouBlock, 7, trainer, "01061");
  return rec;
}

// The same team in the old layout: its horse line cut to 12 entries.
std::string OldLayout(const std::string& rec) {
  const std::size_t horses = static_cast<std::size_t>(kUmaBlock.offset);
  // Keeps 12 entries of 30 bytes, 360, and skips to the end of all 27, 810, where the line break
  // and the other three lines follow. A record shrinks by 450 bytes from 1468 to 1018.
  return rec.substr(0, horses) + rec.substr(horses, 360) + rec.substr(horses + 810);
}

TEST_F(GameTest, OlderTeamFileOfThreeTeamsIsUpgradedWithTheGamesOwnSettings) {
  const std::string teams[] = {OldTeam("000", "アカイウマ", "テツオー", "カツ", "ウメザワ"),
                               OldTeam("002", "アオイウマ", "ルピナス", "ヒラベ", "ノムタ"),
                               OldTeam("001", "キイロウマ", "ブラッサム", "ミヤイ", "オオツカ")};
  // The teams stand in the order 000, 002, 001, and the upgrade must keep it rather than sort by
  // number.
  const std::string old = "110\r\n" + OldLayout(teams[0]) + OldLayout(teams[1]) + OldLayout(teams[2]);
  const std::string oldGame = "110\r\n1\r\n1\r\n1\r\n0\r\n20260301\r\n20261130\r\n";
  ASSERT_NO_FATAL_FAILURE(
      OneGame(oldGame, ListEntry("赤", "000") + ListEntry("青", "002") + ListEntry("黄", "001"), old));
  // The game loaded before was a favourites list without a period.
  GameRule = "3";
  GUmaFlag = "1";
  GKishuFlag = GChouFlag = "0";
  const LoadedGame game = ReadGame("000");
  ASSERT_FALSE(game.fault.Failed()) << game.fault.Text();
  EXPECT_TRUE(game.upgraded);
  EXPECT_EQ(Read(TeamFilePath("000")), "120\r\n" + teams[0] + teams[1] + teams[2]);
  // Only the version line changes, from 110 to 120.
  EXPECT_EQ(Read(GameFilePath("000")), "120\r\n1\r\n1\r\n1\r\n0\r\n20260301\r\n20261130\r\n");
  ApplyLoadedGame(game);
  EXPECT_EQ(GameRule + GUmaFlag + GKishuFlag + GChouFlag + GKikanStart + GKikanEnd, "1110" "20260301" "20261130");
  EXPECT_EQ(TeamNumbers, (std::vector<std::string>{"000", "002", "001"}));
  // The third team is found where its record now lies, with its members.
  SelTeam = 2;
  const TeamRecordPlace place = FindTeamRecord(ChosenGame(), ChosenTeam());
  ASSERT_EQ(place.offset, 5 + 2 * 1468);
  // The third record is the last of the file, so the rest from its offset on is exactly one
  // record.
  const TeamRecord third = ParseTeamRecord(Read(TeamFilePath("000")).substr(static_cast<std::size_t>(place.offset)));
  // The array counts from 0: [11] is entry 12, the last carried over from the old line, and [12]
  // is the first of the added entries, whose name must be all full-width spaces.
  EXPECT_EQ(third.uma[11].name, Padded("キイロウマ２", 18, "　"));
  EXPECT_EQ(third.uma[12].name, Padded("", 18, "　"));
  EXPECT_EQ(third.chou[6].code, "01061");
  // Loaded again, the upgraded game is current and stays as it is.
  const LoadedGame again = ReadGame("000");
  EXPECT_FALSE(again.upgraded);
  EXPECT_EQ(Read(TeamFilePath("000")), "120\r\n" + teams[0] + teams[1] + teams[2]);
  // A team file already upgraded whose game file still says the old
  // version (a stop between the two writes) upgrades to the same bytes.
  EXPECT_EQ(UpgradeTeamFileBytes(Read(TeamFilePath("000"))).bytes, Read(TeamFilePath("000")));
}

TEST_F(GameTest, OlderTeamFileThatDoesNotFitTheLayoutIsLeftAsItIs) {
  // An old record of 1018 bytes ends in a trainer line of 7 * 25 + 2 = 177 bytes, the length the
  // first case cuts off. The last case takes away the line break and one byte and puts the line
  // break back, so only the line's length is wrong.
  const std::string team = OldLayout(OldTeam("000", "アカイウマ", "テツオー", "カツ", "ウメザワ"));
  // The horse line starts behind the number's three digits and line break; 30 blanks put in there
  // make it 13 entries long.
  const std::size_t horseLine = 5;
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"the last team cut after its jockeys", "110\r\n" + team + team.substr(0, team.size() - 177)},
      {"a horse line of 13 entries", "110\r\n" + team.substr(0, horseLine) + std::string(30, ' ') + team.substr(horseLine)},
      {"a team number that is no number", "110\r\n" + std::string("0a0") + team.substr(3)},
      {"a trainer line one byte short", "110\r\n" + team.substr(0, team.size() - 3) + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string oldGame = "100\r\n2\r\n1\r\n0\r\n0\r\n00000000\r\n00000000\r\n";
    ASSERT_NO_FATAL_FAILURE(OneGame(oldGame, ListEntry("赤", "000"), c.file));
    const LoadedGame game = ReadGame("000");
    EXPECT_TRUE(game.fault.Failed());
    EXPECT_FALSE(game.upgraded);
    // Neither file may change. A game file raised to 120 beside a team file still in the old
    // layout would have its records looked for at the wrong offsets.
    EXPECT_EQ(Read(TeamFilePath("000")), c.file);
    EXPECT_EQ(Read(GameFilePath("000")), oldGame);
  }
}

TEST_F(GameTest, CurrentGameLeavesItsTeamFileUntouched) {
  // Sound, it is read; with bytes after its last whole record it is damaged
  // and refused; either way it stays as it is.
  for (const std::string& tail : {std::string(), std::string("tail")}) {
    SCOPED_TRACE(tail);
    // The four bytes of "tail" are too few for another record, so the file's length no longer
    // comes to 5 plus whole records.
    const std::string teamFile = "120\r\n" + EmptyTeamRecord("000") + tail;
    ASSERT_NO_FATAL_FAILURE(OneGame(kGameLines, ListEntry("赤", "000"), teamFile));
    const LoadedGame game = ReadGame("000");
    // The kind is compared, not only that it failed: extra bytes must count as damage and not as
    // some other fault of the file.
    EXPECT_EQ(game.fault.kind, tail.empty() ? FileFault::Kind::kNone : FileFault::Kind::kDamaged) << game.fault.Text();
    EXPECT_FALSE(game.upgraded);
    EXPECT_EQ(Read(TeamFilePath("000")), teamFile);
  }
}

// The lines are passed without their line breaks. An older version is accepted, as it must be for
// the upgrade to get its turn, while a newer one is refused. The period is either two lines of
// zeros or two real dates, which may be the same day: 20240229 passes in a leap year and 20250229
// does not.
TEST_F(GameTest, GameFileLinesAreTakenOnlyAsTheProgramWritesThem) {
  struct Case {
    const char* name;
    // std::string keeps a NUL as a character of the line; the flag of one NUL byte would be an
    // empty line if it were written as a plain literal.
    std::vector<std::string> lines;
    const char* damage;  // "" when taken
  } cases[] = {
      {"seven lines", {"120", "1", "1", "0", "1", "20260105", "20261227"}, ""},
      {"eight of a new game", {"120", "3", "1", "0", "0", "00000000", "00000000", "000"}, ""},
      {"a period of one day", {"120", "2", "1", "1", "1", "20240229", "20240229"}, ""},
      {"an older version", {"110", "2", "1", "0", "0", "00000000", "00000000"}, ""},
      {"a newer version", {"121", "2", "1", "0", "0", "00000000", "00000000"}, "このプログラムより新しい版（121）のファイルです"},
      {"a version with a sign", {"+120", "2", "1", "0", "0", "00000000", "00000000"}, "1行目が版の数字ではありません"},
      {"nine lines", {"120", "2", "1", "0", "0", "00000000", "00000000", "000", "x"}, "9行あります（8行までです）"},
      {"a rule with a blank after it", {"120", "1 ", "1", "0", "0", "00000000", "00000000"},
       "2行目のゲームルールが正しくありません「1 」"},
      {"a flag of NUL", {"120", "1", std::string(1, '\0'), "0", "0", "00000000", "00000000"},
       "3行目の集計対象が正しくありません"},
      {"a 29 February of no leap year", {"120", "1", "1", "0", "0", "20250229", "20250301"},
       "6行目の集計期間の日付が正しくありません「20250229」"},
      {"an end without a start", {"120", "1", "1", "0", "0", "00000000", "20250301"},
       "集計期間の始めと終わりの一方しかありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole message is compared, with the line's number and, for a rule or a date, the
    // offending text in brackets. For the NUL flag the message quotes no text.
    EXPECT_EQ(CheckGameFileLines(c.lines).damage, c.damage);
  }
}

}  // namespace
}  // namespace tavrin
