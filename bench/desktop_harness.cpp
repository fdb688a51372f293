#include "bench/desktop_harness.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "app/program.h"
#include "app/program_state.h"
#include "bench/case_in_child.h"
#include "bench/import_harness.h"
#include "core/main_form.h"
#include "core/program_clock.h"
#include "core/settings.h"
#include "core/title_form.h"
#include "core/welcome_form.h"
#include "prediction/day_table.h"
#include "racecard/race_day_loading.h"
#include "racecard/windows/shutsuba_form.h"
#include "sys/jvlink.h"
#include "sys/whole_file.h"
#include "tests/sys/fixtures.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/menus.h"
#include "ui/qt/qt_host.h"

namespace tavrin::bench {
namespace {

namespace fs = std::filesystem;

// The world's Thursday at noon, as the other cases stand on it.
constexpr ClockTime kThursdayNoon{2026, 12, 10, 12, 0, 0, 0};
// How long a step may wait before the run is given up.
constexpr double kStepLimitSeconds = 120;

// The scratch folder of the desktop runs; empty when it could not be made.
const std::string& ScratchFolder() {
  static std::unique_ptr<sys::test::TempDir> dir;
  static const std::string folder = [] {
    dir = std::make_unique<sys::test::TempDir>();
    return dir->Path();
  }();
  return folder;
}

// A program folder for a run under ScratchFolder: JraData with the store's
// year folders linked, the lock folder beside it, and the settings file of
// settings (when not empty). Empty when it could not be made.
std::string MakeProgramFolder(const std::string& name, const std::string& settings) {
  const std::string& store = DefaultWorldStore();
  if (store.empty() || ScratchFolder().empty()) return "";
  const std::string home = ScratchFolder() + "/" + name;
  std::error_code error;
  fs::remove_all(home, error);
  fs::create_directories(home + "/JraData", error);
  fs::create_directories(home + "/lock", error);
  if (error || !LinkStoreYears(store, home + "/JraData")) return "";
  // The rest of the store (the year list, index folders) is copied.
  for (const fs::directory_entry& entry : fs::directory_iterator(store, error)) {
    const std::string name = entry.path().filename().string();
    if (fs::exists(home + "/JraData/" + name)) continue;
    fs::copy(entry.path(), home + "/JraData/" + name, fs::copy_options::recursive, error);
    if (error) return "";
  }
  if (!settings.empty()) {
    fs::copy_file(settings, home + "/Tavrin-ini.dat", error);
    if (error) return "";
  }
  return home;
}

// A file that gives Qt's offscreen platform one screen of 1366 x 768, the
// size of a common laptop's; "" when it cannot be written.
std::string ScreenConfig() {
  static const std::string path = [] {
    const std::string file = ScratchFolder() + "/screen.json";
    return sys::WriteWholeFile(file, R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1366, )"
                                     R"("height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               ? file
               : std::string();
  }();
  return path;
}

// Set in a child started by InChild: the descriptor its figures go to.
constexpr char kChildOut[] = "TAVRIN_DESKTOP_OUT";

// What the child does: the program on the Qt host in home, the script made
// by make run from the idle calls until the main window is closed; its
// figures go back to the parent, and the process ends as the desktop
// program's does (app/main.cpp).
[[noreturn]] void RunChild(const std::string& home, const std::function<void(DesktopScript&)>& make) {
  setenv("TAVRIN_LOCK_DIR", (home + "/lock").c_str(), 1);
  ResetProgramState();
  StartClockAt(kThursdayNoon);
  static int argc = 1;
  static char name[] = "tavrin";
  static char* argv[] = {name, nullptr};
  auto host = std::make_unique<ui::QtHost>(argc, argv);
  ui::Init(*host);
  sys::CreateJVLink = [] { return std::make_unique<sys::StandInDataService>(); };
  DesktopScript script;
  make(script);
  const double limit = NowSeconds() + kStepLimitSeconds;
  bool late = false;
  host->IdleHandler = [&] {
    if (NowSeconds() > limit) {
      late = true;
      if (ui::Application->MainForm()) ui::Application->MainForm()->Close();
      return false;
    }
    return script.Idle();
  };
  ProgramLocks locks;
  bool ok = StartProgram(locks);
  if (ok) ui::Application->Run();
  ok = ok && !late && script.Done();
  host->IdleHandler = nullptr;
  host.reset();
  EndProgramProcess(ok && TellParent(kChildOut, script.figures.data(), sizeof script.figures) ? 0 : 1);
}

// Runs RunChild in a fresh process: this program started again on the case
// named caseName alone, which then runs make at once (RunOnDesktop), so
// that the child pays what a started program pays (nothing shared with
// this process's memory). Its figures, nullopt when it failed.
std::optional<DesktopFigures> InChild(const std::string& caseName, const std::string& home, int quit,
                                      bool first) {
  std::vector<std::pair<std::string, std::string>> env{{"TAVRIN_HOME", home}, {"TAVRIN_BENCH_DAY", BusiestRaceDay()}};
  if (first) env.emplace_back("TAVRIN_BENCH_FIRST", "1");
  // TAVRIN_BENCH_DISPLAY=1 runs on the display Qt finds (DISPLAY), as the
  // desktop program does, for a look at what a window system adds.
  const char* display = std::getenv("TAVRIN_BENCH_DISPLAY");
  if (!display || std::string(display) != "1") {
    const std::string screen = ScreenConfig();
    env.emplace_back("QT_QPA_PLATFORM", screen.empty() ? "offscreen" : "offscreen:configfile=" + screen);
  }
  DesktopFigures figures{};
  double ended = 0;
  if (!RunCaseInChild(caseName, env, kChildOut, figures.data(), sizeof figures, &ended)) return std::nullopt;
  if (quit >= 0) figures[static_cast<size_t>(quit)] = ended;
  return figures;
}

// The settings of a completed set-up, written by a first start on the
// desktop host (its welcome box closed); empty when that failed.
const std::string& PreparedSettings(const std::string& caseName) {
  static const std::string path = [&caseName]() -> std::string {
    const std::string home = MakeProgramFolder("first", "");
    if (home.empty()) return "";
    const auto figures = InChild(caseName, home, -1, true);
    const std::string settings = home + "/Tavrin-ini.dat";
    return figures && fs::exists(settings) ? settings : std::string();
  }();
  return path;
}

// The first start's script: the welcome box closed, the set-up noted as
// complete.
void FirstStart(DesktopScript& script) {
  script.Until([] { return Showing(WelcomeForm); });
  script.Act([] {
    CloseWelcome();
    JVSetupLevel = 6;
  });
  CloseMainWindow(script, -1);
}

// Whether the one-day prediction's table has room for every venue of the
// day whose race file is path (a day of four venues leaves one out, and the
// program says so in a box).
bool DayTableHoldsDay(const std::string& path) {
  const sys::IoResult<std::string> records = sys::ReadWholeFile(path);
  if (!records) return false;
  int venues = 0;
  for (int jyo = 1; jyo <= 10; ++jyo) {
    const std::string code = (jyo < 10 ? "0" : "") + std::to_string(jyo);
    if (DayVenueOfRace(*records, code)) ++venues;
  }
  return venues <= kDayTableVenues;
}

}  // namespace

DesktopScript& DesktopScript::Until(std::function<bool()> step) {
  steps_.push_back(std::move(step));
  return *this;
}

DesktopScript& DesktopScript::Act(std::function<void()> action) {
  steps_.push_back([this, action = std::move(action)] {
    ++next_;  // the steps after it may run from a modal loop it opens
    ++acting_;
    action();
    --acting_;
    return false;
  });
  return *this;
}

DesktopScript& DesktopScript::Settled(int slot) {
  return Until([this, slot] {
    if (acting_ > 0) return false;
    figures[static_cast<size_t>(slot)] = NowSeconds();
    return true;
  });
}

DesktopScript& DesktopScript::Mark(int slot) {
  return Until([this, slot] {
    figures[static_cast<size_t>(slot)] = NowSeconds();
    return true;
  });
}

bool DesktopScript::Idle() {
  if (next_ >= steps_.size()) return false;
  // The title window closes itself after its time; a user waits it out.
  if (Showing(TitleForm)) return false;
  const size_t at = next_;
  const bool done = steps_[at]();
  if (done && next_ == at) ++next_;
  return done || next_ != at;
}

std::string BusiestRaceDay() {
  if (const char* given = std::getenv("TAVRIN_BENCH_DAY")) return given;
  static const std::string day = [] {
    std::string busiest;
    std::uintmax_t most = 0;
    const std::string& store = DefaultWorldStore();
    if (store.empty()) return busiest;
    std::error_code error;
    for (const fs::directory_entry& year : fs::directory_iterator(store, error)) {
      if (!year.is_directory()) continue;
      for (const fs::directory_entry& file : fs::directory_iterator(year.path() / "RA", error)) {
        const std::string name = file.path().filename().string();
        if (name.size() < 10 || name.compare(0, 2, "RA") != 0 || !std::isdigit(static_cast<unsigned char>(name[2])))
          continue;
        const std::uintmax_t size = file.file_size(error);
        if (error || size <= most || !DayTableHoldsDay(file.path().string())) continue;
        most = size;
        busiest = name.substr(2, 8);
      }
    }
    return busiest;
  }();
  return day;
}

bool Showing(const ui::TForm* form) { return form && form->Visible; }

void ClickOn(ui::TForm& form, const std::string& name) {
  if (auto* control = form.Find<ui::TControl>(name)) {
    control->UserClick();
  } else if (auto* item = form.Find<ui::TMenuItem>(name)) {
    item->UserClick();
  }
}

void PickRaceDay(DesktopScript& script, const std::string& day, int clickSlot, int loadedSlot) {
  script.Until([] { return MainForm && Showing(MainForm) && !WelcomeForm; });
  script.Act([] { ClickOn(*MainForm, "HMHirakuBtn"); });
  script.Until([day] {
    if (!Showing(ShutsubaForm)) return false;
    TShutsubaForm& form = *ShutsubaForm;
    int row = -1;
    for (int i = 0; i < form.ShutsuLst.Items.Count(); ++i)
      if (form.ShutsuLst.Items[i].rfind(day, 0) == 0) row = i + 1;
    if (row < 0) return false;
    form.ShutsuGrid.UserClickCell(3, row);
    return true;
  });
  if (clickSlot >= 0) script.Mark(clickSlot);
  // The second click on the chosen row opens the day.
  script.Until([] {
    ShutsubaForm->ShutsuGrid.UserClickCell(3, ShutsubaForm->ShutsuGrid.Row());
    return true;
  });
  if (loadedSlot >= 0) script.Settled(loadedSlot);
}

void CloseMainWindow(DesktopScript& script, int slot) {
  script.Until([&script, slot] {
    if (slot >= 0) script.figures[static_cast<size_t>(slot)] = NowSeconds();
    MainForm->UserClose();
    return true;
  });
}

std::optional<DesktopFigures> RunOnDesktop(const std::string& caseName,
                                           const std::function<void(DesktopScript&)>& make, int quit) {
  if (std::getenv(kChildOut) != nullptr) {
    const bool first = std::getenv("TAVRIN_BENCH_FIRST") != nullptr;
    RunChild(std::getenv("TAVRIN_HOME"), first ? FirstStart : make);
  }
  const std::string& settings = PreparedSettings(caseName);
  if (settings.empty()) return std::nullopt;
  const std::string home = MakeProgramFolder("run", settings);
  if (home.empty()) return std::nullopt;
  return InChild(caseName, home, quit, false);
}

}  // namespace tavrin::bench
