/*
 * Turns a horse's past runs into the five graph points, the two surface figures and their
 * captions. ComputeUma2Graph asks the caller's function for each figure, and Uma2SurfaceFigure
 * then condenses the stored points. Figures are ten times the shown value, and 0 means none
 * throughout.
 */
#include "views/uma2_graph.h"

#include <algorithm>
#include <cmath>

#include "core/text_routines.h"
#include "prediction/standard_times.h"
#include "racecard/corrected_time.h"
#include "views/uma_panes.h"

namespace tavrin {
namespace {

constexpr std::int32_t kMinFigure = 10;
constexpr std::int32_t kMaxFigure = 990;

bool RowExists(const UmaPane& p, std::int32_t r) {
  return r >= 1 && r <= p.UmaPaneSenrekiCount && r <= kSenrekiMax && !p.Senreki[r].SenrekiKeibajou.empty();
}

}  // namespace

std::int32_t Uma2SpeedFigure(const SenrekiRow& r, StoreFaults& faults) {
  const std::int32_t agari = ValInt(r.SenrekiAgari);
  if (agari <= 0) return 0;
  const std::int32_t standard = GetStandardTime(r.SenrekiRaceKey, r.SenrekiShibaDa, r.SenrekiTrackCD, r.SenrekiBaba, faults);
  if (standard <= 0) return 0;
  const std::int32_t corrected =
      GetCorrectedTime(r.SenrekiTime, agari, r.SenrekiShibaDa, r.SenrekiKyori, r.SenrekiZenhan, r.SenrekiKyakushitsu);
  return Uma2FigureFrom(standard, corrected);
}

std::int32_t Uma2FigureFrom(std::int32_t standard, std::int32_t corrected) {
  // A run whose corrected time cannot be made has no figure.
  if (standard <= 0 || corrected <= 0) return 0;
  // Being faster than the standard raises the figure above 500. The lower bound of 10 keeps a very
  // slow run apart from 0, which means no figure.
  return std::clamp(standard - corrected + 500, kMinFigure, kMaxFigure);
}

Uma2GraphData ComputeUma2Graph(const UmaPane& p, const Uma2FigureOf& figureOf) {
  Uma2GraphData g;
  std::int32_t s = 0;
  if (p.UmaPaneSenrekiCount >= 1) {
    const SenrekiRow& first = p.Senreki[1];
    const std::string& c = first.SenrekiChakujun;
    // A newest row with no finish and none of these marks is the race ahead, so the points come
    // from rows 2 to 6 instead of 1 to 5.
    if (ValInt(first.SenrekiNyuusen) == 0 && c != "消" && c != "除" && c != "止" && c != "失" && c != "降") s = 1;
  }
  for (std::int32_t k = 1; k <= 5; ++k) {
    const std::int32_t r = k + s;
    // A missing row leaves its point empty; older runs do not move up.
    if (!RowExists(p, r)) continue;
    const std::int32_t figure = figureOf ? figureOf(p.Senreki[r]) : 0;
    g.Uma2GraphShisu[k] = figure > 0 ? std::clamp(figure, kMinFigure, kMaxFigure) : 0;
    g.Uma2GraphShibaDa[k] = p.Senreki[r].SenrekiShibaDa;
  }
  g.Uma2ShibaShisu = Uma2SurfaceFigure(g, "芝");
  g.Uma2DartShisu = Uma2SurfaceFigure(g, "ダ");
  g.Uma2GraphMode = 1;
  return g;
}

std::int32_t Uma2SurfaceFigure(const Uma2GraphData& g, const std::string& surface) {
  std::int32_t best = 0, b = 0;
  for (int k = 1; k <= 5; ++k) {
    if (g.Uma2GraphShibaDa[k] == surface && g.Uma2GraphShisu[k] > best) {
      best = g.Uma2GraphShisu[k];
      b = k;
    }
  }
  if (best == 0) return 0;
  std::int32_t second = 0;
  for (int k = 1; k <= 5; ++k) {
    // Only the best point itself is left out, so another run with the same figure still counts as
    // second.
    if (k != b && g.Uma2GraphShibaDa[k] == surface) second = std::max(second, g.Uma2GraphShisu[k]);
  }
  // A lone 620 is averaged with 500 to 560, while a lone 430 is paired with itself and stays 430.
  if (second == 0) second = std::min(best, 500);
  return static_cast<std::int32_t>(std::trunc((best + second) / 2.0 + 0.5));
}

std::string Uma2SummaryText(std::int32_t figure, int& left) {
  if (figure == 0) {
    left = 28;
    return "なし";
  }
  // Padding to three characters fixes the place of the point: 605 gives "60.5", and 85 gives "8.5"
  // with the left edge one further on.
  std::string d = "  " + std::to_string(figure);
  d = d.substr(d.size() - 3);
  std::string text = d.substr(0, 2) + "." + d.substr(2, 1);
  left = 27;
  if (text[0] == ' ') {
    left = 28;
    text = text.substr(1);
  }
  return text;
}

std::string Uma2PointText(std::int32_t figure) {
  // Rounds to whole points, halves upward: 605 becomes "61" and 84 becomes " 8".
  const std::string v = std::to_string(static_cast<std::int32_t>(std::trunc(figure / 10.0 + 0.5)));
  const std::string text = v.size() < 2 ? " " + v : v;
  return text == " 0" ? "--" : text;
}

std::string Uma2SurfaceText(const std::string& shibaDa) {
  return shibaDa.empty() || shibaDa == "　" ? "－" : shibaDa;
}

}  // namespace tavrin
