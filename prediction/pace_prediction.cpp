/*
 * Predicts the open race's pace by looking at who is likely to lead and how fast the races were
 * that those runners led before. PredictPace counts each starter's led runs per pace class in
 * PaceCountTbl, GetRunnerPaceCode reduces one row of counts to a letter, and the letters of all
 * leaders, or failing them of runners with leading experience, are merged into one code. That code
 * becomes YosouPace and the last of the PaceCommentLines. Styles and past runs must be in place
 * first, since they are the only evidence used.
 */
#include "prediction/pace_prediction.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "core/text_routines.h"
#include "prediction/running_styles.h"
#include "prediction/setting_values.h"
#include "sys/text.h"

namespace tavrin {

namespace {

// Indexed by PaceClassIndex, so the order must stay that of the enum: PaceClassOf returns the
// position found here as a row of PaceCountTbl.
constexpr std::array<const char*, kPaceClassCount> kPaceClassNames = {"超Ｓ", "Ｓ", "遅Ｍ",
                                                                       "Ｍ",   "速Ｍ", "Ｈ"};
constexpr std::size_t kNameBytes = 18;  // bytes of a horse name in a leader line

// The class index of a pace class text; -1 for any other text ("不明", empty).
int PaceClassOf(const std::string& pace) {
  for (int c = 0; c < kPaceClassCount; ++c) {
    if (pace == kPaceClassNames[c]) return c;
  }
  return -1;
}

// "［Ｈ1，Ｍ2］" from the counts of row, fastest class first; empty when all are 0.
std::string BracketText(std::int32_t row) {
  std::string text;
  for (int c = kPaceClassCount - 1; c >= 0; --c) {
    const std::uint8_t count = PaceCountTbl[c][row];
    if (count == 0) continue;
    if (!text.empty()) text += "，";
    text += std::string(kPaceClassNames[c]) + std::to_string(count);
  }
  return text.empty() ? text : "［" + text + "］";
}

bool Has(const std::vector<char>& codes, char code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

// The leading blank in " 1" keeps positions 10 to 18 from matching. " 3 1 1 2" is true through
// corners 2 and 3, while " 1 2 1 2" is false because the two firsts are not adjacent. A text too
// short for a corner counts as not first there.
bool LedRun(const std::string& corners) {
  const auto first = [&](std::size_t corner) {
    return corners.size() >= corner * 2 && std::string_view(corners).substr((corner - 1) * 2, 2) == " 1";
  };
  return (first(1) && first(2)) || (first(2) && first(3)) || (first(3) && first(4));
}

std::string GetRunnerPaceCode(std::int32_t row, std::int32_t threshold, bool preferMOverS,
                              bool preferMOverH) {
  const std::int32_t a = PaceCountTbl[kPaceChouS][row];
  const std::int32_t b = PaceCountTbl[kPaceS][row];
  const std::int32_t c = PaceCountTbl[kPaceOsoM][row];
  const std::int32_t d = PaceCountTbl[kPaceM][row];
  const std::int32_t e = PaceCountTbl[kPaceHayaM][row];
  const std::int32_t f = PaceCountTbl[kPaceH][row];

  // The tests run from slow to fast, and the first match wins. With one Ｓ and one Ｈ run the first
  // three fail, and the last gives "M" if preferMOverH is set, else "H". "?" remains only when all
  // counts are 0.
  if (RaceKyori >= threshold) {
    if (a > 0 && b + c + d + e + f == 0) return "C";
    if (a + b > 0 && d + e + f == 0 && (!preferMOverS || c == 0)) return "S";
    if (b + c + d > 0 && e + f == 0) return "M";
    if (e + f > 0) return preferMOverH && b + c > 0 ? "M" : "H";
    return "?";
  }

  // In a short race preferMOverH demands nothing but Ｈ runs for "H"; without it 速Ｍ is enough and Ｍ
  // runs do not stand in the way.
  const bool high = preferMOverH ? f > 0 && a + b + c + d + e == 0 : e + f > 0 && a + b + c == 0;
  if (high) return "H";
  if (c + d + e + f > 0 && b == 0) return preferMOverS || d + e + f > 0 ? "M" : "S";
  if (b == 0 && a > 0) return "C";
  // Runs led at Ｓ pace read like the runs above: Ｍ where a faster class (or
  // with the preference, 遅Ｍ) was led too, Ｓ otherwise.
  if (b > 0) return (preferMOverS && c + d + e + f > 0) || d + e + f > 0 ? "M" : "S";
  return "?";
}

void PredictPace() {
  std::vector<std::string> lines = {"", "　今回逃げそうな馬"};

  // Threshold distance and the preferences of the selected setting.
  const bool turf = RaceShibaDa == "芝";
  std::int32_t threshold = turf ? 1500 : 1400;
  bool preferMOverS = true;
  bool preferMOverH = true;
  if (YosouSetteiNo != 0 && TenkaiMode() == kTenkaiDokuji) {
    const int surface = turf ? kSettingShiba : kSettingDart;
    threshold = TenkaiKyori(surface);
    // The band depends on the threshold just read, so the user's distance has to be fetched before
    // the preferences.
    const int band = RaceKyori >= threshold ? kSettingLong : kSettingShort;
    preferMOverS = PrefersM(surface, band, kSettingPairMS);
    preferMOverH = PrefersM(surface, band, kSettingPairMH);
  }

  // Leaders (styled 逃) and runners that led before, with their pace codes.
  std::vector<char> leaderCodes;
  std::vector<char> experienceCodes;
  const std::int32_t rows = std::clamp(RunnerCount, 0, kMaxCardRows);
  PaceCountTbl = {};
  for (std::int32_t i = 1; i <= rows; ++i) {
    if (IjouArr[i] != 0) continue;
    const bool leader = KyakushitsuArr[i] == "逃";
    bool led = false;
    for (std::int32_t slot = 1; slot <= kGosouRuns; ++slot) {
      if (!LedRun(GosouCorner[i][slot])) continue;
      // Set before the pace text is looked up: a led run of unknown pace still makes the runner
      // experienced, though it adds no count and may leave the code "?".
      led = true;
      int pace = PaceClassOf(GosouPace[i][slot]);
      // As a result experienceCodes never contains 'C'.
      if (!leader && pace == kPaceChouS) pace = kPaceS;
      if (pace >= 0) ++PaceCountTbl[pace][i];
    }
    if (leader) {
      const std::string number = ZenkakuBelow10(i);
      lines.push_back("　　" + number + sys::SjisSafeLeft(UmaNameArr[i], kNameBytes) + BracketText(i));
      leaderCodes.push_back(GetRunnerPaceCode(i, threshold, preferMOverS, preferMOverH)[0]);
    } else if (led) {
      experienceCodes.push_back(GetRunnerPaceCode(i, threshold, preferMOverS, preferMOverH)[0]);
    }
  }
  if (leaderCodes.empty()) lines.push_back("　　率先して逃げそうな馬はいません。");
  lines.push_back("　　先行馬の頭数…" + std::to_string(SenkouCount) + "頭");
  lines.push_back("");

  // The race's code from the leaders' codes, or without leaders from the
  // experienced runners'.
  const bool experienceM = Has(experienceCodes, 'M') || Has(experienceCodes, 'H');
  const bool leaderM = Has(leaderCodes, 'M') || Has(leaderCodes, 'H');
  // A single 'H' leader only raises the race to 'M'; it takes two to make it 'H'.
  const bool twoLeadersH = std::count(leaderCodes.begin(), leaderCodes.end(), 'H') >= 2;
  char code = '?';
  if (RaceKyori >= threshold) {
    if (leaderCodes.empty()) {
      code = 'C';
      if (Has(experienceCodes, 'S')) code = 'S';
      if (experienceM) code = 'M';
    } else {
      // Later assignments override earlier ones, so the order is the priority. Leaders 'S' and 'H'
      // give 'S' first, then 'M' through leaderM.
      if (Has(leaderCodes, 'C')) code = 'C';
      if (Has(leaderCodes, 'S')) code = 'S';
      if (code == 'C' || code == 'S') {
        if (experienceM) code = 'M';
        if (Has(leaderCodes, '?')) code = '?';
      }
      if (leaderM) code = 'M';
      if (twoLeadersH) code = 'H';
    }
  } else if (leaderCodes.empty()) {
    code = experienceM ? 'M' : 'S';
  } else {
    if (Has(leaderCodes, 'C')) code = 'C';
    if (Has(leaderCodes, 'S')) code = 'S';
    if ((code == 'C' || code == 'S') && experienceM) code = 'M';
    if (leaderM) code = 'M';
    if (twoLeadersH) code = 'H';
  }

  std::string display = code == 'C' ? "超Ｓ" : code == 'S' ? "Ｓ" : code == 'M' ? "Ｍ" : code == 'H' ? "Ｈ" : "？";
  bool anyStyle = false;
  // Scratched rows are looked at too; with no rows at all the pace is also "？".
  for (std::int32_t i = 1; i <= rows; ++i) anyStyle = anyStyle || KyakushitsuArr[i] != "好";
  if (!anyStyle) display = "？";

  lines.push_back("　今回の予想ペース");
  lines.push_back("　　" + display + "ペース");
  YosouPace = display;
  PaceCommentLines = std::move(lines);
}

// PredictPace overwrites all three values itself, so no reset is needed before it.
void ResetPacePrediction() {
  PaceCountTbl = {};
  YosouPace.clear();
  PaceCommentLines.clear();
}

}  // namespace tavrin
