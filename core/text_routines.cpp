#include "core/text_routines.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "core/sjis_search.h"
#include "sys/text.h"

namespace tavrin {
namespace {

constexpr std::string_view kZenSpace = "　";

// The signs of the width table, half-width and full-width.
constexpr std::array<std::pair<char, std::string_view>, 6> kSignPairs = {{
    {'+', "＋"}, {'-', "－"}, {'.', "．"}, {'&', "＆"}, {',', "，"}, {'\'', "’"},
}};

// Full-width letters and digits each form one run of trail bytes after the
// same lead byte as their first member, so an offset in the run is the
// offset of the half-width character.
struct WidthRun {
  char first, last;
  std::string_view zenFirst;
};
constexpr std::array<WidthRun, 3> kRuns = {{
    {'A', 'Z', "Ａ"}, {'a', 'z', "ａ"}, {'0', '9', "０"},
}};

// The full-width form of a single-byte character of the width table, or the
// full-width space.
std::string ZenOf(char c) {
  for (const WidthRun& run : kRuns) {
    if (c >= run.first && c <= run.last) {
      std::string zen(run.zenFirst);
      zen[1] = static_cast<char>(zen[1] + (c - run.first));
      return zen;
    }
  }
  for (const auto& [han, zen] : kSignPairs) {
    if (c == han) return std::string(zen);
  }
  return std::string(kZenSpace);
}

// The single-byte form of a 2-byte unit of the width table (the full-width
// space included), or 0 when the unit is not in the table.
char HanOf(std::string_view unit) {
  for (const WidthRun& run : kRuns) {
    if (unit[0] != run.zenFirst[0]) continue;
    const int offset =
        static_cast<unsigned char>(unit[1]) - static_cast<unsigned char>(run.zenFirst[1]);
    if (offset >= 0 && offset <= run.last - run.first) return static_cast<char>(run.first + offset);
  }
  for (const auto& [han, zen] : kSignPairs) {
    if (unit == zen) return han;
  }
  return unit == kZenSpace ? ' ' : 0;
}

// What ScanNumber read: the value, the 0-based index of the first byte not
// read, and whether the whole text was a number.
struct NumberScan {
  std::int32_t value = 0;
  size_t stop = 0;
  bool complete = false;
};

// Leading blanks, an optional sign and the digits; stops at the first other
// character and at a digit that would take the value out of std::int32_t.
NumberScan ScanNumber(std::string_view text) {
  NumberScan scan;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                      : std::numeric_limits<std::int32_t>::max();
  std::int64_t magnitude = 0;
  bool anyDigit = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const std::int64_t next = magnitude * 10 + (text[i] - '0');
    if (next > limit) break;
    magnitude = next;
    anyDigit = true;
  }
  scan.value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  scan.stop = i;
  scan.complete = anyDigit && i == text.size();
  return scan;
}

// True when the last character of text is ch.
bool EndsWithChar(std::string_view text, std::string_view ch) {
  size_t last = 0;
  for (size_t pos = 0; pos < text.size(); pos += sys::SjisCharLength(text, pos)) last = pos;
  return !text.empty() && text.substr(last) == ch;
}

using CharPair = std::pair<std::string_view, std::string_view>;

// text with every character that is the first of a pair replaced by the
// second; characters are counted from the start of text.
template <size_t N>
std::string MapChars(const std::string& text, const std::array<CharPair, N>& pairs) {
  std::string result;
  for (size_t pos = 0; pos < text.size();) {
    const std::string_view ch(text.data() + pos, sys::SjisCharLength(text, pos));
    const auto pair =
        std::find_if(pairs.begin(), pairs.end(), [&](const CharPair& p) { return p.first == ch; });
    result += pair != pairs.end() ? pair->second : ch;
    pos += ch.size();
  }
  return result;
}

constexpr std::array<CharPair, 9> kSmallKana = {{
    {"ァ", "ア"}, {"ィ", "イ"}, {"ゥ", "ウ"}, {"ェ", "エ"}, {"ォ", "オ"},
    {"ッ", "ツ"}, {"ャ", "ヤ"}, {"ュ", "ユ"}, {"ョ", "ヨ"},
}};

constexpr std::array<CharPair, 9> kRomanDeleted = {{
    {"Ⅰ", ""}, {"Ⅱ", ""}, {"Ⅲ", ""}, {"Ⅳ", ""}, {"Ⅴ", ""},
    {"Ⅵ", ""}, {"Ⅶ", ""}, {"Ⅷ", ""}, {"Ⅸ", ""},
}};

constexpr std::array<CharPair, 8> kDigitToRoman = {{
    {"２", "Ⅱ"}, {"３", "Ⅲ"}, {"４", "Ⅳ"}, {"５", "Ⅴ"},
    {"６", "Ⅵ"}, {"７", "Ⅶ"}, {"８", "Ⅷ"}, {"９", "Ⅸ"},
}};

// "①".."⑱" are one run of trail bytes after one lead byte.
constexpr std::string_view kMaruFirst = "①";
constexpr int kMaruCount = 18;

// s up to its first half-width blank.
std::string CutAtBlank(const std::string& s) { return s.substr(0, s.find(' ')); }

}  // namespace

std::int32_t ValInt(std::string_view text) {
  const NumberScan scan = ScanNumber(text);
  ValCode = scan.complete ? 0 : static_cast<std::int32_t>(scan.stop + 1);
  return scan.value;
}

std::int64_t ValInt64(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    // Stops at a digit that would take the value out of std::int64_t.
    if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) break;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

std::optional<std::int32_t> StrToInt(std::string_view text) {
  const NumberScan scan = ScanNumber(text);
  if (!scan.complete) return std::nullopt;
  return scan.value;
}

std::string ToZenkaku(const std::string& text) {
  std::string result;
  for (size_t pos = 0; pos < text.size();) {
    const int length = sys::SjisCharLength(text, pos);
    // A lead byte cut off at the end is copied like a whole character.
    if (sys::IsSjisLeadByte(static_cast<unsigned char>(text[pos]))) {
      result.append(text, pos, length);
    } else {
      result += ZenOf(text[pos]);
    }
    pos += length;
  }
  return result;
}

std::string ZenkakuBelow10(std::int32_t n) {
  return n >= 0 && n < 10 ? ZenOf(static_cast<char>('0' + n)) : std::to_string(n);
}

std::string ToHankaku(const std::string& text) {
  std::string result;
  size_t pos = 0;
  for (; pos + 1 < text.size(); pos += 2) {
    const std::string_view unit(text.data() + pos, 2);
    const char han = HanOf(unit);
    if (han != 0) {
      result += han;
    } else {
      result += unit;
    }
  }
  if (pos < text.size()) result += text[pos];
  return result;
}

std::string ZenDigitToCode(const std::string& text) {
  if (text.size() != 2) return text;
  const char han = HanOf(text);
  if (han < '1' || han > '9') return text;
  return std::string("0") + han;
}

std::string ChouonToHankaku(const std::string& text) {
  static constexpr std::array<CharPair, 1> kChouon = {{{"ー", "ｰ"}}};
  return MapChars(text, kChouon);
}

std::string NormalizeSmallKana(const std::string& text) { return MapChars(text, kSmallKana); }

std::string TrimNamePad(const std::string& text) {
  std::string name = text.substr(0, SjisFind(text, "　　"));
  if (EndsWithChar(name, kZenSpace)) name.resize(name.size() - kZenSpace.size());
  name = name.substr(0, SjisFind(name, "  "));
  if (EndsWithChar(name, " ")) name.pop_back();
  return name;
}

std::string NormalizeName(const std::string& text) {
  std::string name = TrimNamePad(text);
  for (size_t pos = name.find(". "); pos != std::string::npos; pos = name.find(". ")) {
    name.erase(pos + 1, 1);
  }
  name = MapChars(name, kRomanDeleted);
  return MapChars(name, kDigitToRoman);
}

std::string TrimRightZen(const std::string& text) {
  std::string name = text;
  while (EndsWithChar(name, kZenSpace)) name.resize(name.size() - kZenSpace.size());
  return name;
}

std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsBlankText(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
    } else if (text.substr(i, 2) == kZenSpace) {
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

std::string FormatPersonShort(const std::string& field) {
  if (field.empty() || field[0] == ' ') return "";
  std::string a = field.substr(0, 15);
  std::string b = field.size() > 15 ? field.substr(15, 15) : "";
  const size_t p = a.find(' ');
  std::string result;
  bool joined = false;
  if (p != std::string::npos) {
    if (p + 1 < a.size() && a[p + 1] == ' ') {
      a.resize(p);
    } else {
      const std::string c = a.substr(p + 1);
      const size_t q = c.find(' ');
      if (q != std::string::npos) {
        result = a.substr(0, p) + "･" + c.substr(0, q);
      } else {
        // The given name runs to the end of A and may go on in B.
        b = CutAtBlank(b);
        if (b.empty() && a.size() == 15 && a[14] == ' ') a.pop_back();
        a += b;
        const size_t blank = a.find(' ');
        if (blank != std::string::npos) a.replace(blank, 1, "･");
        result = a;
      }
      joined = true;
    }
  }
  if (!joined) {
    b = CutAtBlank(b);
    if (!b.empty()) a += " " + b;
    result = a;
  }
  const size_t dot = result.find('.');
  if (dot != std::string::npos) result.replace(dot, 1, "･");
  return result;
}

std::int32_t MaruToNumber(const std::string& text) {
  if (text.size() != 2 || text[0] != kMaruFirst[0]) return 0;
  const int offset =
      static_cast<unsigned char>(text[1]) - static_cast<unsigned char>(kMaruFirst[1]);
  return offset >= 0 && offset < kMaruCount ? offset + 1 : 0;
}

std::string NumberToMaru(std::uint8_t number) {
  if (number < 1 || number > kMaruCount) return std::string(kZenSpace);
  std::string maru(kMaruFirst);
  maru[1] = static_cast<char>(maru[1] + (number - 1));
  return maru;
}

void ResetTextRoutineGlobals() { ValCode = 0; }

}  // namespace tavrin
