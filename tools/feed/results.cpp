#include "tools/feed/results.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/feed/race_days.h"

namespace tavrin::feed {

int TimeDigits(int tenths) { return tenths / 600 * 1000 + tenths % 600 / 10 * 10 + tenths % 10; }

std::string MarginCode(double seconds) {
  const double lengths = seconds / 0.17;
  struct Step {
    double below;
    const char* code;
  };
  static const Step kSteps[] = {{0.05, "H  "}, {0.12, "A  "}, {0.25, "K  "}, {0.62, " 12"}, {0.87, " 34"},
                                {1.12, "1  "}, {1.37, "114"}, {1.62, "112"}, {1.87, "134"}, {2.25, "2  "},
                                {2.75, "212"}, {3.25, "3  "}, {3.75, "312"}, {4.5, "4  "},  {5.5, "5  "},
                                {6.5, "6  "},  {7.5, "7  "},  {8.5, "8  "},  {9.5, "9  "}};
  for (const Step& s : kSteps) {
    if (lengths < s.below) return s.code;
  }
  return "Z  ";
}

namespace {

// A horse's class on a day: its ability, lower while young or old.
double FormOn(const Horse& h, int day) {
  const int age = AgeOn(h, day);
  const double curve[] = {-1.2, -0.6, 0.0, 0.0, -0.3, -0.6};
  return h.ability + curve[std::clamp(age - 2, 0, 5)];
}

// Seconds per 200 m of a winner on a course and going, before class.
double FurlongPace(const Race& race) {
  const double base = race.Turf() ? 11.85 : 12.45;
  const double goingSlow = race.Turf() ? 0.12 : 0.04;
  const double distance = (race.kyori - 1600) / 200 * 0.06;
  return base + goingSlow * (race.going - 1) + distance;
}

// How a race is run: most at an even pace, some slow early and quick over
// the last furlongs, some fast early and tiring late. Taken from the race
// itself, not from the world's random numbers, so that the rest of the
// world stays as it is.
enum class PaceShape { kEven, kSlowEarly, kFastEarly };

PaceShape ShapeOf(const Race& race) {
  unsigned mix = static_cast<unsigned>(race.day) * 2654435761u;
  for (const char c : race.jyo) mix = mix * 31u + static_cast<unsigned char>(c);
  mix ^= static_cast<unsigned>(race.raceNum) * 7919u;
  mix *= 2246822519u;
  mix ^= mix >> 15;
  const unsigned pick = mix % 20;
  if (pick < 5) return PaceShape::kSlowEarly;
  if (pick < 9) return PaceShape::kFastEarly;
  return PaceShape::kEven;
}

// Laps of 200 m (the first shorter when the distance is not a multiple of
// 200) adding up to total tenths.
std::vector<int> MakeLaps(const Race& race, int total, Rng& rng) {
  const int n = (race.kyori + 199) / 200;
  const int firstMetres = race.kyori % 200 == 0 ? 200 : race.kyori % 200;
  const PaceShape shape = ShapeOf(race);
  // Seconds a lap of the first three and of the last three furlongs gain or lose.
  const double early = shape == PaceShape::kSlowEarly ? 0.6 : shape == PaceShape::kFastEarly ? -0.35 : 0.0;
  const double late = shape == PaceShape::kSlowEarly ? -0.35 : shape == PaceShape::kFastEarly ? 0.45 : 0.0;
  std::vector<double> raw(n);
  for (int i = 0; i < n; ++i) {
    double lap = 11.8 + rng.Normal() * 0.25;
    if (i == 0) lap = 12.6 + rng.Uniform() * 0.5;
    if (i == 1) lap = 10.9 + rng.Uniform() * 0.6;
    if (i == n - 1) lap += 0.4;
    if (i < 3) lap += early;
    if (i >= n - 3) lap += late;
    raw[i] = i == 0 ? lap * firstMetres / 200 : lap;
  }
  const double sum = std::accumulate(raw.begin(), raw.end(), 0.0);
  std::vector<int> laps(n);
  int used = 0;
  for (int i = 0; i < n; ++i) {
    laps[i] = static_cast<int>(std::lround(raw[i] * total / sum));
    used += laps[i];
  }
  // Put the rounding remainder on the middle laps.
  for (int k = 0; used != total; ++k) {
    int& lap = laps[n / 2 + k % std::max(1, n / 2) - (n > 2 ? 1 : 0)];
    lap += used < total ? 1 : -1;
    used += used < total ? 1 : -1;
  }
  return laps;
}

std::string CornerText(const std::vector<int>& order, Rng& rng) {
  std::string text;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (i > 0) text += rng.Chance(0.3) ? "-" : ",";
    text += std::to_string(order[i]);
  }
  return text;
}

}  // namespace

void RunRace(Race& race, const World& world, Rng& rng) {
  std::vector<int> starters;
  for (int i = 0; i < static_cast<int>(race.runners.size()); ++i) {
    if (!race.runners[i].scratched) starters.push_back(i);
  }
  const int n = static_cast<int>(starters.size());
  double classFactor = 0;
  for (int i : starters) {
    Runner& rn = race.runners[i];
    const Horse& h = world.horses[rn.horse];
    const double distanceFit = -std::abs(race.kyori - h.bestDistance) / 700.0;
    const double surfaceFit = race.Turf() ? 0.3 * h.turf : -0.3 * h.turf;
    const double weight = -(rn.futan - 550) / 40.0;
    rn.expected = FormOn(h, race.day) + distanceFit + surfaceFit + weight + world.jockeys[rn.jockey].skill;
    rn.performance = rn.expected + rng.Normal() * 0.9;
    classFactor += FormOn(h, race.day) / n;
  }
  std::vector<int> order = starters;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return race.runners[a].performance > race.runners[b].performance; });

  // Times: the winner's from the course, the others behind by how much
  // worse they ran.
  const double winnerSeconds = FurlongPace(race) * race.kyori / 200.0 - 0.25 * classFactor * race.kyori / 1600.0 +
                               rng.Normal() * 0.4;
  std::vector<double> seconds(race.runners.size(), 0);
  double t = winnerSeconds;
  for (int k = 0; k < n; ++k) {
    Runner& rn = race.runners[order[k]];
    if (k > 0) {
      const double worse = race.runners[order[k - 1]].performance - rn.performance;
      const double gap = std::max(0.01, worse * 0.3 + rng.Uniform() * 0.08);
      rn.margin = MarginCode(gap);
      t += gap;
    } else {
      rn.margin = "   ";
    }
    seconds[order[k]] = t;
    rn.finish = k + 1;
    rn.timeTenths = static_cast<int>(std::lround(t * 10));
    rn.prize = k < 5 ? race.prizes[k] : 0;
  }
  const int winnerTenths = race.runners[order[0]].timeTenths;
  for (int i : starters) race.runners[i].timeDiff = race.runners[i].timeTenths - winnerTenths;
  if (n > 1) race.runners[order[0]].timeDiff = winnerTenths - race.runners[order[1]].timeTenths;

  // Corners: early speed first, then the finishing order more and more.
  const bool fourCorners = race.kyori >= 1600;
  std::vector<double> early(race.runners.size(), 0);
  for (int i : starters) early[i] = world.horses[race.runners[i].horse].early + rng.Normal() * 0.6;
  std::vector<int> byEarly = starters;
  std::stable_sort(byEarly.begin(), byEarly.end(), [&](int a, int b) { return early[a] > early[b]; });
  std::vector<double> earlyRank(race.runners.size(), 0), finishRank(race.runners.size(), 0);
  for (int k = 0; k < n; ++k) {
    earlyRank[byEarly[k]] = k;
    finishRank[order[k]] = k;
  }
  const double weights[4] = {0.0, 0.25, 0.55, 0.8};
  for (int c = fourCorners ? 0 : 2; c < 4; ++c) {
    std::vector<double> score(race.runners.size(), 0);
    for (int i : starters) score[i] = (1 - weights[c]) * earlyRank[i] + weights[c] * finishRank[i] + rng.Normal() * 0.4;
    std::vector<int> at = starters;
    std::stable_sort(at.begin(), at.end(), [&](int a, int b) { return score[a] < score[b]; });
    std::vector<int> numbers;
    for (int k = 0; k < n; ++k) {
      race.runners[at[k]].corners[c] = k + 1;
      numbers.push_back(race.runners[at[k]].umaban);
    }
    race.cornerText[c] = CornerText(numbers, rng);
  }

  // Laps of the leader, and each runner's last furlongs from how far it was
  // behind at the last two corners: a tenth of a second a place, so that a
  // winner that was not far back often runs the fastest last furlongs, as
  // winners do.
  race.laps = MakeLaps(race, winnerTenths, rng);
  const int nl = static_cast<int>(race.laps.size());
  const int last3 = race.laps[nl - 1] + race.laps[nl - 2] + race.laps[nl - 3];
  const int last4 = last3 + race.laps[nl - 4];
  for (int i : starters) {
    Runner& rn = race.runners[i];
    const int behind = rn.timeTenths - winnerTenths;
    const int gap600 = rn.corners[3] - 1;
    const int gap800 = rn.corners[2] - 1;
    rn.last3f = last3 + behind - gap600;
    rn.last4f = last4 + behind - gap800;
  }
}

}  // namespace tavrin::feed
