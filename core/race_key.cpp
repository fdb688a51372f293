#include "core/race_key.h"

#include <algorithm>

namespace tavrin {

RaceKey::RaceKey(std::string_view text) : size_(std::min(text.size(), kSize)) {
  std::copy_n(text.data(), size_, text_.data());
}

RaceKey RaceKey::OfDay(std::string_view dayKey, int raceNum) {
  std::string text(dayKey.substr(0, kDayKeySize));
  text += static_cast<char>('0' + raceNum / 10);
  text += static_cast<char>('0' + raceNum % 10);
  return RaceKey(text);
}

RaceKey RaceKey::FromFileKey(std::string_view fileKey) {
  std::string text(fileKey.substr(0, 10));
  text += "0000";
  text += fileKey.substr(std::min<std::size_t>(10, fileKey.size()), 2);
  return RaceKey(text);
}

std::string RaceKey::Part(std::size_t pos, std::size_t n) const {
  if (pos >= size_) return std::string();
  return std::string(text_.data() + pos, std::min(n, size_ - pos));
}

}  // namespace tavrin
