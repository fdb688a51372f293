// The WIN5 planner's deadline label.
#pragma once

namespace tavrin {

// Sets the planner's deadline label from leg 1's post time and the clock.
void UpdateWin5Shimekiri();

}  // namespace tavrin
