/*
 * Asks the data service whether it has realtime data for the open race or its day, and lets the
 * download window fetch them if so. OpenJVRealtimeProbe leaves specs and key in globals, and the
 * window works from those, so a fetch may still alter them between probe and window. A failed
 * probe ends the fetch with the service's code; one that finds nothing leaves DialogResult at mrOk
 * without a window. After a download the windows on screen are repainted.
 */
#include "store/windows/realtime_fetch.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "betting/windows/entry.h"
#include "core/data_service.h"
#include "core/message_windows.h"
#include "core/race_key.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard/windows/entry.h"
#include "store/download_request.h"
#include "store/import_messages.h"
#include "store/layouts_race.h"
#include "store/windows/jv_download_form.h"
#include "sys/jvlink.h"
#include "ui/application.h"

namespace tavrin {
namespace {

// Room for 63 specs of 4 characters, so the cut never splits one.
constexpr size_t kMaxSpecs = 252;

bool IsOneOf(const std::string& spec, std::initializer_list<const char*> specs) {
  for (const char* s : specs)
    if (spec == s) return true;
  return false;
}

// Shows the download window for the stored request; its modal result goes
// to DialogResult.
int ShowDownloadRequest() { return DialogResult = ShowJVDownload(); }

// Repaints the active window, the live race panel when it is open (and
// livePanel is set) and the main window.
void RepaintAfterFetch(bool active, bool livePanel) {
  if (ui::TForm* form = ui::Screen->ActiveForm(); active && form) form->Repaint();
  if (livePanel) RepaintLivePanel();
  if (ui::TForm* main = ui::Application->MainForm()) main->Repaint();
}

// The race records of the loaded day, venue by venue in race order.
DayOddsRaces LoadedDayRaces() {
  DayOddsRaces day;
  day.date = RaceHiduke;
  const std::string_view text(DayRAText);
  // Venues and races count from 1; both counts are held to their limits before they index the
  // offset table.
  const int venues = std::min<int>(KaisaiCount, kMaxVenues);
  for (int v = 1; v <= venues; ++v) {
    const int races = std::min<int>(KaisaiRaceCount[v], kMaxVenueRaces);
    for (int r = 1; r <= races; ++r) {
      const std::int32_t offset = RAOffsetTbl[v][r];
      // A race without a usable offset is left out; substr would throw for one beyond the end of
      // the text.
      if (offset < 0 || static_cast<size_t>(offset) >= text.size()) continue;
      day.races.emplace_back(text.substr(offset, RA::kLength));
    }
  }
  return day;
}

// Tells the user that the probe failed; returns its code.
int ReportProbeFailure(const RealtimeProbe& probe) {
  ShowMessage(OpenFailureMessage(probe.code, false));
  return probe.code;
}

}  // namespace

RealtimeProbe OpenJVRealtimeProbe(const std::string& specs, const std::string& key, bool padKey) {
  // Returns before the globals are touched, so the request of an earlier probe stays in them.
  if (!CardOpen || (MokuyouCard && specs != "0B51")) return {};
  JVRealtimeSpec = specs.substr(0, kMaxSpecs);
  JVRealtimeKey = key;
  sys::JVLink* link = DataService();
  if (!link) return {RealtimeProbe::Outcome::kFailed, sys::kJVNotInitialised};
  const std::string date = RaceKey(key).Hiduke();
  // Takes 4 characters at a time: "0B300B110B14" is tried as "0B30", "0B11" and "0B14". A shorter
  // rest at the end is ignored.
  for (size_t at = 0; at + 4 <= JVRealtimeSpec.size(); at += 4) {
    const std::string spec = JVRealtimeSpec.substr(at, 4);
    std::string specKey = JVRealtimeKey;
    if (IsOneOf(spec, {"0B14", "0B51"})) {
      specKey = date;
    } else if (padKey && IsOneOf(spec, {"0B11", "0B12", "0B41", "0B42"})) {
      // The download window opens the spec with the same key.
      JVRealtimeKey = date + std::string(RaceKey::kSize - date.size(), ' ');
      specKey = JVRealtimeKey;
    }
    const int result = link->JVRTOpen(spec, specKey);
    if (result == sys::kJVOk) {
      // The open was only a test; it is closed again because the window opens the spec itself.
      link->JVClose();
      return {RealtimeProbe::Outcome::kData, 0};
    }
    if (result != sys::kJVNoData) {
      link->JVClose();
      return {RealtimeProbe::Outcome::kFailed, result};
    }
  }
  return {};
}

int FetchRaceOdds(std::uint8_t withOdds) {
  JVOddsArrived = false;
  const RealtimeProbe probe = OpenJVRealtimeProbe(withOdds ? "0B300B110B14" : "0B110B14", OpenRaceKey, false);
  if (probe.outcome == RealtimeProbe::Outcome::kFailed) return ReportProbeFailure(probe);
  // Set here because DialogResult may hold an older answer; with nothing found, mrOk also lets the
  // message below appear.
  DialogResult = ui::mrOk;
  if (probe.outcome == RealtimeProbe::Outcome::kData) {
    ShowDownloadRequest();
    RepaintAfterFetch(true, true);
    CallLink(RaceCardWindowsEntry.RefreshRaceChanges, 0, withOdds != 0);
  }
  // A window that ended early has told the user why.
  if (withOdds && !JVOddsArrived && DialogResult == ui::mrOk)
    ShowMessage({"このレースは、まだ馬券の発売が開始されていないため", "オッズ情報が見つかりませんでした。",
                 "発売が開始されてから、もう一度お試しください。", "（サーバーが込み合っているときにもこのメッセージが",
                 "　出ることがあります）"});
  return DialogResult;
}

int FetchDayOdds(std::uint8_t withOdds) {
  // Asks with the open race's key, although the window then works through the whole day.
  const RealtimeProbe probe = OpenJVRealtimeProbe(withOdds ? "0B300B110B14" : "0B14", OpenRaceKey, true);
  if (probe.outcome == RealtimeProbe::Outcome::kFailed) return ReportProbeFailure(probe);
  DialogResult = ui::mrOk;
  if (probe.outcome == RealtimeProbe::Outcome::kData) {
    JVDayOddsMode = true;
    // The race list has to be ready before the window runs and is emptied afterwards, together
    // with the mode.
    JVDayOdds = LoadedDayRaces();
    ShowDownloadRequest();
    JVDayOddsMode = false;
    JVDayOdds = {};
    CallLink(BettingEntry.RepaintWin5);
    RepaintAfterFetch(false, true);
  }
  return DialogResult;
}

int FetchRaceResult(bool withOdds) {
  // Results alone are probed, so that odds without a result do not open the window; the odds spec
  // is put in front only after that.
  const RealtimeProbe probe = OpenJVRealtimeProbe("0B12", OpenRaceKey, false);
  if (probe.outcome == RealtimeProbe::Outcome::kFailed) return ReportProbeFailure(probe);
  DialogResult = ui::mrOk;
  if (probe.outcome == RealtimeProbe::Outcome::kData) {
    JVRealtimeSpec = withOdds ? "0B300B12" : "0B12";
    ShowDownloadRequest();
    RepaintAfterFetch(false, false);
    CallLink(RaceCardWindowsEntry.RefreshRaceChanges, 0, true);
  }
  return DialogResult;
}

int FetchTimeSeriesOdds() {
  // Cleared before the probe, so that an arrival from an earlier fetch cannot suppress the message
  // at the end.
  JVOddsArrived = false;
  const RealtimeProbe probe = OpenJVRealtimeProbe("0B410B42", OpenRaceKey, false);
  if (probe.outcome == RealtimeProbe::Outcome::kFailed) return ReportProbeFailure(probe);
  DialogResult = ui::mrOk;
  if (probe.outcome == RealtimeProbe::Outcome::kData) {
    ShowDownloadRequest();
    RepaintAfterFetch(true, false);
  }
  if (!JVOddsArrived && DialogResult == ui::mrOk)
    ShowMessage({"過去のオッズ情報が見つかりませんでした。", "（JRA-VANの仕様の為、古い時系列オッズデータ",
                 "　は取得することができません）"});
  return DialogResult;
}

int FetchWin5Data() {
  // This exact spec string is the one the probe lets through on the provisional card. It takes the
  // date in any case, so padKey makes no difference here.
  const RealtimeProbe probe = OpenJVRealtimeProbe("0B51", OpenRaceKey, true);
  if (probe.outcome == RealtimeProbe::Outcome::kFailed) return ReportProbeFailure(probe);
  DialogResult = ui::mrOk;
  if (probe.outcome == RealtimeProbe::Outcome::kData) {
    ShowDownloadRequest();
    RepaintAfterFetch(true, true);
  }
  return DialogResult;
}

}  // namespace tavrin
