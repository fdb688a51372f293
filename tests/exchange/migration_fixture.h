// A copy of the previous product's folder, "Nalve3" beside the program's
// folder, with its games, hand-entered pedigree, memos, tickets, comment and
// user-mark files, and among them names that try to reach out of it; the
// fixture that migrates it.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/folders.h"
#include "exchange/migration_files.h"
#include "exchange/migration_plan.h"
#include "games/team_record.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/core/core_fixture.h"

namespace tavrin::test {

inline std::string ZenSpaces(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "　";
  return text;
}

// Writes bytes to root + "/" + relative as this system names it (ASCII
// names; a "\\" is a character of the name), making its folders.
inline void PutFile(const std::string& root, const std::string& relative, const std::string& bytes) {
  const std::filesystem::path path = std::filesystem::path(root) / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  ASSERT_TRUE(out.good()) << relative;
}

inline std::string Lines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// A comment file whose horse 1 has its first flag set and a comment.
inline std::string OldCommentBytes(const std::string& mark, const std::string& comment) {
  std::vector<std::string> lines{mark, "10000"};
  for (int i = 1; i < 18; ++i) lines.push_back("00000");
  lines.push_back(comment);
  for (int i = 1; i < 18; ++i) lines.push_back("");
  return Lines(lines);
}

// A user-mark file whose race i + 1 carries marks[i] as horse 1's mark
// ("" for none).
inline std::string OldUserMarkBytes(const std::vector<std::string>& marks) {
  std::vector<std::string> lines{"head", "head"};
  for (const std::string& mark : marks) {
    lines.push_back("確重");
    for (int i = 0; i < 4; ++i) lines.push_back("-");
    lines.push_back(std::string(21, ' ') + (mark.empty() ? "　" : mark) + ZenSpaces(17));
  }
  return Lines(lines);
}

// The game list bytes of (name, number) entries.
inline std::string GameListBytes(const std::vector<std::pair<std::string, std::string>>& games) {
  std::string bytes;
  for (const auto& [name, number] : games) bytes += name + std::string(20 - name.size(), ' ') + "\r\n" + number + "\r\n";
  return bytes;
}

// Builds the old folder at root (root/Nalve3 and a folder "outside" beside
// it that the hostile links point into).
inline void MakeOldProductFolder(const std::string& root) {
  namespace fs = std::filesystem;
  const std::string old = root + "/Nalve3";
  PutFile(old, "Nalve3.exe", "MZ");
  PutFile(old, "Game/GameFileList.dat",
          GameListBytes({{"ＰＯＧ２００９", "000"}, {"お気に入り", "001"}, {"抜け道", "..1"}}));
  PutFile(old, "Game/GameFile000.dat", Lines({"120", "1", "1", "0", "0", "20090601", "20100531"}));
  PutFile(old, "Game/TeamList000.dat", GameListBytes({{"チームA", "000"}}));
  PutFile(old, "Game/TeamFile000.dat", "120\r\n" + EmptyTeamRecord("000"));
  PutFile(old, "Game/gamefile001.dat", Lines({"120", "3", "1", "0", "0", "00000000", "00000000"}));
  PutFile(old, "Game/GameFile005.dat", Lines({"120", "3"}));  // in no list
  PutFile(old, "Game/TeamFile..\\..\\..\\evil.dat", "evil");
  PutFile(old, "Yosou/HNe/HNe1EE.dat", std::string(245, 'h'));
  PutFile(old, "Yosou/HNe/HNe1EE.dat.bak", "backup");
  PutFile(old, "Yosou/2024/mm/mm202401060110a.dat", "memo");
  PutFile(old, "Yosou/2024/NK/NK202401060601.dat", Lines({"101", "馬連　普0307", "10", ""}));
  PutFile(old, "Yosou/2024/NK/NK202401060603.dat", Lines({"101", "単勝　07", "1", ""}));
  PutFile(old, "Yosou/2024/NK/NK2024..\\..\\..\\..\\..\\x.dat", "evil");
  PutFile(old, "Yosou/2024/NK/.NK202401060604.dat", "hidden");
  PutFile(old, "Yosou/2024/YO/YO202401060601.dat", OldCommentBytes("確", "逃げ切り"));
  PutFile(old, "Yosou/2024/YO/YO202401060602.dat", OldCommentBytes("特", "登録馬"));
  PutFile(old, "Yosou/2024/YO/YO202401060603.dat", OldCommentBytes("確", "ここも"));
  PutFile(old, "Yosou/2024/si/SI2024010606.dat", OldUserMarkBytes({"◎", "○", ""}));
  PutFile(old, "Yosou/20xx/MM/MM20xx01060110A.dat", "not a year");
  PutFile(root, "outside/secret.dat", "secret");
  PutFile(root, "outside/2023/MM/MM202301060110A.dat", "outside memo");
  fs::create_symlink("../../../../outside/secret.dat", old + "/Yosou/2024/NK/NK202401060602.dat");
  fs::create_symlink("../../outside/2023", old + "/Yosou/2023");
}

// Every entry below root: its path, and for a file its bytes, for a link
// where it points.
inline std::map<std::string, std::string> TreeOf(const std::string& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string relative = fs::relative(entry.path(), root).string();
    if (entry.is_symlink())
      tree[relative] = "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      tree[relative] = std::string(std::istreambuf_iterator<char>(std::ifstream(entry.path(), std::ios::binary).rdbuf()), {});
    else
      tree[relative] = "/";
  }
  return tree;
}

}  // namespace tavrin::test

// The old folder beside a program folder that has a game of its own and
// tickets of a race whose old tickets are to come.
class MigrationTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    namespace t = tavrin::test;
    t::MakeOldProductFolder(dir_.Path());
    t::PutFile(tavrin::GameDir, "GameFileList.dat", t::GameListBytes({{"わたしのゲーム", "000"}}));
    t::PutFile(tavrin::GameDir, "GameFile000.dat", t::Lines({"120", "3", "1", "0", "0", "00000000", "00000000"}));
    t::PutFile(tavrin::YosouDir, "2024/NK/NK202401060603.dat", "my tickets");
  }

  // Migrates the old folder, checking that the progress climbs to its end.
  tavrin::MigrationReport Run() {
    const tavrin::OldFolder old(dir_.Path("Nalve3"));
    std::vector<std::pair<int, int>> steps;
    tavrin::MigrationReport report = tavrin::MigrateFolderFiles(
        tavrin::PlanMigration(old), [&](int done, int all) { steps.emplace_back(done, all); });
    EXPECT_FALSE(steps.empty());
    if (!steps.empty()) {
      EXPECT_EQ(steps.back().first, steps.back().second);
      for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_GT(steps[i].first, steps[i - 1].first);
    }
    return report;
  }

  // The lines of a prediction file of 2024 here.
  std::vector<std::string> Yosou(const std::string& name) {
    return sys::ReadLines(tavrin::YosouDir + "/2024/YO/" + name).value_or(std::vector<std::string>{});
  }
};
