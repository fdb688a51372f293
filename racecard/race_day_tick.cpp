/*
 * Turns the clock and the loaded day's post-time tables into odds snapshot requests and countdown
 * text. RequestDueSnapshots picks the races whose window is open and passes each to
 * RequestOddsSnapshot, which may still decline. Both clock-driven entry points call UpdateNowStamp
 * before reading the shared time fields.
 */
#include "racecard/race_day_tick.h"

#include <algorithm>
#include <string_view>

#include "core/companion_windows.h"
#include "core/dates.h"
#include "core/folders.h"
#include "core/settings.h"
#include "core/wait.h"
#include "racecard/countdown_text.h"
#include "racecard/race_card_state.h"
#include "racecard/race_day_state.h"
#include "store/download_request.h"
#include "store/layouts_race.h"
#include "store/odds_snapshot.h"
#include "store/record.h"
#include "sys/fs.h"

namespace tavrin {
namespace {

constexpr std::uint16_t kScanSecond = 1;  // the snapshot scan's second of each minute
constexpr int kNarrowPanelRunners = 8;    // a narrow live panel shows the short countdown

bool InVenueRace(int venue, int race) {
  // The venue test must come first, since it guards the KaisaiRaceCount index; the counts are
  // capped at the table sizes.
  return venue >= 1 && venue <= std::min<int>(KaisaiCount, kMaxVenues) && race >= 1 &&
         race <= std::min<int>(KaisaiRaceCount[venue], kMaxVenueRaces);
}

}  // namespace

void RequestDueSnapshots(bool Force) {
  UpdateNowStamp();
  if ((Force || NowSec == kScanSecond) && RaceHiduke == TodayStr && CardKind != kCardExpected) {
    const int now = NowHour * 60 + NowMin;
    for (int v = 1; v <= std::min<int>(KaisaiCount, kMaxVenues); ++v) {
      for (int r = 1; r <= std::min<int>(KaisaiRaceCount[v], kMaxVenueRaces); ++r) {
        // Hour 0 means no post time; without this skip, hour 0 with minute 50 would look due from
        // 00:00 to 00:07.
        if (HassouHourTbl[v][r] == 0) continue;
        const int post = HassouHourTbl[v][r] * 60 + HassouMinTbl[v][r];
        // A 15:40 post is minute 940, so kind 70 is due from 868 to 877 (14:28 to 14:37) and kind
        // 50 from 14:48 to 14:57.
        for (const SnapshotWindow& window : kSnapshotWindows)
          if (now >= post - window.first && now <= post - window.last) RequestOddsSnapshot(window.kind, v, r);
      }
    }
  }
}

void RequestOddsSnapshot(int Kind, int Venue, int Race) {
  if (!InVenueRace(Venue, Race) || WaitDepth > 0 || CallLink(Companions.ShownDownloadWindow) != nullptr) return;
  const std::string_view rec = DayRecord(DayRAText, RAOffsetTbl[Venue][Race], RA::kLength);
  if (rec.empty()) return;
  const std::string key(FieldText(rec, RA::RaceKey));
  const std::string path = OddsSnapshotFilePath(JraDataDir, key, Kind);
  // An existing file ends the request, so the window's later minutes do not fetch it again.
  if (path.empty() || sys::FileExists(path)) return;
  JVRealtimeSpec = "0B30";
  JVRealtimeKey = key;
  FetchOddsSnapshot(Kind);
}

std::string CurrentShimekiriText() {
  UpdateNowStamp();
  CountdownRace race;
  race.date = RaceHiduke;
  race.raceDayCount = CardKind != kCardExpected;
  // Without a valid choice the post time keeps CountdownRace's defaults and the tables are not
  // indexed.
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
  return ShimekiriText(race, now);
}

std::string LivePanelShimekiriText(const std::string& text) {
  if ((JikkyouTate == 1 || JikkyouKoteiSide == 1) && RunnerCount <= kNarrowPanelRunners)
    return ShortShimekiriText(text);
  return text;
}

}  // namespace tavrin
