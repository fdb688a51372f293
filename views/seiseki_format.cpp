/*
 * Turns the fixed-width fields of race, runner and payout records into the short texts of the
 * result window. The functions work on their arguments alone and keep no state, so they can be
 * called in any order. Blank or placeholder fields often get a text of their own, and padding
 * keeps columns aligned. MakeSeiLaps sums and judges the lap times, and SeiPayoutLines lists the
 * bet types through EntryList.
 */
#include "views/seiseki_format.h"

#include <algorithm>
#include <cctype>

#include "core/text_routines.h"
#include "racecard/race_pace.h"
#include "store/layouts_race.h"
#include "store/record.h"

namespace tavrin {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string ZenDigit(char c) { return ZenkakuBelow10(c - '0'); }

// Skips whatever is not a digit, so a blank field gives 0.
std::int64_t Digits(const std::string& s) {
  std::int64_t n = 0;
  for (char c : s)
    if (IsDigit(c)) n = n * 10 + (c - '0');
  return n;
}

// pos1 counts from 1; a start past the end gives an empty text where substr would throw.
std::string Mid(const std::string& s, size_t pos1, size_t len) {
  return pos1 - 1 < s.size() ? s.substr(pos1 - 1, len) : std::string();
}

// Tenths as "35.2".
std::string TenthsText(std::int32_t v) {
  return std::to_string(v / 10) + "." + std::to_string(v % 10);
}

}  // namespace

std::string SeiShortNum(const std::string& two) {
  if (two.size() == 2 && two[0] == '0' && IsDigit(two[1])) return ZenDigit(two[1]);
  return two;
}

// The field holds tenths in four digits: 0035 gives " 3.5" and 0123 gives "12.3". From 100.0 up
// the tenth is rounded away, so 1235 gives " 124". A blank field counts as 0000 and gives " 0.0";
// a dash or asterisk gives four blanks.
std::string SeiOddsText(const std::string& field) {
  std::string odds = field == "    " ? "0000" : field;
  if (odds.size() != 4 || odds.find_first_of("-* ") != std::string::npos) return "    ";
  if (odds == "9999") return "999-";
  if (odds[0] != '0') {
    std::int64_t n = Digits(odds.substr(0, 3)) + (odds[3] >= '5' ? 1 : 0);
    // 999.5 and up round to 1000, which fills the field without its blank.
    return n >= 1000 ? std::to_string(n) : " " + std::to_string(n);
  }
  std::string text = odds.substr(1, 2) + "." + odds.substr(3, 1);
  if (text[0] == '0') text[0] = ' ';
  return text;
}

std::string SeiNinkiText(const std::string& ninki) {
  if (ninki == "**") return "--";
  if (ninki == "00") return "";
  return SeiShortNum(ninki);
}

// The field is three digits of weight, a sign and three digits of change: 480+012 gives 480(+12)
// and 480-004 gives 480(－4). A signed change of 100 to 199 shows as 99.
std::string SeiBataijuuText(const std::string& field) {
  const std::string w = Mid(field, 1, 3);
  const std::string sign = Mid(field, 4, 1), amount = Mid(field, 5, 3);
  std::string change = amount.size() == 3 && amount[0] == '1' ? sign + "99" : sign + Mid(amount, 2, 2);
  // A blank change and 999 without a sign both show as ---.
  if (change == "   " || change == " 99") {
    change = "---";
  } else if (change == " 00") {
    change = "±0";
  } else if (change.size() == 3 && change[1] == '0') {
    change = (sign == "+" ? "＋" : "－") + change.substr(2, 1);
  }
  return w + "(" + change + ")";
}

std::string SeiMarginText(const std::string& code) {
  if (code.empty()) return "";
  std::string text;
  switch (code[0]) {
    case 'A': text = "  頭"; break;
    case 'D': text = " 同着"; break;
    case 'H': text = "  鼻"; break;
    case 'K': text = "  首"; break;
    case 'T': text = " 大差"; break;
    case 'Z': text = "  10"; break;
    default:
      text = code[0] >= '1' && code[0] <= '9' ? "  " + ZenDigit(code[0]) : code.substr(0, 1);
  }
  const std::string frac = Mid(code, 2, 2);
  if (frac.size() == 2 && frac != "  ") {
    const std::string f = frac.substr(0, 1) + "/" + frac.substr(1, 1);
    if (f == "0/0") return "";
    // Lengths and a fraction in the half-width form of the racing papers
    // ("1 1/4"), narrow enough for the column to show them whole.
    if (code[0] >= '1' && code[0] <= '9') return " " + code.substr(0, 1) + " " + f;
    text = (code[0] == ' ' ? std::string("　") : text) + f;
  }
  return text;
}

std::string SeiTimeDiffText(std::int32_t d) {
  d = std::clamp(d, -99, 99);
  // The sign is written apart, since -3 / 10 is 0 and would lose it: -3 gives "-0.3". The clamp to
  // 9.9 keeps the text at four characters.
  const std::int32_t a = d < 0 ? -d : d;
  return std::string(d < 0 ? "-" : " ") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

std::string SeiPositionText(const std::string& corners) {
  if (corners.size() < 8) return "---";
  std::string text;
  // Each corner keeps two columns, passed or not: 00000403 gives "  -  - 4- 3".
  for (int k = 0; k < 4; ++k) {
    std::string pair = corners.substr(2 * k, 2);
    if (pair == "00") pair = "  ";
    else if (pair[0] == '0') pair[0] = ' ';
    if (k) text += "-";
    text += pair;
  }
  return text;
}

std::string SeiFutanText(const std::string& t) {
  if (t.size() < 3) return "";
  // 565 gives 56.5 and 550 gives full-width ５５; a last digit other than 5 is dropped.
  if (t[2] == '5') return t.substr(0, 2) + ".5";
  const std::string z = ToZenkaku(t.substr(0, 2));
  return z == "００" ? " " : z;
}

std::string SeiPrizeText(std::int64_t hundreds) {
  if (hundreds <= 0) return " ";
  std::string s = std::to_string(hundreds);
  // Padding to eight and keeping six cuts the last two digits: 1234500 gives " 12345",
  // right-aligned, and a value below 100 gives blanks.
  if (s.size() < 8) s = std::string(8 - s.size(), ' ') + s;
  return s.substr(0, 6);
}

std::string SeiTenkaiOrder(const std::string& raw) {
  std::string order = raw;
  const size_t cut = order.find("   ");
  if (cut != std::string::npos) order.resize(cut);
  std::string out;
  for (size_t i = 0; i < order.size(); ++i) {
    // Only one-digit numbers become full-width; a digit after a 1 is taken as part of a two-digit
    // number, so (1,2)-10=3 gives (１,２)－10＝３.
    const char c = order[i];
    const bool after1 = i > 0 && order[i - 1] == '1';
    const bool beforeDigit = i + 1 < order.size() && IsDigit(order[i + 1]);
    if (c == '1' && !after1 && !beforeDigit) out += "１";
    else if (c >= '2' && c <= '9' && !after1) out += ZenDigit(c);
    else if (c == '=') out += "＝";
    else if (c == '-') out += "－";
    else out += c;
  }
  return out;
}

std::string SeiCornerNumber(const std::string& entry) {
  // The layout gives positions within the race record; subtracting the start of the entry and
  // adding 1 makes this a position within the entry.
  constexpr Field kNumber{RA::Corner.pos - RA::CornerInfo.pos + 1, RA::Corner.width, FieldKind::kDigits};
  return std::string(FieldText(entry, kNumber));
}

std::string SeiCornerOrder(const std::string& entry) {
  constexpr Field kOrder{RA::CornerJyuni.pos - RA::CornerInfo.pos + 1, RA::CornerJyuni.width, FieldKind::kText};
  return std::string(FieldText(entry, kOrder));
}

SeiLaps MakeSeiLaps(std::int32_t distance, const std::string& laps, const std::string& dataKubun) {
  SeiLaps r;
  // Lap k of the laps read as the race record's lap field.
  auto lap = [&](int k) {
    const Field f = RA::LapTime.At(k);
    return static_cast<std::int32_t>(Digits(Mid(laps, f.pos - RA::LapTime.pos + 1, f.width)));
  };
  if (dataKubun == "9") {
    r.Summary = "※降雪・暴風雨等の影響により中止になりました。";
    return r;
  }
  if (lap(1) == 0 || distance <= 0) {
    r.Summary = "(ラップタイム不明)";
    return r;
  }
  // One lap for each 200 m, with one more for an odd 100 m: 1600 gives 8, 1700 gives 9.
  const int count = std::min(RA::LapTime.count, ((distance / 100) + 1) / 2);
  const bool partial = distance % 200 != 0;
  r.First3F = lap(1) + lap(2) + lap(3);
  // Here the first lap is taken as the short one, so three laps cover less than 600 m and the
  // missing part comes from lap 4. At 1700 m that is half of it: a lap of 121 adds 61, the 100
  // before the division rounding 60.5 up.
  if (partial) r.First3F += (lap(4) * (200 - distance % 200) + 100) / 200;
  r.Last3F = count >= 3 ? lap(count - 2) + lap(count - 1) + lap(count) : 0;
  r.Pace = GetPaceClass(r.First3F, r.Last3F);
  std::string shown = r.Pace;
  // Byte 2 lies after the first double-byte character, so 遅Ｍ reads 遅めＭ.
  if (shown == "遅Ｍ" || shown == "速Ｍ") shown.insert(2, "め");
  r.Summary = "前半" + TenthsText(r.First3F) + (partial ? "(推定)" : "") + "　後半" + TenthsText(r.Last3F) +
              "　" + shown + "ペース";
  r.LapLine = "(";
  for (int k = 1; k <= count; ++k) r.LapLine += (k > 1 ? "-" : "") + TenthsText(lap(k));
  r.LapLine += ")";
  return r;
}

namespace {

// A horse number of an entry: "05" as "５", "12" as is.
std::string EntryNum(const std::string& two) { return SeiShortNum(two); }

bool EmptyNum(const std::string& n) {
  return n.empty() || n.find_first_not_of(' ') == std::string::npos || n.find_first_not_of('0') == std::string::npos;
}

// The entries of one bet type: the combinations (numbers) and their payouts
// (pay), each combination of nums numbers.
struct PayoutField {
  RepeatedField numbers, pay;
  int nums;
};

// The entries of a bet type up to the first empty one: each as " (" + the
// numbers joined by sep + ")" (with ban "番)") + payout + "円".
std::string EntryList(std::string_view hr, const PayoutField& field, const std::string& sep, bool ban) {
  const int numLen = field.numbers.width / field.nums;
  std::string list;
  for (int e = 1; e <= field.numbers.count; ++e) {
    const std::string numbers(FieldText(hr, field.numbers.At(e)));
    // Only the first number is tested, and the first empty entry ends the list, so entries after a
    // gap would not show.
    if (EmptyNum(numbers.substr(0, numLen))) break;
    std::string text;
    for (int k = 0; k < field.nums; ++k) {
      const std::string n = numbers.substr(k * numLen, numLen);
      if (k) text += sep;
      // One-character numbers are widened as they are, two-character ones only below 10: 0511
      // paying 1230 gives " (５－11)1230円".
      text += numLen == 1 ? ToZenkaku(n) : EntryNum(n);
    }
    const std::int64_t yen = Digits(std::string(FieldText(hr, field.pay.At(e))));
    list += " (" + text + (ban ? "番)" : ")") + std::to_string(yen) + "円";
  }
  return list.empty() ? " 発売なし" : list;
}

}  // namespace

std::vector<std::string> SeiPayoutLines(const std::string& hr) {
  const std::string firstWin(FieldText(hr, HR::PayTansyoUmaban.At(1)));
  // The first winning number stands for the whole record: without it no bet type is listed.
  if (hr.size() < static_cast<std::size_t>(HR::kLength) || EmptyNum(firstWin)) return {" (配当不明)"};
  const std::string win = EntryList(hr, {HR::PayTansyoUmaban, HR::PayTansyoPay, 1}, "", true);
  const std::string place = EntryList(hr, {HR::PayFukusyoUmaban, HR::PayFukusyoPay, 1}, "", true);
  const std::string waku = EntryList(hr, {HR::PayWakurenUmaban, HR::PayWakurenPay, 2}, "－", false);
  const std::string umaren = EntryList(hr, {HR::PayUmarenKumi, HR::PayUmarenPay, 2}, "－", false);
  const std::string wide = EntryList(hr, {HR::PayWideKumi, HR::PayWidePay, 2}, "－", false);
  const std::string umatan = EntryList(hr, {HR::PayUmatanKumi, HR::PayUmatanPay, 2}, "－", false);
  const std::string trio = EntryList(hr, {HR::PaySanrenpukuKumi, HR::PaySanrenpukuPay, 3}, "-", false);
  const std::string trifecta = EntryList(hr, {HR::PaySanrentanKumi, HR::PaySanrentanPay, 3}, "-", false);
  return {" 単勝" + win + "   複勝" + place, " 馬連" + umaren + "   枠連" + waku + "   馬単" + umatan,
          " 三連複" + trio + "   三連単" + trifecta, " ワイド" + wide};
}

}  // namespace tavrin
