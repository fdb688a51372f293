/*
 * Turns the runners' win shares into votes for each combination of each bet type, and derives
 * odds, popularity and payouts from those votes. SetMarket must run first: it fills the win shares
 * that the Market constructor reads, then builds a closing market to store the win odds and
 * popularity. Payouts needs the finishing order as well as a market. Combinations are addressed by
 * their index in one shared table, so votes, odds and payouts agree on what an index means. A
 * market draws nothing from an Rng; its variation is hashed from the race key, so rebuilding it
 * from the same race data gives the same votes.
 */
#include "tools/feed/odds.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tavrin::feed {

namespace {

// Indexed by BetType, like kPoolFactors, so both must follow the order of the enum.
constexpr int kRates[kBetTypes] = {800, 800, 775, 775, 775, 750, 750, 725};  // paid back, per mille
// Size of each type's pool as a multiple of the race's win votes.
constexpr double kPoolFactors[kBetTypes] = {1.0, 0.7, 0.25, 1.6, 0.7, 0.9, 2.2, 4.5};

// Each list is built in ascending lexicographic order, which the binary search in ComboIndex
// depends on.
struct ComboTable {
  std::vector<std::array<int, 3>> combos[kBetTypes];
  ComboTable() {
    for (int i = 1; i <= 18; ++i) combos[kTansyo].push_back({i, 0, 0});
    combos[kFukusyo] = combos[kTansyo];
    // j starts at i because two horses of one bracket can take the first two places; that makes 36
    // pairs rather than 28.
    for (int i = 1; i <= 8; ++i)
      for (int j = i; j <= 8; ++j) combos[kWakuren].push_back({i, j, 0});
    for (int i = 1; i <= 18; ++i)
      for (int j = i + 1; j <= 18; ++j) combos[kUmaren].push_back({i, j, 0});
    combos[kWide] = combos[kUmaren];
    for (int i = 1; i <= 18; ++i)
      for (int j = 1; j <= 18; ++j)
        if (i != j) combos[kUmatan].push_back({i, j, 0});
    for (int i = 1; i <= 18; ++i)
      for (int j = i + 1; j <= 18; ++j)
        for (int k = j + 1; k <= 18; ++k) combos[kSanrenpuku].push_back({i, j, k});
    for (int i = 1; i <= 18; ++i)
      for (int j = 1; j <= 18; ++j)
        for (int k = 1; k <= 18; ++k)
          if (i != j && j != k && i != k) combos[kSanrentan].push_back({i, j, k});
  }
};

const ComboTable& Table() {
  // Built once, on the first call, and shared from then on.
  static const ComboTable table;
  return table;
}

// Mixes the bytes of the key by xor and multiplication, wrapping at 64 bits. The cast to unsigned
// char keeps a byte above 127 from being sign-extended into the high bits.
std::uint64_t RaceSeed(const Race& race) {
  std::uint64_t h = 1469598103934665603ULL;
  for (char c : race.Key()) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return h;
}

std::array<int, 3> Sorted3(std::array<int, 3> a) {
  std::sort(a.begin(), a.end());
  return a;
}

}  // namespace

int ComboCount(BetType type) { return static_cast<int>(Table().combos[type].size()); }

std::array<int, 3> ComboNumbers(BetType type, int k) { return Table().combos[type][k]; }

// Unordered types are sorted first, so kUmaren with 3 and 1 looks up {1, 3, 0} and gives 1.
// Ordered types keep the order given: kUmatan with 2 and 1 gives 17, after the 17 pairs that begin
// with 1. Unused numbers must stay 0, or the key matches nothing.
int ComboIndex(BetType type, int a, int b, int c) {
  if (type == kWakuren || type == kUmaren || type == kWide) {
    if (a > b) std::swap(a, b);
  } else if (type == kSanrenpuku) {
    int v[3] = {a, b, c};
    std::sort(v, v + 3);
    a = v[0], b = v[1], c = v[2];
  }
  const auto& combos = Table().combos[type];
  const std::array<int, 3> key{a, b, c};
  const auto it = std::lower_bound(combos.begin(), combos.end(), key);
  if (it == combos.end() || *it != key) return -1;
  return static_cast<int>(it - combos.begin());
}

Market::Market(const Race& race, double progress, bool beforeScratch) {
  const std::uint64_t seed = RaceSeed(race);
  double p[19] = {};
  double sum = 0;
  const bool priceLateScratch = beforeScratch && race.lateScratch;
  for (const Runner& rn : race.runners) {
    if (rn.scratched && !priceLateScratch) continue;
    ++starters_;
    // The drift shrinks to 0 at progress 1, so the closing market uses the win shares unchanged.
    const double drift = (Hash01(seed ^ static_cast<std::uint64_t>(progress * 1000), rn.umaban) - 0.5) * (1 - progress);
    const double share = rn.scratched ? 1.0 / static_cast<double>(race.runners.size()) : rn.winShare;
    p[rn.umaban] = share * std::exp(drift);
    sum += p[rn.umaban];
  }
  // Drift and an added runner upset the total. The divisions by 1 - p below need shares that add
  // up to 1.
  for (double& x : p) x /= sum;
  int waku[19] = {};
  for (const Runner& rn : race.runners) waku[rn.umaban] = rn.waku;

  // Probabilities of every combination of each type (Harville).
  std::vector<double> prob[kBetTypes];
  for (int t = 0; t < kBetTypes; ++t) prob[t].assign(ComboCount(static_cast<BetType>(t)), 0.0);
  for (int i = 1; i <= 18; ++i) {
    if (p[i] <= 0) continue;
    prob[kTansyo][i - 1] = p[i];
    for (int j = 1; j <= 18; ++j) {
      if (j == i || p[j] <= 0) continue;
      // The chance that i wins, times j's share among the horses left. With shares 0.5, 0.3 and
      // 0.2, the first two in that order get 0.5 * 0.3 / 0.5 = 0.3.
      const double pij = p[i] * p[j] / (1 - p[i]);
      prob[kUmatan][ComboIndex(kUmatan, i, j)] += pij;
      // Both orders of a pair land on the same index here, which adds their chances together.
      prob[kUmaren][ComboIndex(kUmaren, i, j)] += pij;
      prob[kWakuren][ComboIndex(kWakuren, waku[i], waku[j])] += pij;
      for (int k = 1; k <= 18; ++k) {
        if (k == i || k == j || p[k] <= 0) continue;
        const double pijk = pij * p[k] / (1 - p[i] - p[j]);
        prob[kSanrentan][ComboIndex(kSanrentan, i, j, k)] += pijk;
        prob[kSanrenpuku][ComboIndex(kSanrenpuku, i, j, k)] += pijk;
        // Each ordered triple counts for three horses and, below, for three pairs, so these two
        // types add up to about 3 rather than 1.
        prob[kFukusyo][i - 1] += pijk;
        prob[kFukusyo][j - 1] += pijk;
        prob[kFukusyo][k - 1] += pijk;
        prob[kWide][ComboIndex(kWide, i, j)] += pijk;
        prob[kWide][ComboIndex(kWide, i, k)] += pijk;
        prob[kWide][ComboIndex(kWide, j, k)] += pijk;
      }
    }
  }
  for (int t = 0; t < kBetTypes; ++t) {
    const int n = ComboCount(static_cast<BetType>(t));
    double total = 0;
    // Dividing by the total puts types that add up to 1 and to 3 on the same footing.
    for (double x : prob[t]) total += x;
    const double target = static_cast<double>(race.votesWin) * kPoolFactors[t] * progress;
    votes_[t].assign(n, 0);
    for (int k = 0; k < n; ++k) {
      if (prob[t][k] <= 0) continue;
      // The jitter does not depend on progress, so a combination keeps the same factor in early
      // and closing markets.
      const double jitter = 0.75 + 0.5 * Hash01(seed + t, k);
      // At least one vote keeps a combination that can be bought apart from one that cannot, since
      // 0 votes means no odds. The pool adds up the rounded votes, not the target.
      votes_[t][k] = std::max<std::int64_t>(1, std::llround(target * prob[t][k] / total * jitter));
      pool_[t] += votes_[t][k];
    }
  }
}

std::int64_t Market::PaidPool(BetType type) const { return pool_[type] * kRates[type] / 1000; }

int Market::Odds(BetType type, int k) const {
  const std::int64_t v = votes_[type][k];
  if (v <= 0) return 0;
  if (type == kFukusyo || type == kWide) return OddsRange(type, k)[0];
  // Tenths, rounded down, with a floor of 1.0. A paid pool of 80000 and 30000 votes give 800000 /
  // 30000 = 26, or 2.6.
  return static_cast<int>(std::max<std::int64_t>(10, PaidPool(type) * 10 / v));
}

// Takes the stakes on the placed horses out of the paid pool and splits the rest evenly between
// the places. With 8000 paid back, 4000 votes on three placed horses and 2000 of them on k, the
// profit of 4000 gives 40000 / 6000 = 6 tenths, so 160 yen. Here k is a 0-based index, while
// placed holds horse numbers from 1.
int Market::PlacePay(int k, const std::vector<int>& placed) const {
  std::int64_t profit = PaidPool(kFukusyo);
  for (int h : placed) profit -= votes_[kFukusyo][h - 1];
  const std::int64_t v = votes_[kFukusyo][k];
  if (v <= 0) return 0;
  const std::int64_t places = static_cast<std::int64_t>(placed.size());
  return static_cast<int>(10 + std::max<std::int64_t>(0, profit * 10 / (places * v))) * 10;
}

// The same split as PlacePay over the three winning pairs; k should be the index of one of them.
int Market::WidePay(int k, const std::array<int, 3>& top3) const {
  std::int64_t profit = PaidPool(kWide);
  profit -= votes_[kWide][ComboIndex(kWide, top3[0], top3[1])];
  profit -= votes_[kWide][ComboIndex(kWide, top3[0], top3[2])];
  profit -= votes_[kWide][ComboIndex(kWide, top3[1], top3[2])];
  const std::int64_t v = votes_[kWide][k];
  if (v <= 0) return 0;
  return static_cast<int>(10 + std::max<std::int64_t>(0, profit * 10 / (3 * v))) * 10;
}

// Meant for place and wide only: a type other than kFukusyo is handled as wide.
std::array<int, 2> Market::OddsRange(BetType type, int k) const {
  if (votes_[type][k] <= 0) return {0, 0};
  int low = 0, high = 0;
  if (type == kFukusyo) {
    // The other places taken by the most and the least backed horses.
    std::vector<std::pair<std::int64_t, int>> others;
    for (int h = 1; h <= 18; ++h) {
      if (h != k + 1 && votes_[kFukusyo][h - 1] > 0) others.push_back({votes_[kFukusyo][h - 1], h});
    }
    // Ascending by votes, so the least backed horses are taken from the front and the most backed
    // from the back. Heavily backed companions leave less profit to share, which gives the low
    // end.
    std::sort(others.begin(), others.end());
    const int rest = Places() - 1;
    std::vector<int> most{k + 1}, least{k + 1};
    for (int i = 0; i < rest && i < static_cast<int>(others.size()); ++i) {
      least.push_back(others[i].second);
      most.push_back(others[others.size() - 1 - i].second);
    }
    low = PlacePay(k, most) / 10;
    high = PlacePay(k, least) / 10;
  } else {
    const std::array<int, 3> pair = ComboNumbers(kWide, k);
    for (int c = 1; c <= 18; ++c) {
      // A horse without place votes is not in the market and cannot be the third one.
      if (c == pair[0] || c == pair[1] || votes_[kFukusyo][c - 1] <= 0) continue;
      const int pay = WidePay(k, {pair[0], pair[1], c}) / 10;
      // 0 can mark "not set yet" because a pair with votes pays at least 10 tenths.
      low = low == 0 ? pay : std::min(low, pay);
      high = std::max(high, pay);
    }
  }
  return {low, high};
}

int Market::Ninki(BetType type, int k) const {
  const std::int64_t v = votes_[type][k];
  int rank = 1;
  const auto& all = votes_[type];
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    if (all[i] > v || (all[i] == v && i < k)) ++rank;
  }
  return rank;
}

std::vector<int> Market::Ninkis(BetType type) const {
  const auto& all = votes_[type];
  std::vector<int> order(all.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Stability keeps equal votes in index order, matching Ninki. Votes of 5, 9, 5 give the order 1,
  // 0, 2 and the ranks 2, 1, 3. One sort replaces a full scan per combination.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return all[a] > all[b]; });
  std::vector<int> rank(all.size());
  for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<int>(i) + 1;
  return rank;
}

void SetMarket(Race& race, Rng& rng) {
  double sum = 0;
  for (Runner& rn : race.runners) {
    if (rn.scratched) continue;
    const double estimate = rn.expected + rng.Normal() * 0.4;
    // The exponential keeps weights positive and widens gaps: an estimate higher by 0.5 gets about
    // 2.2 times the weight. The second loop scales the weights to add up to 1.
    rn.winShare = std::exp(1.6 * estimate);
    sum += rn.winShare;
  }
  for (Runner& rn : race.runners) {
    rn.winShare = rn.scratched ? 0 : rn.winShare / sum;
  }
  const Market closing(race, 1.0);
  for (Runner& rn : race.runners) {
    if (rn.scratched) continue;
    rn.winOdds = closing.Odds(kTansyo, rn.umaban - 1);
    rn.ninki = closing.Ninki(kTansyo, rn.umaban - 1);
  }
}

// REQUIRES: at least three runners, with finishes 1, 2 and 3 filled by runners that were not
// scratched, since their numbers serve as indices.
std::vector<Payout> Payouts(const Race& race, const Market& m) {
  std::vector<int> byPlace(race.runners.size() + 1, 0);
  for (const Runner& rn : race.runners) {
    if (!rn.scratched && rn.finish >= 1) byPlace[rn.finish] = rn.umaban;
  }
  const int first = byPlace[1], second = byPlace[2], third = byPlace[3];
  int waku[19] = {};
  for (const Runner& rn : race.runners) waku[rn.umaban] = rn.waku;
  std::vector<Payout> out;
  auto add = [&](BetType type, std::array<int, 3> numbers, int k, int pay) {
    out.push_back({type, numbers, pay, m.Ninki(type, k)});
  };
  // Odds in tenths times 10 are yen per 100: 26 becomes 260.
  add(kTansyo, {first, 0, 0}, first - 1, m.Odds(kTansyo, first - 1) * 10);
  std::vector<int> placed{first, second};
  if (m.Places() == 3) placed.push_back(third);
  for (int h : placed) add(kFukusyo, {h, 0, 0}, h - 1, m.PlacePay(h - 1, placed));
  if (race.Starters() >= 9) {
    // Both brackets may be the same, which the table allows for.
    const int w1 = std::min(waku[first], waku[second]), w2 = std::max(waku[first], waku[second]);
    const int k = ComboIndex(kWakuren, w1, w2);
    add(kWakuren, {w1, w2, 0}, k, m.Odds(kWakuren, k) * 10);
  }
  const int umaren = ComboIndex(kUmaren, first, second);
  add(kUmaren, {std::min(first, second), std::max(first, second), 0}, umaren, m.Odds(kUmaren, umaren) * 10);
  // Sorted so that the wide pairs and the trio list their numbers in ascending order, while the
  // ordered bets below keep the finishing order.
  const std::array<int, 3> top3 = Sorted3({first, second, third});
  const std::pair<int, int> widePairs[3] = {{top3[0], top3[1]}, {top3[0], top3[2]}, {top3[1], top3[2]}};
  for (const auto& [a, b] : widePairs) {
    const int k = ComboIndex(kWide, a, b);
    add(kWide, {a, b, 0}, k, m.WidePay(k, top3));
  }
  const int umatan = ComboIndex(kUmatan, first, second);
  add(kUmatan, {first, second, 0}, umatan, m.Odds(kUmatan, umatan) * 10);
  const int trio = ComboIndex(kSanrenpuku, first, second, third);
  add(kSanrenpuku, top3, trio, m.Odds(kSanrenpuku, trio) * 10);
  const int trifecta = ComboIndex(kSanrentan, first, second, third);
  add(kSanrentan, {first, second, third}, trifecta, m.Odds(kSanrentan, trifecta) * 10);
  return out;
}

}  // namespace tavrin::feed
