/*
 * Searches Shift-JIS text by whole characters, so a match cannot begin on the second byte of a
 * double-byte character. The other functions all rest on SjisFind and its result for an empty
 * search text, npos.
 */
#include "core/sjis_search.h"

#include "sys/text.h"

namespace tavrin {

std::size_t SjisFind(std::string_view text, std::string_view what, std::size_t from) {
  if (what.empty()) return std::string_view::npos;
  // Walks from the start even when from is larger, because a byte in the middle does not show
  // whether it begins a character. Searching "表" (0x95 0x5C) for "\" therefore finds nothing.
  for (std::size_t pos = 0; pos + what.size() <= text.size(); pos += sys::SjisCharLength(text, pos)) {
    if (pos >= from && text.compare(pos, what.size(), what) == 0) return pos;
  }
  return std::string_view::npos;
}

bool SjisHolds(std::string_view text, std::string_view what) {
  return SjisFind(text, what) != std::string_view::npos;
}

bool SjisEndsWith(std::string_view text, std::string_view what) {
  if (what.empty()) return true;
  // Keeps the subtraction below from wrapping around. From that position on only one place is long
  // enough to match, and it counts only if a character begins there.
  if (what.size() > text.size()) return false;
  return SjisFind(text, what, text.size() - what.size()) == text.size() - what.size();
}

std::string SjisRemoveAll(std::string_view text, std::string_view what) {
  std::string result(text);
  // The search resumes where the text was cut, so a match formed across the cut from earlier
  // characters stays: removing "ab" from "aabb" leaves "ab".
  for (std::size_t at = SjisFind(result, what); at != std::string_view::npos; at = SjisFind(result, what, at)) {
    result.erase(at, what.size());
  }
  return result;
}

}  // namespace tavrin
