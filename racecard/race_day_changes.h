// The race-day changes refresh: the loaded day and the open card take the
// changes the store received (a cancelled meeting, course, post time,
// weather and going, scratches, weights and jockeys, body weights and
// results), the user is told what changed, the card is rebuilt when runners
// changed and the odds views are refreshed.
#pragma once

#include <cstdint>
#include <functional>

namespace tavrin {

// What the refresh calls of the prediction engine and of the views above the
// race card: app/ sets them; an unset link does nothing (an unset
// TakeYosouZumi reads as "not predicted").
struct RaceChangeWork {
  // Clears the open race's predicted flag (YosouZumi); true when it was set.
  std::function<bool()> TakeYosouZumi;
  // Clears ShisuZumi and ShisuZumiPart: the indices are computed again.
  std::function<void()> ClearShisuZumi;
  std::function<void()> ClearStoredMarks;
  std::function<void(std::int32_t mode)> PredictAndSave;
  std::function<void()> ShowPredictionInfo;
  // The prediction page's popularity column header reads "着順".
  std::function<void()> ShowResultHeader;
  // The going chosen in the race-card tab's going box is applied.
  std::function<void()> ApplyBabaSelection;
  std::function<void()> LoadOddsTab;
  std::function<void()> FillOddsBunsekiGrid;
  std::function<void(std::int32_t mode)> BunpaiKeisan;
  std::function<void()> RefreshJikkyouPanel;
};
inline RaceChangeWork RaceChangeLinks;

// Brings the open card and the loaded day in line with the store. mode 0
// (or below) is the interactive call: messages, labels and views; 1..3 the
// quiet call of the one-day prediction and the WIN5 window, whose going goes
// to KaisaiBaba[mode]. reloadOdds reloads the open race's odds when no
// runner changed. Nothing without an open card or on a provisional card
// (MokuyouCard). A record missing from the store leaves its copy unchanged;
// a file error is shown and ends the refresh. A runner of another race is
// patched only through its known slot (SEOffsetTbl) holding that horse
// number.
void RefreshRaceChanges(int mode, bool reloadOdds);

}  // namespace tavrin
