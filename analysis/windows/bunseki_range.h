// The custom range of a carried-weight, body-weight or win-odds pair: asked
// through the range dialog when one of the pair's combos lands on its last
// item, and shown on that item.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/windows/bunseki_panel.h"

namespace tavrin {

// The custom-range pairs: carried weight, body weight and win odds.
enum class BRangePair { kKinryou, kTaijuu, kOdds };

// The lower and upper combo of a pair.
ui::TComboBox& BRangeLower(TBunsekiPanel& p, BRangePair pair);
ui::TComboBox& BRangeUpper(TBunsekiPanel& p, BRangePair pair);

// Opens the range dialog of pair under its lower combo. On "決定" the
// panel's low and high bounds take the entered values (a bound below 1,
// zero or negative, is none: 0); a side with a bound
// shows it on its last item (the typed text and the unit, pink), a side
// without one shows "全て" (white); BSelectSkip is set. Closed: both combos
// show "全て" (white) and the bounds stay as they were.
void AskBunsekiRange(TBunsekiPanel& p, BRangePair pair);

}  // namespace tavrin
