// The race-day tick: the work of the main window's one-second timer. Once a
// minute it asks the data service for the odds snapshots of the loaded day's
// races, about 70 and 50 minutes before each post time (store/odds_snapshot);
// at every tick it refreshes the countdown to the open race's post time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tavrin {

// What the tick and the countdown call of windows above the race card: app/
// sets them; an unset link does nothing (the WIN5 window counts as closed).
struct RaceDayTickWork {
  // True while the WIN5 window is shown.
  std::function<bool()> Win5Open;
  // Refreshes the WIN5 window's own deadline label.
  std::function<void()> UpdateWin5Shimekiri;
  // Writes text into the live race panel's countdown label.
  std::function<void(const std::string& text)> SetJikkyouShimekiri;
};
inline RaceDayTickWork RaceDayTickLinks;

// Minutes before post time of the two snapshot windows: a race is due at
// every minute from first to last before its post, both included.
struct SnapshotWindow {
  int kind;  // 70 or 50, the snapshot's number
  int first;
  int last;
};
inline constexpr SnapshotWindow kSnapshotWindows[] = {{70, 72, 63}, {50, 52, 43}};

// Reads the clock; when Force is set or at second 1 of a minute, and the open
// card is a regular card of today's date, requests the snapshots due this
// minute. Then refreshes the countdown when the race-card tab is shown, the
// live panel or the WIN5 window is open.
void RaceDayTick(bool Force);

// Snapshot Kind (70 or 50) of race Race of venue Venue of the loaded day:
// fetched unless its file exists, and never while the busy window or the
// download window is up. A failed fetch leaves no file (the next due minute
// tries again). Nothing for a venue or race outside the day's tables.
void RequestOddsSnapshot(int Kind, int Venue, int Race);

// Writes the countdown of the race chosen on the race-card tab (SelKeibajou,
// SelRace) into the tab's label and, when it is open, the live panel's (the
// short form on a narrow panel of at most 8 runners).
void UpdateShimekiriLabel();

}  // namespace tavrin
