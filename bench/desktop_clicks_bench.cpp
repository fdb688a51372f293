// What a click costs on the desktop, from the click until the program is
// idle again with every window painted, on the offscreen Qt host with the
// default world's store (see bench/desktop_harness.h). Each iteration is a
// fresh start of the program in a child process, so each click is the first
// of its kind in that run, as a user meets it; a run before them, untimed,
// leaves in the store what the program keeps there. Every case first opens
// the world's busiest race day (the most races, on at most the three
// venues the one-day prediction holds) from the home page's race-day picker.
//
// BM_DesktopClick/day_load: the day chosen in the picker until its first
//   card shows. Counter: s/click.
// BM_DesktopClick/day_prediction: "1日全Ｒ予想" on the one-day page until
//   its grids show. Counters: s/click, races, MB/click (file bytes read),
//   cpu s/click (the processor time of the click's handler, which a busy
//   machine moves less than the time on the clock).
// BM_DesktopClick/win5_window: the menu's WIN5 window until it shows.
//   Counter: s/click.
// BM_DesktopClick/progeny_window: the sire label of a runner's horse window
//   until the progeny window shows, the question whether to switch the
//   bloodline indexes on answered at once (the time it stood is not
//   counted), the recent index built. Counter: s/click.
// BM_DesktopClick/quit: the main window closed by its title bar until the
//   program's process has ended. Counter: s/click.
// BM_DesktopClick/quit_after_weekend: the same after what a race weekend
//   opens: the store's last two race days, every race of a day's first
//   venue on the card's pages with its indices computed and a horse window
//   opened and closed from its odds page, then the live panel, the WIN5
//   window and the one-day prediction, the live panel left open. Counters:
//   s/click, races (the cards shown).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench/desktop_harness.h"
#include "bench/import_harness.h"
#include "betting/windows/win5_form.h"
#include "core/message_forms.h"
#include "core/main_form.h"
#include "explorers/windows/results_form.h"
#include "prediction/day_table.h"
#include "racecard_view/jikkyou_form.h"
#include "sys/bytes_read.h"
#include "sys/whole_file.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/pages.h"
#include "views/windows/uma_form.h"

namespace tavrin::bench {
namespace {

// Slots of the figures.
enum Slot { kClick, kDone, kAsked, kAnswered, kCount, kBefore, kBytes, kCpu };

// A left click at (x, y) of the control, as the mouse gives it.
void MouseClick(ui::TControl& control, int x, int y, bool twice = false) {
  control.UserMouseMove(0, x, y);
  control.UserMouseDown(ui::mbLeft, 0, x, y);
  control.UserMouseUp(ui::mbLeft, 0, x, y);
  control.UserClick();
  if (twice) control.UserDblClick();
}

void SelectPage(ui::TPageControl& pages, ui::TTabSheet& sheet) { pages.UserSelectPage(&sheet); }

// The processor time this process has used, in seconds.
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Runs a case: each iteration a run made by make, whose click took
// seconds(figures); nullopt skips the case. A first run, untimed, leaves in
// the store what the program keeps there (the standard-time tables of the
// day's meetings), settled, so that every timed run finds it, whatever the
// cases before this one wrote.
void RunCase(benchmark::State& state, const std::string& name, const std::function<void(DesktopScript&)>& make,
             const std::function<double(const DesktopFigures&)>& seconds, int quit = -1,
             double* count = nullptr) {
  if (!RunOnDesktop(name, make, quit)) {
    state.SkipWithError("the program did not start or a step did not come");
    return;
  }
  NoteStoreWritten();
  WaitUntilStoreSettles();
  double total = 0, bytes = 0, cpu = 0;
  for (auto _ : state) {
    const std::optional<DesktopFigures> figures = RunOnDesktop(name, make, quit);
    if (!figures) {
      state.SkipWithError("the program did not start or a step did not come");
      return;
    }
    const double s = seconds(*figures);
    total += s;
    if (count) *count = (*figures)[kCount];
    bytes += (*figures)[kBytes];
    cpu += (*figures)[kCpu];
    state.SetIterationTime(s);
  }
  state.counters["s/click"] = total / static_cast<double>(state.iterations());
  if (bytes > 0) state.counters["MB/click"] = bytes / 1e6 / static_cast<double>(state.iterations());
  if (cpu > 0) state.counters["cpu s/click"] = cpu / static_cast<double>(state.iterations());
}

double Taken(const DesktopFigures& f) { return f[kDone] - f[kClick]; }

void BM_DayLoad(benchmark::State& state) {
  RunCase(
      state, "BM_DesktopClick/day_load",
      [](DesktopScript& script) {
        PickRaceDay(script, BusiestRaceDay(), kClick, kDone);
        CloseMainWindow(script, -1);
      },
      Taken);
}

void BM_DayPrediction(benchmark::State& state) {
  double races = 0;
  RunCase(
      state, "BM_DesktopClick/day_prediction",
      [](DesktopScript& script) {
        PickRaceDay(script, BusiestRaceDay());
        script.Act([] { SelectPage(MainForm->MainPage, MainForm->AllYosouSht); });
        script.Settled(kBefore);
        script.Mark(kClick);
        script.Act([&script] {
          const std::uint64_t before = sys::FileBytesRead;
          const double cpuBefore = ProcessCpuSeconds();
          ClickOn(*MainForm, "AllYosouBtn");
          script.figures[kCpu] = ProcessCpuSeconds() - cpuBefore;
          script.figures[kBytes] = static_cast<double>(sys::FileBytesRead - before);
        });
        script.Settled(kDone);
        script.Until([&script] {
          double n = 0;
          for (const auto& venue : IchinichiInRun) n += static_cast<double>(std::count(venue.begin(), venue.end(), true));
          script.figures[kCount] = n;
          return true;
        });
        CloseMainWindow(script, -1);
      },
      Taken, -1, &races);
  state.counters["races"] = races;
}

void BM_Win5Window(benchmark::State& state) {
  RunCase(
      state, "BM_DesktopClick/win5_window",
      [](DesktopScript& script) {
        PickRaceDay(script, BusiestRaceDay());
        script.Settled(kBefore);
        script.Mark(kClick);
        script.Act([] { ClickOn(*MainForm, "Win5WindowMenu"); });
        script.Until([&script] {
          if (!Showing(WIN5Form)) return false;
          script.figures[kDone] = NowSeconds();
          WIN5Form->UserClose();
          return true;
        });
        script.Settled(kBefore);
        CloseMainWindow(script, -1);
      },
      Taken);
}

void BM_ProgenyWindow(benchmark::State& state) {
  RunCase(
      state, "BM_DesktopClick/progeny_window",
      [](DesktopScript& script) {
        PickRaceDay(script, BusiestRaceDay());
        script.Act([] { SelectPage(MainForm->ShutsuPage, MainForm->OddsSht); });
        script.Act([] {
          auto* grid = MainForm->Find<ui::TStringGrid>("OddsGrid");
          if (!grid) return;
          grid->UserClickCell(3, 3);
          MouseClick(*grid, 150, 62, true);
        });
        script.Until([] { return Showing(UmaForm); });
        script.Settled(kBefore);
        script.Mark(kClick);
        script.Act([] {
          if (auto* label = UmaForm->Find<ui::TControl>("MChichiLbl")) MouseClick(*label, 3, 3);
        });
        script.Until([&script] {
          if (!Showing(KakuninForm)) return false;
          script.figures[kAsked] = NowSeconds();
          ClickOn(*KakuninForm, "HaiBtn");
          script.figures[kAnswered] = NowSeconds();
          return true;
        });
        script.Settled(kDone);
        script.Until([] { return Showing(ShubobaForm); });
        CloseMainWindow(script, -1);
      },
      [](const DesktopFigures& f) { return (f[kAsked] - f[kClick]) + (f[kDone] - f[kAnswered]); });
}

void BM_Quit(benchmark::State& state) {
  RunCase(
      state, "BM_DesktopClick/quit",
      [](DesktopScript& script) {
        PickRaceDay(script, BusiestRaceDay());
        script.Settled(kBefore);
        CloseMainWindow(script, kClick);
      },
      Taken, kDone);
}

// The last two race days up to the world's Thursday (yyyymmdd, newest
// first) that the store of the run's program folder lists; fewer when it
// lists fewer.
std::vector<std::string> LastRaceDays() {
  std::vector<std::string> days;
  const char* home = std::getenv("TAVRIN_HOME");
  const std::string list = std::string(home ? home : "") + "/JraData/2026/RA/RAList2026.dat";
  for (const std::string& line : sys::ReadLines(list).value_or(std::vector<std::string>{})) {
    if (line.size() >= 8 && line.substr(0, 8) <= "20261210") days.push_back(line.substr(0, 8));
    if (days.size() == 2) break;
  }
  return days;
}

// Picks item index of the main window's combo box of that name.
void PickItem(const std::string& name, int index) {
  auto* box = MainForm->Find<ui::TComboBox>(name);
  if (box && index < box->Items.Count()) box->UserSelect(index);
}

void BM_QuitAfterWeekend(benchmark::State& state) {
  constexpr int kRaces = 12;
  double races = 0;
  RunCase(
      state, "BM_DesktopClick/quit_after_weekend",
      [](DesktopScript& script) {
        for (const std::string& day : LastRaceDays()) {
          // The day is picked from the home tab, as at the start.
          script.Act([] { SelectPage(MainForm->MainPage, MainForm->HomeSht); });
          PickRaceDay(script, day);
          for (int r = 0; r < kRaces; ++r) {
            script.Act([r, &script] {
              script.figures[kCount] += 1;
              PickItem("KeibajouBox", 0);
              PickItem("RaceBox", r);
              for (ui::TTabSheet* sheet : {&MainForm->YosouSht, &MainForm->ShisuSht, &MainForm->TenkaiSht,
                                           &MainForm->CourseSht, &MainForm->GosouSht})
                SelectPage(MainForm->ShutsuPage, *sheet);
              SelectPage(MainForm->ShutsuPage, MainForm->YosouSht);
              ClickOn(*MainForm, "YShisuBtn");
              SelectPage(MainForm->ShutsuPage, MainForm->OddsSht);
              if (auto* grid = MainForm->Find<ui::TStringGrid>("OddsGrid")) {
                grid->UserClickCell(3, 3);
                MouseClick(*grid, 150, 62, true);
              }
              if (Showing(UmaForm)) UmaForm->UserClose();
            });
          }
        }
        script.Act([] { ClickOn(*MainForm, "JikkyouBtn"); });
        script.Until([] { return Showing(JikkyouForm); });
        script.Act([] { ClickOn(*MainForm, "Win5WindowMenu"); });
        script.Until([] {
          // A day without WIN5 data asks whether to open the window all the same.
          if (Showing(KakuninForm)) ClickOn(*KakuninForm, "HaiBtn");
          if (!Showing(WIN5Form)) return false;
          WIN5Form->UserClose();
          return true;
        });
        script.Act([] {
          SelectPage(MainForm->MainPage, MainForm->AllYosouSht);
          ClickOn(*MainForm, "AllYosouBtn");
        });
        script.Settled(kBefore);
        CloseMainWindow(script, kClick);
      },
      Taken, kDone, &races);
  state.counters["races"] = races;
}

}  // namespace

BENCHMARK(BM_DayLoad)->Name("BM_DesktopClick/day_load")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayPrediction)
    ->Name("BM_DesktopClick/day_prediction")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Win5Window)
    ->Name("BM_DesktopClick/win5_window")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgenyWindow)
    ->Name("BM_DesktopClick/progeny_window")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Quit)->Name("BM_DesktopClick/quit")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuitAfterWeekend)
    ->Name("BM_DesktopClick/quit_after_weekend")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace tavrin::bench
