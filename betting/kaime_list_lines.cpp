/*
 * Recognises the lines of the ticket list by their text and finds the ticket a line belongs to.
 * KaimeLineKindOf does the sorting into kinds, and the span search and the ticket count build on
 * it, so a ticket's bounds are worked out from the lines at each call.
 */
#include "betting/kaime_list_lines.h"

#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::size_t kHeadBytes = 7;
const char* const kHeadTails[] = {"勝:", "連:", "単:", "ド:", "複:"};
const char* const kAmountLead = "↑";
const char* const kStatusTexts[] = {"【投票済み】", "【無効投票】", "【締切無効】"};

// Whether `what` starts at a character of the line's first kHeadBytes bytes
// and ends within them.
bool HeadTailIn(const std::string& line, const std::string& what) {
  // Stepping by whole characters keeps a match from starting at the second byte of a two-byte
  // character.
  for (std::size_t at = 0; at + what.size() <= kHeadBytes && at < line.size();
       at += static_cast<std::size_t>(sys::SjisCharLength(line, at))) {
    if (line.compare(at, what.size(), what) == 0) return true;
  }
  return false;
}

}  // namespace

KaimeLineKind KaimeLineKindOf(const std::string& line) {
  for (const char* tail : kHeadTails)
    if (HeadTailIn(line, tail)) return KaimeLineKind::kHead;
  if (line.starts_with(kAmountLead)) return KaimeLineKind::kAmount;
  return KaimeLineKind::kMore;
}

KaimeListSpan KaimeSpanAt(const std::vector<std::string>& lines, std::int32_t at) {
  KaimeListSpan span;
  const std::int32_t n = static_cast<std::int32_t>(lines.size());
  // A place outside the list gives k 0, a number no ticket has.
  if (at < 0 || at >= n) return span;
  span.head = at;
  while (span.head > 0 && KaimeLineKindOf(lines[span.head]) != KaimeLineKind::kHead) --span.head;
  span.amount = at;
  while (span.amount < n - 1 && KaimeLineKindOf(lines[span.amount]) != KaimeLineKind::kAmount) ++span.amount;
  // Line `at` itself is not counted, so an amount line belongs to the ticket it closes: in head,
  // amount, head, more, amount with `at` 4, head is 2, amount 4 and k 2.
  span.k = 1;
  for (std::int32_t i = 0; i < at; ++i)
    if (KaimeLineKindOf(lines[i]) == KaimeLineKind::kAmount) ++span.k;
  return span;
}

std::int32_t KaimeAmountLines(const std::vector<std::string>& lines) {
  std::int32_t count = 0;
  for (const std::string& line : lines)
    if (KaimeLineKindOf(line) == KaimeLineKind::kAmount) ++count;
  return count;
}

std::string KaimeAmountWithoutMark(const std::string& line) {
  for (const char* status : kStatusTexts) {
    const std::size_t at = line.find(status);
    if (at != std::string::npos) return line.substr(0, at);
  }
  return line;
}

}  // namespace tavrin
