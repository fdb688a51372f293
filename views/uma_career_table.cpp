// Achievement text, intervals and the aptitude table of a loaded pane.
#include <string>

#include "core/dates.h"
#include "core/race_labels.h"
#include "core/text_routines.h"
#include "views/uma_career_stats.h"
#include "views/uma_panes.h"

namespace tavrin {
namespace {

std::string RemoveZenSpaces(std::string text) {
  // The full-width space is handled as two bytes. The search resumes at the erased position, so a
  // run of spaces goes completely.
  for (std::size_t at = text.find("　"); at != std::string::npos; at = text.find("　", at)) text.erase(at, 2);
  return text;
}

bool IsGrade(const std::string& c) {
  return c == "ＧⅠ" || c == "ＧⅡ" || c == "ＧⅢ" || c == "ＪⅠ" || c == "ＪⅡ" || c == "ＪⅢ";
}

// A run counts even without a placing (止, 失); an empty result, "00", 消 and 除 do not. FillIntervals
// relies on this to skip races the horse never ran.
bool RealStart(const std::string& r) { return (ValInt(r) > 0 && r[0] >= '0' && r[0] <= '9') || r == "止" || r == "失"; }

// The best win among rows with result "01" other than skip: highest rank
// above 0, the newest on a tie. 0 when none.
int BestWin(const UmaPane& p, int skip, std::int32_t& rank) {
  int best = 0;
  rank = 0;
  for (int i = 1; i <= p.UmaPaneSenrekiCount; ++i) {
    if (i == skip || p.Senreki[i].SenrekiChakujun != "01") continue;
    const std::int32_t r = ClassRank(p.Senreki[i].SenrekiClass);
    // Rows run newest first, so the strict comparison keeps the newer of two equal wins, and a
    // class of rank 0 is never chosen.
    if (r > rank) {
      rank = r;
      best = i;
    }
  }
  return best;
}

// Also hands the display class back through cls, which WinText needs to pick its ending.
std::string RowRaceText(const SenrekiRow& r, std::string& cls) {
  cls = DisplayClass(r.SenrekiClass, r.SenrekiHiduke);
  return RaceText(r.SenrekiRyaku3, cls);
}

std::string WinText(const SenrekiRow& r) {
  std::string cls;
  const std::string text = RowRaceText(r, cls);
  // Grade labels pass through DisplayClass unchanged, so the test works on the display class as
  // well.
  return text + (IsGrade(cls) ? "優勝" : "勝ち");
}

}  // namespace

std::int32_t ClassRank(const std::string& label) {
  static const struct { const char* label; std::int32_t rank; } kRanks[] = {
      {"ＧⅠ", 1008}, {"ＧⅡ", 1007}, {"ＧⅢ", 1006}, {"ＪⅠ", 1005}, {"ＪⅡ", 1004}, {"ＪⅢ", 1003},
      {"重賞", 1002}, {" Ｌ ", 1001}, {"ＯＰ", 1000}, {"新馬", 3},    {"未出", 2},    {"未勝", 1}};
  for (const auto& k : kRanks) {
    if (label == k.label) return k.rank;
  }
  // Three characters keep money classes below ＯＰ at 1000: "1600" ranks 160 and "1000" ranks 100.
  if (label.find("00") != std::string::npos) return ValInt(label.substr(0, 3));
  return 0;
}

std::string DisplayClass(const std::string& label, const std::string& date) {
  if (label == "未勝") return "未勝利";
  if (label == "未出") return "未出走";
  if (label.find("00") == std::string::npos) return label;
  std::string c = !label.empty() && label[0] == ' ' ? label.substr(1) : label;
  // The same "1000" reads ２勝ｸﾗｽ from 1 June 2019 and 1000万 the day before.
  if (date >= "20190601") {
    if (c == "500") return "１勝ｸﾗｽ";
    if (c == "1000") return "２勝ｸﾗｽ";
    if (c == "1600") return "３勝ｸﾗｽ";
    return c;
  }
  return c + "万";
}

std::string RaceText(const std::string& ryaku3, const std::string& displayClass) {
  const std::string name = RemoveZenSpaces(ryaku3);
  if (name.empty()) return displayClass;
  if (displayClass.empty()) return name;
  return name + "（" + displayClass + "）";
}

std::string JissekiText(int pane) {
  const UmaPane& p = UmaPanes[pane];
  std::int32_t winRank = 0;
  const int win = BestWin(p, 0, winRank);
  std::string text = win > 0 ? WinText(p.Senreki[win]) : "";
  // Starting from the best win as a first place means a placing is chosen only if its class
  // outranks that win. A third in a ＧⅢ (1006) is added after a win in the 1600 class (160), but a
  // second in that same class is not. Without a win, the start value 0 lets in any ranked class.
  std::int32_t bestRank = winRank;
  std::int32_t bestResult = 1;
  int placing = 0;
  for (int i = 1; i <= p.UmaPaneSenrekiCount; ++i) {
    const SenrekiRow& r = p.Senreki[i];
    const std::int32_t result = RealStart(r.SenrekiChakujun) ? ValInt(r.SenrekiChakujun) : 0;
    const bool g1 = r.SenrekiClass == "ＧⅠ";
    // Fourth and fifth places count in a ＧⅠ only.
    if (!(result >= 1 && result <= 3) && !(g1 && result >= 1 && result <= 5)) continue;
    const std::int32_t rank = ClassRank(r.SenrekiClass);
    if (rank > bestRank || (rank == bestRank && result < bestResult)) {
      bestRank = rank;
      bestResult = result;
      placing = i;
    }
  }
  if (placing > 0) {
    std::string cls;
    const SenrekiRow& r = p.Senreki[placing];
    std::string place = r.SenrekiChakujun;
    if (place.size() == 2 && place[0] == '0') place = ToZenkaku(place.substr(1));
    const std::string part = RowRaceText(r, cls) + place + "着";
    text = text.empty() ? part : text + "　" + part;
  } else if (win > 0) {
    std::int32_t secondRank = 0;
    const int second = BestWin(p, win, secondRank);
    // A second win is shown only when no placing was, and only if it ranks above ＯＰ (1000) or
    // equals the best win's class.
    if (second > 0 && (secondRank > 1000 || secondRank == winRank)) text += "　" + WinText(p.Senreki[second]);
  }
  return text;
}

void FillIntervals(int pane) {
  UmaPane& p = UmaPanes[pane];
  std::int64_t c[4] = {};
  for (int i = 1; i <= p.UmaPaneSenrekiCount; ++i) {
    SenrekiRow& r = p.Senreki[i];
    int j = i + 1;
    while (j <= p.UmaPaneSenrekiCount && !RealStart(p.Senreki[j].SenrekiChakujun)) ++j;
    if (j > p.UmaPaneSenrekiCount) {
      // No earlier real start is in the list; such a row is left out of the after-break counts,
      // which take 900 only.
      r.SenrekiKankaku = 901;
    } else {
      CalcInterval(p.Senreki[j].SenrekiHiduke, r.SenrekiHiduke);
      r.SenrekiKankaku = KankakuTsuki >= 2 ? 900 : ChuuShuu;
    }
    if (r.SenrekiKankaku == 900 && RealStart(r.SenrekiChakujun)) {
      const std::int32_t v = ValInt(r.SenrekiChakujun);
      // Places 1 to 3 go to columns 0 to 2, any other real start to column 3, a stopped run
      // included.
      ++c[v >= 1 && v <= 3 ? v - 1 : 3];
    }
  }
  const auto col = [](std::int64_t v) { return v < 10 ? " " + std::to_string(v) : std::to_string(v); };
  p.UmaPaneYasumiake = col(c[0]) + "." + col(c[1]) + "." + col(c[2]) + "." + col(c[3]);
}

void FillAptitude(int pane) {
  UmaPane& p = UmaPanes[pane];
  // The loop below adds to these tables, so they have to start empty or a second call would count
  // each race twice.
  p.UmaPaneKyoriChaku = {};
  p.UmaPaneKyoriBest = {};
  for (int i = 1; i <= p.UmaPaneSenrekiCount; ++i) {
    const SenrekiRow& r = p.Senreki[i];
    const int s = r.SenrekiShibaDa == "芝" ? 0 : r.SenrekiShibaDa == "ダ" ? 1 : -1;
    if (s < 0) continue;
    int slot = 0;
    for (int k = 1; k <= 11; ++k) {
      // The zero test matters on dirt, where slots 10 and 11 are unused: a row with distance 0
      // would otherwise match them. Distances must match exactly, so 2400 on turf is slot 8 and
      // 1700 on turf has none.
      if (kKyoriSlots[s][k] != 0 && kKyoriSlots[s][k] == r.SenrekiKyori) slot = k;
    }
    if (slot == 0) continue;
    const std::string& res = r.SenrekiChakujun;
    if (!res.empty() && res[0] >= '0' && res[0] <= '9' && ValInt(res) > 0) {
      const std::int32_t v = ValInt(res);
      std::uint8_t& count = p.UmaPaneKyoriChaku[s][slot][v <= 3 ? v : 4];
      if (count < 99) ++count;
    }
    const std::int32_t time = ValInt(r.SenrekiTime);
    if (time <= 0) continue;
    auto& best = p.UmaPaneKyoriBest[s][slot];
    const int going = BabaCode(r.SenrekiBaba);
    int at = 1;
    for (; at <= 4; ++at) {
      const std::string& e = best[at];
      if (e.empty()) break;
      const std::int32_t t = ValInt(e.substr(4, 4));
      const int g = BabaCode(e.substr(8));
      // On an equal time the higher going code ranks first on turf and the lower one on dirt. A
      // complete tie stays behind the entry already held, which is from the newer race.
      if (t > time || (t == time && (s == 0 ? going > g : going < g))) break;
    }
    if (at > 4) continue;
    int same = 0;
    for (int k = 1; k <= 4; ++k) {
      if (!best[k].empty() && best[k].substr(0, 4) == r.SenrekiKeibajou) same = k;
    }
    // Each course keeps one entry per slot, so a slower time than its own is ignored.
    if (same > 0 && same < at) continue;
    int drop = same > 0 ? same : 4;
    // Entries from at move down onto the one being dropped. With at 1 and the same course at 3,
    // entries 1 and 2 move to 2 and 3 and entry 4 stays; for a new course the fourth falls out.
    for (int k = drop; k > at; --k) best[k] = best[k - 1];
    std::string name = r.SenrekiKeibajou;
    // Padding to four keeps the time at offset 4 and the going at offset 8, where the comparison
    // above reads them.
    name.resize(4, ' ');
    best[at] = name + r.SenrekiTime.substr(0, 4) + r.SenrekiBaba;
  }
}

}  // namespace tavrin
