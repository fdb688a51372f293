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

// The archives that a run's result lines tell could not be written (their
// line ends in "…書き込めませんでした"), by file name, in the order of the
// lines. Every archive that failed has such a line.
std::vector<std::string> OldJravanUnwritten(const std::vector<std::string>& lines);

}  // namespace tavrin
