/*
 * Builds the texts of the horse explorer's career panel and of its filtered statistics table. Both
 * walk the history rows, newest first, and add them to Tally counters, where Uma2FinishClass
 * decides what counts as a start. The career panel counts finish "99" and the statistics do not.
 * CalcInterval leaves its result in the shared KankakuTsuki, KankakuNichi and ChuuShuu, so these
 * must be read before the next call.
 */
#include "views/uma2_stats.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/dates.h"
#include "core/finishing_counts.h"
#include "core/text_routines.h"
#include "views/uma_panes.h"
#include "views/uma_career_stats.h"

namespace tavrin {
namespace {

// Counts of firsts, seconds, thirds and other starts, with the payout sums. A row of finish class
// 0 adds nothing, so it is not a start in any rate.
struct Tally {
  std::int32_t w = 0, s = 0, t = 0, o = 0;
  std::int64_t winSum = 0, placeSum = 0;
  void Add(const SenrekiRow& r, bool withNinetyNine) {
    switch (Uma2FinishClass(r.SenrekiChakujun, withNinetyNine)) {
      // A win pays on both bets, so it adds to both sums. Second and third add to the place sum
      // alone.
      case 1: ++w; winSum += r.SenrekiTanshoHarai; placeSum += r.SenrekiFukushoHarai; break;
      case 2: ++s; placeSum += r.SenrekiFukushoHarai; break;
      case 3: ++t; placeSum += r.SenrekiFukushoHarai; break;
      case 4: ++o; break;
      default: break;
    }
  }
  std::string Count() const { return Uma2CountText(w, s, t, o); }
  std::string Line() const { return Uma2ChakudoText(w, s, t, o, winSum, placeSum); }
};

std::string Short(std::int32_t n) { return n < 10 ? ToZenkaku(std::to_string(n)) : std::to_string(n); }

// Rounds halves upward: 1 of 8 is 12.5 and gives 13. The caller must make sure that n is not 0.
std::int32_t Percent(double part, double n) { return static_cast<std::int32_t>(std::trunc(part / n * 100 + 0.5)); }

// A row without a racecourse name counts as absent, even inside the row count.
bool Exists(const UmaPane& p, std::int32_t i) {
  return i >= 1 && i <= p.UmaPaneSenrekiCount && i <= kSenrekiMax && !p.Senreki[i].SenrekiKeibajou.empty();
}

bool StopMark(const std::string& c) { return c == "止" || c == "失"; }

// A run counts with a finishing number or a stop mark. Blank rows and other marks do not, so the
// interval code passes over them.
bool ResultBearing(const SenrekiRow& r) { return ValInt(r.SenrekiChakujun) > 0 || StopMark(r.SenrekiChakujun); }

// The first result-bearing row older than row j, 0 when none.
std::int32_t OlderRun(const UmaPane& p, std::int32_t j) {
  // Rows run from new to old, so the search for an older run goes upward from j + 1, within both
  // the row count and the table.
  for (std::int32_t i = j + 1; i <= std::min(p.UmaPaneSenrekiCount, kSenrekiMax); ++i) {
    if (Exists(p, i) && ResultBearing(p.Senreki[i])) return i;
  }
  return 0;
}

// Limits the count to the table size, so that loops up to it stay inside Senreki.
std::int32_t Count(const UmaPane& p) { return std::clamp(p.UmaPaneSenrekiCount, 0, kSenrekiMax); }

std::string DateText(const std::string& d) {
  if (d.size() < 8) return d;
  return d.substr(0, 4) + "年" + d.substr(4, 2) + "月" + d.substr(6, 2) + "日";
}

// The order is fixed: the racecourse choice 1..10 and the ten racecourse lines both index this
// list.
constexpr const char* kJyoNames[] = {"東京", "中山", "京都", "阪神", "中京", "札幌", "小倉", "新潟", "福島", "函館"};
// Distance choices 4..21 index these 18 entries, so 4 is 1000 m and 21 is 3600 m. Adding an entry
// means widening the range in Passes.
constexpr std::int32_t kKyoriItems[] = {1000, 1200, 1400, 1500, 1600, 1700, 1800, 2000, 2100,
                                        2200, 2300, 2400, 2500, 2600, 2800, 3000, 3200, 3600};

// The racecourse, surface and distance conditions must all hold. A choice outside the handled
// values puts no limit on its condition.
bool Passes(const SenrekiRow& r, const Uma2Selection& sel) {
  if (sel.jyo >= 1 && sel.jyo <= 10 && r.SenrekiKeibajou != kJyoNames[sel.jyo - 1]) return false;
  const std::string& sd = r.SenrekiShibaDa;
  switch (sel.course) {
    case 1: if (sd != "芝") return false; break;
    case 2: if (sd != "ダ") return false; break;
    case 3: if (sd != "芝" && sd != "ダ") return false; break;
    case 4: if (sd != "障") return false; break;
    default: break;
  }
  // Choices 1 to 3 are distance ranges with both ends included, while a single distance sets lo
  // and hi to the same value.
  std::int32_t lo = 0, hi = 99999;
  if (sel.kyori == 1) lo = 1000, hi = 1400;
  if (sel.kyori == 2) lo = 1600, hi = 3600;
  if (sel.kyori == 3) lo = 2000, hi = 3600;
  if (sel.kyori >= 4 && sel.kyori <= 21) lo = hi = kKyoriItems[sel.kyori - 4];
  return r.SenrekiKyori >= lo && r.SenrekiKyori <= hi;
}

// Drops the leading two-byte character of a longer class, so "遅Ｍ" and "速Ｍ" both count as "Ｍ" and
// "超Ｓ" as "Ｓ".
std::string PaceClass(const std::string& pace) { return pace.size() > 2 ? pace.substr(2, 2) : pace; }

bool InGroup(std::int32_t umaban, int group, const SenrekiRow& r) {
  // Horse numbers outside 1..18 (overseas fields) fall in no group.
  if (umaban < 1 || umaban > 18) return false;
  // The groups overlap: number 18 in a field of 18 falls in the 15-and-up, the even and the
  // outermost group.
  switch (group) {
    case 0: return umaban <= 2;
    case 1: return umaban == 3 || umaban == 4;
    case 2: return umaban == 5 || umaban == 6;
    case 3: return umaban == 7 || umaban == 8;
    case 4: return umaban >= 9 && umaban <= 11;
    case 5: return umaban >= 12 && umaban <= 14;
    case 6: return umaban >= 15;
    case 7: return umaban % 2 == 1;
    case 8: return umaban % 2 == 0;
    default: return umaban == ValInt(r.SenrekiTourokuTousuu);
  }
}

// Whether row i came after a rest of two months or more.
bool AfterRest(const UmaPane& p, std::int32_t i) {
  const std::int32_t j = OlderRun(p, i);
  // A horse's first run has no older one and is not a return from a rest. The months are read
  // straight after the call that sets them.
  if (j == 0 || !CalcInterval(p.Senreki[j].SenrekiHiduke, p.Senreki[i].SenrekiHiduke)) return false;
  return KankakuTsuki >= 2;
}

bool Graded(const std::string& g) {
  return g == "A" || g == "B" || g == "C" || g == "D" || g == "F" || g == "G" || g == "H";
}

using RowTest = std::function<bool(std::int32_t)>;

// Gives ten headings, each with a test on a row index. The tests refer to p without copying it, so
// p must outlive the returned array. They take an index rather than a row because AfterRest has to
// look at the older rows.
std::array<std::pair<std::string, RowTest>, 10> Categories(const UmaPane& p, std::uint8_t chakudo) {
  const auto row = [&p](std::int32_t i) -> const SenrekiRow& { return p.Senreki[i]; };
  std::array<std::pair<std::string, RowTest>, 10> c;
  switch (chakudo) {
    case 2:
      for (int k = 0; k < 10; ++k) c[k] = {kJyoNames[k], [row, k](std::int32_t i) { return row(i).SenrekiKeibajou == kJyoNames[k]; }};
      break;
    case 3: {
      // Each band runs from its own bound up to, but not including, the next: 1100 m falls in
      // "10m-" and 1200 m in "12m-". The eleventh value closes the last band, and distances under
      // 1000 m fall in none.
      static constexpr std::int32_t bands[] = {1000, 1200, 1400, 1600, 1800, 2000, 2200, 2400, 2500, 3000, 9999};
      static constexpr const char* heads[] = {"10m-", "12m-", "14m-", "16m-", "18m-", "20m-", "22m-", "24m-", "25m-", "30m-"};
      for (int k = 0; k < 10; ++k) {
        c[k] = {heads[k], [row, k](std::int32_t i) {
                  return row(i).SenrekiKyori >= bands[k] && row(i).SenrekiKyori < bands[k + 1];
                }};
      }
      break;
    }
    case 4: {
      static constexpr const char* heads[] = {"連闘", "中１", "中２", "中３", "中４", "中５", "中６", "中７", "休明", "初出"};
      static constexpr std::int32_t classes[] = {0, 1, 2, 3, 4, 5, 6, 7, 900, 901};
      for (int k = 0; k < 10; ++k) c[k] = {heads[k], [row, k](std::int32_t i) { return row(i).SenrekiKankaku == classes[k]; }};
      break;
    }
    case 5: {
      static constexpr const char* heads[] = {"１～", "３～", "５～", "７～", "９～", "12～", "15～", "奇数", "偶数", "大外"};
      for (int k = 0; k < 10; ++k) {
        c[k] = {heads[k], [row, k](std::int32_t i) { return InGroup(ValInt(row(i).SenrekiUmaban), k, row(i)); }};
      }
      break;
    }
    // Other values of chakudo get this mixed table of pace, running style, rest and graded races.
    // One run can count on several of its lines, so the lines do not add up to the total.
    default: {
      static constexpr const char* paces[] = {"Ｓ", "Ｍ", "Ｈ"};
      static constexpr const char* heads[] = {"Ｓペ", "Ｍペ", "Ｈペ"};
      for (int k = 0; k < 3; ++k) c[k] = {heads[k], [row, k](std::int32_t i) { return PaceClass(row(i).SenrekiPace) == paces[k]; }};
      static constexpr const char* styles[] = {"逃", "先", "好", "差", "追"};
      static constexpr const char* styleHeads[] = {"逃げ", "先行", "好位", "差し", "追込"};
      for (int k = 0; k < 5; ++k) {
        c[3 + k] = {styleHeads[k], [row, k](std::int32_t i) { return row(i).SenrekiKyakushitsu == styles[k]; }};
      }
      c[8] = {"休明", [&p](std::int32_t i) { return AfterRest(p, i); }};
      c[9] = {"重賞", [row](std::int32_t i) { return Graded(row(i).SenrekiGradeCD); }};
      break;
    }
  }
  return c;
}

}  // namespace

int Uma2FinishClass(const std::string& c, bool withNinetyNine) {
  if (c == "01") return 1;
  if (c == "02") return 2;
  if (c == "03") return 3;
  if (c == "止" || c == "失") return 4;
  // Text comparison works here because finishes are two digits with a leading zero. Double-byte
  // marks are also two bytes long, but they sort above "99" and so fall through to 0.
  if (c.size() == 2 && c >= "04" && c <= (withNinetyNine ? "99" : "98")) return 4;
  return 0;
}

// Counts below 10 get a leading space: 1, 0, 2 and 12 give " 1. 0. 2.12".
std::string Uma2CountText(std::int32_t w, std::int32_t s, std::int32_t t, std::int32_t o) {
  const auto one = [](std::int32_t v) { return (v < 10 ? " " : "") + std::to_string(v); };
  return one(w) + "." + one(s) + "." + one(t) + "." + one(o);
}

std::string Uma2ChakudoText(std::int32_t w, std::int32_t s, std::int32_t t, std::int32_t o, std::int64_t winSum,
                            std::int64_t placeSum) {
  const std::int32_t n = w + s + t + o;
  std::string text = RightAligned(w, 3) + "." + RightAligned(s, 2) + "." + RightAligned(t, 2) + "." + RightAligned(o, 2);
  // These defaults stand when there are no starts, which also avoids dividing by zero.
  std::string r1 = "  0", r2 = "  0", r3 = "  0", winRet = "   0", placeRet = "   0";
  if (n > 0) {
    r1 = RightAligned(Percent(w, n), 3);
    r2 = RightAligned(Percent(w + s, n), 3);
    r3 = RightAligned(Percent(w + s + t, n), 3);
    // The mean payout per start, rounded: 500 over 3 starts gives 167. The cap at 9999 keeps it
    // within four columns.
    const auto ret = [n](std::int64_t sum) {
      return RightAligned(std::min<std::int64_t>(9999, static_cast<std::int64_t>(std::trunc(double(sum) / n + 0.5))), 4);
    };
    winRet = ret(winSum);
    placeRet = ret(placeSum);
  }
  return text + "　単" + r1 + "% 連" + r2 + "% 複" + r3 + "%" + " 単期" + winRet + "円 複期" + placeRet + "円";
}

// Reads the third and fourth of four 2-digit corner positions. Third-corner place 5 followed by 3
// gives "好位", while 5 followed by 5 gives "差し". Without a fourth-corner position there is no
// style.
std::string Uma2RunningStyle(const std::string& corner) {
  if (corner.size() < 8) return {};
  const std::int32_t c4 = ValInt(corner.substr(6, 2));
  if (c4 <= 0) return {};
  const std::int32_t c3 = ValInt(corner.substr(4, 2));
  if (c3 == 1) return "逃げ";
  if (c3 == 2 || c3 == 3) return "先行";
  if (c3 == 4) return c4 > 2 ? "好位" : "先行";
  if (c3 >= 5 && c3 <= 8) return c4 > 4 ? "差し" : "好位";
  if (c3 >= 9 && c3 <= 18) return c4 > 6 ? "追込" : "差し";
  return {};
}

std::string Uma2RotationText(const UmaPane& p, const std::string& hiduke) {
  std::int32_t t = 1, v = 0;
  // Looks for the newest row with a finishing number or a stop mark, passing over absent rows and
  // the race ahead. The search ends once t goes past 5, so a horse with no such row is called a
  // first starter.
  while (true) {
    if (Exists(p, t)) {
      v = ValInt(p.Senreki[t].SenrekiChakujun);
      if (v == 0 && !StopMark(p.Senreki[t].SenrekiChakujun)) ++t;
    } else {
      ++t;
    }
    if (v > 0 || (Exists(p, t) && StopMark(p.Senreki[t].SenrekiChakujun)) || t > 5) break;
  }
  const std::string head = "ローテーション…";
  if (v <= 0 && !(Exists(p, t) && StopMark(p.Senreki[t].SenrekiChakujun))) return head + "初出走";
  // A date that is no date gives no interval.
  if (!CalcInterval(p.Senreki[t].SenrekiHiduke, hiduke)) return {};
  std::int32_t months = KankakuTsuki;
  // From 23 days on, the remainder counts as another month, and 8 to 22 days as a half. One month
  // and 25 days gives two months; two months and 10 days gives two and a half.
  if (KankakuNichi >= 23) ++months;
  if (months >= 2) {
    return head + ToZenkaku(std::to_string(months)) + "ヶ月" +
           (KankakuNichi >= 8 && KankakuNichi <= 22 ? "半" : "") + "ぶり";
  }
  // Shorter gaps are told in weeks between the races. With none between them, the horse is running
  // in consecutive weeks.
  if (ChuuShuu >= 1) return head + "中" + ToZenkaku(std::to_string(ChuuShuu)) + "週";
  return head + "連闘";
}

// One pass over the history fills the finish counts and running styles, and a second counts the
// finishes by interval. The race and rotation texts are written in mode 0 alone.
Uma2CareerTexts Uma2CareerPanel(const UmaPane& p, const Uma2Request& request) {
  Uma2CareerTexts x;
  Tally zen, shibaRyou, shibaOmo, dartRyou, dartOmo, migi, hidari, shougai;
  std::array<std::int32_t, 5> styles{}, styles2{};
  static constexpr const char* kStyles[] = {"逃げ", "先行", "好位", "差し", "追込"};
  const std::int32_t count = Count(p);
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!Exists(p, i)) continue;
    const SenrekiRow& r = p.Senreki[i];
    zen.Add(r, true);
    // Surface and going are joined into one key, which pairs the goings two by two. A row can also
    // add to the direction and jump tallies, so these overlap.
    const std::string going = r.SenrekiShibaDa + r.SenrekiBaba;
    if (going == "芝良" || going == "芝稍") shibaRyou.Add(r, true);
    if (going == "芝重" || going == "芝不") shibaOmo.Add(r, true);
    if (going == "ダ良" || going == "ダ稍") dartRyou.Add(r, true);
    if (going == "ダ重" || going == "ダ不") dartOmo.Add(r, true);
    const std::int32_t track = ValInt(r.SenrekiTrackCD);
    if ((track >= 17 && track <= 22) || track == 24) migi.Add(r, true);
    if ((track >= 11 && track <= 16) || track == 23) hidari.Add(r, true);
    if (r.SenrekiShibaDa == "障") shougai.Add(r, true);
    const std::string style = Uma2RunningStyle(r.SenrekiCorner);
    for (int k = 0; k < 5; ++k) {
      if (style != kStyles[k]) continue;
      ++styles[k];
      // Counts the first and second places per style, beside the total of runs in that style.
      if (r.SenrekiChakujun == "01" || r.SenrekiChakujun == "02") ++styles2[k];
    }
  }
  x.MZen = "全" + zen.Count();
  x.MShibaRyou = "芝良" + shibaRyou.Count();
  x.MShibaOmo = "芝重" + shibaOmo.Count();
  x.MDartRyou = "ダ良" + dartRyou.Count();
  x.MDartOmo = "ダ重" + dartOmo.Count();
  x.MMigi = "右回" + migi.Count();
  x.MHidari = "左回" + hidari.Count();
  x.MShougai = "障害" + shougai.Count();
  // Starts are taken from the tally rather than from the row count, which leaves out the race
  // ahead and scratched entries.
  const std::int32_t n = zen.w + zen.s + zen.t + zen.o;
  x.MRentai = "連対率 " + RentaiText(n, zen.w + zen.s) + "%";
  x.MSenseki = Short(n) + "戦" + Short(zen.w) + "勝";
  x.MJisseki = p.UmaPaneJisseki;
  const auto styleText = [](std::int32_t v) { return (v < 10 ? " " : "") + std::to_string(v); };
  for (int k = 0; k < 5; ++k) {
    x.Style[k] = std::string(kStyles[k]) + styleText(styles[k]);
    x.Style2[k] = std::string(kStyles[k]) + styleText(styles2[k]);
  }
  if (request.mode == 0) {
    const std::string& d = request.hiduke;
    // A date of 20240505 is shown as 05/05. One shorter than eight characters leaves that part
    // out.
    x.Race = "今週（" + (d.size() >= 8 ? d.substr(4, 2) + "/" + d.substr(6, 2) : std::string()) + request.youbi +
             "曜日）" + request.shibaDa + std::to_string(request.kyori) + "m戦に出走予定";
    x.Rotation = Uma2RotationText(p, request.hiduke);
  }
  // Counts by the interval from the previous result-bearing run.
  std::array<Tally, 8> naka;
  // The finish is credited to the later run j, by its gap from the older run i. A horse's first
  // run has no gap and is not counted.
  for (std::int32_t j = 1; j <= count; ++j) {
    if (!Exists(p, j) || !ResultBearing(p.Senreki[j])) continue;
    const std::int32_t i = OlderRun(p, j);
    if (i == 0 || !CalcInterval(p.Senreki[i].SenrekiHiduke, p.Senreki[j].SenrekiHiduke)) continue;
    // Besides leaving out rests of two months or more, this keeps ChuuShuu within 0..7, the valid
    // indexes of naka.
    if (KankakuTsuki >= 2 || ChuuShuu < 0 || ChuuShuu > 7) continue;
    // A stopped run reads as 0 and falls to the last branch, among the other starts.
    const std::int32_t v = ValInt(p.Senreki[j].SenrekiChakujun);
    Tally& t = naka[ChuuShuu];
    if (v == 1) ++t.w;
    else if (v == 2) ++t.s;
    else if (v == 3) ++t.t;
    else ++t.o;
  }
  x.Naka[0] = "連闘 " + naka[0].Count();
  for (int w = 1; w <= 7; ++w) x.Naka[w] = "中" + ToZenkaku(std::to_string(w)) + "週" + naka[w].Count();
  x.MYasumi = "休明 " + p.UmaPaneYasumiake;
  return x;
}

// Lists the finishes of the rows that pass the selection, in total and on ten lines. The selection
// limits which rows are counted, but the rest test still looks at the whole history.
Uma2StatsTexts Uma2Stats(const UmaPane& p, const Uma2Selection& sel, const std::string& today) {
  Uma2StatsTexts x;
  const std::int32_t count = Count(p);
  std::string first = today, last = today;
  if (count > 0) {
    first = p.Senreki[count].SenrekiHiduke;
    // The period runs from the oldest row to the newest run. An empty finish in row 1 means a race
    // ahead, so row 2 gives the end date; if there is no row 2, it stays today.
    if (!p.Senreki[1].SenrekiChakujun.empty()) last = p.Senreki[1].SenrekiHiduke;
    else if (count >= 2) last = p.Senreki[2].SenrekiHiduke;
  }
  x.Kikan = DateText(first) + "～" + DateText(last);
  x.Kikan2 = "上記条件";
  Tally all;
  const auto categories = Categories(p, sel.chakudo);
  std::array<Tally, 10> lines;
  for (std::int32_t i = 1; i <= count; ++i) {
    if (!Exists(p, i) || !Passes(p.Senreki[i], sel)) continue;
    all.Add(p.Senreki[i], false);
    // Every line is tested, without stopping at the first match, because categories may overlap.
    for (int k = 0; k < 10; ++k) {
      if (categories[k].second(i)) lines[k].Add(p.Senreki[i], false);
    }
  }
  x.Zen = "全　" + all.Line();
  for (int k = 0; k < 10; ++k) x.Lines[k] = categories[k].first + lines[k].Line();
  return x;
}

}  // namespace tavrin
