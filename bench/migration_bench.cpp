// BM_Migration: the previous product's folder holding a year of one user's
// files (2592 races on 72 days at three racecourses: a comment file for
// every race, tickets for every second race, a memo for every fourth, a
// user-mark file a day and racecourse, hand-entered pedigree and five games
// with their teams) brought into fresh program folders.
// year: the whole migration (the names checked, the games renumbered, the
// comment and user-mark files turned into prediction files); copy: the same
// files copied one by one as they are, atomically as the migration writes.
// Counter: seconds per year of files.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/import_harness.h"
#include "core/folders.h"
#include "exchange/migration_files.h"
#include "exchange/migration_plan.h"
#include "games/windows/entry.h"
#include "games/game_file_checks.h"
#include "games/team_record.h"
#include "sys/fs.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"

namespace tavrin::bench {
namespace {

constexpr int kDays = 72;
constexpr int kRaces = 12;
const char* const kCourses[] = {"05", "06", "09"};

std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string Zen(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "　";
  return text;
}

std::string CommentBytes(int race) {
  std::string bytes = "確\r\n";
  for (int i = 1; i <= 18; ++i) bytes += (i == race % 18 + 1 ? "10000" : "00000") + std::string("\r\n");
  for (int i = 1; i <= 18; ++i) bytes += (i <= 3 ? "先行して粘り込める。前走は不利。" : "") + std::string("\r\n");
  return bytes;
}

std::string UserMarkBytes() {
  std::string bytes = "head\r\nhead\r\n";
  for (int race = 1; race <= kRaces; ++race) {
    bytes += "確良\r\n-\r\n-\r\n-\r\n-\r\n";
    bytes += std::string(21, ' ') + "◎○▲" + Zen(15) + "\r\n";
  }
  return bytes;
}

// The old folder and the list of its files.
struct OldYear {
  sys::test::TempDir scratch;
  std::vector<std::string> files;

  bool Put(const std::string& relative, const std::string& bytes) {
    const std::string path = scratch.Path("Nalve3/" + relative);
    files.push_back(path);
    return sys::ForceDirectories(path.substr(0, path.find_last_of('/'))) && sys::WriteWholeFile(path, bytes);
  }

  bool Make() {
    bool ok = Put("Nalve3.exe", "MZ");
    std::string list;
    for (int g = 0; g < 5; ++g) {
      const std::string n = "00" + std::to_string(g);
      list += "ゲーム" + std::to_string(g) + std::string(13, ' ') + "\r\n" + n + "\r\n";
      ok = ok && Put("Game/GameFile" + n + ".dat", "120\r\n1\r\n1\r\n0\r\n0\r\n20250101\r\n20251231\r\n");
      ok = ok && Put("Game/TeamList" + n + ".dat", "チーム              \r\n000\r\n");
      ok = ok && Put("Game/TeamFile" + n + ".dat", "120\r\n" + EmptyTeamRecord("000"));
    }
    ok = ok && Put("Game/GameFileList.dat", list);
    for (const char* kind : {"1EE", "225", "324"}) ok = ok && Put(std::string("Yosou/HNe/HNe") + kind + ".dat", std::string(245 * 40, 'h'));
    const std::string comment = CommentBytes(1), marks = UserMarkBytes();
    std::string tickets = "101\r\n";
    for (int t = 0; t < 20; ++t) tickets += "馬連　普0307\r\n1\r\n\r\n";
    for (int day = 0; day < kDays && ok; ++day) {
      const std::string date = "2025" + Two(1 + day / 6) + Two(1 + day % 6 * 5);
      for (const char* course : kCourses) {
        ok = ok && Put("Yosou/2025/SI/SI" + date + course + ".dat", marks);
        for (int race = 1; race <= kRaces && ok; ++race) {
          const std::string key = date + course + Two(race);
          ok = Put("Yosou/2025/YO/YO" + key + ".dat", comment);
          if (race % 2 == 0) ok = ok && Put("Yosou/2025/NK/NK" + key + ".dat", tickets);
          if (race % 4 == 0) ok = ok && Put("Yosou/2025/MM/MM" + key + "1.dat", "メモ\r\n");
        }
      }
    }
    return ok;
  }
};

// While it lives, GameDir and YosouDir lie in a fresh folder.
class FreshTargets {
 public:
  explicit FreshTargets(const std::string& folder) : game_(GameDir), yosou_(YosouDir) {
    GameDir = folder + "/Game";
    YosouDir = folder + "/Yosou";
    sys::ForceDirectories(GameDir);
    sys::ForceDirectories(YosouDir);
  }
  ~FreshTargets() {
    GameDir = game_;
    YosouDir = yosou_;
  }
  FreshTargets(const FreshTargets&) = delete;
  FreshTargets& operator=(const FreshTargets&) = delete;

 private:
  std::string game_, yosou_;
};

void RunMigration(benchmark::State& state, bool copyOnly) {
  if (!TheProgram().started) {
    state.SkipWithError("the program did not start");
    return;
  }
  OldYear old;
  if (!old.Make()) {
    state.SkipWithError("the old folder could not be written");
    return;
  }
  double seconds = 0;
  std::int64_t years = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sys::test::TempDir target;
    FreshTargets here(target.Path());
    state.ResumeTiming();
    const double start = NowSeconds();
    if (copyOnly) {
      const std::size_t root = old.scratch.Path().size();
      for (const std::string& file : old.files) {
        const std::string to = target.Path() + file.substr(root);
        if (!sys::ForceDirectories(to.substr(0, to.find_last_of('/'))) || !sys::CopyFile(file, to, true))
          state.SkipWithError("a file was not copied");
      }
    } else {
      const MigrationReport report = MigrateFolderFiles(PlanMigration(OldFolder(old.scratch.Path("Nalve3"))), {});
      if (report.broughtIn.empty() || !report.refused.empty()) state.SkipWithError("the year was not brought in whole");
    }
    seconds += NowSeconds() - start;
    ++years;
    state.PauseTiming();
    RemoveFolder(target.Path());
    state.ResumeTiming();
  }
  state.counters["files"] = static_cast<double>(old.files.size());
  if (years > 0) state.counters["s/year"] = seconds / static_cast<double>(years);
}
void BM_MigrationYear(benchmark::State& state) { RunMigration(state, false); }
void BM_MigrationCopy(benchmark::State& state) { RunMigration(state, true); }

BENCHMARK(BM_MigrationYear)->Name("BM_Migration/year")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MigrationCopy)->Name("BM_Migration/copy")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavrin::bench
