// The watch lists of horses (狙い馬) of this year and the nine previous
// years, loaded at start-up by the watch-list code; the race card only asks
// whether a horse stands on one of them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tavrin {

inline constexpr int kNeraiumaYears = 10;
// Horse codes (10 digits) of each year's list, [1] this year .. [10].
inline std::array<std::vector<std::string>, kNeraiumaYears + 1> NeraiumaIds;

// True when horseCode stands on any of the ten lists.
bool OnNeraiumaList(const std::string& horseCode);

}  // namespace tavrin
