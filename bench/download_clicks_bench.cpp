// Clicks that fetch from the data service, through the path the button runs
// (the download window in real time on the headless host, bench/
// import_harness.h), on the default world's service and a store set up by
// the minimal set-up on the Friday noon before its race weekend (made once,
// untimed, and copied afresh for each iteration). Each iteration starts the
// clock at the case's moment, does untimed what the user did before the
// click (opening the day's card, a window), then times the click until the
// program is idle again, or until the window it opens is up. Message
// windows are answered at once. Counters: s/click, and windows (download
// windows shown by the click).
//
// BM_DownloadClick/update_sat16, update_sun17: the home tab's "データ更新" on
// Saturday at 16:00 and on Sunday at 17:00: the day's new records.
// BM_DownloadClick/uma_update_sat16: the horse page's "データ更新", Saturday
//   at 16:00.
// BM_DownloadClick/odds_refresh: the race card's "オッズ更新", Saturday 09:30.
// BM_DownloadClick/live_refresh: the live panel's "更新", Saturday 09:30.
// BM_DownloadClick/scratches: the race card's "取り消し馬" until its window
//   is up, Saturday 09:30.
// BM_DownloadClick/slope_refresh: "坂路更新" of the odds page, its first
//   fetch (the question answered), Saturday 09:30.
// BM_DownloadClick/day_prediction: "1日全Ｒ予想" of Saturday's 36 races at
//   09:30, odds fetched first.
// BM_DownloadClick/win5_window: the WIN5 window's first opening on Sunday at
//   10:00 (it fetches the day's WIN5 data) until it is up.
// BM_DownloadClick/win5_refresh: the WIN5 window's "予想配当更新", Sunday
//   10:00.
// BM_DownloadClick/win5_result: the WIN5 window's "結果", Sunday 15:50 (the
//   results of the legs run so far fetched).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "bench/desktop_harness.h"
#include "bench/import_harness.h"
#include "core/data_service.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/program_clock.h"
#include "core/settings.h"
#include "racecard_view/jikkyou_form.h"
#include "store/store_files.h"
#include "sys/local_data_service.h"
#include "ui/pages.h"
#include "ui/testing.h"

namespace tavrin::bench {
namespace {

namespace fs = std::filesystem;
namespace ut = ui::testing;

constexpr ClockTime kFridayNoon{2026, 12, 11, 12, 0, 0, 0};
constexpr ClockTime kSaturdayMorning{2026, 12, 12, 9, 30, 0, 0};
constexpr ClockTime kSaturday16{2026, 12, 12, 16, 0, 0, 0};
constexpr ClockTime kSundayMorning{2026, 12, 13, 10, 0, 0, 0};
constexpr ClockTime kSundayAfternoon{2026, 12, 13, 15, 50, 0, 0};
constexpr ClockTime kSunday17{2026, 12, 13, 17, 0, 0, 0};

// The store and settings of the minimal set-up on the Friday noon.
struct FridayState {
  std::string store;
  std::array<std::string, 7> stamps, backups;
  std::uint8_t level = 0;
};

// The program's service: the default world's, publishing by the program's clock.
bool ConnectDefaultWorld() {
  const std::string& feed = DefaultWorldFeed();
  if (feed.empty() || !TheProgram().started) return false;
  auto service = std::make_unique<sys::LocalDataService>(feed, [] { return sys::ServiceClock(); });
  if (service->JVInit("Tavrin1.97") != 0) return false;
  JVLinkObj = std::move(service);
  return true;
}

// Made once; null when the set-up failed.
const FridayState* Friday() {
  static const std::unique_ptr<FridayState> state = []() -> std::unique_ptr<FridayState> {
    if (!ConnectDefaultWorld()) return nullptr;
    auto friday = std::make_unique<FridayState>();
    friday->store = TheProgram().home.Path() + "/FridayStore";
    const OnStoreFolder folder(friday->store);
    if (!RunMinimalSetup(kFridayNoon).empty()) return nullptr;
    friday->stamps = ImportStamp;
    friday->backups = ImportStampBackup;
    friday->level = JVSetupLevel;
    return friday;
  }();
  return state.get();
}

// The Friday store afresh at JraDataDir (a folder of its own), the settings
// of then, the clock at moment. False when the copy failed.
bool FridayAgain(const FridayState& friday, const ClockTime& moment) {
  JraDataDir = TheProgram().home.Path() + "/ClickStore";
  RemoveFolder(JraDataDir);
  std::error_code error;
  fs::copy(friday.store, JraDataDir, fs::copy_options::recursive, error);
  if (error) return false;
  // What was kept of the store's files is not that of these.
  ++StoreGeneration;
  ImportStamp = friday.stamps;
  ImportStampBackup = friday.backups;
  JVSetupLevel = friday.level;
  StartClockAt(moment);
  return true;
}

// The main window's tab, picked as the user picks it.
void ShowTab(ui::TTabSheet& sheet) { MainForm->MainPage.UserSelectPage(&sheet); }

// This week's card from the home tab ("今週の出馬表を開く"); false when none opened.
bool OpenThisWeeksCard() {
  ShowTab(MainForm->HomeSht);
  ClickOn(*MainForm, "HMKonshuuBtn");
  return MainForm->MainPage.ActivePage() == &MainForm->ShutsuSht;
}

// The time of a click: from its start until it returns, unless the click
// starts it later (a click inside a window it opened first) or stops it
// earlier (at a window that it brings up).
struct ClickTime {
  double start = NowSeconds();
  std::optional<double> stop;
  void Start() { start = NowSeconds(); }
  void Stop() { stop = NowSeconds(); }
};

// A click timed: what the user did before (false: the case cannot run), then
// the click with the modal windows it brings answered by script.
struct Click {
  ClockTime at;
  std::function<bool()> before;
  std::function<void(ut::ModalScript& script, ClickTime& time)> click;
};

void RunClick(benchmark::State& state, const Click& c) {
  const FridayState* friday = Friday();
  if (!friday) {
    state.SkipWithError("the Friday store could not be set up");
    return;
  }
  StartCaseAfresh();
  ConnectDefaultWorld();
  RealTimeHost& host = TheProgram().host;
  const std::string programStore = JraDataDir;
  double total = 0;
  int windows = 0;
  for (auto _ : state) {
    // What comes before may fetch too (the download window then runs as on the desktop).
    host.RunInRealTime(true);
    bool prepared = false;
    try {
      prepared = FridayAgain(*friday, c.at) && c.before();
    } catch (const ui::UnansweredModal&) {
    }
    if (!prepared) {
      host.RunInRealTime(false);
      state.SkipWithError("the click could not be prepared");
      break;
    }
    host.downloadShows = 0;
    std::string failure;
    host.RunInRealTime(true);
    ClickTime time;
    try {
      ut::ModalScript script;
      c.click(script, time);
    } catch (const ui::UnansweredModal& e) {
      failure = e.what();
    }
    const double seconds = time.stop.value_or(NowSeconds()) - time.start;
    host.RunInRealTime(false);
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      break;
    }
    state.SetIterationTime(seconds);
    total += seconds;
    windows = host.downloadShows;
  }
  RemoveFolder(JraDataDir);
  JraDataDir = programStore;
  Clock = ReadLocalClock;
  UpdateNowStamp();
  if (state.iterations() == 0 || total == 0) return;
  state.counters["s/click"] = total / static_cast<double>(state.iterations());
  state.counters["windows"] = windows;
}

// Answers any message window of the click at once.
void AnswerMessages(ut::ModalScript& script, int count) {
  for (int i = 0; i < count; ++i) script.Press("TPrintForm", "TojiruBtn");
}

void BM_UpdateSat16(benchmark::State& state) {
  RunClick(state, {kSaturday16, [] { return true; }, [](ut::ModalScript& script, ClickTime&) {
                     AnswerMessages(script, 1);  // what came in
                     ShowTab(MainForm->HomeSht);
                     ClickOn(*MainForm, "NRTourokuBtn");
                   }});
}

void BM_UpdateSun17(benchmark::State& state) {
  RunClick(state, {kSunday17, [] { return true; }, [](ut::ModalScript& script, ClickTime&) {
                     AnswerMessages(script, 1);
                     ShowTab(MainForm->HomeSht);
                     ClickOn(*MainForm, "NRTourokuBtn");
                   }});
}

void BM_UmaUpdateSat16(benchmark::State& state) {
  RunClick(state, {kSaturday16,
                   [] {
                     ut::ModalScript none;  // the page opens as a user finds it, nothing asked
                     ShowTab(MainForm->UmaSht);
                     return none.Pending() == 0;
                   },
                   [](ut::ModalScript& script, ClickTime&) {
                     AnswerMessages(script, 1);
                     ClickOn(*MainForm, "UTourokuBtn");
                   }});
}

void BM_OddsRefresh(benchmark::State& state) {
  RunClick(state, {kSaturdayMorning, OpenThisWeeksCard, [](ut::ModalScript&, ClickTime&) {
                     ClickOn(*MainForm, "OddsBtn");
                   }});
}

void BM_LiveRefresh(benchmark::State& state) {
  RunClick(state, {kSaturdayMorning,
                   [] {
                     if (!OpenThisWeeksCard()) return false;
                     ClickOn(*MainForm, "JikkyouBtn");
                     return Showing(JikkyouForm);
                   },
                   [](ut::ModalScript&, ClickTime&) { ClickOn(*JikkyouForm, "KoushinBtn"); }});
}

void BM_Scratches(benchmark::State& state) {
  RunClick(state, {kSaturdayMorning, OpenThisWeeksCard, [](ut::ModalScript& script, ClickTime& time) {
                     script.Then("TToriForm", [&time](ui::TForm& form) {
                       time.Stop();
                       ClickOn(form, "TojiruBtn");
                     });
                     ClickOn(*MainForm, "TorikeshiBtn");
                   }});
}

void BM_SlopeRefresh(benchmark::State& state) {
  RunClick(state, {kSaturdayMorning,
                   [] {
                     if (!OpenThisWeeksCard()) return false;
                     MainForm->ShutsuPage.UserSelectPage(&MainForm->OddsSht);
                     auto* memos = MainForm->Find<ui::TPageControl>("MemoPage");
                     auto* training = MainForm->Find<ui::TTabSheet>("ChoukyouSht");
                     if (!memos || !training) return false;
                     memos->UserSelectPage(training);
                     return true;
                   },
                   [](ut::ModalScript& script, ClickTime&) {
                     script.Press("TKakuninForm", "HaiBtn");  // the first fetch reaches two months back
                     ClickOn(*MainForm, "HanroKoushinBtn");
                   }});
}

void BM_DayPrediction(benchmark::State& state) {
  RunClick(state, {kSaturdayMorning,
                   [] {
                     if (!OpenThisWeeksCard()) return false;
                     ShowTab(MainForm->AllYosouSht);
                     return true;
                   },
                   [](ut::ModalScript&, ClickTime&) { ClickOn(*MainForm, "AllYosouBtn"); }});
}

// Sunday's card opened, and the WIN5 window once (its first opening fetches
// the day's WIN5 data); false when it did not open.
bool OpenWin5Once() {
  if (!OpenThisWeeksCard()) return false;
  ut::ModalScript script;
  script.Then("TWIN5Form", [](ui::TForm& form) { ClickOn(form, "TojiruBtn"); });
  ClickOn(*MainForm, "Win5WindowMenu");
  return script.Pending() == 0;
}

void BM_Win5Window(benchmark::State& state) {
  RunClick(state, {kSundayMorning, OpenThisWeeksCard, [](ut::ModalScript& script, ClickTime& time) {
                     script.Then("TWIN5Form", [&time](ui::TForm& form) {
                       time.Stop();
                       ClickOn(form, "TojiruBtn");
                     });
                     ClickOn(*MainForm, "Win5WindowMenu");
                   }});
}

// A click on button of the WIN5 window, opened a second time at the moment
// at, the messages it shows answered; only the click is timed.
void RunWin5Click(benchmark::State& state, const ClockTime& at, const char* button, int messages) {
  RunClick(state, {at, OpenWin5Once, [button, messages](ut::ModalScript& script, ClickTime& time) {
                     script.Then("TWIN5Form", [&time, button, messages](ui::TForm& form) {
                       ut::ModalScript answers;
                       AnswerMessages(answers, messages);
                       time.Start();
                       ClickOn(form, button);
                       time.Stop();
                       ClickOn(form, "TojiruBtn");
                     });
                     ClickOn(*MainForm, "Win5WindowMenu");
                   }});
}

void BM_Win5Refresh(benchmark::State& state) { RunWin5Click(state, kSundayMorning, "KoushinBtn2", 0); }
void BM_Win5Result(benchmark::State& state) { RunWin5Click(state, kSundayAfternoon, "KekkaBtn", 1); }

// Each case: three clicks, each on a fresh copy of the Friday store.
const bool kRegistered = [] {
  const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
      {"update_sat16", BM_UpdateSat16}, {"update_sun17", BM_UpdateSun17},     {"uma_update_sat16", BM_UmaUpdateSat16},
      {"odds_refresh", BM_OddsRefresh}, {"live_refresh", BM_LiveRefresh},     {"scratches", BM_Scratches},
      {"slope_refresh", BM_SlopeRefresh}, {"day_prediction", BM_DayPrediction}, {"win5_window", BM_Win5Window},
      {"win5_refresh", BM_Win5Refresh}, {"win5_result", BM_Win5Result},
  };
  for (const auto& [name, run] : cases)
    benchmark::RegisterBenchmark(("BM_DownloadClick/" + std::string(name)).c_str(), run)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace tavrin::bench
