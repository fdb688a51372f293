/*
 * Decides which races a one-day run predicts and builds the texts describing the day. The
 * functions read the loaded day's shared tables and change nothing, so the day must be loaded
 * first.
 */
#include "home/day_prediction_scope.h"

#include <algorithm>

#include "core/keibajou_codes.h"
#include "core/text_routines.h"
#include "prediction/race_prediction.h"
#include "racecard/race_day_state.h"

namespace tavrin {

// Outside a full run a race is left out when bytes 2 and 3 of its label are "Ｒ", unless it is the
// venue's last. The length test comes first because substr throws on a label shorter than two
// bytes. The indices are not checked here.
bool DayRaceInScope(std::int32_t v, std::int32_t r) {
  if (IchinichiScope == kIchinichiFullRun || r == KaisaiRaceCount[v]) return true;
  const std::string& label = RaceLabelTbl[v][r];
  return label.size() < 4 || label.substr(2, 2) != "Ｒ";
}

std::vector<std::string> DayRacesLeftOut() {
  std::vector<std::string> lines;
  for (std::int32_t v = kDayTableVenues + 1; v <= KaisaiCount && v <= kMaxVenues; ++v)
    lines.push_back("・" + GetKeibajouName(KaisaiJyoCD[v]) + "の全レース");
  for (std::int32_t v = 1; v <= std::min<std::int32_t>(KaisaiCount, kDayTableVenues); ++v) {
    if (KaisaiRaceCount[v] <= kDayTableRaces) continue;
    // With twelve table races this reads "１３Ｒ以降".
    lines.push_back("・" + GetKeibajouName(KaisaiJyoCD[v]) + "の" + ToZenkaku(std::to_string(kDayTableRaces + 1)) +
                    "Ｒ以降");
  }
  if (lines.empty()) return lines;
  lines.insert(lines.begin(), "次のレースは、１日予想の表に入りきらないため予想していません。");
  return lines;
}

std::string DayDateLabel(const std::string& date, const std::string& year, const std::string& youbi) {
  if (date.size() < 8) return std::string();
  // Going through a number drops the leading zero, so "06" becomes "６".
  const std::string month = std::to_string(ValInt(date.substr(4, 2)));
  const std::string day = std::to_string(ValInt(date.substr(6, 2)));
  const std::string weekday = youbi + (youbi == "祝" ? "日" : "曜日");
  return ToZenkaku(year) + "年" + ToZenkaku(month) + "月" + ToZenkaku(day) + "日（" + weekday + "）";
}

const std::array<const char*, kDayTableColumns + 1> kDayGridHeadings = {
    "レース", "  ◎",   " ○",    " ▲",    " △",    " △",    " ×",    " ×",    " ×",
    " ×",     " ×",    " ×",    " ×",    " ×",    " ×",    " ×",    " ×",    " ×",
    " ×",     "コース", "ﾍﾟｰｽ", "１人気", "◎単勝", "◎突出", "勝負度", "User"};

}  // namespace tavrin
