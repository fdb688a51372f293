/*
 * Builds the nine text cells of one runner's row in the pace grid from the card's arrays and the
 * runner's past runs. PaceGridCells calls about one helper per column, and the row index is the
 * runner's number, counted from 1. LeadCell also looks up the race records of led runs through the
 * cache, passes them to EarlyTime and hands on the fault collector. A cell of exactly one space
 * means there is nothing to show, and the click handlers compare with that same text before
 * opening a jockey or trainer window.
 */
#include "racecard_view/pace_grid.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/code_tables.h"
#include "core/text_routines.h"
#include "prediction/index_table_state.h"
#include "prediction/pace_prediction.h"
#include "prediction/prediction_state.h"
#include "prediction/running_styles.h"
#include "racecard/day_file_cache.h"
#include "racecard/race_card_state.h"
#include "sys/text.h"

namespace tavrin {
namespace {

// Counted from zero: lap 0 takes bytes 890 to 892 and lap 3 takes bytes 899 to 901.
constexpr std::size_t kLapOffset = 890;  // 25 laps of 3 digits in the race record
constexpr std::size_t kLapBytes = 3;
constexpr std::size_t kNameBytes = 18;
constexpr std::size_t kJockeyBytes = 6;

// A record too short for the lap, or a character that is no digit, gives 0, so callers treat a
// missing lap and a zero lap alike.
std::int32_t Lap(const std::string& record, int lap) {
  const std::size_t at = kLapOffset + lap * kLapBytes;
  if (record.size() < at + kLapBytes) return 0;
  std::int32_t value = 0;
  for (std::size_t k = at; k < at + kLapBytes; ++k) {
    if (record[k] < '0' || record[k] > '9') return 0;
    value = value * 10 + (record[k] - '0');
  }
  return value;
}

// The last three digits of a positive index as "dd.d" (123 gives "12.3").
std::string Figure(std::int32_t f) {
  // Three digits and the terminator. The modulo keeps the number within them, so 1234 becomes
  // "23.4".
  char digits[4];
  std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(f) % 1000u);
  const std::string text = digits;
  return text.substr(0, 2) + "." + text.substr(2);
}

// Seconds are not split into minutes: 352 gives "35.2" and 605 gives "60.5".
std::string Tenths(std::int32_t t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%d", static_cast<int>(t / 10), static_cast<int>(t % 10));
  return text;
}

std::string StyleCell(std::int32_t i) {
  const std::string& style = KyakushitsuArr[i];
  // The mark stands on both sides of the style, and styles without one get spaces, which keeps the
  // cell width the same.
  const char* mark = style == "逃" ? "*" : style == "先" ? "+" : style == "追" ? "-" : " ";
  return mark + style + mark;
}

std::string LeadingIndexCell(std::int32_t i) {
  if (!ShisuZumiPart) return "      ";
  const std::int32_t value = SenkouShisuArr[i];
  if (value > 0) {
    // SenkouJunbanArr[2] is used as the row of the runner ranked second. If it is out of range the
    // comparison value is 0, and any index above 10 then passes the test for "+".
    const std::int32_t second = SenkouJunbanArr[2];
    const std::int32_t secondValue = second >= 1 && second <= kMaxCardRows ? SenkouShisuArr[second] : 0;
    std::string mark = " ";
    // The margin of 15 is 1.5 as displayed. With a second-ranked index of 600, a runner with 586
    // gets "+" and one with 585 does not. Ranks 1 and 2 then replace it with "*".
    if (IjouArr[i] == 0 && value > 10 && value > secondValue - 15) mark = "+";
    if (SenkouJuniArr[i] == 1 || SenkouJuniArr[i] == 2) mark = "*";
    return " " + mark + Figure(value) + mark;
  }
  // Without a positive index of its own, the runner shows the SouSenkouShisuArr figure in
  // parentheses, or dashes if that is missing too.
  if (SouSenkouShisuArr[i] > 0) return " (" + Figure(SouSenkouShisuArr[i]) + ")";
  return "  ---- ";
}

bool RealCode(const std::string& code) { return !code.empty() && code != "00000"; }

std::string JockeyChangeCell(std::int32_t i) {
  const std::string& before = GosouKishuCode[i][1];
  const std::string& now = KishuCodeArr[i];
  // A change is shown only when run 1 exists and both jockey codes are real and different.
  if (GosouKeibajou[i][1].empty() || !RealCode(before) || !RealCode(now) || before == now) return " ";
  const std::string& kishu = GosouKishu[i][1];
  const std::string name = kishu.size() > 4 ? kishu.substr(4, 8) : "";
  const std::string previous = JockeyShortName(JockeyShortByCode(name, before));
  const std::string present = JockeyShortName(KishuNameArr[i]);
  // The four added spaces bring even a name of one full-width character to six bytes, so the text
  // after the arrow lines up.
  return " " + sys::SjisSafeLeft(previous + "    ", kJockeyBytes) + "→" +
         sys::SjisSafeLeft(present + "    ", kJockeyBytes);
}

// " " and text when another runner has the same key; else a single space.
template <class Key>
std::string SharedCell(std::int32_t i, const Key& keys, const std::string& text) {
  // An empty key would match every other empty key, so it is ruled out first.
  if (keys[i].empty()) return " ";
  for (std::int32_t j = 1; j <= RunnerCount; ++j) {
    if (j != i && keys[j] == keys[i]) return " " + text;
  }
  return " ";
}

std::string BlinkerCell(std::int32_t i) {
  if (BlinkerArr[i] != "1") return " ";
  // Run 1 is the previous start. Blinkers worn there too give "Ｂ", worn only in an earlier kept
  // run "再Ｂ", and in none of them "初Ｂ", which thus means first within the kGosouRuns runs.
  if (GosouBlinker[i][1] == "1") return "  Ｂ";
  for (int run = 2; run <= kGosouRuns; ++run) {
    if (GosouBlinker[i][run] == "1") return " 再Ｂ";
  }
  return " 初Ｂ";
}

// Classes with a count of zero are left out: two of Ｈ and one of Ｓ give "[Ｈ2，Ｓ1]".
std::string PaceClassText(std::int32_t i) {
  static constexpr std::array<std::pair<PaceClassIndex, const char*>, 5> kShown = {
      {{kPaceH, "Ｈ"}, {kPaceHayaM, "速Ｍ"}, {kPaceM, "Ｍ"}, {kPaceOsoM, "遅Ｍ"}, {kPaceS, "Ｓ"}}};
  std::string text;
  for (const auto& [pace, name] : kShown) {
    const std::uint8_t count = PaceCountTbl[pace][i];
    if (count == 0) continue;
    if (!text.empty()) text += "，";
    text += name + std::to_string(count);
  }
  return text.empty() ? "" : "[" + text + "]";
}

std::string LeadCell(std::int32_t i, StoreFaults& faults) {
  int led = 0;
  std::vector<std::int32_t> times;
  for (int run = 1; run <= kGosouRuns; ++run) {
    if (GosouKeibajou[i][run].empty() || !LedRun(GosouCorner[i][run])) continue;
    // A led run counts even when its time cannot be read, so the count may exceed the number of
    // times.
    ++led;
    const std::int32_t t = EarlyTime(CachedRARecord(GosouRaceKey[i][run], faults), GosouKyori[i][run]);
    if (t > 0) times.push_back(t);
  }
  std::string text = " ";
  if (led == 0) {
    if (SenkouKeikenArr[i] == "先") return text + "＜先行経験あり＞";
    if (KyakushitsuArr[i] == "先") return text + "＜先行馬＞";
    return text;
  }
  text += ZenkakuBelow10(led) + "回";
  // Times of 352 and 361 give "35.2～36.1" after RaceShibaDa; a single time, or equal ones, appear
  // once.
  if (!times.empty()) {
    const auto [low, high] = std::minmax_element(times.begin(), times.end());
    text += "（" + RaceShibaDa + Tenths(*low);
    if (*high > *low) text += "～" + Tenths(*high);
    text += "）";
  }
  return text + PaceClassText(i);
}

}  // namespace

std::int32_t EarlyTime(const std::string& raceRecord, std::int32_t distance) {
  const std::int32_t three = Lap(raceRecord, 0) + Lap(raceRecord, 1) + Lap(raceRecord, 2);
  if (three == 0) return 0;
  // At odd hundreds the first lap covers 100 m, so three laps make 500 m and half of the fourth
  // brings it to 600 m. For 1700 m with laps 70, 110, 120 and 125 the result is 300 + 62 = 362,
  // the half being rounded down.
  return (distance / 100) % 2 == 1 ? three + Lap(raceRecord, 3) / 2 : three;
}

std::array<std::string, kPaceGridCols> PaceGridCells(std::int32_t i, StoreFaults& faults) {
  const std::string name = sys::SjisSafeLeft(UmaNameArr[i], kNameBytes);
  // The order must match the header in SetUpGrid and the column numbers tested in
  // OpenShussouDetail.
  return {ZenkakuBelow10(i),
          IjouArr[i] > 0 ? " (" + name + ")" : " " + name,
          StyleCell(i),
          LeadingIndexCell(i),
          JockeyChangeCell(i),
          SharedCell(i, ChouCodeArr, ChouNameArr[i]),
          SharedCell(i, BanushiArr, BanushiArr[i]),
          BlinkerCell(i),
          LeadCell(i, faults)};
}

}  // namespace tavrin
