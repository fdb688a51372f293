// The ticket file of a race: the round trip of the working copy, the memo
// lines, the older layout, damaged files left alone, the last ticket's
// deletion and write failures.
#include "prediction/kaime_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/folders.h"
#include "prediction/prediction_file_name.h"
#include "racecard/race_card_state.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/engine_reset.h"
#include "tests/core/open_faults.h"
#include "tests/sys/fixtures.h"

namespace tavrin {
namespace {

// The open race: race 11 at Nakayama on 2026-12-13, with a fresh YosouDir.
class KaimeFileTest : public ::testing::Test {
 protected:
  // The reset has to come first, or it would undo the race, folder and list set after it.
  void SetUp() override {
    ResetEngineState();
    YosouDir = dir.Path("Yosou");
    RaceHiduke = "20261213";
    RaceJyoCD = "06";
    RaceNumStr = "11";
    // A list without tickets still holds its version line, and tickets are appended behind it.
    KaimeSaveLst = {KaimeFileVersion};
    KaimeListSaved = [this] { ++saved; };
  }
  // The hook captures this fixture object, so it must not outlive the test.
  void TearDown() override { KaimeListSaved = nullptr; }

  std::string Path() const { return YosouDir + "/2026/NK/NK202612130611.dat"; }
  void PutFile(const std::string& bytes) {
    ASSERT_TRUE(sys::ForceDirectories(YosouDir + "/2026/NK"));
    ASSERT_TRUE(sys::WriteWholeFile(Path(), bytes));
  }
  // The marker text keeps a missing file apart from an empty one in a failed comparison.
  std::string FileBytes() const { return sys::ReadWholeFile(Path()).value_or("<none>"); }

  sys::test::TempDir dir;
  int saved = 0;
};

TEST_F(KaimeFileTest, SavedTicketsComeBackAsTheListAndTheMemo) {
  // After the version line each ticket takes three lines: the bet, the stake in units of 100 yen
  // and the mark. An empty mark still gets its own line, because the reader finds tickets by
  // counting lines.
  KaimeSaveLst = {"101", "馬連　普0307", "10", "○", "３連複F10603020709", "2", "", "単勝　07", "1", "締"};
  // Only horse 7 has a name, and only the 単勝 memo line shows one; bets on several horses list bare
  // numbers.
  UmaNameArr[7] = "サクラ";
  const KaimeFileResult result = SaveKaimeList();
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(KaimeFilePath(), Path());
  EXPECT_EQ(FileBytes(), "101\r\n馬連　普0307\r\n10\r\n○\r\n３連複F10603020709\r\n2\r\n\r\n単勝　07\r\n1\r\n締\r\n");
  EXPECT_EQ(saved, 1);

  std::vector<std::string> list, memo;
  const KaimeMemoResult loaded = LoadKaimeMemo(Path(), list, memo);
  EXPECT_TRUE(loaded.found);
  EXPECT_EQ(loaded.message, "");
  EXPECT_EQ(list, KaimeSaveLst);
  EXPECT_EQ(memo, (std::vector<std::string>{"馬連:３－７ ←1,000円【投票済み】", "３連複:６流し２,７,９へ[３点] ←各200円",
                                            "単勝:７サクラ ←100円【締切無効】"}));
  // Points times stake, summed: the wheel of 6 with three partners counts 3 points at 2 units
  // each, so the total is 17.
  EXPECT_EQ(KaimeListTotal(list), 10 + 3 * 2 + 1);
}

TEST_F(KaimeFileTest, ResultWindowMemoIndentsEveryLineAndUsesItsNames) {
  // The two columns share no horse, so all 9 x 9 = 81 pairs are valid points. The text is long
  // enough to be broken after the first column.
  const std::string formation = MakeKaimeFormation(KaimeBet::kUmaren, {{{1, 2, 3, 4, 5, 6, 7, 8, 9},
                                                                         {10, 11, 12, 13, 14, 15, 16, 17, 18},
                                                                         {}}});
  PutFile("101\r\n" + formation + "\r\n1\r\n◎\r\n複勝　03\r\n5\r\n×\r\n");
  // Names come from this function instead of UmaNameArr, and an empty result is allowed for horses
  // it does not know.
  const KaimeMemoStyle style{1, true, [](std::int32_t n) { return n == 3 ? std::string("ミセルウマ") : std::string(); }};
  std::vector<std::string> list, memo;
  EXPECT_TRUE(LoadKaimeMemo(Path(), list, memo, style).found);
  EXPECT_EQ(memo, (std::vector<std::string>{" 馬連:ﾌｫｰﾒｰｼｮﾝ[１着]１,２,３,４,５,６,７,８,９",
                                            "              [２着]10,11,12,13,14,15,16,17,18 [81点] ←各100円【投票済み】",
                                            " 複勝:３ミセルウマ ←500円【無効投票】"}));
}

TEST_F(KaimeFileTest, StakeTextAndStatusText) {
  struct Case {
    const char* stake;
    const char* text;
  };
  const Case cases[] = {{"5", "500円"}, {"12", "1,200円"}, {"10", "1,000円"}, {"10000", "1,000,000円"}};
  for (const Case& c : cases) EXPECT_EQ(KaimeStakeText(c.stake), c.text) << c.stake;
  EXPECT_EQ(KaimeMarkText(""), "");
  EXPECT_EQ(KaimeMarkText("◎"), "【投票済み】");
  EXPECT_EQ(KaimeMarkText("×"), "【無効投票】");
}

TEST_F(KaimeFileTest, OlderLayoutIsReadAsTheCurrentOneAndTheFileIsLeftForTheNextSave) {
  struct Case {
    const char* bytes;
    std::vector<std::string> list;
  };
  // The older layout has no mark line, so a ticket takes two lines there. Reading puts an empty
  // mark behind each stake and replaces the first line, whether 100 or 1, with 101.
  const Case cases[] = {
      {"100\r\n馬連　普0307\r\n5\r\n", {"101", "馬連　普0307", "5", ""}},
      {"1\r\n馬連　普0307\r\n5\r\n馬単　普0102\r\n3\r\n", {"101", "馬連　普0307", "5", "", "馬単　普0102", "3", ""}},
      {"100\r\n", {"101"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    PutFile(c.bytes);
    std::vector<std::string> list, memo;
    const KaimeMemoResult loaded = LoadKaimeMemo(Path(), list, memo);
    EXPECT_TRUE(loaded.found);
    EXPECT_EQ(list, c.list);
    // Loading converts the list in memory only; the bytes on disk change with the next save.
    EXPECT_EQ(FileBytes(), c.bytes);
  }
  std::vector<std::string> lines{"100", "馬連　普0307", "5"};
  EXPECT_EQ(MigrateKaimeList(lines), KaimeListForm::kOlder);
  std::vector<std::string> memo;
  PutFile("100\r\n馬連　普0307\r\n5\r\n");
  LoadKaimeMemo(Path(), KaimeSaveLst, memo);
  EXPECT_EQ(memo, std::vector<std::string>{"馬連:３－７ ←500円"});
  ASSERT_TRUE(SaveKaimeList().ok);
  EXPECT_EQ(FileBytes(), "101\r\n馬連　普0307\r\n5\r\n\r\n");
}

TEST_F(KaimeFileTest, MissingOrEmptyListsHaveNoTickets) {
  // The junk entries show that loading replaces both lists and does not append. Even for a missing
  // file the list comes back with its version line, ready for a first ticket.
  std::vector<std::string> list{"junk"}, memo{"junk"};
  EXPECT_FALSE(LoadKaimeMemo(Path(), list, memo).found);
  EXPECT_EQ(list, std::vector<std::string>{"101"});
  EXPECT_TRUE(memo.empty());
  PutFile("101\r\n");
  EXPECT_TRUE(LoadKaimeMemo(Path(), list, memo).found);
  EXPECT_EQ(list, std::vector<std::string>{"101"});
  EXPECT_TRUE(memo.empty());
}

TEST_F(KaimeFileTest, DamagedFirstLineIsReportedAndTheFileKept) {
  const std::string bytes = "abc\r\n馬連　普0307\r\n5\r\n\r\n";
  PutFile(bytes);
  std::vector<std::string> memo;
  const KaimeMemoResult loaded = LoadKaimeMemo(Path(), KaimeSaveLst, memo);
  EXPECT_FALSE(loaded.found);
  EXPECT_NE(loaded.message.find(Path()), std::string::npos);
  EXPECT_EQ(KaimeSaveLst, std::vector<std::string>{"101"});
  EXPECT_EQ(FileBytes(), bytes);
  // Neither a new ticket nor an empty list replaces it.
  KaimeSaveLst = {"101", "馬単　普0102", "1", ""};
  EXPECT_FALSE(SaveKaimeList().ok);
  // An empty list normally deletes the file, so this save would destroy the damaged tickets if it
  // were not refused.
  KaimeSaveLst = {"101"};
  EXPECT_FALSE(SaveKaimeList().ok);
  EXPECT_EQ(FileBytes(), bytes);
  EXPECT_EQ(saved, 0);
}

TEST_F(KaimeFileTest, UnreadableTicketsAreLeftOutAndNamedByTheirLines) {
  PutFile("101\r\n馬連　普0307\r\n5\r\n\r\n馬連　普03x7\r\n5\r\n\r\n馬単　普0102\r\n-5\r\n○\r\n"
          "馬単　普0102\r\n1\r\n\r\n");
  std::vector<std::string> list, memo;
  const KaimeMemoResult loaded = LoadKaimeMemo(Path(), list, memo);
  EXPECT_TRUE(loaded.found);
  EXPECT_EQ(loaded.message, "次の買い目は読めないため使いません。\n（ファイルはそのまま残します）\n" + Path() +
                                "\n　5行目: 'x7' は整数ではありません\n　9行目: 金額「-5」が正しくありません");
  EXPECT_EQ(memo, (std::vector<std::string>{"馬連:３－７ ←500円", "馬単:１－２ ←100円"}));
  // The list keeps all four tickets, 1 + 4 * 3 = 13 lines, while the memo and the total use just
  // the two readable ones: 5 + 1 = 6 units.
  EXPECT_EQ(list.size(), 13u);
  EXPECT_EQ(KaimeListTotal(list), 6);
}

// A damaged line of any length is quoted by its first 40 bytes (whole
// characters) and "…": the message names the file and stays short.
TEST_F(KaimeFileTest, AHugeDamagedLineIsQuotedByItsHeadOnly) {
  const std::string digits(1 << 20, '7');
  // With a one-byte x ahead of multi-byte characters, a cut counted in bytes differs from one
  // counted in characters.
  const std::string kana = [] {
    std::string text = "x";
    while (text.size() < (1u << 20)) text += "あ";
    return text;
  }();
  struct Case {
    const char* name;
    std::string bytes;
    const char* quoted;  // what the message quotes of the line
  };
  const Case cases[] = {
      {"a stake", "101\r\n単勝　03\r\n" + digits + "\r\n\r\n", "　3行目: 金額「7777777777777777777777777777777777777777…」"},
      {"a mark cut between whole characters", "101\r\n単勝　03\r\n1\r\n" + kana + "\r\n",
       "　4行目: 状態「xあああああああああああああああああああ…」"},
      {"a format line", "x" + digits + "\r\n単勝　03\r\n1\r\n\r\n", "　1行目: 版数「x777777777777777777777777777777777777777…」"},
      {"a short line whole", "101\r\n単勝　03\r\n-5\r\n\r\n", "　3行目: 金額「-5」"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile(c.bytes);
    std::vector<std::string> list, memo;
    const KaimeMemoResult loaded = LoadKaimeMemo(Path(), list, memo);
    EXPECT_NE(loaded.message.find(Path() + "\n" + c.quoted), std::string::npos) << loaded.message;
    // The bound covers the path as well; quoting a whole line would take more than a million
    // bytes.
    EXPECT_LT(loaded.message.size(), 400u);
    EXPECT_EQ(FileBytes(), c.bytes);
  }
}

// A file that fails to load is never written over: not by a new ticket, not
// by an empty list, and an older layout that is not whole is not converted.
TEST_F(KaimeFileTest, AFileThatFailsToLoadIsNeverRewritten) {
  struct Case {
    const char* name;
    std::string bytes;
    // False when the layout as a whole cannot be read, true when the version is current and single
    // tickets are at fault. Saving is refused either way.
    bool found;
    const char* line;  // the line the message names
  };
  const Case cases[] = {
      {"a current file whose first line became a small number",
       "5\r\n馬連　普0307\r\n5\r\n○\r\n馬単　普0102\r\n1\r\n◎\r\n", false, "　4行目: "},
      {"an older file with a line left over", "100\r\n馬連　普0307\r\n5\r\n馬単　普0102\r\n", false, "　4行目: "},
      {"an older file with a stake that is no stake", "100\r\n馬連　普0307\r\n-5\r\n", false, "　3行目: "},
      {"a current file with a ticket of horse 19", "101\r\n単勝　19\r\n1\r\n\r\n", true, "　2行目: "},
      {"a current file with an unknown mark", "101\r\n単勝　09\r\n1\r\n済\r\n", true, "　4行目: "},
      {"a current file cut inside a ticket", "101\r\n単勝　09\r\n1\r\n\r\n単勝　03\r\n", true, "　5行目: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile(c.bytes);
    std::vector<std::string> memo;
    const KaimeMemoResult loaded = LoadKaimeMemo(Path(), KaimeSaveLst, memo);
    EXPECT_EQ(loaded.found, c.found);
    EXPECT_NE(loaded.message.find(Path() + "\n" + c.line), std::string::npos) << loaded.message;
    // Each save is tried on the same file, since one would replace the tickets and the other would
    // delete them.
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{"101", "馬単　普0102", "1", ""}, std::vector<std::string>{"101"}}) {
      KaimeSaveLst = lines;
      const KaimeFileResult result = SaveKaimeList();
      EXPECT_FALSE(result.ok);
      EXPECT_TRUE(result.damaged);
    }
    EXPECT_EQ(FileBytes(), c.bytes);
  }
  EXPECT_EQ(saved, 0);
}

TEST_F(KaimeFileTest, DeletingTheLastTicketDeletesTheFile) {
  KaimeSaveLst = {"101", "馬連　普0307", "5", ""};
  ASSERT_TRUE(SaveKaimeList().ok);
  ASSERT_TRUE(sys::FileExists(Path()));
  KaimeSaveLst = {"101"};
  EXPECT_TRUE(SaveKaimeList().ok);
  EXPECT_FALSE(sys::FileExists(Path()));
  // Deleting the file counts as a save too, so the hook has run twice.
  EXPECT_EQ(saved, 2);
  // Nothing to delete is no failure, and no file is made.
  EXPECT_TRUE(SaveKaimeList().ok);
  EXPECT_FALSE(sys::FileExists(Path()));
}

TEST_F(KaimeFileTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  PutFile("101\r\n馬連　普0307\r\n5\r\n\r\n");
  KaimeSaveLst = {"101", "馬連　普0307", "5", "", "馬単　普0102", "1", ""};
  {
    // The fault hits files created in the folder, which is where a save writes its new file before
    // it replaces the old one. The block ends the fault before the file is read back.
    test::OpenFault fault(test::CreatingIn(YosouDir + "/2026/NK"), ENOSPC);
    const KaimeFileResult result = SaveKaimeList();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(Path()), std::string::npos);
  }
  EXPECT_EQ(FileBytes(), "101\r\n馬連　普0307\r\n5\r\n\r\n");
  // The held list keeps both tickets, 1 + 2 * 3 lines, so the save can be tried again.
  EXPECT_EQ(KaimeSaveLst.size(), 7u);
  EXPECT_EQ(saved, 0);
}

TEST_F(KaimeFileTest, SaveReplacesTheFileAndNeverWritesIntoIt) {
  // A reader that opened the old file (here a second name of it) keeps
  // seeing it whole while the new one is written beside it.
  PutFile("101\r\n馬連　普0307\r\n5\r\n\r\n");
  // A hard link is a second name for the same file data. Writing into the file would show through
  // it, while putting a new file in its place leaves the link with the old bytes.
  ASSERT_EQ(link(sys::ToNativePath(Path()).c_str(), dir.Path("reader").c_str()), 0);
  KaimeSaveLst = {"101", "馬単　普0102", "1", ""};
  ASSERT_TRUE(SaveKaimeList().ok);
  EXPECT_EQ(FileBytes(), "101\r\n馬単　普0102\r\n1\r\n\r\n");
  EXPECT_EQ(sys::ReadWholeFile(dir.Path("reader")), "101\r\n馬連　普0307\r\n5\r\n\r\n");
}

// Tickets another writer (the migration, another window) saved while the
// open race's list was held are kept by the next save, and the held list
// takes them.
TEST_F(KaimeFileTest, TicketsSavedMeanwhileByAnotherWriterAreKept) {
  PutFile("101\r\n馬連　普0307\r\n5\r\n\r\n単勝　07\r\n1\r\n\r\n");
  std::vector<std::string> memo;
  LoadKaimeMemo(Path(), KaimeSaveLst, memo);
  // This records the loaded list as the common base. Without it a save could not tell a ticket the
  // other writer removed from one that was added here.
  NoteKaimeSaveLst();
  // Meanwhile the file gets a ticket more and loses one.
  PutFile("101\r\n馬連　普0307\r\n5\r\n\r\n馬単　普0102\r\n3\r\n○\r\n");
  // The held list adds one.
  KaimeSaveLst.insert(KaimeSaveLst.end(), {"ワイド　普0405", "2", ""});
  const KaimeFileResult result = SaveKaimeList();
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(result.merged);
  EXPECT_EQ(FileBytes(), "101\r\n馬連　普0307\r\n5\r\n\r\nワイド　普0405\r\n2\r\n\r\n馬単　普0102\r\n3\r\n○\r\n");
  EXPECT_EQ(KaimeSaveLst, sys::ReadLines(Path()).value());
  // Saved again with nothing changed meanwhile: no merge.
  EXPECT_FALSE(SaveKaimeList().merged);
}

TEST_F(KaimeFileTest, MergedListsKeepEachSidesChanges) {
  // A ticket is compared by all three lines, so a changed mark, as in bVoted, acts as the removal
  // of b and the addition of another ticket.
  const std::vector<std::string> a{"馬連　普0307", "5", ""}, b{"単勝　07", "1", ""}, c{"馬単　普0102", "3", ""},
      bVoted{"単勝　07", "1", "○"};
  const auto list = [](std::initializer_list<std::vector<std::string>> tickets) {
    std::vector<std::string> lines{"101"};
    for (const auto& t : tickets) lines.insert(lines.end(), t.begin(), t.end());
    return lines;
  };
  struct Case {
    const char* name;
    // A removal on either side wins over an unchanged copy on the other, and a ticket both sides
    // added appears once. When theirs has the older layout it is converted before the comparison.
    std::vector<std::string> base, ours, theirs, merged;
  } cases[] = {
      {"theirs added one", list({a}), list({a}), list({a, b}), list({a, b})},
      {"both added", list({a}), list({a, c}), list({a, b}), list({a, c, b})},
      {"both added the same", list({a}), list({a, b}), list({a, b}), list({a, b})},
      {"theirs removed one", list({a, b}), list({a, b}), list({a}), list({a})},
      {"ours removed one", list({a, b}), list({a}), list({a, b}), list({a})},
      {"theirs voted one", list({a, b}), list({a, b}), list({a, bVoted}), list({a, bVoted})},
      {"no file before", std::vector<std::string>{"101"}, list({c}), list({a}), list({c, a})},
      {"theirs of the older layout", list({a}), list({a}), {"1", "馬連　普0307", "5", "単勝　07", "1"}, list({a, b})},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(MergeKaimeLists(k.base, k.ours, k.theirs), k.merged);
  }
}

TEST_F(KaimeFileTest, ListTotalIsSixtyFourBit) {
  // A box of all 18 horses has 18 * 17 * 16 = 4896 points. At 99999 units that makes 489,595,104
  // for one ticket and 979,190,208 for two; the third ticket, with its stake of 2147483647, adds
  // nothing.
  const std::string box18 = "３連単ボ18010203040506070809101112131415161718";
  const std::vector<std::string> lines{"101", box18, "99999", "", box18, "99999", "", box18, "2147483647", ""};
  EXPECT_EQ(KaimeListTotal(lines), 2LL * 4896 * 99999);
}

}  // namespace
}  // namespace tavrin
