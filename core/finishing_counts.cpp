#include "core/finishing_counts.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <initializer_list>

#include "core/shared_files.h"
#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "store/finders.h"
#include "store/record_layouts.h"
#include "sys/byte_file.h"

namespace tavrin {
namespace {

constexpr int kCountWidth = 6;
constexpr int kCounts = 6;

// The six counts of a finishing-count field; empty when one is not a number.
std::optional<std::int64_t> CountAt(const std::string& field, int index) {
  const std::size_t pos = static_cast<std::size_t>(index * kCountWidth);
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
  if (text.size() < 11) return text;
  // Columns: firsts 1-2, seconds 4-5, thirds 7-8, the rest 10 to the end.
  std::size_t start = 9;
  std::size_t width = text.size() - 9;
  int limit = 999;
  if (position >= 1 && position <= 3) {
    start = static_cast<std::size_t>((position - 1) * 3);
    width = 2;
    limit = 99;
  }
  const std::optional<std::int32_t> count = StrToInt(text.substr(start, width));
  if (!count) return text;
  const std::int32_t changed = std::max(0, std::min(limit, *count + step));
  return text.substr(0, start) + Column(changed) + text.substr(start + width);
}

bool GradeEarnsSecond(const std::string& grade) {
  return grade.size() == 1 &&
         ((grade[0] >= 'A' && grade[0] <= 'D') || (grade[0] >= 'F' && grade[0] <= 'H'));
}

bool IsOneOf(const std::string& text, std::initializer_list<const char*> values) {
  for (const char* value : values) {
    if (text == value) return true;
  }
  return false;
}

std::string EightDigits(std::int64_t amount) {
  if (amount < 0) amount = 0;
  char text[24];
  std::snprintf(text, sizeof text, "%08lld", static_cast<long long>(amount));
  return text;
}

// The race types whose 2006 races already follow the rules of 2007.
bool NewRulesIn2006(const std::string& syubetu) {
  return IsOneOf(syubetu, {"11", "13", "18", "21", "23"});
}

// The prize of first (positions 770-777) or second place (778-785) of the
// stored race as it stood before any change; prize when the race is not stored.
std::string StoredPrize(const std::string& raceKey, const std::string& chakujun,
                        const std::string& prize) {
  std::string path;
  const std::int32_t offset = FindRARecord(raceKey, path);
  if (offset < 0) return prize;
  sys::ByteFile file;
  if (!file.Open(path, sys::ByteFile::Mode::kOpenExisting)) {
    ShowFileError(path, errno);
    return prize;
  }
  std::string bytes(8, ' ');
  const Field field = RA::HonsyokinBefore.At(chakujun == "01" ? 1 : 2);
  if (!file.Seek(static_cast<std::uint64_t>(offset) + field.pos - 1) ||
      file.Read(bytes.data(), bytes.size()) != bytes.size()) {
    return prize;
  }
  return bytes;
}

// Half the prize, its last three digits set to 0; the dead-heat prize comes
// from the stored race from 2007 on.
std::string HalfPrize(const std::string& raceKey, const std::string& syubetu,
                      const std::string& chakujun, const std::string& douchaku,
                      const std::string& prize, std::int32_t year) {
  std::string prizeText = prize;
  if (douchaku != "0" && (year >= 2007 || (year == 2006 && NewRulesIn2006(syubetu)))) {
    prizeText = StoredPrize(raceKey, chakujun, prize);
  }
  const std::int64_t half = ValInt(prizeText) / 2;
  std::string result = EightDigits(half);
  return result.substr(0, result.size() - 3) + "000";
}

std::string OpenRaceAmount(const std::string& date, const std::string& syubetu,
                           const std::string& kigo, const std::string& grade) {
  const bool newRules = date >= "20190601";
  const bool listed = grade == "L";
  if (syubetu == "11") {
    const bool maiden = !kigo.empty() && kigo[0] == 'M';
    if (!newRules) return maiden ? "00070000" : "00080000";
    if (listed) return "00080000";
    return maiden ? "00050000" : "00060000";
  }
  if (syubetu == "12") return newRules && listed ? "00120000" : "00100000";
  if (syubetu == "13" || syubetu == "14") return newRules && listed ? "00140000" : "00120000";
  if (syubetu == "18" || syubetu == "19") return grade == "E" ? "00075000" : "00060000";
  return "00000000";
}

std::string FixedAmount(std::int32_t y, const std::string& k, const std::string& g,
                        const std::string& t, const std::string& date, const std::string& kigo) {
  std::string result = "00000000";
  const bool lower = IsOneOf(k, {"701", "702", "703"});
  if (y >= 1980 && y <= 1988 && (lower || k == "004" || (k == "009" && g == " "))) {
    result = "00040000";
  }
  if (y == 1989 && (lower || k == "004")) result = "00040000";
  if (y >= 1990 && y <= 1991 && (lower || k == "005" || (k == "009" && g == " "))) {
    result = "00040000";
  }
  if (y >= 1992 && y <= 1994 && (lower || k == "005")) result = "00040000";
  if (y >= 1995 && y <= 2000 && (lower || k == "005" || (k == "009" && g == " "))) {
    result = "00040000";
  }
  if (y >= 2001 && y <= 2006) {
    if (lower || k == "005") result = "00040000";
    if (k == "009" || k == "010") result = "00060000";
    if (k == "015" || k == "016") result = "00090000";
  }
  if (y >= 2007 || (y == 2006 && NewRulesIn2006(t))) {
    if (lower) result = "00040000";
    if (k == "005") result = "00050000";
    if (k == "010") result = "00060000";
    if (k == "016") result = "00090000";
    if (k == "999") result = OpenRaceAmount(date, t, kigo, g);
  }
  return result;
}

// Whether the amount of a central race follows from its prize.
bool AmountFromPrize(std::int32_t y, const std::string& k, const std::string& g,
                     const std::string& date) {
  if (GradeEarnsSecond(g)) return true;
  if (date <= "20140601" && k == "999") return true;
  if (y >= 1995 && y <= 2000 && k >= "014" && k <= "100") return true;
  if (y >= 1995 && y <= 2000 && k == "009" && g == "E") return true;
  if (y >= 1992 && y <= 1994 && k == "009") return true;
  if (y >= 1990 && y <= 1991 && k == "009" && g == "E") return true;
  if (y == 1989 && k == "009") return true;
  return y >= 1980 && y <= 1988 && k == "009" && g == "E";
}

// The exchange-race amount by the horse's earned prize before the race.
std::string ExchangeAmount(std::int32_t y, std::int64_t m, bool band) {
  if (band) {
    if (m <= 40000) {
      m = 0;
    } else if (m < 100000) {
      m -= 50000;
    } else if (m < 160000) {
      m -= 60000;
    } else if (m < 250000) {
      m -= 90000;
    } else {
      m -= y >= 2012 ? 100000 : 115000;
    }
  }
  if (m == 0) return "00040000";
  if (m < 50000) return "00050000";
  if (m < 100000) return "00060000";
  if (m < 160000) return "00090000";
  return y >= 2012 ? "00100000" : "00115000";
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
  return text + "単" + Rate(w, n) + "% " + "連" + Rate(w + s, n) + "% " + "複" +
         Rate(w + s + t, n) + "% ";
}

std::string IncChakudosu(const std::string& text, const std::string& chakujun) {
  return ChangeChakudosu(text, chakujun, 1);
}

std::string DecChakudosu(const std::string& text, const std::string& chakujun) {
  return ChangeChakudosu(text, chakujun, -1);
}

std::string CalcShuutokuShoukin(const std::string& raceKey, const std::string& syubetu,
                                const std::string& kigo, const std::string& grade,
                                const std::string& jouken, const std::string& chakujun,
                                const std::string& douchaku, const std::string& prize,
                                std::int32_t earnedBefore, bool band, const std::string& hondai) {
  const std::string none = "00000000";
  if (raceKey.size() < 10) return none;
  const std::string date = raceKey.substr(0, 8);
  const std::string jyo = raceKey.substr(8, 2);
  const bool central = jyo >= "01" && jyo <= "10";
  const bool exchange = jyo[0] >= '3' && jyo[0] <= '9' && SjisHolds(hondai, "中央交流");
  if (!central && !exchange) return none;
  const std::optional<std::int32_t> year = StrToInt(date.substr(0, 4));
  if (!year) return none;
  const std::int32_t y = *year;
  if (chakujun != "01" && !(chakujun == "02" && GradeEarnsSecond(grade))) return none;

  if (exchange) {
    if (GradeEarnsSecond(grade)) return HalfPrize(raceKey, syubetu, chakujun, douchaku, prize, y);
    return ExchangeAmount(y, earnedBefore, band);
  }
  if (AmountFromPrize(y, jouken, grade, date)) {
    if (date >= "20190601" && syubetu == "11" && (grade == "C" || grade == "D")) {
      return chakujun == "01" ? "00160000" : "00060000";
    }
    return HalfPrize(raceKey, syubetu, chakujun, douchaku, prize, y);
  }
  return FixedAmount(y, jouken, grade, syubetu, date, kigo);
}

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

std::string GetKyakushitsu(const std::string& corners, const std::string& tousuu) {
  const std::int32_t n = ValInt(tousuu);
  if (n == 0) return "";
  std::int32_t bucket = n;
  if (n >= 1 && n <= 6) bucket = 4;
  if (n >= 7 && n <= 10) bucket = 5;
  if (n >= 11 && n <= 14) bucket = 6;
  if (n >= 15 && n <= 99) bucket = 7;
  const auto cornerAt = [&](std::size_t i) {
    return corners.size() > i * 2 ? ValInt(corners.substr(i * 2, 2)) : 0;
  };
  const std::int32_t c1 = cornerAt(0), c2 = cornerAt(1), c3 = cornerAt(2), c4 = cornerAt(3);
  if (c4 <= 0) return "";
  if ((c1 == 1 && c2 == 1) || (c2 == 1 && c3 == 1) || (c3 == 1 && c4 == 1)) return "逃";
  if (c3 > bucket - 2) return c3 > bucket ? "追" : "差";
  return c3 > 3 ? "好" : "先";
}

}  // namespace tavrin
