/*
 * Maps a race distance to a range of distances by taking the first row of a fixed table whose
 * upper end is not below it.
 */
#include "racecard/distance_window.h"

namespace tavrin {

namespace {

struct DistanceBand {
  int upTo;  // last distance of the band
  int low;
  int high;
};

// Rows must ascend by upTo because the first match wins: 1200 passes 1199, stops at 1299 and gives
// 900 to 1600.
constexpr DistanceBand kDistanceBands[] = {
    {999, 1, 1400},     {1099, 700, 1400},  {1199, 800, 1500},  {1299, 900, 1600},
    {1399, 1000, 1600}, {1499, 1100, 1600}, {1599, 1200, 2100}, {1799, 1300, 2600},
    {1999, 1400, 2600}, {2199, 1600, 2600}, {2399, 1700, 5000}, {2599, 1800, 5000},
    {2799, 1900, 5000}, {5000, 2000, 5000},
};

}  // namespace

void GetDistanceWindow(int Distance, int& Low, int& High) {
  for (const DistanceBand& band : kDistanceBands) {
    if (Distance <= band.upTo) {
      Low = band.low;
      High = band.high;
      return;
    }
  }
  Low = 0;
  High = 0;
}

}  // namespace tavrin
