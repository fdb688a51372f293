/*
 * Weighs doubts about the marked runners and turns them into a lowered confidence, a text and the
 * race's grade. AnxietyOf collects the factors from the shared card values, and both
 * GetPickConfidence and GetAnxietyText rest on it. GetShoubudoText recognises a lowered pick by
 * the result 70 and then takes the bracketed form of a grade. The marks, odds and card must be
 * filled beforehand; nothing here changes them.
 */
#include "prediction/race_confidence.h"

#include <array>

#include "core/text_routines.h"
#include "prediction/index_table_state.h"
#include "prediction/mark_state.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"

namespace tavrin {

namespace {

constexpr char kBlankGrade[] = " 　 ";

struct Anxiety {
  bool weight = false;
  bool layoff = false;
  bool going = false;
  bool Any() const { return weight || layoff || going; }
};

Anxiety AnxietyOf(std::int32_t markPos, std::int32_t confidence) {
  Anxiety a;
  if (markPos < 1 || markPos > ShirushiCount || markPos > kMaxCardRows) return a;
  const std::int32_t row = ShirushiOrder[markPos];
  if (row < 1 || row > kMaxCardRows) return a;
  const std::string& bataijuu = BataijuuArr[row];
  // The change is read from the three bytes after the first four: "+15" or "-13" counts, "+14" or
  // "-12" does not.
  if (bataijuu.size() > 4) {
    const std::string change = bataijuu.substr(4, 3);
    const bool signed_ = change[0] == '+' || change[0] == '-';
    const std::int32_t delta = ValInt(signed_ ? change : ToHankaku(change));
    a.weight = delta <= -13 || delta >= 15;
  }
  a.layoff = KankakuTsukiArr[row] >= 6;
  // Needs a confidence of 80 or more, so the probes with 71 and 72 below react to weight and
  // layoff only.
  a.going = confidence >= 80 && RaceShibaDa == "芝" && RaceBaba == "不良";
  return a;
}

bool Lowered(std::int32_t markPos, std::int32_t confidence) {
  return GetPickConfidence(markPos, confidence) == 70;
}

}  // namespace

std::int32_t GetPickConfidence(std::int32_t markPos, std::int32_t confidence) {
  return confidence > 70 && AnxietyOf(markPos, confidence).Any() ? 70 : confidence;
}

std::string GetAnxietyText(std::int32_t markPos, std::int32_t confidence) {
  const Anxiety a = AnxietyOf(markPos, confidence);
  std::string text;
  if (a.weight) text += "【馬体重】";
  if (a.layoff) text += "【休み明け】";
  if (a.going) text += "【馬場状態】";
  return text;
}

std::string GetShoubudoText() {
  std::string text = kBlankGrade;
  if (RaceShibaDa == "障") return text;
  const auto hasRefRace = [](std::int32_t pos) {
    const std::int32_t row = ShirushiOrder[pos];
    return row >= 1 && row <= kMaxCardRows && RefRaceArr[row] != 0;
  };
  if (ShirushiCount < 3 || !hasRefRace(1) || !hasRefRace(2)) return text;

  static constexpr std::array<std::int32_t, 4> kGradeConfidence = {80, 85, 90, 95};
  static constexpr std::array<const char*, 4> kLowered = {"(Ｃ)", "(Ｂ)", "(Ａ)", "(Ｓ)"};
  static constexpr std::array<const char*, 4> kClear = {"+Ｃ+", "+Ｂ+", "*Ａ*", "*Ｓ*"};
  // With Shinraido 85, a first pick after a six-month layoff gives c = 70 and "(Ｂ)", otherwise
  // "+Ｂ+".
  const std::int32_t c = GetPickConfidence(1, Shinraido);
  for (std::size_t g = 0; g < kGradeConfidence.size(); ++g) {
    if (Shinraido == kGradeConfidence[g]) text = c == 70 ? kLowered[g] : kClear[g];
  }
  if (Shinraido == 50) text = " 見 ";
  // Replaces a Ｃ, 見 or blank grade; from 85 upwards the letter stays.
  if (WPickFlag == 1 && Shinraido <= 80) text = Lowered(1, 72) || Lowered(2, 72) ? "(Ｗ)" : "+Ｗ+";

  // A longshot race: the favourite has no main mark.
  const std::string letter = text.substr(1, 2);
  // The letter is the two-byte character between the one-byte signs, so Ｃ, Ｗ, 見 and blank grades
  // can still give way to 穴.
  if (OddsKakutei && TwoPickFlag == 1 && letter != "Ｓ" && letter != "Ａ" && letter != "Ｂ") {
    std::string favouriteMark;
    bool found = false;
    for (std::int32_t p = 1; p <= ShirushiCount && p <= kMaxCardRows && !found; ++p) {
      const std::int32_t row = ShirushiOrder[p];
      if (row >= 1 && row <= kMaxCardRows && NinkiArr[row] == "１") {
        favouriteMark = ShirushiArr[row];
        found = true;
      }
    }
    // Reached with found still false only when no marked runner is the favourite.
    for (std::int32_t row = 1; row <= RunnerCount && row <= kMaxCardRows && !found; ++row) {
      if (NinkiArr[row] == "１") {
        favouriteMark = ShirushiArr[row];
        found = true;
      }
    }
    if (favouriteMark.empty() || favouriteMark == "　" || favouriteMark == "注") {
      text = Lowered(1, 71) || Lowered(2, 71) ? "(穴)" : "*穴*";
    }
  }
  return text;
}

}  // namespace tavrin
