#include "racecard/race_day_tick.h"

#include <algorithm>
#include <string_view>

#include "core/companion_windows.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/main_form.h"
#include "core/settings.h"
#include "core/wait_form.h"
#include "racecard/countdown_text.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "racecard_view/jikkyou_form.h"
#include "racecard_view/race_card_header.h"
#include "store/download_request.h"
#include "store/layouts_race.h"
#include "store/odds_snapshot.h"
#include "store/record.h"
#include "store/windows/entry.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

constexpr std::uint16_t kScanSecond = 1;  // the snapshot scan's second of each minute
constexpr int kNarrowPanelRunners = 8;    // a narrow live panel shows the short countdown

bool InVenueRace(int venue, int race) {
  return venue >= 1 && venue <= std::min<int>(KaisaiCount, kMaxVenues) && race >= 1 &&
         race <= std::min<int>(KaisaiRaceCount[venue], kMaxVenueRaces);
}

bool Win5Shown() { return CallLink(RaceDayTickLinks.Win5Open); }

}  // namespace

void RaceDayTick(bool Force) {
  UpdateNowStamp();
  if ((Force || NowSec == kScanSecond) && RaceHiduke == TodayStr && CardKind != 3) {
    const int now = NowHour * 60 + NowMin;
    for (int v = 1; v <= std::min<int>(KaisaiCount, kMaxVenues); ++v) {
      for (int r = 1; r <= std::min<int>(KaisaiRaceCount[v], kMaxVenueRaces); ++r) {
        if (HassouHourTbl[v][r] == 0) continue;
        const int post = HassouHourTbl[v][r] * 60 + HassouMinTbl[v][r];
        for (const SnapshotWindow& window : kSnapshotWindows)
          if (now >= post - window.first && now <= post - window.last) RequestOddsSnapshot(window.kind, v, r);
      }
    }
  }
  const bool win5 = Win5Shown();
  if ((MainForm && MainForm->MainPage.ActivePage() == &MainForm->ShutsuSht) || JikkyouOpen || win5)
    UpdateShimekiriLabel();
  if (win5) CallLink(RaceDayTickLinks.UpdateWin5Shimekiri);
}

void RequestOddsSnapshot(int Kind, int Venue, int Race) {
  if (!InVenueRace(Venue, Race) || WaitDepth > 0 || CallLink(StoreWindowsEntry.DownloadShown)) return;
  const std::string_view rec = DayRecord(DayRAText, RAOffsetTbl[Venue][Race], RA::kLength);
  if (rec.empty()) return;
  const std::string key(FieldText(rec, RA::RaceKey));
  const std::string path = OddsSnapshotFilePath(JraDataDir, key, Kind);
  if (path.empty() || sys::FileExists(path)) return;
  JVRealtimeSpec = "0B30";
  JVRealtimeKey = key;
  FetchOddsSnapshot(Kind);
}

void UpdateShimekiriLabel() {
  UpdateNowStamp();
  CountdownRace race;
  race.date = RaceHiduke;
  race.raceDayCount = CardKind != 3;
  if (InVenueRace(SelKeibajou, SelRace)) {
    race.postHour = HassouHourTbl[SelKeibajou][SelRace];
    race.postMinute = HassouMinTbl[SelKeibajou][SelRace];
  }
  race.cancelled = RaceDataKubun == "9";
  ClockTime now;
  now.year = TodayYear;
  now.month = TodayMonth;
  now.day = TodayDay;
  now.hour = NowHour;
  now.minute = NowMin;
  now.second = NowSec;
  std::string text = ShimekiriText(race, now);
  if (MainForm && MainForm->CardHeader) MainForm->CardHeader->ShimekiriLbl.SetCaption(text);
  if (!JikkyouOpen) return;
  if ((JikkyouTate == 1 || JikkyouKoteiSide == 1) && RunnerCount <= kNarrowPanelRunners)
    text = ShortShimekiriText(text);
  CallLink(RaceDayTickLinks.SetJikkyouShimekiri, text);
}

}  // namespace tavrin
