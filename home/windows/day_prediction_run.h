// The one-day prediction run: every race of the loaded day built and
// predicted as if the user had opened it, its row of the one-day table
// (prediction/day_table.h) filled. The run shows its progress through what
// the page hands it and returns what the page tells afterwards; it touches
// none of the page's controls. The user's race card, tabs and selections
// come back however the run ends.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "racecard/card_building.h"
#include "store/store_faults.h"

namespace tavrin {

// How the page follows a run and what the run reads of it; an unset member
// shows (or gives) nothing.
struct DayRunView {
  // Every grid rests on its parking row.
  std::function<void()> park;
  // The rows of venue emptied on screen (the table's are emptied already).
  std::function<void(std::int32_t venue)> clearVenue;
  // The row of venue and race shown from the table.
  std::function<void(std::int32_t venue, std::int32_t race)> showRow;
  // Venue's grid painted at the busy window's pace (WaitPump), not at once,
  // so that a run of many short races does not lay out the grid twice a race.
  std::function<void(std::int32_t venue)> paintVenue;
  // The expected going of venue that the page's boxes give.
  std::function<DayGoing(std::int32_t venue)> going;
};

// What a full run leaves for the page to tell.
struct DayRunResult {
  bool ran = false;                   // false: the user closed the question
  std::vector<std::string> leftOut;   // DayRacesLeftOut of the day
  StoreFaults faults;                 // the damaged store files the run met (PredictAllRaces)
};

// The full run over every venue under the busy window. After an earlier run
// it asks whether races already predicted keep their saved prediction
// ("はい") or are predicted again ("全て再予想"); closing that question
// runs nothing. refreshFirst fetches the day's realtime odds and changes
// first.
DayRunResult PredictAllRacesCached(bool refreshFirst, const DayRunView& view);

// Predicts the venues marked in IchinichiTarget (those with a grid). With
// the scope of a newly loaded day only the races with a short name and each
// venue's last race. A cancel of the busy window (WaitCancel) ends it after
// the race being handled. The damaged store files the run met (the races'
// builds and computations, the refresh first, the user's card made again
// afterwards) come back, each file once, for the page to tell once after
// the run.
StoreFaults PredictAllRaces(bool refreshFirst, const DayRunView& view);

}  // namespace tavrin
