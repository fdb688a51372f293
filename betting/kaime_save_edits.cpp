/*
 * Edits tickets directly in the file's line layout, with FirstLine and MarkLine turning a ticket
 * number into an index. The edits keep three lines to a ticket, which those two formulas depend
 * on.
 */
#include "betting/kaime_save_edits.h"

#include <algorithm>

#include "sys/text.h"

namespace tavrin {
namespace {

// Index of the first line of ticket k, and of its mark line.
std::size_t FirstLine(std::int32_t k) { return 3 * static_cast<std::size_t>(k) - 2; }
std::size_t MarkLine(std::int32_t k) { return 3 * static_cast<std::size_t>(k); }

}  // namespace

std::string KaimeMarkOf(const std::vector<std::string>& lines, std::int32_t k) {
  const std::string& line = lines[MarkLine(k)];
  return line.substr(0, static_cast<std::size_t>(sys::SjisCharLength(line, 0)));
}

void SetKaimeMarkLine(std::vector<std::string>& lines, std::int32_t k, const std::string& mark) {
  lines[MarkLine(k)] = mark;
}

void SwapKaimeTickets(std::vector<std::string>& lines, std::int32_t upper) {
  const auto first = lines.begin() + static_cast<std::ptrdiff_t>(FirstLine(upper));
  std::swap_ranges(first, first + 3, first + 3);
}

void EraseKaimeTicket(std::vector<std::string>& lines, std::int32_t k) {
  const auto first = lines.begin() + static_cast<std::ptrdiff_t>(FirstLine(k));
  lines.erase(first, first + 3);
}

}  // namespace tavrin
