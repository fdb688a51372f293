// Lines of the user's files that hold no usable entry: which file, which
// line and why, and the message that tells the user. A reader that meets
// such a line leaves it out of what it counts, collects it here and keeps
// the file as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

struct LineFault {
  std::string path;
  std::int32_t line = 0;  // from 1
  std::string reason;
};

// A piece of the user's file quoted in a fault's reason: 「text」, cut after
// 40 bytes (whole characters) and marked with "…" when it was longer, so
// that a damaged line of any length gives a short message.
std::string QuotedText(std::string_view text);

// path as a message shows it: below the program folder (ExeDir) from there
// on ("Yosou/2026/NK/NK202612130611.dat"), else whole. The message windows
// are of one width; a full path would not fit.
std::string ShownPath(const std::string& path);

// The message lines for faults under the heading lines: the heading, then
// for each file its path (ShownPath) and its faulty lines ("12行目: 馬番19は
// 範囲外です"), at most ten lines in all, the last saying how many more
// were left out. Empty when there are no faults.
std::vector<std::string> LineFaultMessage(const std::vector<std::string>& heading,
                                          const std::vector<LineFault>& faults);

}  // namespace tavrin
