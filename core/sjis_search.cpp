#include "core/sjis_search.h"

#include "sys/text.h"

namespace tavrin {

std::size_t SjisFind(std::string_view text, std::string_view what, std::size_t from) {
  if (what.empty()) return std::string_view::npos;
  for (std::size_t pos = 0; pos + what.size() <= text.size(); pos += sys::SjisCharLength(text, pos)) {
    if (pos >= from && text.compare(pos, what.size(), what) == 0) return pos;
  }
  return std::string_view::npos;
}

bool SjisHolds(std::string_view text, std::string_view what) {
  return SjisFind(text, what) != std::string_view::npos;
}

}  // namespace tavrin
