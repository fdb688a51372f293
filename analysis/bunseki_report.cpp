/*
 * Writes the text lines of the analysis report from the condition record, the query derived from
 * it and the counted totals. BunsekiReport fixes the order: date window, race filter, up to three
 * runner filter lines, two totals lines, then the sub-analysis table if one was chosen. The filter
 * texts come from small formatters that return an empty string for a condition left off, and Join
 * drops those. The record supplies item texts and the query derived values, so both must describe
 * the same run. Rates and returns are rounded in integer arithmetic.
 */
#include "analysis/bunseki_report.h"

#include <algorithm>
#include <array>

#include "analysis/bunseki_items.h"
#include "core/text_routines.h"
#include "prediction/yosou_settei.h"

namespace tavrin {
namespace {

std::string Item(const char* combo, std::int32_t index) { return BunsekiComboItem(combo, index); }

std::string Small(std::int64_t n) { return ZenkakuBelow10(static_cast<std::int32_t>(n)); }

// text without the first occurrence of unit.
std::string Without(std::string text, const std::string& unit) {
  if (const std::size_t at = text.find(unit); at != std::string::npos) text.erase(at, unit.size());
  return text;
}

// Skips empty groups, so callers can add a formatter's result without testing it, and no double
// space appears.
std::string Join(const std::vector<std::string>& groups) {
  std::string joined;
  for (const std::string& g : groups) {
    if (g.empty()) continue;
    if (!joined.empty()) joined += " ";
    joined += g;
  }
  return joined;
}

std::int32_t Digits(std::int64_t n) { return static_cast<std::int32_t>(std::to_string(n).size()); }

std::string PadLeft(std::int64_t n, std::int32_t width) {
  std::string text = std::to_string(n);
  if (static_cast<std::int32_t>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

// "1600m～", "1600-2000m", "1600m", "～2000m"; empty without bounds.
std::string KyoriText(std::int32_t a, std::int32_t b) {
  std::string text;
  if (a != 0) {
    // When both bounds are set and differ, this writes "1600-" and the last step adds "2000m";
    // equal bounds end here as "1600m".
    text = std::to_string(a) + (b == 0 ? "m～" : b != a ? "-" : "m");
  } else if (b != 0) {
    text = "～";
  }
  if (b != 0 && b != a) text += std::to_string(b) + "m";
  return text;
}

// "良", "稍重", "重", "不良", "良or稍", "重or不"; empty for every going.
std::string GoingText(const std::string& set) {
  // The characters take two bytes here, so 4 bytes are a pair of goings: "良稍" becomes "良or稍". An
  // empty set, which the previous run has without a condition, comes back empty.
  if (set.size() == 4) return set.substr(0, 2) + "or" + set.substr(2);
  if (set == "稍") return "稍重";
  if (set == "不") return "不良";
  if (set == "良稍重不") return {};
  return set;
}

// A bound pair of item texts a and b around their neutral item: "Ａ～",
// "Ａ～Ｂ" (the unit left off a), "Ａ", "～Ｂ". differ tells a pair on the
// same item apart (two custom bounds of one item).
std::string RangeText(const std::string& a, const std::string& b, std::int32_t ia, std::int32_t ib,
                      const std::string& neutral, const std::string& unit, bool differ) {
  const bool aSet = a != neutral, bSet = b != neutral;
  // Two custom bounds stand on the same item index, so the index alone would print just a; differ
  // keeps them apart: "55.5㌔" and "57.0㌔" give "55.5～57.0㌔".
  const bool apart = ib != ia || differ;
  std::string text;
  if (aSet) {
    text = !bSet ? a + "～" : apart ? Without(a, unit) + "～" : a;
  } else if (bSet) {
    text = "～";
  }
  if (bSet && apart) text += b;
  return text;
}

// "Ａ番枠～", "Ａ-Ｂ番枠", "Ａ番枠", "～Ｂ番枠" with suffix "番枠" (or "人気").
std::string NumberText(const std::string& a, const std::string& b, const std::string& suffix) {
  const bool aSet = a != "全", bSet = b != "全";
  std::string text;
  if (aSet) {
    text = a + (!bSet ? suffix + "～" : b != a ? "-" : suffix);
  } else if (bSet) {
    text = "～";
  }
  if (bSet && b != a) text += b + suffix;
  return text;
}

std::string WindowLine(const BunsekiQuery& q, const BunsekiTotals& t) {
  auto slashed = [](const std::string& d) { return d.substr(0, 4) + "/" + d.substr(4, 2) + "/" + d.substr(6, 2); };
  // The days and dates shown are those found in the totals, not the limits asked for; without a
  // counted day the limit is named instead.
  if (t.days > 0)
    return " 【" + slashed(t.oldestDay) + "～" + slashed(t.newestDay) + " (" + Small(t.days) + "日開催ぶん)】";
  // Limits from kBUntilMeetingChanges up are markers, not day counts, so they must not be printed
  // as a number.
  const std::string which = q.dayLimit < kBUntilMeetingChanges ? "前" + Small(q.dayLimit) + "日" : "この";
  return " 【" + which + "開催では、このコースでレースが行われていません】";
}

std::string RaceLine(const BunsekiJouken& j, const BunsekiQuery& q) {
  std::string place = q.jyoName;
  if (q.courseSet != "芝ダ障") place += q.courseSet;
  place += KyoriText(q.kyoriFrom, q.kyoriTo);
  if (!q.turn.empty()) place += "(" + q.turn + ")";
  place += GoingText(q.goingSet);
  std::string ageClass;
  if (const std::string barei = Item("BBareiBox", j.Barei); barei != "全性齢") ageClass += barei;
  if (const std::string klass = Item("BClassBox", j.Class); klass != "全ての") ageClass += klass;
  std::string pace;
  // Two paces are 4 bytes: "ＳＭ" becomes "ＳかＭペース".
  if (q.paceSet != "ＳＭＨ")
    pace = (q.paceSet.size() == 4 ? q.paceSet.substr(0, 2) + "か" + q.paceSet.substr(2) : q.paceSet) + "ペース";
  std::string field;
  if (q.fieldFrom != 0) {
    field = Small(q.fieldFrom) + (q.fieldTo == 0 ? "頭立～" : q.fieldTo != q.fieldFrom ? "-" : "頭立");
  } else if (q.fieldTo != 0) {
    field = "～";
  }
  if (q.fieldTo != 0 && q.fieldTo != q.fieldFrom) field += Small(q.fieldTo) + "頭立";
  std::string season = Item("BKisetsuBox", j.Kisetsu);
  if (season == "全て") season.clear();
  const std::string name = q.raceName.empty() ? std::string() : "レース名｢" + q.raceName + "｣";
  std::string confidence = Item("BShoubudoBox", j.Shoubudo);
  // An index outside the combo yields an empty text, which is dropped like the neutral item.
  confidence = confidence == "全て" || confidence.empty() ? std::string() : "勝負度[" + confidence + "]";
  std::string r = Join({place, ageClass, pace, field, season, name, confidence});
  return "   レースを絞る『" + (r.empty() ? std::string("条件なし(全てのレース)") : r) + "』";
}

std::string HorseText(const BunsekiJouken& j, const BunsekiQuery& q, const std::string& settingName) {
  std::vector<std::string> groups;
  if (q.nalMark != "全") groups.push_back("予想印｢" + q.nalMark + "｣[" + settingName + "]");
  if (q.ninMark != "全") groups.push_back("User印｢" + q.ninMark + "｣");
  if (const std::string sex = Item("BUSeibetsuBox", j.USeibetsu); sex != "全性") groups.push_back(sex);
  if (const std::string age = Item("BUBareiBox", j.UBarei); age != "全齢") groups.push_back(age);
  // The record's own texts are used because a custom item is relabelled with the entered bound,
  // which the item list does not hold. The query's low and high are 0 unless the combo stands on
  // its custom item, so differ is false for two ordinary items.
  if (const std::string k = RangeText(j.KinryouAText, j.KinryouBText, j.KinryouA, j.KinryouB, "全て", "㌔",
                                      q.kinryouLow != q.kinryouHigh);
      !k.empty())
    groups.push_back("斤量" + k);
  if (const std::string w = RangeText(j.TaijuuAText, j.TaijuuBText, j.TaijuuA, j.TaijuuB, "全て", "㌔",
                                      q.taijuuLow != q.taijuuHigh);
      !w.empty())
    groups.push_back("馬体重" + w);
  groups.push_back(NumberText(Item("BUmabanBoxA", j.UmabanA), Item("BUmabanBoxB", j.UmabanB), "番枠"));
  groups.push_back(NumberText(Item("BNinkiBoxA", j.NinkiA), Item("BNinkiBoxB", j.NinkiB), "人気"));
  if (const std::string o =
          RangeText(j.OddsAText, j.OddsBText, j.OddsA, j.OddsB, "全て", "倍", q.oddsLow != q.oddsHigh);
      !o.empty())
    groups.push_back("単ｵｯｽﾞ" + o);
  const std::string ra = Item("BRotationBoxA", j.RotationA), rb = Item("BRotationBoxB", j.RotationB);
  std::string rotation;
  if (ra != "全て") {
    rotation = rb == "全て" || rb != ra ? ra + "～" : ra;
  } else if (rb != "全て") {
    rotation = "～";
  }
  if (rb != "全て" && rb != ra) rotation += rb;
  if (!rotation.empty()) groups.push_back("ﾛｰﾃｰｼｮﾝ:" + rotation);
  return Join(groups);
}

std::string HorseText2(const BunsekiJouken& j, const BunsekiQuery& q) {
  std::vector<std::string> groups;
  if (const std::string kyaku = Item("BKyakuBox", j.Kyaku); kyaku != "全脚質") groups.push_back(kyaku);
  // The picker conditions hang on the code but are printed by name, so a name without a code
  // prints nothing.
  if (!q.kishuCode.empty()) groups.push_back(j.KishuName + Item("BKishuBox", j.KishuKubun));
  if (!q.chouCode.empty()) groups.push_back(j.ChouName + "厩舎");
  if (!q.kettouCode.empty()) groups.push_back(Item("BKettouBox", j.Kettou) + j.KettouName);
  return Join(groups);
}

std::string PrevText(const BunsekiJouken& j, const BunsekiQuery& q) {
  std::vector<std::string> groups;
  // differ is false because the picks hold no custom bounds for this pair; equal indexes print one
  // item.
  groups.push_back(RangeText(Item("BZChakuBoxA", j.ZChakuA), Item("BZChakuBoxB", j.ZChakuB), j.ZChakuA, j.ZChakuB,
                             "全着", "着", false));
  groups.push_back(NumberText(Item("BZNinkiBoxA", j.ZNinkiA), Item("BZNinkiBoxB", j.ZNinkiB), "人気"));
  if (const std::string kyaku = Item("BZKyakuBox", j.ZKyaku); kyaku != "全脚質") groups.push_back(kyaku);
  if (!q.zKishuCode.empty()) groups.push_back(j.ZKishuName + "騎乗");
  // zCourseSet and zGoingSet are empty when left off, whereas the race's own sets then name every
  // value, so no test is needed here.
  groups.push_back(q.zCourseSet + KyoriText(q.zKyoriFrom, q.zKyoriTo) + GoingText(q.zGoingSet));
  std::string ageClass;
  if (const std::string barei = Item("BZBareiBox", j.ZBarei); barei != "全性齢") ageClass += barei;
  if (const std::string klass = Item("BZClassBox", j.ZClass); klass != "全ての") ageClass += klass;
  groups.push_back(ageClass);
  return Join(groups);
}

// Rounds half up without floating point: a sum of 251 over 3 runners gives (502 + 3) / 6 = 84. The
// cap of 9999 holds the figure to four digits, and no runners prints 0 at that same width.
std::string Return(std::int64_t sum, std::int32_t runners) {
  if (runners <= 0) return "   0";
  return std::to_string(std::min<std::int64_t>((2 * sum + runners) / (2 * static_cast<std::int64_t>(runners)), 9999));
}

void TotalsLines(const BunsekiTotals& t, std::vector<std::string>& lines) {
  const auto& r = t.races;
  // The last three counters are printed as one figure but still count towards races, the divisor
  // of the rates on this line. The two returns divide by the matched runners instead.
  const std::int64_t races = r[0] + r[1] + r[2] + r[3] + r[4] + r[5];
  // Rounded half up: 1 matched of 8 starters gives (200 + 8) / 16 = 13.
  const std::int64_t pct = t.starters > 0 ? (200 * static_cast<std::int64_t>(t.matched) + t.starters) / (2 * t.starters) : 0;
  lines.push_back("    レース着度数…" + std::to_string(r[0]) + "." + std::to_string(r[1]) + "." + std::to_string(r[2]) +
                  "." + std::to_string(r[3] + r[4] + r[5]) + " 全" + std::to_string(races) + "戦 " +
                  std::to_string(t.matched) + "頭(" + std::to_string(t.starters) + "頭中の" + std::to_string(pct) +
                  "%)" + "  単率" + BunsekiRate(r[0], races) + "%  連率" + BunsekiRate(r[0] + r[1], races) +
                  "%  複率" + BunsekiRate(r[0] + r[1] + r[2], races) + "%  " + "単期" + Return(t.winSum, t.matched) +
                  "円  複期" + Return(t.placeSum, t.matched) + "円");
  const auto& u = t.runners;
  lines.push_back("    馬毎の着度数…" + std::to_string(u[0]) + "." + std::to_string(u[1]) + "." + std::to_string(u[2]) +
                  "." + std::to_string(u[3] + u[4] + u[5]) + " 全" + std::to_string(t.matched) + "頭" + "  単率" +
                  BunsekiRate(u[0], t.matched) + "%  連率" + BunsekiRate(u[0] + u[1], t.matched) + "%  複率" +
                  BunsekiRate(u[0] + u[1] + u[2], t.matched) + "%  ");
}

void StyleLines(const BunsekiTotals& t, std::vector<std::string>& lines) {
  static const std::array<const char*, 5> kLabels = {"逃げ…", "先行…", "好位…", "差し…", "追込…"};
  std::int32_t w = Digits(*std::max_element(t.byStyle.begin(), t.byStyle.end()));
  for (std::size_t s = 0; s < 5; ++s) lines.push_back(std::string("　　") + kLabels[s] + PadLeft(t.byStyle[s], w));
  lines.emplace_back();
  lines.emplace_back("　　Ｓペースのとき　　Ｍペースのとき　　Ｈペースのとき");
  std::array<std::array<std::int32_t, 3>, 5> columns{};
  std::int32_t largest = 0;
  for (std::size_t s = 0; s < 5; ++s) {
    // The middle column is what remains after the Ｓ and Ｈ counts: 10 in total with 3 and 2 leaves
    // 5. Both must therefore be part of the byStyle count.
    columns[s] = {t.byStyleS[s], t.byStyle[s] - t.byStyleS[s] - t.byStyleH[s], t.byStyleH[s]};
    for (const std::int32_t n : columns[s]) largest = std::max(largest, n);
  }
  w = Digits(largest);
  // The gap shrinks as the numbers widen, so that number and gap together keep 12 places under the
  // heading; the floor of 0 guards the conversion to an unsigned size.
  const std::string gap(static_cast<std::size_t>(std::max(12 - w, 0)), ' ');
  for (std::size_t s = 0; s < 5; ++s) {
    const std::string label = kLabels[s];
    lines.push_back("　　　" + label + PadLeft(columns[s][0], w) + gap + label + PadLeft(columns[s][1], w) + gap + label +
                    PadLeft(columns[s][2], w));
  }
}

// A share in per mille as "  0.5", " 25.0", "100.0".
std::string PerMille(std::int32_t part, std::int32_t whole) {
  const std::int64_t p = whole > 0 ? (2000 * static_cast<std::int64_t>(part) + whole) / (2 * static_cast<std::int64_t>(whole)) : 0;
  std::string text = std::to_string(p);
  // The zero in front leaves a digit before the point once it is inserted: 5 becomes "05", then "
  // 05", then "  0.5".
  if (text.size() < 2) text.insert(0, 1, '0');
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text.insert(text.size() - 1, ".");
}

void UmabanLines(const BunsekiTotals& t, std::vector<std::string>& lines) {
  // Horse numbers index the arrays directly, so slot 0 is left out of the widths and the table.
  const std::int32_t w1 = Digits(*std::max_element(t.byUmabanWithin.begin() + 1, t.byUmabanWithin.end()));
  const std::int32_t w2 = Digits(*std::max_element(t.byUmaban.begin() + 1, t.byUmaban.end()));
  auto column = [&](std::size_t n) {
    return (n < 10 ? " " : "") + std::to_string(n) + "番…(" + PadLeft(t.byUmabanWithin[n], w1) + "/" +
           PadLeft(t.byUmaban[n], w2) + ")" + PerMille(t.byUmabanWithin[n], t.byUmaban[n]) + "%　　";
  };
  // Row i holds numbers i and i + 9, so nine rows reach 18 and both arrays need a slot 18.
  for (std::size_t i = 1; i <= 9; ++i) lines.push_back("　" + column(i) + column(i + 9));
}

}  // namespace

std::string BunsekiSettingName(std::int32_t setting) {
  // Settings count from 1; 0, negative numbers and those past YosouSetteiCount get the standard
  // name.
  if (setting <= 0 || setting > YosouSetteiCount) return "標準予想";
  std::string name = YosouSetteiName[static_cast<std::size_t>(setting)];
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// A percentage with one decimal, made from per mille rounded half up: 1 of 3 gives 333 and "33.3".
// Results of 0 and 1000 drop the decimal and read "0" and "100", while 5 goes from ".5" to "0.5".
std::string BunsekiRate(std::int64_t part, std::int64_t whole) {
  if (whole == 0) return "  0";
  std::string text = std::to_string((2000 * part + whole) / (2 * whole));
  text.insert(text.size() - 1, ".");
  if (text == ".0") return "0";
  if (text == "100.0") return "100";
  if (text.front() == '.') text.insert(0, "0");
  return text;
}

std::vector<std::string> BunsekiReport(const BunsekiJouken& j, const BunsekiQuery& q, const BunsekiTotals& t,
                                       const std::string& settingName) {
  std::vector<std::string> lines;
  lines.push_back(WindowLine(q, t));
  lines.push_back(RaceLine(j, q));
  bool horseLine = false;
  if (const std::string h = HorseText(j, q, settingName); !h.empty()) {
    lines.push_back("   馬を絞る『" + h + "』");
    horseLine = true;
  }
  // Captures horseLine by reference, so it sees the changes below: the first runner line printed
  // carries the label, later ones the blank indent.
  auto prefix = [&horseLine] { return horseLine ? std::string("　　　　") : std::string("馬を絞る"); };
  if (const std::string h2 = HorseText2(j, q); !h2.empty()) {
    lines.push_back("   " + prefix() + "『" + h2 + "』");
    horseLine = true;
  }
  if (const std::string prev = PrevText(j, q); !prev.empty()) {
    lines.push_back("   " + prefix() + "『前走が " + prev + "』");
    horseLine = true;
  }
  if (!horseLine) lines.emplace_back("   馬を絞る『条件なし(全ての馬)』");
  lines.emplace_back();
  TotalsLines(t, lines);
  lines.emplace_back();
  lines.emplace_back();
  static const std::array<const char*, 3> kWithin = {"勝利馬", "連対馬", "３着以内馬"};
  // Tests q.sub rather than j.Sub because DeriveBunsekiQuery has already turned an index outside
  // 0..2 into 0, which prints the hint in place of a title.
  const std::string s = q.sub == 0 ? std::string("(分析ボタンの左側のリストを選択すると、ここに「サブ分析結果」の表示ができます)")
                                   : Item("BSubBox", q.sub) + " " +
                                         (j.SubChaku >= 0 && j.SubChaku <= 2 ? kWithin[static_cast<std::size_t>(j.SubChaku)]
                                                                             : "５着以内馬") +
                                         "分布";
  lines.push_back("    -- " + s + " --");
  lines.emplace_back();
  if (q.sub == 1) StyleLines(t, lines);
  if (q.sub == 2) UmabanLines(t, lines);
  return lines;
}

}  // namespace tavrin
