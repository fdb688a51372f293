#include "betting/windows/win5_kekka.h"

#include <string>

#include "betting/win5_result.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "store/download_request.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/realtime_fetch.h"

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

}  // namespace

void CheckWin5Kekka(const std::string& win5Day, ui::TForm& planner) {
  UIReadyGuard busy;
  FetchWin5Data();
  const Win5DayRecord day = ReadWin5DayRecord(win5Day);
  if (day.state == Win5DayRecord::State::kFailed) return;
  if (day.state == Win5DayRecord::State::kNone) {
    ShowMessage({std::string(kWin5NoData)});
    return;
  }
  const Win5Kekka kekka = ReadWin5Kekka(day.wf);
  std::string interim;
  if (kekka.kind == Win5Kekka::Kind::kInterim) {
    interim = Win5InterimText(Win5LegRaceKeys(),
                              [&planner](const std::string& key) { return FetchLegResults(key, planner); });
  }
  ShowMessage({Win5KekkaMessage(kekka, interim)});
}

}  // namespace tavrin
