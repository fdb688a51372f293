// Lines of the user's files that hold no usable entry: which file, which
// line and why, and the message that tells the user. A reader that meets
// such a line leaves it out of what it counts, collects it here and keeps
// the file as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

struct LineFault {
  std::string path;
  std::int32_t line = 0;  // from 1
  std::string reason;
};

// The message lines for faults under heading: the heading, then for each
// file its path and its faulty lines ("12行目: 馬番19は範囲外です"), at
// most ten lines in all, the last saying how many more were left out.
// Empty when there are no faults.
std::vector<std::string> LineFaultMessage(const std::string& heading, const std::vector<LineFault>& faults);

}  // namespace tavrin
