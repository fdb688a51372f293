// Running one case of this benchmark program again in a fresh process, so
// that it pays what a started program pays (nothing shared with this
// process's memory), and handing its figures back through a pipe.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tavrin::bench {

// Starts this program again on the case named caseName alone, with the
// variables of env set and, in outVariable, the descriptor the child
// writes its size bytes of figures to (AnswerParent, TellParent); its
// standard output goes nowhere. endedAt, when given, gets the time on the
// monotonic clock (seconds) when the child process had ended. False when the
// child failed or wrote no whole answer.
bool RunCaseInChild(const std::string& caseName, const std::vector<std::pair<std::string, std::string>>& env,
                    const char* outVariable, void* figures, std::size_t size, double* endedAt = nullptr);

// In such a child: writes size bytes of figures to the descriptor named by
// outVariable; false when they were not written whole.
bool TellParent(const char* outVariable, const void* figures, std::size_t size);
// TellParent, then ends the process (status 0 when the figures were written).
[[noreturn]] void AnswerParent(const char* outVariable, const void* figures, std::size_t size);

}  // namespace tavrin::bench
