// The WIN5 planner's deadline label.
#pragma once

namespace tavrin {

// Sets the planner's deadline label from leg 1's post time on the
// planner's day and the clock.
void UpdateWin5Shimekiri();

}  // namespace tavrin
