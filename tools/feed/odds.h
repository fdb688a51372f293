// The betting market of a race: votes of every bet type follow the
// public's win chances (ordered combinations by the Harville rule), odds
// follow from the votes and the pools, payouts from the odds and the
// finish. Combinations are indexed as the odds records list them: in
// ascending order of the numbers over 18 horses (8 brackets).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/feed/rng.h"
#include "tools/feed/world.h"

namespace tavrin::feed {

enum BetType { kTansyo, kFukusyo, kWakuren, kUmaren, kWide, kUmatan, kSanrenpuku, kSanrentan, kBetTypes };

// Combinations of each type: 18, 18, 36, 153, 153, 306, 816, 4896.
int ComboCount(BetType type);
// The numbers of combination index k (0-based) of type, in the record's
// order (first, second, third; unused 0).
std::array<int, 3> ComboNumbers(BetType type, int k);
// The index of the combination of numbers (in any order for the unordered
// types); -1 when there is none.
int ComboIndex(BetType type, int a, int b = 0, int c = 0);

class Market {
 public:
  // The market of race at progress (0..1] of its selling: early markets
  // are smaller and their shares drift from the runners' closing win shares.
  // With beforeScratch, a runner scratched on the race day (not announced
  // yet) is priced too, at an even share of the field.
  // REQUIRES: the runners' win shares are set (SetMarket).
  Market(const Race& race, double progress, bool beforeScratch = false);

  std::int64_t Votes(BetType type, int k) const { return votes_[type][k]; }
  std::int64_t Pool(BetType type) const { return pool_[type]; }
  // Odds in tenths of combination k; 0 for a combination nobody can buy.
  int Odds(BetType type, int k) const;
  // Place or wide odds range in tenths, by the other places.
  std::array<int, 2> OddsRange(BetType type, int k) const;
  // Popularity: 1 + the number of combinations with more votes (ties by
  // index).
  int Ninki(BetType type, int k) const;
  // Ninki of every combination of type, by index.
  std::vector<int> Ninkis(BetType type) const;
  // Places paid for place bets: 3, or 2 with 7 starters or fewer.
  int Places() const { return starters_ <= 7 ? 2 : 3; }
  // Payout in yen per 100 yen of a place bet on horse k when the horses of
  // placed are placed, and of a wide pair k when the three horses of placed
  // are the first three.
  int PlacePay(int k, const std::vector<int>& placed) const;
  int WidePay(int k, const std::array<int, 3>& top3) const;

 private:
  std::int64_t PaidPool(BetType type) const;
  std::vector<std::int64_t> votes_[kBetTypes];
  std::int64_t pool_[kBetTypes] = {};
  int starters_ = 0;
};

// The public's view of race: each runner's win share, the final win odds
// and popularity of the closing market.
void SetMarket(Race& race, Rng& rng);

// The payouts of a run race, from the closing market.
struct Payout {
  BetType type;
  std::array<int, 3> numbers;  // horses (brackets for the bracket quinella)
  int pay;                     // yen per 100 yen
  int ninki;
};
std::vector<Payout> Payouts(const Race& race, const Market& closing);

}  // namespace tavrin::feed
