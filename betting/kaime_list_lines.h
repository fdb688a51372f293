// The lines of the ticket window's list: a ticket shows one to three display
// lines (the first its head line) and an amount line "↑...円" with its status
// text. The kind of a line is told by its content alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

enum class KaimeLineKind : std::uint8_t { kHead, kAmount, kMore };

KaimeLineKind KaimeLineKindOf(const std::string& line);

// The place of the ticket that holds line `at` of lines: its head line (the
// nearest head line at or above, else 0), its amount line (the first amount
// line at or below, else the last line), its number k from 1 (1 plus the
// amount lines above `at`).
struct KaimeListSpan {
  std::int32_t head = 0;
  std::int32_t amount = 0;
  std::int32_t k = 0;
};
KaimeListSpan KaimeSpanAt(const std::vector<std::string>& lines, std::int32_t at);

// The number of tickets: the amount lines.
std::int32_t KaimeAmountLines(const std::vector<std::string>& lines);

// The amount line cut just before its status text; unchanged without one.
std::string KaimeAmountWithoutMark(const std::string& line);

}  // namespace tavrin
