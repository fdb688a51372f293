/*
 * Boils the kept runs down to the finished texts of a statistics panel. ComputeShubobaStats first
 * collects pointers to the rows that pass the filter, and every figure after that comes from this
 * one set. The count lines run a condition over the set and let ChakudoCounts format the result;
 * the averages and style shares come from a single pass that adds up sums and counts. Nothing is
 * kept between calls.
 */
#include "explorers/shuboba_stats.h"

#include <functional>
#include <vector>

#include "core/finishing_counts.h"
#include "core/text_routines.h"

namespace tavrin {
namespace {

// Bands include low and exclude high, so a run of 1200 counts in "12m-" and not in "10m-".
// Distances below 1000, or from 9999 up, fall into no band.
constexpr ResultsBand kBands[] = {{"10m-", 1000, 1200}, {"12m-", 1200, 1400}, {"14m-", 1400, 1600},
                                  {"16m-", 1600, 1800}, {"18m-", 1800, 2000}, {"20m-", 2000, 2200},
                                  {"22m-", 2200, 2400}, {"24m-", 2400, 2500}, {"25m-", 2500, 3000},
                                  {"30m-", 3000, 3200}, {"32m-", 3200, 3300}, {"33m-", 3300, 9999}};

using Condition = std::function<bool(const ResultsRun&)>;

// The other lines: prefix and condition.
std::vector<std::pair<const char*, Condition>> OtherLines() {
  // The four lines here, five styles and three pace classes make the twelve that mode 2 indexes by
  // position; the order here is the order of the labels. Sex code 3 is counted together with 1.
  std::vector<std::pair<const char*, Condition>> lines = {
      {"芝　", [](const ResultsRun& r) { return r.ShibaDa == "芝"; }},
      {"ﾀﾞｰﾄ", [](const ResultsRun& r) { return r.ShibaDa == "ダ"; }},
      {"牡馬", [](const ResultsRun& r) { return r.SexCD == "1" || r.SexCD == "3"; }},
      {"牝馬", [](const ResultsRun& r) { return r.SexCD == "2"; }},
  };
  for (int s = 0; s < 5; ++s) {
    // s is captured by value because the condition is called after the loop has ended.
    lines.push_back({kResultsStyleNames[s], [s](const ResultsRun& r) { return r.Kyakushitsu == kResultsStyles[s]; }});
  }
  for (const auto& [prefix, pace] : {std::pair{"Ｓペ", "Ｓ"}, {"Ｍペ", "Ｍ"}, {"Ｈペ", "Ｈ"}}) {
    lines.push_back({prefix, [pace](const ResultsRun& r) { return ShubobaPaceClass(r.Pace) == pace; }});
  }
  return lines;
}

}  // namespace

// One full-width character takes two bytes in Shift-JIS, so the last two bytes of 遅Ｍ are Ｍ. Texts
// of up to two bytes, the empty one included, come back unchanged.
std::string ShubobaPaceClass(const std::string& pace) { return pace.size() > 2 ? pace.substr(pace.size() - 2) : pace; }

ShubobaStatsTexts ComputeShubobaStats(std::span<const ResultsRun> rows, std::int32_t count,
                                      const ResultsFilter& filter, int mode) {
  std::vector<const ResultsRun*> kept;
  // Both limits apply: count 5 with a span of four rows reads rows 1 to 3.
  for (std::int32_t i = 1; i <= count && i < static_cast<std::int32_t>(rows.size()); ++i) {
    if (filter.Passes(rows[i])) kept.push_back(&rows[i]);
  }
  // Each line starts with fresh counts and scans all kept rows again.
  const auto line = [&](const Condition& condition) {
    ChakudoCounts c;
    for (const ResultsRun* r : kept) {
      if (condition(*r)) c.Add(*r);
    }
    return c.Line();
  };
  ShubobaStatsTexts t;
  t.zen = "全　" + line([](const ResultsRun&) { return true; });
  // For another mode the lines stay empty, and linesSet tells the caller not to write them to the
  // labels.
  t.linesSet = mode == 1 || mode == 2;
  if (mode == 1) {
    for (int b = 0; b < 12; ++b) {
      const ResultsBand& band = kBands[b];
      t.lines[b] = band.text + line([&](const ResultsRun& r) { return r.Kyori >= band.low && r.Kyori < band.high; });
    }
  } else if (mode == 2) {
    const auto others = OtherLines();
    for (int k = 0; k < 12; ++k) t.lines[k] = others[k].first + line(others[k].second);
  }
  for (int v = 0; v < 10; ++v) {
    t.venues[v] = kResultsJyoNames[v] + line([&](const ResultsRun& r) { return r.JyoName == kResultsJyoNames[v]; });
  }
  std::int64_t ninkiSum = 0, chakuSum = 0, tanSum = 0, renSum = 0, fukuSum = 0;
  std::int32_t ninkiCount = 0, chakuCount = 0, tanCount = 0, renCount = 0, fukuCount = 0, styled = 0;
  std::array<std::int32_t, 5> styles{};
  for (const ResultsRun* r : kept) {
    const std::int32_t ninki = ValInt(r->Ninki);
    // Popularity counts only for a run that has a finish text and a popularity above zero.
    if (!r->Chakujun.empty() && ninki > 0) ninkiSum += ninki, ++ninkiCount;
    // Only a finish text of exactly two bytes is read as a place: "12" adds 12, while other
    // lengths give 0 and stay out of the average.
    const std::int32_t place = r->Chakujun.size() == 2 ? ValInt(r->Chakujun) : 0;
    if (place > 0) chakuSum += place, ++chakuCount;
    // Payouts are averaged over the runs that have one: 0, 300 and 500 give a sum of 800 over two
    // runs. The next two lines work alike.
    if (r->TanHaitou > 0) tanSum += r->TanHaitou, ++tanCount;
    if (r->RenHaitou > 0) renSum += r->RenHaitou, ++renCount;
    if (r->FukuHaitou > 0) fukuSum += r->FukuHaitou, ++fukuCount;
    if (r->Kyakushitsu.empty()) continue;
    // Every run with a style text enters the base of the shares, even if it equals none of the
    // five styles.
    ++styled;
    for (int s = 0; s < 5; ++s) styles[s] += r->Kyakushitsu == kResultsStyles[s];
  }
  t.heikinNinki = "平均人気　　" + ResultsAverage100(ninkiSum, ninkiCount);
  t.heikinChaku = "平均着順　　" + ResultsAverage100(chakuSum, chakuCount);
  t.heikinTan = "平均単配当" + ResultsAveragePay(tanSum, tanCount) + "円";
  t.heikinRen = "平均連配当" + ResultsAveragePay(renSum, renCount) + "円";
  t.heikinFuku = "平均複配当" + ResultsAveragePay(fukuSum, fukuCount) + "円";
  t.senpou = "産駒戦法";
  for (int s = 0; s < 5; ++s) t.styles[s] = kResultsStyleNames[s] + FormatCountRate(styles[s], styled);
  return t;
}

}  // namespace tavrin
