// The program's start and quit on the headless host, with the default
// world's store in its folder (copied once, untimed) and its settings file
// written by a first start. Each iteration runs in a child process of its
// own, as a start does: the program's state is made afresh there and the
// child ends without tearing down what the benchmark process holds.
//
// BM_ProgramStart: from StartProgram until the title window shows, and from
// the title's close until the main window's first activation is done (the
// title's own 1.5 seconds are not timed: the clock is moved on over them).
// Counters: s/start, and to_title_s and after_title_s of it.
//
// BM_ProgramQuit: the started program's main window closed as the command
// palette's Q closes it, until the program has let go of its windows.
// Counter: s/quit.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/program.h"
#include "app/program_state.h"
#include "bench/import_harness.h"
#include "core/settings.h"
#include "core/welcome_form.h"
#include "sys/local_data_service.h"
#include "tests/sys/fixtures.h"
#include "ui/testing.h"

namespace tavrin::bench {
namespace {

// What a child measured, in seconds; ok is false when the start failed.
struct StartFigures {
  bool ok = false;
  double toTitle = 0;
  double afterTitle = 0;
  double quit = 0;
};

// The program folder: the default world's store as JraData; empty when it
// could not be made.
const std::string& ProgramFolder() {
  static std::unique_ptr<sys::test::TempDir> dir;
  static const std::string folder = []() -> std::string {
    const std::string& store = DefaultWorldStore();
    if (store.empty()) return "";
    dir = std::make_unique<sys::test::TempDir>();
    std::error_code error;
    std::filesystem::copy(store, dir->Path("home/JraData"), std::filesystem::copy_options::recursive, error);
    std::filesystem::create_directories(dir->Path("lock"), error);
    return error ? std::string() : dir->Path("home");
  }();
  return folder;
}

// Starts the program in this (child) process and closes it again.
StartFigures StartAndQuit(const std::string& home) {
  StartFigures figures;
  setenv("TAVRIN_HOME", home.c_str(), 1);
  setenv("TAVRIN_LOCK_DIR", (home + "/../lock").c_str(), 1);
  ResetProgramState();
  ui::HeadlessHost host;
  ui::Init(host);
  sys::CreateJVLink = [] { return std::make_unique<sys::StandInDataService>(); };
  ProgramLocks locks;
  double titleClosed = 0;
  try {
    std::optional<ui::testing::ModalScript> answers;
    ui::testing::ModalScript& script = answers.emplace();
    const double start = NowSeconds();
    script.Then("TTitleForm", [&](ui::TForm&) {
      figures.toTitle = NowSeconds() - start;
      ui::testing::AdvanceTime(1600);
      titleClosed = NowSeconds();
    });
    // The first, untimed start on a folder without settings shows the
    // welcome beside the main window, closed by its button; it leaves the
    // settings of a completed 10-year set-up.
    const bool first = !std::filesystem::exists(home + "/Tavrin-ini.dat");
    if (!StartProgram(locks)) return figures;
    ui::Application->MainForm()->Show();
    ui::Application->ProcessMessages();
    if (first) CloseWelcome();
    figures.afterTitle = NowSeconds() - titleClosed;
    if (script.Pending() != 0) return figures;
    if (first) JVSetupLevel = 6;
    const double quitStart = NowSeconds();
    ui::Application->MainForm()->Close();
    answers.reset();  // before the application goes
    ui::Shutdown();
    figures.quit = NowSeconds() - quitStart;
    figures.ok = true;
  } catch (const ui::UnansweredModal&) {
    return figures;
  }
  return figures;
}

// Runs StartAndQuit in a child process; nullopt when the child failed.
std::optional<StartFigures> RunChild(const std::string& home) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    close(fds[0]);
    const StartFigures figures = StartAndQuit(home);
    const bool written = write(fds[1], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  StartFigures figures;
  const bool read = ::read(fds[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !figures.ok) return std::nullopt;
  return figures;
}

// The program folder with its settings written by a first start; empty,
// with the error given to state, when there is none.
std::string PreparedFolder(benchmark::State& state) {
  const std::string& home = ProgramFolder();
  if (home.empty()) {
    state.SkipWithError("the store could not be set up");
    return "";
  }
  if (!std::filesystem::exists(home + "/Tavrin-ini.dat") && !RunChild(home)) {
    state.SkipWithError("the program did not start");
    return "";
  }
  return home;
}

void BM_ProgramStart(benchmark::State& state) {
  const std::string home = PreparedFolder(state);
  if (home.empty()) return;
  double toTitle = 0, afterTitle = 0;
  for (auto _ : state) {
    const std::optional<StartFigures> figures = RunChild(home);
    if (!figures) {
      state.SkipWithError("the program did not start");
      return;
    }
    toTitle += figures->toTitle;
    afterTitle += figures->afterTitle;
    state.SetIterationTime(figures->toTitle + figures->afterTitle);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["s/start"] = (toTitle + afterTitle) / n;
  state.counters["to_title_s"] = toTitle / n;
  state.counters["after_title_s"] = afterTitle / n;
}

void BM_ProgramQuit(benchmark::State& state) {
  const std::string home = PreparedFolder(state);
  if (home.empty()) return;
  double quit = 0;
  for (auto _ : state) {
    const std::optional<StartFigures> figures = RunChild(home);
    if (!figures) {
      state.SkipWithError("the program did not start");
      return;
    }
    quit += figures->quit;
    state.SetIterationTime(figures->quit);
  }
  state.counters["s/quit"] = quit / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_ProgramStart)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramQuit)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
