#include "betting/windows/win5_kekka.h"

#include <string>

#include "betting/win5_result.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "store/download_request.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/realtime_fetch.h"
#include "store/windows/store_faults_run.h"

namespace tavrin {
namespace {

// The race's results and payouts through the download window, when the
// service offers them; true when the window ran.
bool FetchLegResults(const std::string& key, ui::TForm& planner) {
  if (OpenJVRealtimeProbe("0B12", key, false).outcome != RealtimeProbe::Outcome::kData) return false;
  JVRealtimeSpec = "0B12";
  JVRealtimeKey = key;
  DialogResult = ShowJVDownload();
  planner.Repaint();
  return true;
}

// The interim combination of the legs; empty when a damaged payout file
// touches a leg: told once, and when the telling brought the race data
// again, the legs are looked at once more.
std::string InterimText(ui::TForm& planner) {
  const auto fetch = [&planner](const std::string& key) { return FetchLegResults(key, planner); };
  std::string text;
  bool damaged = false;
  DoAndTellStoreFaults([&] {
    StoreFaults faults;
    text = Win5InterimText(Win5LegRaceKeys(), fetch, faults);
    damaged = faults.Any();
    return faults;
  });
  return damaged ? std::string() : text;
}

}  // namespace

void CheckWin5Kekka(const std::string& win5Day, ui::TForm& planner) {
  UIReadyGuard busy;
  FetchWin5Data();
  Win5DayRecord day;
  DoAndTellStoreFaults([&] {
    day = ReadWin5DayRecord(win5Day);
    return day.faults;
  });
  if (day.state == Win5DayRecord::State::kFailed) return;
  if (day.state == Win5DayRecord::State::kNone) {
    ShowMessage({std::string(kWin5NoData)});
    return;
  }
  const Win5Kekka kekka = ReadWin5Kekka(day.wf);
  std::string interim;
  if (kekka.kind == Win5Kekka::Kind::kInterim) {
    interim = InterimText(planner);
    // A leg of a damaged payout file was told, not shown as one not run.
    if (interim.empty()) return;
  }
  ShowMessage({Win5KekkaMessage(kekka, interim)});
}

}  // namespace tavrin
