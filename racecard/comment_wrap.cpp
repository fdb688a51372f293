/*
 * Cuts text greedily from the front: character starts are marked once for the whole text, then
 * each cut is moved back to a marked position.
 */
#include "racecard/comment_wrap.h"

#include <algorithm>
#include <cstddef>

#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::size_t kPunctuationPullBack = 2;

bool IsLeadingPunctuation(std::string_view text, std::size_t at) {
  // Compares two bytes, so it matches only where the literals are encoded as two bytes each, like
  // the text.
  const std::string_view next = text.substr(at, 2);
  return next == "、" || next == "。" || next == "？" || next == "…";
}

}  // namespace

std::vector<std::string> WrapComment(std::string_view text, std::size_t lineBytes) {
  // Where each character starts, and the end of the text.
  std::vector<bool> starts(text.size() + 1, false);
  for (std::size_t at = 0; at < text.size(); at += sys::SjisCharLength(text, at)) starts[at] = true;
  starts[text.size()] = true;
  const auto boundaryAtOrBefore = [&](std::size_t at) {
    while (!starts[at]) --at;
    return at;
  };

  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t cut = boundaryAtOrBefore(std::min(text.size(), from + lineBytes));
    if (cut < text.size() && IsLeadingPunctuation(text, cut)) {
      // With 76-byte lines, a "。" at offset 76 moves the cut to 74, or to 73 if 74 would split a
      // character.
      cut = boundaryAtOrBefore(cut - kPunctuationPullBack);
    }
    lines.emplace_back(text.substr(from, cut - from));
    from = cut;
  }
  return lines;
}

}  // namespace tavrin
