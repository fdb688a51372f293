// The race-day tick's work on the loaded day: once a minute it asks the
// data service for the odds snapshots of the day's races, about 70 and 50
// minutes before each post time (store/odds_snapshot); at every tick the
// countdown to the open race's post time is worked out. The windows that
// show the countdown are in racecard/windows/race_day_tick.h.
#pragma once

#include <string>

namespace tavrin {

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
// minute.
void RequestDueSnapshots(bool Force);

// Snapshot Kind (70 or 50) of race Race of venue Venue of the loaded day:
// fetched unless its file exists, and never while the busy window or the
// download window is up. A failed fetch leaves no file (the next due minute
// tries again). Nothing for a venue or race outside the day's tables.
void RequestOddsSnapshot(int Kind, int Venue, int Race);

// Reads the clock and gives the countdown text of the race chosen on the
// race-card tab (SelKeibajou, SelRace) (racecard/countdown_text.h).
std::string CurrentShimekiriText();

// The live panel's form of a countdown text: the short form on a narrow
// panel (vertical or kept to the right edge) of at most 8 runners.
std::string LivePanelShimekiriText(const std::string& text);

}  // namespace tavrin
