#include "store/corner_position.h"

#include <string>

namespace tavrin {
namespace {

constexpr int kMaxHorses = 18;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == ',' || c == '-' || c == '='; }

// What the digit checks of the horse search count a character as: its digit
// value for "1".."9", 0 for "0" and any other character.
int DigitValue(char c) { return c >= '1' && c <= '9' ? c - '0' : 0; }

}  // namespace

std::string_view CutCornerText(std::string_view field) {
  std::string_view text = field.substr(0, field.find("   "));
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IsPassingOrder(std::string_view text) {
  // What came last: the start, a horse number, a separator, "(", "*", ")".
  enum class Last { kStart, kHorse, kSeparator, kOpen, kStar, kClose } last = Last::kStart;
  bool inGroup = false;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (last == Last::kHorse) return false;
      size_t end = i;
      int number = 0;
      while (end < text.size() && IsDigit(text[end]) && end - i < 2) number = number * 10 + (text[end++] - '0');
      if ((end < text.size() && IsDigit(text[end])) || c == '0' || number > kMaxHorses) return false;
      last = Last::kHorse;
      i = end;
      continue;
    }
    if (IsSeparator(c)) {
      if (last != Last::kHorse && last != Last::kClose) return false;
      last = Last::kSeparator;
    } else if (c == '(') {
      if (inGroup || last == Last::kOpen || last == Last::kStar) return false;
      inGroup = true;
      last = Last::kOpen;
    } else if (c == '*') {
      if (!inGroup || (last != Last::kOpen && last != Last::kSeparator)) return false;
      last = Last::kStar;
    } else if (c == ')') {
      if (!inGroup || last != Last::kHorse) return false;
      inGroup = false;
      last = Last::kClose;
    } else {
      return false;
    }
    ++i;
  }
  return !inGroup && last != Last::kSeparator && last != Last::kOpen && last != Last::kStar;
}

std::optional<int> ParseCornerPosition(std::string_view text, int n) {
  if (!IsPassingOrder(text)) return std::nullopt;
  if (n < 1 || n > kMaxHorses) return 0;

  // The horse as a whole number: neither the character before nor the one
  // after is a digit; after horse 1, a "0" counts (that is horse 10).
  const std::string s = std::to_string(n);
  size_t at = std::string_view::npos;
  for (size_t from = 0;; from = at + 1) {
    at = text.find(s, from);
    if (at == std::string_view::npos) return 0;
    const size_t next = at + s.size();
    const int before = at > 0 ? DigitValue(text[at - 1]) : 0;
    int after = next < text.size() ? DigitValue(text[next]) : 0;
    if (n == 1 && next < text.size() && text[next] == '0') after = 1;
    if (before == 0 && after == 0) break;
  }

  // S: the text in front of the horse.
  const std::string_view front = text.substr(0, at);
  int p = 1;
  bool inGroup = false;
  // Within a group the horse is behind the group's leader, if it marks one.
  for (size_t j = front.size(); j-- > 0;) {
    if (front[j] == ')') break;
    if (front[j] == '(') {
      inGroup = true;
      if (front.back() != '*') {
        const size_t close = text.find(')', j);
        const std::string_view group =
            text.substr(j + 1, close == std::string_view::npos ? std::string_view::npos : close - j - 1);
        if (group.find('*') != std::string_view::npos) ++p;
      }
      break;
    }
  }
  // Each gap in front counts once: a separator outside the group, the start
  // of an earlier group unless a gap or a group stands before it, the end of
  // a group unless a gap follows it. The first character is not one.
  for (size_t j = front.size(); j-- > 1;) {
    const char c = front[j];
    const char d = j + 1 < front.size() ? front[j + 1] : '\0';
    if (IsSeparator(c)) {
      if (!inGroup) ++p;
    } else if (c == '(') {
      inGroup = false;
      const char before = front[j - 1];
      if (before != '=' && before != '-' && before != ')') ++p;
    } else if (c == ')' && d != '=' && d != '-') {
      ++p;
    }
  }
  if (p > kMaxHorses) return std::nullopt;
  return p;
}

}  // namespace tavrin
