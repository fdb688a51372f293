// Loading the selected prediction setting (YosouSetteiNo) into the working
// setting, and applying it to the open race card.
#pragma once

#include <cstdint>
#include <functional>

namespace tavrin {

// Fills YosouSetteiCur with the standard setting and predicts the pace; then,
// for a user setting, reads its file and predicts the pace again. A number
// outside 1..YosouSetteiCount selects the standard setting (YosouSetteiNo
// becomes 0); a missing file leaves the standard values silently. A file that
// cannot be read or is damaged is reported once in the framework's error box
// and the standard values stay.
void LoadYosouSettings();

// With a race card open: loads the selected setting, clears the race's
// predicted flag and, when its indices are computed, calls recompute with
// mode (the race card's ComputeIndicesAndRefresh without a question, which
// predicts again and refreshes what shows the marks). Without an open card
// it does nothing.
void ReloadSettingsAndPredict(std::int32_t mode, const std::function<void(std::int32_t mode)>& recompute);

}  // namespace tavrin
