#include "explorers/results_stats.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/finishing_counts.h"
#include "core/text_routines.h"

namespace tavrin {
namespace {

constexpr const char* kCourseAll[] = {"全", "芝", "ダ", "平", "障"};
constexpr const char* kCourseFlat[] = {"平", "芝", "ダ"};
constexpr const char* kCourseJump[] = {"障"};
constexpr const char* kKyoriItems[] = {"全距離", "1000～1400m", "1600～3600m", "2000～3600m", "1000m", "1200m",
                                       "1400m", "1500m", "1600m", "1700m", "1800m", "2000m", "2100m", "2200m",
                                       "2300m", "2400m", "2500m", "2600m", "2800m", "3000m", "3200m", "3600m"};
constexpr ResultsBand kBands[] = {{"10m-", 1000, 1200}, {"12m-", 1200, 1400}, {"14m-", 1400, 1600},
                                  {"16m-", 1600, 1800}, {"18m-", 1800, 2000}, {"20m-", 2000, 2200},
                                  {"22m-", 2200, 2400}, {"24m-", 2400, 2500}, {"25m-", 2500, 3000},
                                  {"30m-", 3000, 9999}};

std::int64_t RoundHalfUp(double value) { return static_cast<std::int64_t>(std::trunc(value + 0.5)); }

bool IsPosition(const std::string& chakujun) { return chakujun.size() == 2 && ValInt(chakujun) > 0; }

// Average x 100 as " 3.25"; " 0.00" without runs.
std::string Average100(std::int64_t sum, std::int32_t count) {
  if (count == 0) return " 0.00";
  std::string digits = std::to_string(RoundHalfUp(static_cast<double>(sum) / count * 100) % 10000);
  digits.insert(0, 4 - digits.size(), '0');
  std::string text = digits.substr(0, 2) + "." + digits.substr(2);
  if (text[0] == '0') text[0] = ' ';
  return text;
}

std::string AveragePay(std::int64_t sum, std::int32_t count) {
  return RightAligned(count == 0 ? 0 : RoundHalfUp(static_cast<double>(sum) / count), 6);
}

// Tenths of a percent with a point before the last digit; "0" for none.
std::string PerMille(std::int32_t count, std::int32_t total) {
  const std::int64_t rate = total == 0 ? 0 : RoundHalfUp(static_cast<double>(count) / total * 1000);
  if (rate == 0) return "0";
  const std::string digits = std::to_string(rate);
  if (rate < 10) return "0." + digits;
  return digits.substr(0, digits.size() - 1) + "." + digits.substr(digits.size() - 1);
}

bool OneOf(const std::string& text, std::initializer_list<const char*> values) {
  return std::any_of(values.begin(), values.end(), [&](const char* v) { return text == v; });
}

}  // namespace

std::string ResultsAverage100(std::int64_t sum, std::int32_t count) { return Average100(sum, count); }
std::string ResultsAveragePay(std::int64_t sum, std::int32_t count) { return AveragePay(sum, count); }

std::string FormatChakudoLine(std::int32_t wins, std::int32_t seconds, std::int32_t thirds, std::int32_t others,
                              std::int64_t winPayouts, std::int64_t placePayouts) {
  std::string text = RightAligned(wins, 3) + "." + RightAligned(seconds, 3) + "." + RightAligned(thirds, 3) + "." +
                     RightAligned(others, 4);
  const std::int64_t n = static_cast<std::int64_t>(wins) + seconds + thirds + others;
  const auto rate = [&](std::int64_t part) { return n == 0 ? 0 : RoundHalfUp(static_cast<double>(part) / n * 100); };
  const auto back = [&](std::int64_t sum) {
    return n == 0 ? 0 : std::min<std::int64_t>(RoundHalfUp(static_cast<double>(sum) / n), 9999);
  };
  text += "　単" + RightAligned(rate(wins), 3) + "% 連" + RightAligned(rate(wins + seconds), 3) + "% 複" +
          RightAligned(rate(wins + seconds + thirds), 3) + "%";
  text += " 単期" + RightAligned(back(winPayouts), 5) + "円 複期" + RightAligned(back(placePayouts), 5) + "円";
  return text;
}

void ChakudoCounts::Add(const ResultsRun& run) {
  const std::string& c = run.Chakujun;
  if (c == "01") {
    ++wins;
  } else if (c == "02") {
    ++seconds;
  } else if (c == "03") {
    ++thirds;
  } else if ((c.size() == 2 && c >= "04" && c <= "98") || c == "止" || c == "失") {
    ++others;
    return;
  } else {
    return;
  }
  if (c == "01") winPayouts += run.TanHaitou;
  placePayouts += run.FukuHaitou;
}

std::string ChakudoCounts::Line() const {
  return FormatChakudoLine(wins, seconds, thirds, others, winPayouts, placePayouts);
}

bool ResultsFilter::Passes(const ResultsRun& run) const {
  if (run.JyoName.empty()) return false;
  if (!chouCode.empty() && run.ChouCode != chouCode) return false;
  if (!kishuCode.empty() && run.KishuCode != kishuCode) return false;
  if (!jyoName.empty() && run.JyoName != jyoName) return false;
  if (!surface1.empty() && run.ShibaDa != surface1 && run.ShibaDa != surface2) return false;
  return run.Kyori >= kyoriLow && run.Kyori <= kyoriHigh;
}

std::string ResultsJyoName(int index) {
  return index >= 1 && index <= 10 ? kResultsJyoNames[index - 1] : "";
}

std::span<const char* const> ResultsCourseItems(int course) {
  if (course == 2) return kCourseFlat;
  if (course == 3) return kCourseJump;
  return kCourseAll;
}

std::span<const char* const> ResultsKyoriItems() { return kKyoriItems; }

ResultsFilter MakeResultsFilter(const std::string& chouCode, int jyo, int course, int courseIndex, int kyori) {
  ResultsFilter f;
  f.chouCode = chouCode;
  f.jyoName = ResultsJyoName(jyo);
  const auto surfaces = [&](const char* a, const char* b) {
    f.surface1 = a;
    f.surface2 = b;
  };
  if (course == 3) {
    surfaces("障", "");
  } else if (course == 2) {
    if (courseIndex == 1) surfaces("芝", "");
    else if (courseIndex == 2) surfaces("ダ", "");
    else surfaces("芝", "ダ");
  } else {
    if (courseIndex == 1) surfaces("芝", "");
    else if (courseIndex == 2) surfaces("ダ", "");
    else if (courseIndex == 3) surfaces("芝", "ダ");
    else if (courseIndex == 4) surfaces("障", "");
  }
  if (kyori == 1) {
    f.kyoriLow = 1000, f.kyoriHigh = 1400;
  } else if (kyori == 2) {
    f.kyoriLow = 1600, f.kyoriHigh = 3600;
  } else if (kyori == 3) {
    f.kyoriLow = 2000, f.kyoriHigh = 3600;
  } else if (kyori >= 4 && kyori < static_cast<int>(std::size(kKyoriItems))) {
    f.kyoriLow = f.kyoriHigh = ValInt(std::string(kKyoriItems[kyori]).substr(0, 4));
  }
  return f;
}

ResultsStatsTexts ComputeResultsStats(std::span<const ResultsRun> runs, std::int32_t count,
                                      const ResultsFilter& filter, int breakdown) {
  std::vector<const ResultsRun*> kept;
  for (std::int32_t i = 1; i <= count && i < static_cast<std::int32_t>(runs.size()); ++i) {
    if (filter.Passes(runs[i])) kept.push_back(&runs[i]);
  }
  const auto line = [&](const std::function<bool(const ResultsRun&)>& key) {
    ChakudoCounts c;
    for (const ResultsRun* r : kept) {
      if (key(*r)) c.Add(*r);
    }
    return c.Line();
  };
  ResultsStatsTexts t;
  t.zen = "全　" + line([](const ResultsRun&) { return true; });
  t.linesSet = breakdown >= 1 && breakdown <= 3;
  if (breakdown == 1) {
    t.lines[0] = "１人" + line([](const ResultsRun& r) { return r.Ninki == "01"; });
    t.lines[1] = "重賞" + line([](const ResultsRun& r) { return OneOf(r.GradeCD, {"A", "B", "C", "D", "F", "G", "H"}); });
    t.lines[2] = "特別" + line([](const ResultsRun& r) { return !r.GradeCD.empty() && r.GradeCD != " "; });
    t.lines[3] = "牡馬" + line([](const ResultsRun& r) { return r.SexCD == "1" || r.SexCD == "3"; });
    t.lines[4] = "牝馬" + line([](const ResultsRun& r) { return r.SexCD == "2"; });
    for (int s = 0; s < 5; ++s) {
      t.lines[5 + s] = kResultsStyleNames[s] + line([&](const ResultsRun& r) { return r.Kyakushitsu == kResultsStyles[s]; });
    }
  } else if (breakdown == 2) {
    for (int j = 0; j < 10; ++j) {
      t.lines[j] = kResultsJyoNames[j] + line([&](const ResultsRun& r) { return r.JyoName == kResultsJyoNames[j]; });
    }
  } else if (breakdown == 3) {
    for (int b = 0; b < 10; ++b) {
      const ResultsBand& band = kBands[b];
      t.lines[b] = band.text + line([&](const ResultsRun& r) { return r.Kyori >= band.low && r.Kyori < band.high; });
    }
  }

  std::array<std::int64_t, 4> ninkiSum{};
  std::array<std::int32_t, 4> ninkiCount{};
  std::int64_t chakuSum = 0, tanSum = 0, renSum = 0, fukuSum = 0;
  std::int32_t chakuCount = 0, tanCount = 0, renCount = 0, fukuCount = 0;
  std::int32_t defeats = 0, overPace = 0, slow = 0, styled = 0;
  std::array<std::array<std::int32_t, 5>, 5> styles{};
  for (const ResultsRun* r : kept) {
    const std::int32_t ninki = ValInt(r->Ninki);
    const std::int32_t place = IsPosition(r->Chakujun) ? ValInt(r->Chakujun) : 0;
    if (!r->Chakujun.empty() && ninki > 0) {
      const bool in[4] = {true, place == 1, place >= 1 && place <= 2, place >= 1 && place <= 3};
      for (int k = 0; k < 4; ++k) {
        if (in[k]) ninkiSum[k] += ninki, ++ninkiCount[k];
      }
    }
    if (place > 0) chakuSum += place, ++chakuCount;
    if (r->TanHaitou > 0) tanSum += r->TanHaitou, ++tanCount;
    if (r->RenHaitou > 0) renSum += r->RenHaitou, ++renCount;
    if (r->FukuHaitou > 0) fukuSum += r->FukuHaitou, ++fukuCount;

    if (r->ShibaDa == "芝" && (r->Baba == "良" || r->Baba == "稍") && r->Kyori >= 1600) {
      const std::int32_t a = ValInt(r->Nyusen);
      const std::int32_t c = r->Tsuuka.size() >= 8 ? ValInt(r->Tsuuka.substr(6, 2)) : 0;
      if (a >= 1 && a <= 98 && ValInt(r->Tousuu) > ninki && !r->MyPace.empty() && a > ninki) {
        ++defeats;
        const auto fast = [](const std::string& p) { return p == "Ｈ" || p == "速Ｍ"; };
        const auto slowPace = [](const std::string& p) { return p == "超Ｓ" || p == "Ｓ" || p == "遅Ｍ"; };
        if (a > c && r->Kyakushitsu != "追" && r->Kyakushitsu != "差" && fast(r->Pace) && fast(r->MyPace)) ++overPace;
        if (a <= c && !OneOf(r->Kyakushitsu, {"逃", "先", "好"}) && slowPace(r->Pace) && slowPace(r->MyPace)) ++slow;
      }
    }

    const auto style = std::find_if(std::begin(kResultsStyles), std::end(kResultsStyles),
                                    [&](const char* s) { return r->Kyakushitsu == s; });
    if (!r->Kyakushitsu.empty()) ++styled;
    if (style == std::end(kResultsStyles)) continue;
    const int s = static_cast<int>(style - std::begin(kResultsStyles));
    ++styles[0][s];
    if (r->Pace == "超Ｓ" || r->Pace == "Ｓ") ++styles[1][s];
    if (r->Pace == "Ｍ" || r->Pace == "遅Ｍ" || r->Pace == "速Ｍ") ++styles[2][s];
    if (r->Pace == "Ｈ") ++styles[3][s];
    if (r->Baba == "重" || r->Baba == "不") ++styles[4][s];
  }
  t.heikinNinki[0] = "平均人気　　　" + Average100(ninkiSum[0], ninkiCount[0]);
  t.heikinNinki[1] = "１着時平均人気" + Average100(ninkiSum[1], ninkiCount[1]);
  t.heikinNinki[2] = "連対時平均人気" + Average100(ninkiSum[2], ninkiCount[2]);
  t.heikinNinki[3] = "複勝時平均人気" + Average100(ninkiSum[3], ninkiCount[3]);
  t.heikinChaku = "平均着順　　" + Average100(chakuSum, chakuCount);
  t.heikinTan = "平均単配当" + AveragePay(tanSum, tanCount) + "円";
  t.heikinRen = "平均連配当" + AveragePay(renSum, renCount) + "円";
  t.heikinFuku = "平均複配当" + AveragePay(fukuSum, fukuCount) + "円";
  t.overPaceTitle = "オーバーペース敗因率";
  t.slowTitle = "スローで後方敗因率";
  const auto cause = [&](std::int32_t n) {
    return PerMille(n, defeats) + "%（" + std::to_string(defeats) + "戦中" + std::to_string(n) + "戦）";
  };
  t.overPace = cause(overPace);
  t.slow = cause(slow);
  t.styleTitles = {"騎乗戦法", "Ｓペース時", "Ｍペース時", "Ｈペース時", "重・不良時"};
  for (int s = 0; s < 5; ++s) {
    t.styles[0][s] = kResultsStyleNames[s] + FormatCountRate(styles[0][s], styled);
    for (int col = 1; col < 5; ++col) t.styles[col][s] = kResultsStyleNames[s] + RightAligned(styles[col][s], 4);
  }
  return t;
}

bool RetiredHomePerson(const std::string& intaiYear, const std::string& shozoku) {
  const std::string home = shozoku.substr(0, std::min<std::size_t>(4, shozoku.size()));
  return !intaiYear.empty() && (home == "美浦" || home == "栗東");
}

}  // namespace tavrin
