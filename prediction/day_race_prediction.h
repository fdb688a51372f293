// The one-day prediction of a loaded day's races, without a window: each
// race built as a card, then, unless its saved prediction is current,
// predicted under the setting held in memory and saved. The one-day tab
// draws its table around PredictDayRace; the analysis predicts whole past
// days with PredictStoredDay.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "racecard/card_building.h"
#include "store/store_faults.h"

namespace tavrin {

// Race `race` of venue `venue` of the loaded day, built and predicted for
// mode: predicted again with IchinichiRepredict, its indices computed again
// with IchinichiRecompute. going is the expected going per surface (empty:
// the race's own); a race predicted under it is saved with its own going
// back afterwards. noRunners, when set, is called right after the build
// of a race the store holds no runners of (the window blanks its card).
// A race the one-day run has taken up gets its row filled and shown
// (StoreRaceMarks). The damaged store files the card's build and the index
// computation met come back (MakePredictedCard, ComputeIndices), for the
// window to tell once its run is over.
// REQUIRES: a regular race day loaded; CardOpen set, so that the
// prediction is saved.
StoreFaults PredictDayRace(std::int32_t venue, std::int32_t race, std::int32_t mode, const DayGoing& going,
                           const std::function<void()>& noRunners = {});

// Loads the regular race day date (yyyymmdd) as the race-day loading does,
// without a window and without noting it among the recent race cards; no
// race is opened (CardOpen clear) and the one-day page is to be set up
// again. False when the day has no card: then no day is loaded. What the
// load met of damaged day files is noted in faults (the races they touch
// have no runners).
bool LoadStoredDay(const std::string& date, StoreFaults& faults);

// Saves the held prediction of the open race, loads date (LoadStoredDay)
// and predicts every race of every venue again under the setting held in
// memory (YosouSetteiNo names it in the files), keeping the stored
// indices, each race's file written. Stops after the race being predicted
// when WaitCancel is set. Afterwards no race is open. False when the day
// has no card. Damaged day files (of the day, and of the races and indexes
// the computations read) are noted in faults.
bool PredictStoredDay(const std::string& date, StoreFaults& faults);

}  // namespace tavrin
