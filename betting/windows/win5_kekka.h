// The WIN5 planner's result check ("結果"): the day's WIN5 data fetched
// again, then the result, the result so far or the news that there is none
// yet, in one message line.
#pragma once

#include <string>

#include "ui/form.h"

namespace tavrin {

// Checks the result of the planner's day win5Day (yyyymmdd). A leg without
// a payout record has its results fetched when the service offers them;
// planner is repainted after each fetch. A damaged payout file that touches
// a leg is told (DoAndTellStoreFaults) instead of a result so far.
void CheckWin5Kekka(const std::string& win5Day, ui::TForm& planner);

}  // namespace tavrin
