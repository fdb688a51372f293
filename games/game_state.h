// The loaded game's settings (the lines 2-7 of its game file), held while
// the game tab is used.
#pragma once

#include <string>

namespace tavrin {

// "1" total prize contest, "2" wins contest, "3" favourites list.
inline std::string GameRule = "3";
// "1" when horses, jockeys, trainers count in the contest.
inline std::string GUmaFlag = "1";
inline std::string GKishuFlag = "0";
inline std::string GChouFlag = "0";
// Scoring period yyyymmdd, "00000000" when none is set.
inline std::string GKikanStart = "00000000";
inline std::string GKikanEnd = "00000000";

void ResetGameState();

}  // namespace tavrin
