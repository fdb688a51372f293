/*
 * Turns the codes of a race (grade, class, conditions, going, weather, track) into Japanese
 * labels, and some labels into numbers. Most lookups walk a small constant table and give an empty
 * text for an unknown code. The labels are also input: GetClassRank compares the short class
 * labels, and IsJpnGrade searches a conditions text for words that GetJoukenText writes. A label
 * changed in a table must therefore be changed in those comparisons as well.
 */
#include "core/race_labels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/sjis_search.h"
#include "core/text_routines.h"
#include "sys/text.h"

namespace tavrin {
namespace {

struct GradeLabel {
  std::string_view grade;
  std::string_view label;
  std::string_view labelLong;
};

// The blanks around the short Ｌ belong to the label; GetClassRank compares it with them.
constexpr GradeLabel kGradeLabels[] = {
    {"A", "ＧⅠ", "ＧⅠ"},     {"B", "ＧⅡ", "ＧⅡ"},     {"C", "ＧⅢ", "ＧⅢ"},
    {"D", "重賞", "重賞"},     {"F", "ＪⅠ", "J・GⅠ"},  {"G", "ＪⅡ", "J・GⅡ"},
    {"H", "ＪⅢ", "J・GⅢ"},  {"L", " Ｌ ", "Ｌ"},
};

struct CodeLabel {
  std::string_view code;
  std::string_view label;
  std::string_view labelLong;
};

constexpr CodeLabel kClassLabels[] = {
    {"999", "ＯＰ", "ＯＰ"},
    {"701", "新馬", "新馬"},
    {"702", "未出", "未出走"},
    {"703", "未勝", "未勝利"},
};

// Only the first character of a racecourse code tells local from overseas.
bool IsLocalCourse(const std::string& keibajou) {
  return !keibajou.empty() && keibajou[0] >= '3' && keibajou[0] <= '9';
}

bool IsOverseasCourse(const std::string& keibajou) {
  return !keibajou.empty() && keibajou[0] >= 'A' && keibajou[0] <= 'Z';
}

// The label of a class without grade, short or long form.
std::string ClassLabel(const std::string& jouken, const std::string& keibajou, bool longForm) {
  // The order matters: named classes first, then "000" for local and overseas courses, then the
  // blank code. Whatever is left is read as a number of hundreds, so "005" gives " 500" in the
  // short form and "500万" in the long one.
  for (const CodeLabel& c : kClassLabels) {
    if (jouken == c.code) return std::string(longForm ? c.labelLong : c.label);
  }
  if (jouken == "000" && IsLocalCourse(keibajou)) return "地方";
  if (jouken == "000" && IsOverseasCourse(keibajou)) return "海外";
  if (jouken == "   ") return longForm ? "" : "　　";
  const std::int64_t number = ValInt(jouken);
  if (longForm) return std::to_string(number) + "00万";
  const std::int64_t amount = number * 100;
  // The blank brings three-digit amounts to the width of four-digit ones.
  return (amount < 1000 ? " " : "") + std::to_string(amount);
}

std::string GradeOrClassLabel(const std::string& jouken, const std::string& grade,
                              const std::string& keibajou, bool longForm) {
  // A known grade wins over the class; any other grade text falls through to the class label.
  for (const GradeLabel& g : kGradeLabels) {
    if (grade == g.grade) return std::string(longForm ? g.labelLong : g.label);
  }
  return ClassLabel(jouken, keibajou, longForm);
}

bool IsTwoYearOld(const std::string& raceType) { return raceType == "11" || raceType == "21"; }

struct CharLabel {
  char code;
  std::string_view label;
};

constexpr CharLabel kSymbolMarks[] = {
    {'A', "（混）"},         {'B', "（父）"},         {'C', "（市）"},
    {'D', "（抽）"},         {'E', "［抽］"},         {'F', "（抽）（市）"},
    {'G', "（抽）「西」"},   {'H', "（抽）「東」"},   {'I', "［抽］「西」"},
    {'J', "［抽］「東」"},   {'K', "（抽）（市）「西」"}, {'L', "（抽）（市）「東」"},
    {'M', "九州産馬"},       {'N', "（国際）"},
};

constexpr CharLabel kSexLimits[] = {
    {'1', "牡"}, {'2', "牝"}, {'3', "牡・ｾﾝ"}, {'4', "牡・牝"},
};

constexpr CharLabel kDesignations[] = {
    {'1', "（指）"}, {'2', "若手騎手"}, {'3', "［指］"}, {'4', "（特指）"},
};

// The label of character index i of code in table; empty when code is too
// short or the character is not in table.
template <std::size_t N>
std::string_view LabelOfChar(const std::string& code, std::size_t i, const CharLabel (&table)[N]) {
  // The symbol text may be shorter than the positions asked for; a missing character counts as no
  // label.
  if (code.size() <= i) return {};
  for (const CharLabel& c : table) {
    if (code[i] == c.code) return c.label;
  }
  return {};
}

struct TextLabel {
  std::string_view code;
  std::string_view label;
};

constexpr TextLabel kRaceTypes[] = {
    {"11", "２歳"},           {"21", "２歳"},           {"12", "３歳"},     {"22", "３歳"},
    {"13", "３歳以上"},       {"23", "３歳以上"},       {"14", "４歳以上"}, {"24", "４歳以上"},
    {"18", "障害３歳以上"},   {"19", "障害４歳以上"},
};

constexpr TextLabel kConditions[] = {
    {"701", "新馬"}, {"702", "未出走"}, {"703", "未勝利"}, {"999", "ＯＰ"},
};

constexpr TextLabel kWeightRules[] = {
    {"1", "，ハンデ"}, {"2", "，別定"}, {"3", "，馬齢"}, {"4", "，定量"},
};

template <std::size_t N>
std::string_view LabelOfText(const std::string& code, const TextLabel (&table)[N]) {
  for (const TextLabel& t : table) {
    if (code == t.code) return t.label;
  }
  return {};
}

// The money class of condition codes "001".."100" by the rules of the date.
std::string MoneyClassText(const std::string& jouken, const std::string& date) {
  // A code that is not a whole number has no class text.
  const std::optional<std::int32_t> code = StrToInt(jouken);
  if (!code) return "";
  const std::int64_t n = std::int64_t{*code} * 100;
  // Dates are compared as yyyymmdd text, whose byte order is date order. Code "010" gives 1000万下
  // on 20190531 and ２勝ｸﾗｽ a day later.
  if (date < "20190601") return std::to_string(n) + "万下";
  if (n == 500) return "１勝ｸﾗｽ";
  if (n == 1000) return "２勝ｸﾗｽ";
  if (n == 1600) return "３勝ｸﾗｽ";
  // From that date on, amounts other than the three above have no class text; "009" gives an empty
  // one.
  return "";
}

constexpr std::string_view kJpnKokusaiNames[] = {
    "ＡＪＣ", "目黒記", "アルゼ", "ステイ", "ダイヤ", "新潟大", "アイビ", "福島記",
};

}  // namespace

std::string GetClassLabel(const std::string& jouken, const std::string& grade,
                          const std::string& keibajou) {
  // Four is enough for "1600" or for two full-width characters of two bytes each.
  return sys::SjisSafeLeft(GradeOrClassLabel(jouken, grade, keibajou, false), 4);
}

std::string GetClassLabelLong(const std::string& jouken, const std::string& grade,
                              const std::string& keibajou) {
  return sys::SjisSafeLeft(GradeOrClassLabel(jouken, grade, keibajou, true), 6);
}

// Unlike GetClassLabelLong it has no fallback to the class, so an empty result means that the race
// has no known grade.
std::string GetGradeLabelLong(const std::string& grade) {
  for (const GradeLabel& g : kGradeLabels) {
    if (grade == g.grade) return std::string(g.labelLong);
  }
  return {};
}

// Works on the short label of GetClassLabel. Maiden and money classes get a base of 1, 3, 5 or 7,
// which age may raise; open and graded labels set a rank of their own; restrictions then take
// points off. For example, " 500" for three-year-olds (type "12") with ageFlag 1 gives 3 + 2 = 5,
// and a handicap (weight rule "1") lowers it to 4.
int GetClassRank(const std::string& label, const std::string& raceType, const std::string& symbol,
                 const std::string& weightRule, std::uint8_t ageFlag) {
  int rank = 0;
  if (label == "未勝" || label == "未出" || label == "新馬") rank = 1;
  const std::int32_t amount = ValInt(label);
  if (amount >= 1 && amount <= 600) {
    rank = 3;
  } else if (amount >= 601 && amount <= 1100) {
    rank = 5;
  } else if (amount > 1100) {
    rank = 7;
  }
  // A label that matched nothing so far stays at 0 and gets no raise for age.
  if (ageFlag == 1 && rank > 0) {
    if (IsTwoYearOld(raceType)) rank += 4;
    if (raceType == "12" || raceType == "22") rank += 2;
  }
  // These ranks are assigned, not added, so ageFlag has no effect on them. Only ＧⅡ and ＧⅠ, with
  // their jump counterparts, rank one lower for two-year-olds.
  if (label == "ＯＰ" || label == " Ｌ " || label == "重賞") {
    rank = 9;
  } else if (label == "ＧⅢ" || label == "ＪⅢ") {
    rank = 11;
  } else if (label == "ＧⅡ" || label == "ＪⅡ") {
    rank = IsTwoYearOld(raceType) ? 11 : 12;
  } else if (label == "ＧⅠ" || label == "ＪⅠ") {
    rank = IsTwoYearOld(raceType) ? 12 : 13;
  }
  if (weightRule == "1") --rank;
  // The second symbol character '2' is the limit to 牝 in kSexLimits.
  if (symbol.size() >= 2 && symbol[1] == '2') --rank;
  // The range leaves out 'A' （混） and 'N' （国際）, which cost nothing. All three deductions can apply
  // together.
  if (!symbol.empty() && symbol[0] >= 'B' && symbol[0] <= 'M') --rank;
  // An unknown label starts at 0, and the deductions would make it negative.
  return std::max(rank, 0);
}

std::string GetKigouLabel(const std::string& code) {
  switch (ValInt(code)) {
    case 1: return "（抽）";
    case 2: return "［抽］";
    case 3: return "（父）";
    case 4: return "（市）";
    case 5: return "（地）";
    case 6: return "（外）";
    case 7: return "（抽）（父）";
    case 8: return "（市）（父）";
    case 9: return "（地）（父）";
    case 10: return "（地）（市）";
    case 11: return "（地）（外）";
    case 12: return "（地）（市）（父）";
    case 15: return "（招）";
    case 16: return "（招）（外）";
    case 17: return "（招）（父）";
    case 18: return "（招）（市）";
    case 19: return "（招）（市）（父）";
    case 20: return "（外）（父）";
    case 21: return "［地］";
    case 22: return "［地］（外）";
    case 23: return "［地］（父）";
    case 24: return "［地］（市）";
    case 25: return "［地］（市）（父）";
    case 26: return "［外］";
    case 27: return "［外］（父）";
    case 40: return "（地）（外）（父）";
    case 41: return "［地］（外）（父）";
    // Numbers without a label of their own, such as 13, 14 and 28 to 39, end here.
    default: return "";
  }
}

// Joins the parts in a fixed order. Symbol "N21", type "12", weight rule "3" and class "005" on
// 20200606 give （国際）牝（指），３歳１勝ｸﾗｽ，馬齢.
std::string GetJoukenText(const std::string& raceType, const std::string& symbol,
                          const std::string& weightRule, const std::string& jouken,
                          const std::string& date, const std::string& keibajou) {
  std::string text;
  text += LabelOfChar(symbol, 0, kSymbolMarks);
  text += LabelOfChar(symbol, 1, kSexLimits);
  text += LabelOfChar(symbol, 2, kDesignations);
  // Separates the symbol marks from the rest only when there are some; the weight rule labels
  // bring their own comma.
  if (!text.empty()) text += "，";
  text += LabelOfText(raceType, kRaceTypes);
  text += LabelOfText(jouken, kConditions);
  // This is a text comparison, so a code like "05A" also passes it; MoneyClassText then returns an
  // empty text for it.
  if (jouken >= "001" && jouken <= "100") text += MoneyClassText(jouken, date);
  text += LabelOfText(weightRule, kWeightRules);
  if (IsLocalCourse(keibajou) || IsOverseasCourse(keibajou)) {
    if (!text.empty()) text += "，";
    text += IsLocalCourse(keibajou) ? "地方" : "海外";
  }
  return text;
}

bool IsJpnGrade(const std::string& date, const std::string& shortName,
                const std::string& joukenText, int edition) {
  bool jpn = false;
  const std::int32_t year = ValInt(date.substr(0, 4));
  // Overseas races and the short name 東京大 skip the whole block; only the name test at the end can
  // still make them true.
  if (!SjisHolds(joukenText, "海外") && shortName != "東京大") {
    // Local races qualify in any year, others only from 2007 to 2009.
    if (SjisHolds(joukenText, "地方") || (year >= 2007 && year <= 2009)) {
      jpn = true;
      // An international race past its third edition keeps the mark only in 2007 or 2008 and only
      // when listed: 目黒記 is true in 2008 and false in 2009.
      if (SjisHolds(joukenText, "国際") && edition > 3) {
        jpn = (year == 2007 || year == 2008) &&
              std::find(std::begin(kJpnKokusaiNames), std::end(kJpnKokusaiNames), shortName) !=
                  std::end(kJpnKokusaiNames);
      }
    }
  }
  // Runs last, so these names are true whatever the year and conditions gave. The four bytes
  // compared are two full-width characters.
  if (shortName == "南部杯" || shortName.compare(0, 4, "ＪＢ") == 0) jpn = true;
  return jpn;
}

// Takes the one-character forms only; the 稍重 and 不良 that BabaText returns give 0 here.
int BabaCode(const std::string& baba) {
  if (baba == "良") return 1;
  if (baba == "稍") return 2;
  if (baba == "重") return 3;
  if (baba == "不") return 4;
  return 0;
}

std::string WeatherText(std::string_view code) {
  static constexpr std::array<std::string_view, 7> kWeather{"", "晴", "曇", "雨", "小雨", "雪", "小雪"};
  // Only a single character counts, so "01" gives no weather. Characters outside '1' to '6' fail
  // the range test below.
  const std::int32_t n = code.size() == 1 ? code[0] - '0' : 0;
  return n >= 1 && n <= 6 ? std::string(kWeather[n]) : std::string();
}

std::string BabaText(std::int32_t code) {
  static constexpr std::array<std::string_view, 5> kBaba{"", "良", "稍重", "重", "不良"};
  return code >= 1 && code <= 4 ? std::string(kBaba[code]) : std::string();
}

std::string SurfaceText(std::int32_t track) {
  // Dirt is tested first; of the rest, numbers above 50 are jumps and all others, 0 included, read
  // as turf.
  if (track == 23 || track == 24) return "ダ";
  return track > 50 ? "障" : "芝";
}

// Track 52 is true here although SurfaceText labels it 障, so neither function can replace the
// other.
bool DirtGoingTrack(std::int32_t track) { return track == 23 || track == 24 || track == 52; }

}  // namespace tavrin
