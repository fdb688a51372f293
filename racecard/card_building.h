// Building the race card (race_card_state.h) of one race of the loaded race
// day: the race of CardKeibajou and CardRace in DayRAText, its runners from
// DaySEText (or the expected nominees of a special-registration week), each
// runner's horse record, statistics and past five runs, then the odds and the
// training data. The prediction of the race and the header follow it
// (racecard/windows/card_making.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/store_faults.h"

namespace tavrin {

// What a card is built for (the mode of the build, and of the routines that
// open or refresh a card): shown on the race-card tab (0 or below), or
// quietly for the one-day prediction of venue 1..3.
inline constexpr std::int32_t kCardForDisplay = 0;
inline constexpr std::int32_t kCardForDayVenue1 = 1;
inline constexpr std::int32_t kCardForDayVenue3 = 3;
inline constexpr bool CardForDisplay(std::int32_t mode) { return mode < kCardForDayVenue1; }
inline constexpr bool CardForDayVenue(std::int32_t mode) {
  return mode >= kCardForDayVenue1 && mode <= kCardForDayVenue3;
}

// The expected going of a venue on the one-day prediction tab, for turf and
// for dirt; empty where none is chosen.
struct DayGoing {
  std::string turf;
  std::string dirt;
};

// What a build leaves to the steps after it.
struct BuiltCard {
  bool rows = false;             // the race's rows were built (FinishShutsuba follows)
  bool oddsFromRunners = false;  // the win odds came with the runners' final results
  std::int32_t recordGoing = 0;  // the race record's going code for its surface, 0 unknown
  bool goingKnown = false;       // the going is the race record's or the one-day going
  std::string raceGoing;         // the race's own going when a one-day going replaced it
  // What the build (and the prediction after it) met of damaged store files,
  // for the window of the action to tell once its busy window is gone.
  StoreFaults faults;
};

// A card is made in these steps, in this order:
//   BuildShutsuba()
//   with rows: the held prediction cleared, then FinishShutsuba(mode, ...)
//   without: the page images blanked
//   the prediction of the built card (prediction/card_prediction.h)
//   for display: the header shown.

// Fills the race card's header and rows: the race, its runners from the day's
// records (or the expected nominees of a special-registration week), each
// runner's horse record, statistics and past five runs. A race whose record
// is not among the day's kept records, or whose runners were not all found,
// gets no rows (RunnerCount 0). Missing horse, trainer or jockey records give
// their defaults. What the lookups met of damaged store files comes back in
// the build's faults.
// REQUIRES: a race day loaded (CardKind kCardRegular or kCardExpected).
BuiltCard BuildShutsuba();

// The rest of a card with rows: the marks and comments of the rows cleared,
// the going (the venue's, the race record's once known, or going's for the
// race's surface when mode is a one-day venue), the odds and the training
// data. Sets card.goingKnown.
void FinishShutsuba(std::int32_t mode, const DayGoing& going, BuiltCard& card);

// The comparable distances of RaceKyori (KyoriWindowLow, KyoriWindowHigh)
// and the same widened by 200 m each side.
void SetKyoriWindows();
// Body weight and change as the card shows them: "480(＋4)", "476(-12)",
// "500(±0)", "450(---)" without a change, "--------" without a weight.
std::string BodyWeightText(std::string_view weight, std::string_view sign, std::string_view change);

}  // namespace tavrin
