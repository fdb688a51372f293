// The mode of the prediction routines, which the card build passes on to
// them (and ChoosePaceScenario, ComputeIndices and ReloadSettingsAndPredict
// take): who asks for the prediction.
#pragma once

#include <cstdint>

namespace tavrin {

// The race card on screen: its pace indicator is to show the pace.
inline constexpr std::int32_t kYosouModeCard = 0;
// 1..3: a race of the one-day prediction, under the going of that column of
// its table.
inline constexpr std::int32_t kYosouModeDayFirst = 1;
inline constexpr std::int32_t kYosouModeDayLast = 3;
// The marks for the prediction file's going lines: nothing is shown or kept.
inline constexpr std::int32_t kYosouModeForFile = 99;

}  // namespace tavrin
