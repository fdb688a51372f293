// The migration of the previous product's folder: what is brought in, what
// is skipped or refused and why, and that nothing outside the program's
// folder changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/folders.h"
#include "exchange/migration_files.h"
#include "exchange/migration_plan.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/exchange/migration_fixture.h"

namespace tavrin {
namespace {

using test::GameListBytes;
using test::Lines;
using test::TreeOf;
using test::ZenSpaces;

bool Holds(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The entries of a tree that lie outside the program's folder "home".
std::map<std::string, std::string> OutsideHome(const std::map<std::string, std::string>& tree) {
  std::map<std::string, std::string> outside;
  for (const auto& [path, what] : tree)
    if (path != "home" && !path.starts_with("home/")) outside.emplace(path, what);
  return outside;
}

TEST_F(MigrationTest, BringsInEveryKindAndTouchesNothingOutsideTheProgramFolder) {
  const auto before = TreeOf(dir_.Path());
  const MigrationReport report = Run();
  const auto after = TreeOf(dir_.Path());
  EXPECT_EQ(OutsideHome(after), OutsideHome(before));
  for (const auto& [path, what] : after)
    if (!before.count(path)) {
      EXPECT_TRUE(path.starts_with("home/Game/") || path.starts_with("home/Yosou/")) << path;
    }

  // Games: each under the lowest free number, with its teams, on top of the list.
  const auto list = sys::ReadLines(GameDir + "/GameFileList.dat").value_or(std::vector<std::string>{});
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list[0], "お気に入り          ");
  EXPECT_EQ(list[1], "002");
  EXPECT_EQ(list[2], "ＰＯＧ２００９      ");
  EXPECT_EQ(list[3], "001");
  EXPECT_EQ(list[5], "000");
  const auto old = [&](const std::string& name) { return sys::ReadWholeFile(dir_.Path("Nalve3/Game/" + name)); };
  const auto here = [&](const std::string& name) { return sys::ReadWholeFile(GameDir + "/" + name); };
  EXPECT_EQ(here("GameFile001.dat"), old("GameFile000.dat"));
  EXPECT_EQ(here("TeamList001.dat"), old("TeamList000.dat"));
  EXPECT_EQ(here("TeamFile001.dat"), old("TeamFile000.dat"));
  EXPECT_EQ(here("GameFile002.dat"), old("gamefile001.dat"));
  EXPECT_FALSE(sys::FileExists(GameDir + "/TeamFile002.dat"));
  EXPECT_EQ(here("GameFile000.dat"), Lines({"120", "3", "1", "0", "0", "00000000", "00000000"}));

  // Pedigree, memos (under their names as this program writes them) and tickets;
  // a ticket file of this program's own stays.
  EXPECT_EQ(sys::ReadWholeFile(YosouDir + "/HNe/HNe1EE.dat"), std::string(245, 'h'));
  EXPECT_EQ(sys::ReadWholeFile(YosouDir + "/2024/MM/MM202401060110A.dat"), "memo");
  EXPECT_EQ(sys::ReadWholeFile(YosouDir + "/2024/NK/NK202401060601.dat"), Lines({"101", "馬連　普0307", "10", ""}));
  EXPECT_EQ(sys::ReadWholeFile(YosouDir + "/2024/NK/NK202401060603.dat"), "my tickets");

  // Race 1: the comment file's prediction file, its user marks filled in after.
  const auto race1 = Yosou("YO202401060601.dat");
  ASSERT_EQ(race1.size(), 73u);
  EXPECT_EQ(race1[0], "確");
  EXPECT_EQ(race1[5], "重不");
  EXPECT_EQ(race1[31], "000◎" + ZenSpaces(17));
  EXPECT_EQ(race1[32], "10000");
  EXPECT_EQ(race1[50], "逃げ切り");
  // Race 2: its comment file is a special-registration card's; the marks make the file.
  const auto race2 = Yosou("YO202401060602.dat");
  ASSERT_EQ(race2.size(), 73u);
  EXPECT_EQ(race2[31], "000○" + ZenSpaces(17));
  EXPECT_EQ(race2[50], "");
  EXPECT_EQ(Yosou("YO202401060603.dat").at(50), "ここも");
  EXPECT_FALSE(sys::FileExists(YosouDir + "/2024/YO/YO202401060604.dat"));

  // Nothing of the hostile names, the year folder of another form or the links out.
  EXPECT_FALSE(sys::FileExists(YosouDir + "/2024/NK/NK202401060602.dat"));
  EXPECT_FALSE(sys::DirectoryExists(YosouDir + "/2023"));
  EXPECT_FALSE(sys::DirectoryExists(YosouDir + "/20xx"));
  EXPECT_FALSE(sys::FileExists(YosouDir + "/2024/NK/NK202401060604.dat"));
  for (const char* part : {"NK2024..", "TeamFile..", "NK202401060602.dat（フォルダの外", "Yosou/2023（フォルダの外",
                           "Yosou/20xx（年のフォルダではない", "「抜け道」（番号が想定外", "GameFile005.dat（ゲーム一覧にない",
                           "NK202401060603.dat（すでにある", "HNe1EE.dat.bak（名前が想定外"})
    EXPECT_TRUE(Holds(report.skipped, part)) << part;
  for (const char* part : {"「ＰＯＧ２００９」（ゲーム番号000 → 001）", "「お気に入り」（ゲーム番号001 → 002）",
                           "HNe1EE.dat", "mm202401060110a.dat", "NK202401060601.dat", "YO202401060601.dat",
                           "SI2024010606.dat → YO202401060602.dat"})
    EXPECT_TRUE(Holds(report.broughtIn, part)) << part;
  EXPECT_FALSE(Holds(report.broughtIn, "YO202401060602.dat →"));
}

TEST_F(MigrationTest, ASecondRunBringsInNothingMore) {
  Run();
  const auto before = TreeOf(dir_.Path());
  const MigrationReport again = Run();
  EXPECT_EQ(TreeOf(dir_.Path()), before);
  EXPECT_TRUE(again.broughtIn.empty()) << again.broughtIn.front();
  EXPECT_TRUE(Holds(again.skipped, "「ＰＯＧ２００９」（移行済み（ゲーム番号001）"));
}

TEST_F(MigrationTest, ASpecialRegistrationFileHereIsMadeAnewAndAShortOneIsLeft) {
  test::PutFile(YosouDir, "2024/YO/YO202401060601.dat", Lines({"特", "105", "100"}));
  test::PutFile(YosouDir, "2024/YO/YO202401060603.dat", Lines({"確", "105", "100"}));
  const MigrationReport report = Run();
  EXPECT_EQ(Yosou("YO202401060601.dat").at(50), "逃げ切り");
  EXPECT_EQ(Yosou("YO202401060603.dat").size(), 3u);
  EXPECT_TRUE(Holds(report.skipped, "YO202401060603.dat → YO202401060603.dat（予想ファイルが壊れている"));
}

// A memo over the limit is listed with its size, rounded up to a tenth of a
// MB, so that it never reads as the limit itself.
TEST_F(MigrationTest, AMemoTooLargeIsListedWithItsOwnSize) {
  const std::string old = dir_.Path("Nalve3");
  struct Case {
    const char* name;
    std::uint64_t bytes;
    const char* listed;
  };
  const Case cases[] = {
      {"2,025,000 bytes", 2025000, "MM202401060511A.dat（大きすぎる：2MB、1MBまで）"},
      {"one byte over the limit", (1u << 20) + 1, "MM202401060512A.dat（大きすぎる：1.1MB、1MBまで）"},
      {"1,200,000 bytes", 1200000, "MM202401060513A.dat（大きすぎる：1.2MB、1MBまで）"},
      {"a whole 200MB", 200u << 20, "MM202401060514A.dat（大きすぎる：200MB、1MBまで）"},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.listed).substr(0, std::string(c.listed).find(".dat") + 4);
    test::PutFile(old, "Yosou/2024/MM/" + name, "");
    std::filesystem::resize_file(std::filesystem::path(old) / "Yosou/2024/MM" / name, c.bytes);
  }
  const MigrationReport report = Run();
  for (const Case& c : cases) EXPECT_TRUE(Holds(report.skipped, c.listed)) << c.name;
}

// A user-mark file that holds no text is damaged, not a file without marks;
// a short file of text holds no race.
TEST_F(MigrationTest, AUserMarkFileOfRandomBytesIsRefusedAsDamaged) {
  std::string random;
  for (unsigned x = 2024, i = 0; i < 500; ++i) random += static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
  test::PutFile(dir_.Path("Nalve3"), "Yosou/2024/SI/SI2024010609.dat", random);
  test::PutFile(dir_.Path("Nalve3"), "Yosou/2024/SI/SI2024010610.dat", Lines({"head", "head"}));
  const MigrationReport report = Run();
  EXPECT_TRUE(Holds(report.refused, "SI2024010609.dat（1行目にシフトJISでない文字がある）"));
  EXPECT_FALSE(Holds(report.skipped, "SI2024010609.dat"));
  EXPECT_TRUE(Holds(report.skipped, "SI2024010610.dat（入力された印がない）"));
  EXPECT_FALSE(sys::FileExists(YosouDir + "/2024/YO/YO202401060901.dat"));
}

// Every file below the old folder's "Game" and "Yosou" that is no link: its
// path as the lists show it.
std::vector<std::string> OldDataFiles(const std::string& old) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  for (const char* folder : {"Game", "Yosou"})
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(old) / folder))
      if (entry.is_regular_file() && !entry.is_symlink()) files.push_back(sys::Utf8ToSjis(fs::relative(entry.path(), old).string()));
  return files;
}

TEST_F(MigrationTest, DamagedFilesAreRefusedLargeOnesSkippedAndEveryFileIsListed) {
  const std::string old = dir_.Path("Nalve3");
  // A comment file of NUL bytes and stray lead bytes, a user-mark file of
  // random bytes, a ticket file that holds no ticket, a memo of 200 MB (a
  // sparse file), a game whose team file is damaged, a file of no kind.
  std::string garbage = test::OldCommentBytes("確", "よい");
  garbage.replace(0, 3, std::string("\0\0\r", 3));
  test::PutFile(old, "Yosou/2024/YO/YO202401060604.dat", garbage);
  std::string stray = test::OldCommentBytes("確", "よい\x81");
  test::PutFile(old, "Yosou/2024/YO/YO202401060605.dat", stray);
  std::string random;
  for (unsigned x = 12345, i = 0; i < 4000; ++i) random += static_cast<char>((x = x * 1103515245u + 12345u) >> 16);
  test::PutFile(old, "Yosou/2024/SI/SI2024010608.dat", random);
  test::PutFile(old, "Yosou/2024/NK/NK202401060605.dat", "tickets 5");
  test::PutFile(old, "Yosou/2024/MM/MM202401060510A.dat", "");
  std::filesystem::resize_file(std::filesystem::path(old) / "Yosou/2024/MM/MM202401060510A.dat", 200u << 20);
  test::PutFile(old, "Game/GameFileList.dat",
                test::GameListBytes({{"ＰＯＧ２００９", "000"}, {"お気に入り", "001"}, {"こわれた", "002"}}));
  test::PutFile(old, "Game/GameFile002.dat", Lines({"120", "1", "1", "0", "0", "20090601", "20100531"}));
  test::PutFile(old, "Game/TeamFile002.dat", "120\r\n000\r\n" + std::string(1463, 'x'));
  test::PutFile(old, "Yosou/2024/readme.txt", "notes");

  const MigrationReport report = Run();
  for (const char* part : {"YO202401060604.dat（1行目が出馬表の種類（確・木）ではない）",
                           "YO202401060605.dat（20行目のコメントにシフトJISでない文字がある）",
                           "SI2024010608.dat（", "NK202401060605.dat（1行目：", "ゲーム「こわれた」（TeamFile002.dat："})
    EXPECT_TRUE(Holds(report.refused, part)) << part;
  for (const char* part : {"MM202401060510A.dat（大きすぎる：200MB、1MBまで）",
                           "readme.txt（移行の対象ではないファイル）"})
    EXPECT_TRUE(Holds(report.skipped, part)) << part;
  // Nothing was made of them.
  for (const char* made : {"2024/YO/YO202401060604.dat", "2024/YO/YO202401060605.dat", "2024/YO/YO202401060801.dat",
                           "2024/NK/NK202401060605.dat", "2024/MM/MM202401060510A.dat"})
    EXPECT_FALSE(sys::FileExists(YosouDir + "/" + made)) << made;
  EXPECT_FALSE(sys::FileExists(GameDir + "/TeamFile003.dat"));
  // Every file of the data folders is in one of the lists (a game's files
  // in the line of its game).
  std::vector<std::string> all = report.broughtIn;
  all.insert(all.end(), report.skipped.begin(), report.skipped.end());
  all.insert(all.end(), report.refused.begin(), report.refused.end());
  for (const std::string& file : OldDataFiles(old)) {
    std::string upper = file;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.starts_with("GAME/GAMEFILE00") || upper.starts_with("GAME/TEAMFILE00") ||
        upper.starts_with("GAME/TEAMLIST00") || upper == "GAME/GAMEFILELIST.DAT")
      continue;
    // The file itself, or a folder above it that was skipped whole.
    bool listed = Holds(all, file);
    for (std::size_t slash = file.find('/'); !listed && slash != std::string::npos; slash = file.find('/', slash + 1))
      listed = Holds(all, file.substr(0, slash) + "（");
    EXPECT_TRUE(listed) << file;
  }
  EXPECT_TRUE(Holds(report.broughtIn, "「ＰＯＧ２００９」"));
}

}  // namespace
}  // namespace tavrin
