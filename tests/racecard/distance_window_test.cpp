/*
 * Checks the window of distances, low to high, that GetDistanceWindow hands back through its two
 * reference arguments for a race distance. One table drives one loop and tries the bands at both
 * ends, so a boundary moved by one fails: 1099 must give 700 to 1400, while 1100 already gives 800
 * to 1500.
 */
#include "racecard/distance_window.h"

#include <gtest/gtest.h>

namespace tavrin {
namespace {

struct WindowCase {
  const char* name;
  int distance;
  int low;
  int high;
};

TEST(DistanceWindowTest, EachBandFromItsFirstToItsLastDistance) {
  const WindowCase cases[] = {
      {"negative", -1, 1, 1400},          {"zero", 0, 1, 1400},
      {"999", 999, 1, 1400},              {"1000", 1000, 700, 1400},
      {"1099", 1099, 700, 1400},          {"1100", 1100, 800, 1500},
      {"1199", 1199, 800, 1500},          {"1200", 1200, 900, 1600},
      {"1299", 1299, 900, 1600},          {"1300", 1300, 1000, 1600},
      {"1399", 1399, 1000, 1600},         {"1400", 1400, 1100, 1600},
      {"1499", 1499, 1100, 1600},         {"1500", 1500, 1200, 2100},
      {"1599", 1599, 1200, 2100},         {"1600", 1600, 1300, 2600},
      {"1799", 1799, 1300, 2600},         {"1800", 1800, 1400, 2600},
      {"1999", 1999, 1400, 2600},         {"2000", 2000, 1600, 2600},
      {"2199", 2199, 1600, 2600},         {"2200", 2200, 1700, 5000},
      {"2399", 2399, 1700, 5000},         {"2400", 2400, 1800, 5000},
      {"2599", 2599, 1800, 5000},         {"2600", 2600, 1900, 5000},
      {"2799", 2799, 1900, 5000},         {"2800", 2800, 2000, 5000},
      {"5000", 5000, 2000, 5000},         {"5001", 5001, 0, 0},
      {"far above", 99999, 0, 0},
  };
  for (const WindowCase& c : cases) {
    // No row expects -7, so a bound that the call leaves unwritten fails, even in the rows past
    // 5000, which expect 0 and 0.
    int low = -7;
    int high = -7;
    GetDistanceWindow(c.distance, low, high);
    EXPECT_EQ(low, c.low) << c.name;
    EXPECT_EQ(high, c.high) << c.name;
  }
}

}  // namespace
}  // namespace tavrin
