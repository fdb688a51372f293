// The run state of one old-format export: the result list that the day
// generator and the deleted-horses routine fill, one line per archive, and
// whether a race card was made with missing past runs. The export commands
// empty both at the start of a run; the result window shows them.
#pragma once

#include <string>
#include <vector>

namespace tavrin {

inline std::vector<std::string> OldJravanResultLines;
inline bool OldJravanShortage = false;

}  // namespace tavrin
