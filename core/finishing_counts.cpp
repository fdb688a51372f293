/*
 * Reads counts and positions out of fixed-width racing text and formats the results back into
 * fixed columns. FormatChakuRate sums the counts of one or two fields before working out rates,
 * while IncChakudosu and DecChakudosu share one routine that differs by the sign of its step.
 * GetKyakushitsu parses its text and leaves the decision to KyakushitsuOf. No state is kept
 * between calls.
 */
#include "core/finishing_counts.h"

#include <algorithm>
#include <string>

#include "core/text_routines.h"

namespace tavrin {
namespace {

constexpr int kCountWidth = 6;
constexpr int kCounts = 6;

// The six counts of a finishing-count field; empty when one is not a number.
std::optional<std::int64_t> CountAt(const std::string& field, int index) {
  const std::size_t pos = static_cast<std::size_t>(index * kCountWidth);
  // Index 2 takes bytes 12 to 17; a field that ends before byte 18 gives no count rather than part
  // of one.
  if (field.size() < pos + kCountWidth) return std::nullopt;
  const std::optional<std::int32_t> value = StrToInt(field.substr(pos, kCountWidth));
  if (!value) return std::nullopt;
  return *value;
}

// Right-aligned in 3: the last 3 characters of two blanks and the digits.
std::string Last3(std::int64_t value) {
  const std::string text = "  " + std::to_string(value);
  return text.substr(text.size() - 3);
}

std::string Rate(std::int64_t count, std::int64_t total) {
  // Adding 0.5 before the cut to int rounds to the nearest percent: 2 of 3 gives 67.17, so 67. The
  // total must not be 0, which FormatChakuRate rules out before calling.
  const double rate = static_cast<double>(count) / static_cast<double>(total) * 100.0 + 0.5;
  char text[16];
  std::snprintf(text, sizeof text, "%3d", static_cast<int>(rate));
  return text;
}

// A count in its columns of the race card's text: a blank before one digit.
std::string Column(std::int32_t value) {
  return value < 10 ? " " + std::to_string(value) : std::to_string(value);
}

std::string ChangeChakudosu(const std::string& text, const std::string& chakujun, int step) {
  if (chakujun == "消" || chakujun == "除") return text;
  const std::int32_t position = ValInt(chakujun);
  if (position < 0 || position > 99) return text;
  // 11 bytes is the shortest text with all four columns; with fewer than 9 the unsigned
  // subtraction below would wrap round.
  if (text.size() < 11) return text;
  // Columns: firsts 1-2, seconds 4-5, thirds 7-8, the rest 10 to the end.
  std::size_t start = 9;
  // The last column runs to the end of the text, so it can grow: 99 plus one becomes 100 and the
  // text gets a byte longer.
  std::size_t width = text.size() - 9;
  int limit = 999;
  if (position >= 1 && position <= 3) {
    start = static_cast<std::size_t>((position - 1) * 3);
    width = 2;
    limit = 99;
  }
  const std::optional<std::int32_t> count = StrToInt(text.substr(start, width));
  if (!count) return text;
  // The limit of 99 keeps the first three columns two bytes wide, since a third digit would shift
  // the columns after them. Position 2 with step 1 turns " 0. 0. 0. 0" into " 0. 1. 0. 0".
  const std::int32_t changed = std::max(0, std::min(limit, *count + step));
  return text.substr(0, start) + Column(changed) + text.substr(start + width);
}

}  // namespace

std::optional<std::string> FormatChakuRate(const std::string& a, const std::string& b) {
  std::int64_t counts[kCounts] = {};
  for (const std::string* field : {&a, &b}) {
    if (field == &b && b.empty()) continue;
    for (int i = 0; i < kCounts; ++i) {
      const std::optional<std::int64_t> count = CountAt(*field, i);
      if (!count) return std::nullopt;
      counts[i] += *count;
    }
  }
  const std::int64_t w = counts[0];
  const std::int64_t s = counts[1];
  const std::int64_t t = counts[2];
  const std::int64_t r = counts[3] + counts[4] + counts[5];
  std::string text = Last3(w) + "." + Last3(s) + "." + Last3(t) + "." + Last3(r) + " ";
  const std::int64_t n = w + s + t + r;
  if (n == 0) return text + "単  0% 連  0% 複  0%";
  // The rates are cumulative: counts of 2, 1, 0 and 7 give 2/10, 3/10 and 3/10.
  return text + "単" + Rate(w, n) + "% " + "連" + Rate(w + s, n) + "% " + "複" +
         Rate(w + s + t, n) + "% ";
}

std::string IncChakudosu(const std::string& text, const std::string& chakujun) {
  return ChangeChakudosu(text, chakujun, 1);
}

std::string DecChakudosu(const std::string& text, const std::string& chakujun) {
  return ChangeChakudosu(text, chakujun, -1);
}

// Walks backwards from the runner to the front, adding up the separators. In "1-2,(3,4)=5" the
// runners 3 (p = 6) and 4 (p = 8) both get 8: bracket 1, comma 1 and dash 2, doubled. Runner 5 (p
// = 11) adds 5 for "=" and gets 18.
std::int32_t CornerGap(const std::string& corner, std::int32_t p) {
  if (p <= 1) return 0;
  const std::string q = corner.substr(0, std::min<std::size_t>(corner.size(), p - 1));
  // Inside a group when a "(" comes before any ")" scanning backwards.
  bool inGroup = false;
  for (std::size_t i = q.size(); i-- > 0;) {
    if (q[i] == '(') {
      inGroup = true;
      break;
    }
    if (q[i] == ')') break;
  }
  std::int32_t count = 0;
  // Stops at index 1 because the body reads the character before; a bracket that opens the text
  // therefore adds nothing.
  for (std::size_t i = q.size(); i-- > 1;) {
    const char c = q[i];
    const char prev = q[i - 1];
    const char next = i + 1 < q.size() ? q[i + 1] : '\0';
    if (c == '=') {
      count += 5;
    } else if (c == '-') {
      count += 2;
    } else if (c == ',') {
      if (!inGroup) count += 1;
    } else if (c == '(') {
      if (inGroup) {
        inGroup = false;
        // Going backwards, "(" leaves a group and ")" enters one. An edge next to "=" or "-" adds
        // nothing, as that sign already counts for the gap.
        if (prev != ')' && prev != '=' && prev != '-') count += 1;
      } else if (prev != '=' && prev != '-') {
        count += 1;
      }
    } else if (c == ')') {
      inGroup = true;
      if (next != '=' && next != '-') count += 1;
    }
  }
  return 2 * count;
}

std::string GetKyakushitsu(std::string_view corners, std::string_view tousuu) {
  const std::int32_t n = ValInt(tousuu);
  if (n == 0) return "";
  const auto cornerAt = [&](std::size_t i) {
    // A corner beyond the end of the text reads as 0, so a missing fourth corner gives an empty
    // style.
    return corners.size() > i * 2 ? ValInt(corners.substr(i * 2, 2)) : 0;
  };
  const std::int32_t c1 = cornerAt(0), c2 = cornerAt(1), c3 = cornerAt(2), c4 = cornerAt(3);
  return std::string(KyakushitsuOf(c1, c2, c3, c4, n));
}

const char* KyakushitsuOf(std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4,
                               std::int32_t tousuu) {
  if (tousuu == 0) return "";
  // The field size sets the limits for the third corner. With 12 runners the bucket is 6:
  // positions up to 3 give "先", 4 gives "好", 5 and 6 give "差", 7 and beyond "追". With 1 to 10
  // runners "好" cannot occur.
  std::int32_t bucket = tousuu;
  if (tousuu >= 1 && tousuu <= 6) bucket = 4;
  if (tousuu >= 7 && tousuu <= 10) bucket = 5;
  if (tousuu >= 11 && tousuu <= 14) bucket = 6;
  if (tousuu >= 15 && tousuu <= 99) bucket = 7;
  if (c4 <= 0) return "";
  // Leading at two corners in a row decides the style before the third corner is compared with the
  // limits.
  if ((c1 == 1 && c2 == 1) || (c2 == 1 && c3 == 1) || (c3 == 1 && c4 == 1)) return "逃";
  if (c3 > bucket - 2) return c3 > bucket ? "追" : "差";
  return c3 > 3 ? "好" : "先";
}

std::string RightAligned(std::int64_t n, int width) {
  // The padding ensures at least width characters, so the subtraction below cannot wrap; width
  // must be 1 or more.
  const std::string text = std::string(static_cast<size_t>(width - 1), ' ') + std::to_string(n);
  return text.substr(text.size() - static_cast<size_t>(width));
}

std::string FormatCountRate(std::int32_t count, std::int32_t total) {
  const std::int64_t rate =
      total <= 0 ? 0 : static_cast<std::int64_t>(static_cast<double>(count) * 100.0 / total + 0.5);
  return RightAligned(count, 4) + "(" + RightAligned(rate, 3) + "%)";
}

}  // namespace tavrin
