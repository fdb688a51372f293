/*
 * Turns raw race and odds data into the short texts shown in the odds windows' grids. The odds
 * figures arrive as digit strings whose last digit is a tenth; small odds keep that tenth, larger
 * ones are rounded to whole numbers, and too short or non-numeric input gives an empty text.
 * RenFigure and SanrentanFigure share ComboFigure and differ in length and threshold. The runner
 * and mark cells are filled from the shared card arrays, with the runner number as the row.
 */
#include "racecard/windows/odds_grid_cells.h"

#include <algorithm>
#include <string_view>

#include "core/text_routines.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"
#include "sys/text.h"

namespace tavrin {
namespace {

bool HasMark(std::string_view s) { return s.find_first_of("-*") != std::string_view::npos; }

// The whole number of digits, plus 1 when the next digit is 5 or more.
std::int64_t Rounded(std::string_view digits, char next) {
  // stoll throws on text without digits, so callers check with IsAllDigits first.
  return std::stoll(std::string(digits)) + (next >= '5' ? 1 : 0);
}

// "d d . d" with a leading "0" shown as a blank.
std::string Tenths(std::string_view two, char tenth) {
  std::string s{two};
  if (s[0] == '0') s[0] = ' ';
  return s + "." + tenth;
}

std::string RightAligned(std::int64_t n, std::size_t width) {
  std::string s = std::to_string(n);
  return s.size() < width ? std::string(width - s.size(), ' ') + s : s;
}

// The shared rule of the 6- and 7-digit figures: `lead` digits decide
// between whole odds and tenths.
std::string ComboFigure(const std::string& raw, std::size_t len, std::size_t lead) {
  if (raw.size() < len) return "";
  const std::string_view v(raw.data(), len);
  // Tested before the digit check, which would turn a marked figure into a blank.
  if (HasMark(v)) return "----";
  if (!sys::IsAllDigits(v)) return "";
  // Below 100 the tenth is kept: with length 6, "000123" gives "12.3", while "001234" goes on to
  // be rounded to " 123".
  if (v.substr(0, lead) == std::string(lead, '0')) return Tenths(v.substr(len - 3, 2), v[len - 1]);
  const std::int64_t n = Rounded(v.substr(0, len - 1), v[len - 1]);
  // M counts ten-thousands. "123456" rounds to 12346 and gives "1.2M", the rest being cut off; the
  // seven digits "1234567" round to 123457 and give " 12M".
  if (n >= 100000) return RightAligned(n / 10000, 3) + "M";
  if (n >= 10000) return std::to_string(n / 10000) + "." + std::to_string(n % 10000 / 1000) + "M";
  return RightAligned(n, 4);
}

}  // namespace

std::string UmabanText(int n) { return ZenkakuBelow10(n); }

std::string FitText(const std::string& text, std::size_t n) {
  // n counts bytes. The cut does not split a two-byte character, so it can come out shorter than n
  // and is padded.
  std::string s = sys::SjisSafeLeft(text, n);
  s.append(n - s.size(), ' ');
  return s;
}

void FillRunnerCells(ui::TStringGrid& grid) {
  for (int n = 1; n <= RunnerCount && n < grid.RowCount(); ++n) {
    std::string waku = ToZenkaku(std::to_string(WakubanArr[n]));
    // A bracket number is shown on its first runner and blanked on the next two. The third finds a
    // blank directly above, hence the look two rows up; rows must be filled from the top.
    if ((n >= 2 && grid.Cells(0, n - 1) == waku) || (n >= 3 && grid.Cells(0, n - 2) == waku)) waku = "　";
    grid.SetCells(0, n, waku);
    grid.SetCells(1, n, UmabanText(n));
    std::string name = FitText(UmaNameArr[n], 18);
    // Removes the padding so that the closing parenthesis follows the name directly.
    name.erase(name.find_last_not_of(' ') + 1);
    grid.SetCells(2, n, IjouArr[n] != 0 ? "(" + name + ")" : " " + name);
  }
}

void FillMarkCells(ui::TStringGrid& grid, int col, int n) {
  if (IjouArr[n] != 0) {
    grid.SetCells(col, n, " 消");
    grid.SetCells(col + 1, n, " 消");
    return;
  }
  // User marks are stored by nominee number, the other marks by runner number. A slot without a
  // valid nominee gets an empty user mark.
  const std::int32_t entry = CardOrder[n];
  const std::string user = entry >= 1 && entry <= kMaxNominees ? UserShirushiArr[entry] : "";
  grid.SetCells(col, n, " " + ShirushiArr[n] + " ");
  grid.SetCells(col + 1, n, " " + user + " ");
}

std::string GradeCell(const std::string& grade) {
  if (grade == "Ｓ") return "*Ｓ*";
  if (grade == "Ａ") return "+Ａ+";
  if (grade == "Ｃ" || grade == "Ｄ") return "-" + grade + "-";
  if (grade.empty()) return " 　 ";
  return " " + grade + " ";
}

std::string OddsTimeCaption(const std::string& prefix) {
  if (!OddsKakutei) return "";
  // Padding to six characters makes the fixed positions below readable for a short code. "013452"
  // gives day 0, time 13:45 and kind 2, so "当日13:45現在" after the prefix.
  const std::string code = FitText(OddsTimeCode, 6);
  const std::string time = code.substr(1, 2) + ":" + code.substr(3, 2);
  if (OddsSource == 2) return prefix + (OddsTimeCode.empty() ? "予想オッズ" : "前日" + time + "現在");
  const char day = code[0];
  const char kind = code[5];
  if (day == '0') return prefix + (kind < '3' ? "当日" + time + "現在" : std::string("締切最終"));
  const std::string label = day == '1' ? "前日" : "前々日";
  return prefix + label + (kind == '2' ? "最終" : time + "現在");
}

std::string RenFigure(const std::string& raw) { return ComboFigure(raw, 6, 3); }

std::string SanrentanFigure(const std::string& raw) { return ComboFigure(raw, 7, 4); }

std::string WakurenFigure(const std::string& raw) {
  if (raw.size() < 5 || !sys::IsAllDigits(std::string_view(raw.data(), 5))) return "";
  // Five digits with the tenth last: "00123" gives "12.3", "01234" gives " 123".
  const std::string_view v(raw.data(), 5);
  // The highest odds, 9999.9, round to four digits, not five.
  if (v.substr(0, 2) != "00") return RightAligned(std::min<std::int64_t>(Rounded(v.substr(0, 4), v[4]), 9999), 4);
  return Tenths(v.substr(2, 2), v[4]);
}

std::string WideBound(const std::string& raw) {
  if (raw.size() < 5) return "";
  const std::string_view v(raw.data(), 5);
  if (HasMark(v)) return "------";
  if (!sys::IsAllDigits(v)) return "";
  // Tenths are kept below 10: "00057" gives "5.7", "00123" gives " 12". Larger bounds stop at 999
  // to fit three places.
  if (v.substr(0, 3) != "000") return RightAligned(std::min<std::int64_t>(Rounded(v.substr(0, 4), v[4]), 999), 3);
  return std::string(1, v[3]) + "." + v[4];
}

std::string VoteTotalText(const std::string& prefix, std::int64_t votes, const std::string& suffix) {
  // Each vote counts as 100: 1234567 votes make 123456700, shown as "1億2345万6700". Parts that are
  // zero are left out, but a total of zero still shows "0".
  const std::int64_t amount = votes * 100;
  const std::int64_t oku = amount / 100000000;
  const std::int64_t man = amount % 100000000 / 10000;
  const std::int64_t rest = amount % 10000;
  std::string text = prefix;
  if (oku > 0) text += std::to_string(oku) + "億";
  if (man > 0) text += std::to_string(man) + "万";
  if (rest > 0 || amount == 0) text += std::to_string(rest);
  return text + suffix;
}

}  // namespace tavrin
