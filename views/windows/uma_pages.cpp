// The texts, colours and page steps of the career pages.
#include "views/windows/uma_pages.h"

#include <algorithm>

#include "core/career_row_painter.h"
#include "core/keibajou_codes.h"
#include "core/race_key.h"
#include "core/text_routines.h"
#include "views/uma_career.h"
#include "views/uma_career_stats.h"

namespace tavrin {
namespace {

// A number below 10 in full width, else as it is.
std::string Short(std::int32_t n) { return n < 10 ? ToZenkaku(std::to_string(n)) : std::to_string(n); }

// "03" as ３, any other text unchanged.
std::string ShortForm(const std::string& two) {
  if (two.size() == 2 && two[0] == '0') return ToZenkaku(two.substr(1));
  return two;
}

// The first byte must be a digit, which sorts out the marks for scratched or stopped runs before
// ValInt is asked. "00" is not a place either.
bool IsNumberAbove0(const std::string& r) { return !r.empty() && r[0] >= '0' && r[0] <= '9' && ValInt(r) > 0; }

std::string MarkText(const std::string& r) {
  if (r == "消") return "取消";
  if (r == "除") return "除外";
  if (r == "止") return "中止";
  if (r == "失") return "失格";
  return {};
}

// Nine full-width blanks and eighteen plain ones are the two ways in which an 18-byte name field
// can be blank.
bool AllBlanks(const std::string& text) {
  const std::string zen9 = [] {
    std::string s;
    for (int i = 0; i < 9; ++i) s += "　";
    return s;
  }();
  return text == zen9 || text == std::string(18, ' ');
}

}  // namespace

// The latest mode shows the final placing, the other mode the order of crossing the line. A horse
// third past the post and placed fifth reads ５降 in mode 1 and ３入 in mode 0. The texts are compared
// directly, which works as long as both have two digits. A run without a distance or going gives
// an empty text.
std::string SenrekiChakuText(const SenrekiRow& r, std::uint8_t mode) {
  if (r.SenrekiKyori == 0 || r.SenrekiBaba == "　") return {};
  if (mode == 1) {
    if (!IsNumberAbove0(r.SenrekiChakujun)) return MarkText(r.SenrekiChakujun);
    return Short(ValInt(r.SenrekiChakujun)) + (r.SenrekiChakujun > r.SenrekiNyuusen ? "降" : "着");
  }
  if (!IsNumberAbove0(r.SenrekiNyuusen)) return MarkText(r.SenrekiChakujun);
  return Short(ValInt(r.SenrekiNyuusen)) + (r.SenrekiChakujun != r.SenrekiNyuusen ? "入" : "着");
}

// The run number must be in range, as the row is read without a test; DrawSenrekiRow asks
// RowHasData first. When run 1 is still undecided it is labelled as the horse's nth start, and the
// runs behind it count from there, so run 2 reads １走前.
SenrekiTexts SenrekiRowTexts(int pane, int i) {
  const UmaPane& p = UmaPanes[pane];
  const SenrekiRow& r = p.Senreki[i];
  SenrekiTexts t;
  std::int32_t n = 0;
  if (i == 1 && p.UmaPaneMikakutei == 1) {
    n = p.UmaPaneSenmeBase;
    t.senme2 = "戦目";
  } else {
    n = p.UmaPaneMikakutei == 1 ? i - 1 : i;
    t.senme2 = "走前";
  }
  t.senme = Short(n);
  t.senmeDx = n >= 100 ? -2 : 0;

  const RaceKey key(r.SenrekiRaceKey);
  std::string kai = key.IsWhole() ? key.Kaiji() : "";
  if (!kai.empty() && kai[0] == '0') kai = kai.substr(1);
  // A two-digit meeting number makes the line longer, so it starts 2 px further left and the class
  // text moves 4 px to the right.
  const bool twoDigitKai = kai.size() == 2;
  const std::string& d = r.SenrekiHiduke;
  t.keibajou = kai + "回" + GetKeibajouName(r.SenrekiJyoCD) + (key.IsWhole() ? key.NichijiOnes() : "") + "日 " +
               (d.size() == 8 ? d.substr(2, 2) + "/" + d.substr(4, 2) + "/" + d.substr(6, 2) : "");
  t.keibajouDx = twoDigitKai ? -2 : 0;
  const std::int32_t raceNum = ValInt(r.SenrekiRaceNum);
  t.cls = Short(raceNum) + "R " + RaceText(r.SenrekiRyaku3, DisplayClass(r.SenrekiClass, r.SenrekiHiduke));
  t.classDx = twoDigitKai ? 4 : 0;
  if (r.SenrekiKyori != 0) {
    t.course = r.SenrekiShibaDa + (r.SenrekiKyori < 1000 ? " " : "") + std::to_string(r.SenrekiKyori) + "m" +
               r.SenrekiBaba;
  }
  t.chaku = SenrekiChakuText(r, UmaMode);
  t.chakuDx = ValInt(UmaMode == 1 ? r.SenrekiChakujun : r.SenrekiNyuusen) >= 10 ? -2 : 0;

  const std::string& c = r.SenrekiCorner;
  // The four corners are two bytes each, and the first is not shown. "01020304" gives 02-03-04; a
  // blank second corner leaves three spaces, so that the last two stay in their columns.
  if (c.size() >= 8 && c.substr(2, 6) != "      ") {
    t.ichi = (c.substr(2, 2) == "  " ? "   " : c.substr(2, 2) + "-") + c.substr(4, 2) + "-" + c.substr(6, 2);
  }
  if (r.SenrekiTime.size() == 4 && r.SenrekiTime != "0000") {
    // The four digits are minutes, seconds and tenths: "1345" becomes 1分34秒5.
    t.time = r.SenrekiTime.substr(0, 1) + "分" + r.SenrekiTime.substr(1, 2) + "秒" + r.SenrekiTime.substr(3, 1);
  }
  if (ValInt(r.SenrekiAgari) > 0 && r.SenrekiAgari.size() == 3) {
    t.agari = r.SenrekiAgari.substr(0, 2) + "秒" + r.SenrekiAgari.substr(2, 1);
  }
  if (!r.SenrekiPace.empty()) t.pace = r.SenrekiJibunPace.empty() ? r.SenrekiPace : r.SenrekiJibunPace + "/" + r.SenrekiPace;
  if (r.SenrekiBataijuu != "000" && r.SenrekiBataijuu != "   " && !r.SenrekiBataijuu.empty()) {
    t.taiju = r.SenrekiBataijuu + "㌔";
  }
  t.kishu = r.SenrekiFutanKishu;
  if (r.SenrekiBlinker == "1") t.blinker = "B";
  if (!r.SenrekiChakujun.empty()) {
    t.kakko = "（";
    t.kakko2 = "）";
  }
  const bool noMargin = !IsNumberAbove0(r.SenrekiChakujun) || r.SenrekiTousuu == "00" || AllBlanks(r.SenrekiAiteName);
  t.chakusa = noMargin ? "" : r.SenrekiTimeSa;
  // Unless the horse came in first, the margin moves 78 px to the right and the other horse's name
  // 19 px to the left. The name also moves when a winner has no margin to show.
  t.chakusaDx = r.SenrekiNyuusen != "01" ? 78 : 0;
  t.aite = r.SenrekiAiteName;
  t.aiteDx = r.SenrekiNyuusen != "01" || t.chakusa.empty() || t.chakusa == "  " ? -19 : 0;
  // Sixteen runners, number "03" and favourite "01" give 16頭３番１人. A value of "00" turns into ０ and
  // is left out with its unit.
  for (const auto& [value, unit] : {std::pair{r.SenrekiTousuu, "頭"}, {r.SenrekiUmaban, "番"}, {r.SenrekiNinki, "人"}}) {
    const std::string shown = ShortForm(value);
    if (shown != "０" && !shown.empty()) t.ninki += shown + unit;
  }
  return t;
}

std::int32_t PageTopAfter(PageButton button, std::int32_t count, std::int32_t top, std::int32_t fusoku,
                          std::int32_t rows) {
  const std::int32_t note = fusoku > 0 ? 1 : 0;
  // The top is the run in the lowest row, so the highest value shows the oldest runs. With 20 runs
  // and 8 rows it is 13, showing 13 to 20; a note raises it to 14 and leaves the uppermost row
  // free for run 21.
  const std::int32_t highest = std::max(1, count - (rows - 1) + note);
  switch (button) {
    case PageButton::kTop: return highest;
    case PageButton::kEnd: return 1;
    case PageButton::kPageUp:
      if (count <= rows - note || top >= highest) return top;
      // A page moves by one run less than it shows, so that one run stays in view: from 1 to 8,
      // then to 13 at most in the example of 20 runs.
      return std::max(1, std::min(top + rows - 1, highest));
    case PageButton::kPageDown:
      if (top == 1 || count < rows + 1) return top;
      return std::max(1, top - (rows - 1));
    case PageButton::kUp:
      if (count <= rows - 1 - note || top >= highest) return top;
      return top + 1;
    case PageButton::kDown: return top == 1 ? top : top - 1;
  }
  return top;
}

void SenrekiRowColors(int pane, int r, ui::TColor& body, ui::TColor& head) {
  const UmaPane& p = UmaPanes[pane];
  // Both colours are set before the early returns, so the caller gets white for a row without
  // data.
  body = kCareerWhite;
  head = kCareerWhite;
  if (p.UmaPaneSenrekiCount == 0) return;
  const std::int32_t i = UmaPageTop[pane] + r;
  if (i > p.UmaPaneSenrekiCount || i > kSenrekiMax || p.Senreki[i].SenrekiKeibajou.empty()) return;
  const SenrekiRow& row = p.Senreki[i];
  const std::string& result = UmaMode == 1 ? row.SenrekiChakujun : row.SenrekiNyuusen;
  if (result == "01") body = kCareerWin;
  if (result == "02") body = kCareerSecond;
  // Tested last so that a run without a final placing shows as pending, even where the finishing
  // order has already coloured it as first or second.
  if (row.SenrekiChakujun.empty()) body = kCareerPending;
  head = kCareerHeadData;
}

}  // namespace tavrin
