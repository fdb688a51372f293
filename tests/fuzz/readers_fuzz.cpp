// The fuzz driver of the readers of the game files, the migration's inputs,
// the watch files, the horse rankings and the store's files: each round
// damages sound files at random (seeded, so that a round can be run again)
// and hands them to the reader, which must not crash, must not take a
// damaged file as right figures, must keep a refused file as it is and must
// write nothing outside its folder (the store's readers: store_rounds.h).
// Run it in a build with the sanitizers (cmake -DTAVRIN_SANITIZE=ON; make
// fuzz-sanitized builds one in build-sanitize and runs a brief round, as
// make test does) for its checks of memory and undefined behaviour, with
// LSAN_OPTIONS=suppressions= the file tests/fuzz/lsan.supp:
//
//   tavrin_fuzz_readers game|team|list|migration|watch|rank|store|all ROUNDS [SEED]
//
// TAVRIN_FUZZ_ROUNDS and TAVRIN_FUZZ_SEED in the environment stand in for
// ROUNDS and SEED, so that a run of make test can be made longer.
// It prints, per reader, how many damaged files were taken (as sound ones,
// which the checks then held to what a sound file holds) and refused, and
// every round that broke a check, with its seed; the exit status is 1 when
// any did.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>
#include <unistd.h>

#include "app/program.h"
#include "app/program_state.h"
#include "core/folders.h"
#include "core/text_routines.h"
#include "exchange/migration_files.h"
#include "exchange/migration_plan.h"
#include "games/game_file_checks.h"
#include "games/game_files.h"
#include "games/game_state.h"
#include "games/windows/subsystem_reset.h"
#include "games/team_record.h"
#include "prediction/kaime_file.h"
#include "prediction/prediction_file.h"
#include "sys/fs.h"
#include "sys/text.h"
#include "sys/whole_file.h"
#include "tests/fuzz/fuzz_damage.h"
#include "tests/fuzz/store_file_rounds.h"
#include "tests/fuzz/store_rounds.h"
#include "ui/application.h"
#include "ui/headless/headless_host.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

// --- What a sound file holds, told apart from the readers' own checks -----

bool Printable(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return sys::Utf8ToSjis(sys::SjisToUtf8(text)) == text;
}

bool Digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool CalendarDay(const std::string& date) {
  if (date.size() != 8 || !Digits(date)) return false;
  const int year = std::stoi(date.substr(0, 4)), month = std::stoi(date.substr(4, 2)), day = std::stoi(date.substr(6, 2));
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// The settings a game file may hold.
bool SoundSettings(const GameSettings& s) {
  const bool rule = s.rule == "1" || s.rule == "2" || s.rule == "3";
  const auto flag = [](const std::string& f) { return f == "0" || f == "1"; };
  const bool none = s.start == "00000000" && s.end == "00000000";
  const bool period = none || (CalendarDay(s.start) && CalendarDay(s.end) && s.start <= s.end);
  return rule && flag(s.uma) && flag(s.kishu) && flag(s.chou) && period;
}

bool AllZen(std::string_view text) {
  if (text.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 2)
    if (text.substr(i, 2) != "　") return false;
  return true;
}

// A team file as a sound one holds it: its head, whole records, each entry
// empty or a printable name with its code (and a horse's sex mark).
bool SoundTeamFile(const std::string& bytes) {
  if (bytes.substr(0, 5) != "120\r\n" || (bytes.size() - 5) % kTeamRecordSize != 0) return false;
  for (std::size_t at = 5; at < bytes.size(); at += kTeamRecordSize) {
    const std::string rec = bytes.substr(at, kTeamRecordSize);
    if (!Digits(rec.substr(0, 3)) || rec.substr(3, 2) != "\r\n") return false;
    for (const MemberBlock& b : {kUmaBlock, kShubobaBlock, kKishuBlock, kChouBlock}) {
      if (rec.substr(static_cast<std::size_t>(b.offset + b.Bytes()), 2) != "\r\n") return false;
      for (int i = 0; i < b.count; ++i) {
        const std::string e = rec.substr(static_cast<std::size_t>(b.offset + i * b.EntrySize()), static_cast<std::size_t>(b.EntrySize()));
        const std::string name = e.substr(0, static_cast<std::size_t>(b.nameBytes));
        const std::string code = e.substr(static_cast<std::size_t>(b.nameBytes), static_cast<std::size_t>(b.codeBytes));
        const std::string mark = e.substr(static_cast<std::size_t>(b.nameBytes + b.codeBytes));
        if (AllZen(name)) {
          if (code != std::string(code.size(), ' ') || (b.markBytes > 0 && mark != "　")) return false;
          continue;
        }
        if (!Printable(name)) return false;
        const bool uma = b.offset == kUmaBlock.offset;
        if (!Digits(code) && !(uma && Digits(code.substr(0, 4)) && code.substr(4) == "      ")) return false;
        if (uma && mark != "牡" && mark != "牝" && mark != "ｾﾝ" && mark != "？") return false;
      }
    }
  }
  return true;
}

// A list as a sound one holds it.
bool SoundList(const std::string& bytes, const NameList& read) {
  const std::size_t entries = bytes.size() / 27;
  if (read.names.size() != entries) return false;
  for (std::size_t i = 0; i < entries; ++i) {
    const std::string e = bytes.substr(i * 27, 27);
    if (!Printable(e.substr(0, 20)) || e.substr(20, 2) != "\r\n" || !Digits(e.substr(22, 3)) || e.substr(25, 2) != "\r\n")
      return false;
    if (read.numbers[i] != e.substr(22, 3) || read.names[i] != sys::SjisSafeLeft(TrimNamePad(e.substr(0, 20)), 20)) return false;
  }
  return true;
}

// --- The game files --------------------------------------------------------

const std::string kGameFile = "120\r\n1\r\n1\r\n0\r\n1\r\n20260105\r\n20261227\r\n";
const std::string kTeamList = "チームＡ            \r\n000\r\nチームＢ            \r\n002\r\n";

std::string SoundTeams() {
  std::string file = "120\r\n";
  for (const char* number : {"000", "002"}) {
    std::string rec = EmptyTeamRecord(number);
    const auto put = [&](const MemberBlock& b, int slot, const std::string& name, const std::string& code,
                         const std::string& mark) {
      std::string entry = name;
      while (entry.size() < static_cast<std::size_t>(b.nameBytes)) entry += "　";
      entry += code + mark;
      rec.replace(static_cast<std::size_t>(b.offset + (slot - 1) * b.EntrySize()), entry.size(), entry);
    };
    put(kUmaBlock, 1, "アカイウマ", "2023104512", "牡");
    put(kUmaBlock, 2, "ﾐﾄﾞﾘ", "2024      ", "？");
    put(kShubobaBlock, 1, "テツオー", "11000123", "");
    put(kKishuBlock, 1, "イマガワ", "01126", "");
    put(kChouBlock, 1, "ウメザワ", "01061", "");
    file += rec;
  }
  return file;
}

// One round of a game-folder file damaged: which is "game", "team" or "list".
void GameRound(const std::string& which, std::uint64_t seed, FuzzTally& tally) {
  FuzzRng rng(seed);
  const std::string soundList = "ゲーム              \r\n000\r\n";
  const std::string sound = which == "game" ? kGameFile : which == "team" ? SoundTeams() : soundList;
  std::string list = soundList;
  std::string files[3] = {kGameFile, kTeamList, SoundTeams()};
  const std::string damaged = Damaged(sound, rng);
  if (which == "game") files[0] = damaged;
  if (which == "team") files[2] = damaged;
  if (which == "list") list = damaged;
  fs::remove_all(sys::ToNativePath(GameDir));
  sys::ForceDirectories(GameDir);
  sys::WriteWholeFile(GameFileListPath(), list);
  sys::WriteWholeFile(GameFilePath("000"), files[0]);
  sys::WriteWholeFile(TeamListPath("000"), files[1]);
  sys::WriteWholeFile(TeamFilePath("000"), files[2]);
  if (damaged == sound) ++tally.same;
  ResetGameState();
  if (which == "list") {
    const NameList read = ReadNameList(GameFileListPath());
    if (read.fault.Failed()) {
      ++tally.refused;
    } else {
      ++tally.taken;
      if (!SoundList(damaged, read)) FuzzFault(tally, seed, "a damaged list taken with other names");
    }
    if (sys::ReadWholeFile(GameFileListPath()) != damaged) FuzzFault(tally, seed, "the list was changed");
    return;
  }
  const LoadedGame game = ReadGame("000");
  const std::string gameNow = sys::ReadWholeFile(GameFilePath("000")).value_or("");
  const std::string teamNow = sys::ReadWholeFile(TeamFilePath("000")).value_or("");
  if (game.fault.Failed()) {
    ++tally.refused;
    if (gameNow != files[0] || teamNow != files[2]) FuzzFault(tally, seed, "a refused game's files were changed");
    return;
  }
  ++tally.taken;
  if (!SoundSettings(game.settings)) FuzzFault(tally, seed, "damaged settings taken");
  if (!SoundTeamFile(teamNow)) FuzzFault(tally, seed, "a damaged team file taken");
  // Taken settings are what the file says, written as the program writes them.
  const std::vector<std::string> lines = sys::SplitLines(files[0]);
  const std::vector<std::string> settings = GameFileLines(game.settings);
  for (std::size_t i = 1; i < settings.size(); ++i)
    if (i >= lines.size() || lines[i] != settings[i]) FuzzFault(tally, seed, "settings taken other than the file says");
  if (!game.upgraded && teamNow != files[2]) FuzzFault(tally, seed, "a current team file was rewritten");
}

// --- The migration ----------------------------------------------------------

// The sound files of the old folder, by their path below it.
std::map<std::string, std::string> OldSeeds() {
  const auto lines = [](const std::vector<std::string>& l) {
    std::string bytes;
    for (const std::string& line : l) bytes += line + "\r\n";
    return bytes;
  };
  std::vector<std::string> comment{"確", "10000", "01000"};
  for (int i = 3; i <= 18; ++i) comment.push_back("00000");
  comment.push_back("逃げ切りを狙う");
  comment.push_back("差しが届くか");
  for (int i = 3; i <= 18; ++i) comment.push_back("");
  std::vector<std::string> marks{"head", "head"};
  for (const char* m : {"◎", "　"}) {
    marks.push_back("確良");
    for (int i = 0; i < 4; ++i) marks.push_back("-");
    std::string row = std::string(21, ' ') + m;
    for (int i = 0; i < 17; ++i) row += "　";
    marks.push_back(row);
  }
  return {
      {"Nalve3.exe", "MZ"},
      {"Game/GameFileList.dat", "ＰＯＧ２００９      \r\n000\r\n"},
      {"Game/GameFile000.dat", kGameFile},
      {"Game/TeamList000.dat", kTeamList},
      {"Game/TeamFile000.dat", SoundTeams()},
      {"Yosou/HNe/HNe1EE.dat", std::string(245, 'h')},
      {"Yosou/2024/MM/MM202401060110A.dat", lines({"前走は不利", "今回は人気薄"})},
      {"Yosou/2024/NK/NK202401060601.dat", lines({"101", "馬連　普0307", "10", "", "単勝　07", "1", "○"})},
      {"Yosou/2024/YO/YO202401060601.dat", lines(comment)},
      {"Yosou/2024/SI/SI2024010606.dat", lines(marks)},
  };
}

// Every file below root with its bytes.
std::map<std::string, std::string> Tree(const fs::path& root) {
  std::map<std::string, std::string> tree;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file()) tree[fs::relative(it->path(), root).string()] = sys::ReadWholeFile(sys::Utf8ToSjis(it->path().string())).value_or("");
  return tree;
}

// A prediction file the migration wrote, as a sound one holds it: the
// program's own check, a card-source mark, and user marks, flags and
// comments of printable characters.
bool SoundYosou(const std::string& bytes) {
  const std::vector<std::string> lines = sys::SplitLines(bytes);
  std::string error;
  if (!CheckYosouLines(lines, false, error) || lines.size() < 69) return false;
  if (lines[0] != "確" && lines[0] != "木") return false;
  if (lines[31].size() != 39 || lines[31].substr(0, 3) != "000" || !Printable(lines[31])) return false;
  for (std::size_t i = 3; i < 39; i += 2)
    if (!sys::IsSjisLeadByte(static_cast<unsigned char>(lines[31][i]))) return false;
  for (int r = 0; r < 18; ++r) {
    const std::string& flags = lines[static_cast<std::size_t>(32 + r)];
    if (flags.size() != 5 || flags.find_first_not_of("01") != std::string::npos) return false;
    if (!Printable(lines[static_cast<std::size_t>(50 + r)])) return false;
  }
  return true;
}

void MigrationRound(std::uint64_t seed, const fs::path& sandbox, FuzzTally& tally) {
  FuzzRng rng(seed);
  std::map<std::string, std::string> seeds = OldSeeds();
  fs::remove_all(sandbox);
  const fs::path old = sandbox / "Nalve3";
  // One to three of the data files damaged.
  std::vector<std::string> names;
  for (const auto& [name, bytes] : seeds)
    if (name != "Nalve3.exe") names.push_back(name);
  std::vector<std::string> damagedNames;
  for (int n = 1 + static_cast<int>(rng() % 3); n > 0; --n) {
    const std::string& name = names[rng() % names.size()];
    const std::string before = seeds[name];
    seeds[name] = Damaged(seeds[name], rng);
    if (seeds[name] != before) damagedNames.push_back(name);
  }
  if (damagedNames.empty()) ++tally.same;
  for (const auto& [name, bytes] : seeds) {
    fs::create_directories((old / name).parent_path());
    sys::WriteWholeFile(sys::Utf8ToSjis((old / name).string()), bytes);
  }
  fs::create_directories(sandbox / "outside");
  sys::WriteWholeFile(sys::Utf8ToSjis((sandbox / "outside/keep.dat").string()), "keep");
  GameDir = sys::Utf8ToSjis((sandbox / "home/Game").string());
  YosouDir = sys::Utf8ToSjis((sandbox / "home/Yosou").string());
  sys::ForceDirectories(GameDir);
  sys::ForceDirectories(YosouDir);
  const std::map<std::string, std::string> before = Tree(sandbox);

  const MigrationReport report = MigrateFolderFiles(PlanMigration(OldFolder(sys::Utf8ToSjis(old.string()))), {});

  const std::map<std::string, std::string> after = Tree(sandbox);
  for (const auto& [path, bytes] : after) {
    const auto it = before.find(path);
    if (it != before.end() && it->second == bytes) continue;
    if (!path.starts_with("home/Game/") && !path.starts_with("home/Yosou/")) FuzzFault(tally, seed, "wrote " + path);
  }
  for (const auto& [path, bytes] : before)
    if (!after.count(path)) FuzzFault(tally, seed, "removed " + path);
  // Each file brought in holds what a sound file holds.
  for (const auto& [path, bytes] : after) {
    if (before.count(path)) continue;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const std::string full = sys::Utf8ToSjis((sandbox / path).string());
    if (path.starts_with("home/Game/")) {
      if (CheckGameFolderFile(full).Failed()) FuzzFault(tally, seed, "a damaged game file brought in: " + name);
    } else if (name.starts_with("YO")) {
      if (!SoundYosou(bytes)) FuzzFault(tally, seed, "a damaged prediction file made: " + name);
    } else if (name.starts_with("NK")) {
      if (ReadKaimeFile(full).Failed()) FuzzFault(tally, seed, "a damaged ticket file brought in: " + name);
    } else if (name.starts_with("MM")) {
      for (const std::string& line : sys::SplitLines(bytes))
        if (!sys::IsPrintableSjis(line, true)) FuzzFault(tally, seed, "a damaged memo brought in: " + name);
    }
  }
  // Every damaged file is listed, and counted taken or refused.
  for (const std::string& name : damagedNames) {
    const std::string file = name.substr(name.find_last_of('/') + 1);
    const auto holds = [&](const std::vector<std::string>& list) {
      return std::any_of(list.begin(), list.end(), [&](const std::string& l) {
        return l.find(file) != std::string::npos || (name.starts_with("Game/") && l.starts_with("ゲーム"));
      });
    };
    if (holds(report.refused)) {
      ++tally.refused;
    } else if (holds(report.broughtIn) || holds(report.skipped)) {
      ++tally.taken;
    } else {
      FuzzFault(tally, seed, "not listed: " + name);
    }
  }
}

int Run(const std::vector<std::string>& readers, long rounds, std::uint64_t firstSeed) {
  const fs::path work = fs::temp_directory_path() / ("tavrin-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(work / "home");
  setenv("TAVRIN_HOME", (work / "home").c_str(), 1);
  setenv("TAVRIN_LOCK_DIR", work.c_str(), 1);
  ui::HeadlessHost host;
  ResetProgramState();
  ui::Init(host);
  ProgramLocks locks;
  if (!StartProgram(locks)) {
    std::fprintf(stderr, "the program did not start\n");
    return 2;
  }
  const std::string gameDir = GameDir, yosouDir = YosouDir, jraDataDir = JraDataDir;
  int status = 0;
  for (const std::string& reader : readers) {
    FuzzTally tally;
    if (reader == "store") StoreRounds(rounds, firstSeed, (work / "sandbox").string(), tally);
    for (long round = 0; reader != "store" && round < rounds; ++round) {
      const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(round);
      if (reader == "migration") {
        MigrationRound(seed, work / "sandbox", tally);
      } else if (reader == "watch") {
        WatchRound(seed, (work / "sandbox").string(), tally);
      } else if (reader == "rank") {
        RankRound(seed, (work / "sandbox").string(), tally);
      } else {
        GameDir = gameDir;
        GameRound(reader, seed, tally);
      }
    }
    GameDir = gameDir;
    YosouDir = yosouDir;
    JraDataDir = jraDataDir;
    std::printf("%-9s %ld rounds: %ld damaged files taken, %ld refused, %ld left as they were; %zu faults, %ld known\n",
                reader.c_str(), rounds, tally.taken, tally.refused, tally.same, tally.faults.size(), tally.known);
    for (const std::string& fault : tally.faults) std::printf("  %s\n", fault.c_str());
    if (!tally.faults.empty()) status = 1;
  }
  ui::Shutdown();
  ResetProgramState();
  fs::remove_all(work);
  return status;
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s game|team|list|migration|watch|rank|store|all ROUNDS [SEED]\n", argv[0]);
    return 2;
  }
  const std::string which = argv[1];
  std::vector<std::string> readers{which};
  if (which == "all") readers = {"game", "team", "list", "migration", "watch", "rank", "store"};
  const char* rounds = std::getenv("TAVRIN_FUZZ_ROUNDS");
  const char* seed = std::getenv("TAVRIN_FUZZ_SEED");
  if (!seed && argc > 3) seed = argv[3];
  return tavrin::Run(readers, std::atol(rounds ? rounds : argv[2]), seed ? std::strtoull(seed, nullptr, 10) : 1);
}
