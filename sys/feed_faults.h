// The feed's fault file "faults.txt", which makes chosen calls of the local
// data service fail (see docs/feed.md). One line a fault:
//   <call> <code> <count> [<spec>]
// e.g. "JVOpen -502 2 RACE": the next two opens of "RACE" return -502.
#pragma once

#include <optional>
#include <string>

namespace sys {

struct FeedFault {
  int code = 0;
  // The code was written "+n": for JVStatus, n above the download count.
  bool aboveCount = false;
};

// The fault of the first line for call (a method name of JVLink, any case)
// whose spec is absent or equals spec; its count in the file goes down by
// one, and the line goes at 0. Empty when the file is missing or no line
// matches, or when the count cannot be lowered (a fault never fires more
// often than written). Lines of another form are ignored and kept.
std::optional<FeedFault> TakeFeedFault(const std::string& feedDir, const std::string& call, const std::string& spec);

}  // namespace sys
