/*
 * Builds race keys in a fixed 16-byte buffer and cuts their parts out of it. The stored size
 * limits each read, so a short text gives short or empty parts, not an error.
 */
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
  // The position is capped because substr throws beyond the end. For example, 202405120511 becomes
  // 2024051205000011.
  text += fileKey.substr(std::min<std::size_t>(10, fileKey.size()), 2);
  return RaceKey(text);
}

int RaceKey::CompareFileKeys(std::string_view a, std::string_view b) {
  // A file key is at most 12 bytes: it is built on the stack.
  const auto fileKey = [](std::string_view key, std::array<char, kFileKeySize>& out) {
    const std::size_t head = std::min<std::size_t>(key.size(), 10);
    std::copy_n(key.data(), head, out.data());
    std::size_t size = head;
    // Without race digits only the date and course are compared. The test also keeps size - 14
    // from wrapping.
    if (key.size() > 14) {
      const std::size_t race = std::min<std::size_t>(key.size() - 14, 2);
      std::copy_n(key.data() + 14, race, out.data() + size);
      size += race;
    }
    return std::string_view(out.data(), size);
  };
  std::array<char, kFileKeySize> x{}, y{};
  return fileKey(a, x).compare(fileKey(b, y));
}

std::string RaceKey::Part(std::size_t pos, std::size_t n) const {
  // Must come before the subtraction below, which would wrap for a part beyond the end.
  if (pos >= size_) return std::string();
  return std::string(text_.data() + pos, std::min(n, size_ - pos));
}

}  // namespace tavrin
