// The range of race distances that count as comparable to a distance.
#pragma once

namespace tavrin {

// Low and High of the first band that holds Distance (metres): below 1000
// gives 1 to 1400, 2800 to 5000 gives 2000 to 5000; above 5000 both are 0.
void GetDistanceWindow(int Distance, int& Low, int& High);

}  // namespace tavrin
