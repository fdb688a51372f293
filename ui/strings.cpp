/*
 * Keeps an ordered list of byte strings and converts it to and from the text of a whole file.
 * Edits end in Changed(), which raises the version before calling OnChange, so a listener sees the
 * new content and the new number together.
 */
#include "ui/strings.h"

#include <algorithm>

#include "sys/whole_file.h"

namespace ui {

void TStrings::Changed() {
  ++version_;
  if (OnChange) OnChange();
}

void TStrings::Set(int i, const std::string& s) {
  // An index out of range throws here, before anything is changed or reported.
  items_.at(static_cast<size_t>(i)) = s;
  Changed();
}

int TStrings::Add(const std::string& s) {
  items_.push_back(s);
  Changed();
  return Count() - 1;
}

void TStrings::Insert(int i, const std::string& s) {
  // Out-of-range positions go to the nearest end: in a list of three, 99 appends and -5 puts the
  // line first.
  i = std::clamp(i, 0, Count());
  items_.insert(items_.begin() + i, s);
  Changed();
}

void TStrings::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  items_.erase(items_.begin() + i);
  Changed();
}

void TStrings::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed();
}

void TStrings::Exchange(int a, int b) {
  std::swap(items_.at(static_cast<size_t>(a)), items_.at(static_cast<size_t>(b)));
  Changed();
}

void TStrings::Sort() {
  std::sort(items_.begin(), items_.end(), [](const std::string& a, const std::string& b) {
    // Bytes compare as unsigned, so a Shift-JIS lead byte such as 0x83 sorts after the ASCII
    // letters even where char is signed.
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
  });
  Changed();
}

int TStrings::IndexOf(const std::string& s) const {
  auto it = std::find(items_.begin(), items_.end(), s);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TStrings::Assign(const TStrings& other) {
  items_ = other.items_;
  Changed();
}

std::string TStrings::Text() const {
  std::string out;
  for (const auto& s : items_) {
    out += s;
    out += "\r\n";
  }
  return out;
}

void TStrings::SetText(const std::string& text) {
  items_.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      items_.push_back(text.substr(start));
      break;
    }
    items_.push_back(text.substr(start, end - start));
    // "a\r\n\r\nb" gives "a", an empty line and "b". A final line break adds no empty line,
    // because the loop ends at the end of the text.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  Changed();
}

sys::IoStatus TStrings::LoadFromFile(const std::string& path) {
  const sys::IoResult<std::string> bytes = sys::ReadWholeFile(path);
  if (!bytes) return bytes.Status();
  SetText(*bytes);
  return {};
}

sys::IoStatus TStrings::SaveToFile(const std::string& path) const {
  return sys::WriteWholeFile(path, Text());
}

}  // namespace ui
