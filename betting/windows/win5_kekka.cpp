#include "betting/windows/win5_kekka.h"

#include <array>
#include <string>

#include "betting/windows/win5_form.h"
#include "betting/win5_result.h"
#include "betting/win5_state.h"
#include "core/message_windows.h"
#include "core/run_state.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/download_request.h"
#include "store/finders.h"
#include "store/layouts_race.h"
#include "store/record.h"
#include "store/windows/jv_download_form.h"
#include "store/windows/realtime_fetch.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

// The race keys of the legs; empty for a leg without a race.
std::array<std::string, kWin5Legs> LegKeys() {
  std::array<std::string, kWin5Legs> keys;
  for (int n = 1; n <= kWin5Legs; ++n)
    keys[n - 1] = std::string(FieldText(DayRecord(DayRAText, Win5LegRAOffset[n], RA::kLength), RA::RaceKey));
  return keys;
}

// The race's results and payouts through the download window, when the
// service offers them; true when the window ran.
bool FetchLegResults(const std::string& key) {
  if (OpenJVRealtimeProbe("0B12", key, false).outcome != RealtimeProbe::Outcome::kData) return false;
  JVRealtimeSpec = "0B12";
  JVRealtimeKey = key;
  DialogResult = ShowJVDownload();
  if (WIN5Form) WIN5Form->Repaint();
  return true;
}

}  // namespace

void CheckWin5Kekka() {
  UIReadyGuard busy;
  FetchWin5Data();
  const std::string path = Win5DayFile(RaceHiduke);
  if (path.empty() || !sys::FileExists(path)) {
    ShowMessage({std::string(kWin5NoData)});
    return;
  }
  std::string wf;
  const ReadResult read = ReadStoredRecord(path, 0, WF::kLength, wf);
  if (read == ReadResult::kFailed) return;
  // A file without one whole record holds no WIN5 data.
  if (read == ReadResult::kMissing) {
    ShowMessage({std::string(kWin5NoData)});
    return;
  }
  const Win5Kekka kekka = ReadWin5Kekka(wf);
  std::string interim;
  if (kekka.kind == Win5Kekka::Kind::kInterim) interim = Win5InterimText(LegKeys(), FetchLegResults);
  ShowMessage({Win5KekkaMessage(kekka, interim)});
}

}  // namespace tavrin
