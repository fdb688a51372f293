// The hand-out of a budget over a plan, and the plan's text.
#include "betting/bunpai_split.h"

#include <algorithm>

#include "core/text_routines.h"
#include "racecard/odds_indexes.h"
#include "racecard/odds_state.h"
#include "racecard/race_card_state.h"

namespace tavrin {
namespace {

// The odds text counts tenths of the return multiple, so 35 stands for 3.5 times the stake and
// UnitPayout's factor of 10 makes it 350 yen for a 100-yen unit.
std::int32_t Tenths(const std::string& odds) { return ValInt(odds); }

// A result of 0 marks missing odds, and an index or horse number out of range ends there too
// instead of reading an array. Place and wide take the middle of their low and high odds, cut to a
// whole tenth before the factor of 10: 15 and 20 give 17, so 170 yen.
std::int32_t UnitPayout(KaimeBet bet, const std::array<std::int32_t, 3>& h) {
  const auto at = [](const auto& arr, std::int32_t index) { return index > 0 ? Tenths(arr[index]) : 0; };
  const bool runner = h[0] >= 1 && h[0] <= kMaxCardRows;
  switch (bet) {
    case KaimeBet::kTansho: return runner ? Tenths(TanOddsArr[h[0]]) * 10 : 0;
    case KaimeBet::kFukusho: return runner ? (Tenths(FukuLowArr[h[0]]) + Tenths(FukuHighArr[h[0]])) / 2 * 10 : 0;
    case KaimeBet::kUmaren: return at(UmarenArr, UmarenIndex(h[0], h[1])) * 10;
    case KaimeBet::kWide: {
      const std::int32_t k = UmarenIndex(h[0], h[1]);
      return (at(WideLowArr, k) + at(WideHighArr, k)) / 2 * 10;
    }
    case KaimeBet::kUmatan: return at(UmatanArr, UmatanIndex(h[0], h[1])) * 10;
    case KaimeBet::kSanrenpuku: return at(SanrenpukuArr, SanrenpukuIndex(h[0], h[1], h[2])) * 10;
    case KaimeBet::kSanrentan: return at(SanrentanArr, SanrentanIndex(h[0], h[1], h[2])) * 10;
    default: return 0;
  }
}

// The allocation keeps the stakes counted so far, so callers must test refused before they use the
// numbers.
BunpaiAllocation Refused(BunpaiAllocation a, std::vector<std::string> lines) {
  a.refused = true;
  a.refusal = std::move(lines);
  return a;
}

// trunc(10 * lowest / (100 * budget) * mult + 0.5) in whole numbers.
std::int64_t Synthetic(std::int64_t lowest, std::int32_t budget, std::int64_t mult) {
  // The added 100 * budget is half of the divisor and does the rounding. With lowest 3500, budget
  // 30 and mult 1 this is 73000 / 6000 = 12, shown as 1.2. The budget must not be 0.
  return (20 * mult * lowest + 100 * std::int64_t{budget}) / (200 * std::int64_t{budget});
}

// Several wide pairs can hit in one race, so the line may add the multiple for two or three hits,
// taking each hit at the lowest planned payout. The leading space is written once, by whichever
// part comes first.
std::string SyntheticLine(const BunpaiPlan& plan, std::int64_t lowest, std::int32_t budget) {
  std::string line = "合成オッズ " + BunpaiOddsText(Synthetic(lowest, budget, 1)) + "倍";
  if (plan.bet != KaimeBet::kWide) return line;
  const bool two = plan.cols[1].size() >= 2;
  if (two) line += " （２点的中 " + BunpaiOddsText(Synthetic(lowest, budget, 2)) + "倍）";
  if (plan.cols[0].size() >= 2) line += std::string(two ? "" : " ") + "（３点的中 " + BunpaiOddsText(Synthetic(lowest, budget, 3)) + "倍）";
  return line;
}

}  // namespace

std::optional<std::int32_t> BunpaiBudget(const std::string& text) {
  const std::int32_t units = ValInt(text);
  if (units < 0) return std::nullopt;
  return units == 0 ? kBunpaiDefaultBudget : units;
}

std::vector<std::int32_t> BunpaiUnitPayouts(const BunpaiPlan& plan) {
  std::vector<std::int32_t> out;
  out.reserve(plan.combos.size());
  // Payouts stand in the order of plan.combos. AllocateBunpai keeps that order, so one index k
  // fits the combination, its stake and its payout.
  for (const BunpaiCombo& c : plan.combos) out.push_back(UnitPayout(plan.bet, c.horses));
  return out;
}

// With payouts 300 and 500 and a budget of 5, units fall due at 0, 0, 300, 500 and 600. The search
// ends at 600, two units go to each combination below that, and the fifth goes to the first.
// Stakes are 3 and 2, payouts 900 and 1000, lowest 900.
BunpaiAllocation AllocateBunpai(std::span<const std::int32_t> unitPayouts, std::int32_t budget) {
  BunpaiAllocation a;
  const std::int64_t n = std::ssize(unitPayouts);
  a.stakes.assign(n, 0);
  a.payouts.assign(n, 0);
  if (budget < 1) return Refused(std::move(a), {"資金が入力されていません。", "金額欄に１以上の数字を入力してください。"});
  if (n == 0) return a;
  // Unit t (from 0) of combination k goes out when its planned payout is
  // t * U[k]: the units go out in the order of (t * U[k], k). The first n go
  // to combinations 1..n, so a missing odds among them stops the split.
  for (std::int64_t k = 0; k < std::min<std::int64_t>(n, budget); ++k) {
    ++a.stakes[k];
    // Past this loop a budget above n has met no zero payout, which the divisions further down
    // rely on.
    if (unitPayouts[k] == 0)
      return Refused(std::move(a), {"オッズが取り込まれていないか、", "もしくは、オッズ未定の買い目があります。",
                                    "メインフォームのオッズページにて", "オッズを取得後、再度お試しになってください。"});
  }
  if (budget <= n) {
    for (std::int64_t k = 0; k < budget; ++k) a.payouts[k] = unitPayouts[k];
    // With fewer units than combinations some stake stays 0, so the lowest payout is 0 and
    // BunpaiMemoLines prints its notice instead of synthetic odds.
    a.lowest = budget < n ? 0 : std::min(kBunpaiPayoutCap, *std::ranges::min_element(a.payouts));
    return a;
  }
  // The planned payout v at which the last unit goes out: the least v with
  // at least `budget` units at payouts up to v.
  const auto unitsBelow = [&](std::int64_t v) {
    // Rounding v / u up counts the units t with t * u below v, the one at 0 included. Passing v +
    // 1 therefore counts those up to and including v.
    std::int64_t count = 0;
    for (std::int32_t u : unitPayouts) count += (v + u - 1) / u;
    return count;
  };
  // By this upper bound the combination with the smallest payout alone has taken the whole budget,
  // so the wanted value lies between lo and hi from the start.
  std::int64_t lo = 0, hi = std::int64_t{budget - 1} * *std::ranges::min_element(unitPayouts);
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (unitsBelow(mid + 1) >= budget) hi = mid;
    else lo = mid + 1;
  }
  if (lo >= kBunpaiPayoutCap)
    return Refused(std::move(a), {"予定配当が大きすぎるため、分配できません。", "資金を減らしてください。"});
  // These units fall due at exactly lo. There may be more takers than units, and the loop below
  // serves the lower index first.
  std::int64_t left = budget - unitsBelow(lo);
  a.lowest = kBunpaiPayoutCap;
  for (std::int64_t k = 0; k < n; ++k) {
    const std::int64_t u = unitPayouts[k];
    std::int64_t units = (lo + u - 1) / u;
    // A zero remainder means that this combination's next unit falls due at exactly lo, so it may
    // take one of the units left over.
    if (left > 0 && lo % u == 0) {
      ++units;
      --left;
    }
    a.stakes[k] = static_cast<std::int32_t>(units);
    a.payouts[k] = units * u;
    a.lowest = std::min(a.lowest, a.payouts[k]);
  }
  return a;
}

std::string BunpaiOddsText(std::int64_t tenths) {
  const std::string digits = std::to_string(tenths);
  if (tenths < 10) return "0." + digits;
  // The last digit is the tenth, and from 1000 on it is dropped without rounding. A value of 0 has
  // already become "0.0", the text BunpaiMemoLines looks for.
  if (tenths < 1000) return digits.substr(0, digits.size() - 1) + "." + digits.back();
  return digits.substr(0, digits.size() - 1);
}

std::vector<std::string> BunpaiMemoLines(const BunpaiPlan& plan, const BunpaiAllocation& alloc,
                                         std::int32_t budget) {
  std::vector<std::string> lines{"資金 " + std::to_string(budget) + "00円", ""};
  // This holds when a combination got no unit, and also when the multiple rounds to nothing: at a
  // budget of 30, any lowest payout under 150 yen.
  if (BunpaiOddsText(Synthetic(alloc.lowest, budget, 1)) == "0.0") {
    lines.push_back("この資金では、全ての買い目に掛け金が掛けられません。");
    lines.push_back("「分配」ボタンの上にある金額欄に合計資金を入力なさるか、買い目数を減らしてください。");
  } else {
    lines.push_back(SyntheticLine(plan, alloc.lowest, budget));
  }
  lines.push_back("");
  std::vector<std::vector<std::size_t>> groups(plan.headers.size());
  // A combination's group indexes plan.headers, so even a group without a heading needs its empty
  // entry there. Plan order is kept within a group.
  for (std::size_t k = 0; k < plan.combos.size(); ++k) groups[plan.combos[k].group].push_back(k);
  const std::string prefix = plan.bet == KaimeBet::kTansho    ? "単勝"
                             : plan.bet == KaimeBet::kFukusho ? "複勝"
                                                               : "相手馬";
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (groups[g].empty()) continue;
    if (!plan.headers[g].empty()) lines.push_back(plan.headers[g]);
    for (std::size_t k : groups[g]) {
      lines.push_back(prefix + ZenkakuBelow10(plan.combos[k].open) + "番に" + std::to_string(alloc.stakes[k]) +
                      "00円掛けて " + std::to_string(alloc.payouts[k]) + "円の予定配当");
    }
  }
  return lines;
}

std::vector<std::int32_t> BunpaiEnterOrder(const BunpaiPlan& plan) {
  std::vector<std::int32_t> order(plan.combos.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::int32_t>(k);
  // Combinations with equal keys stay in plan order because the sort is stable. The result holds
  // indexes into plan.combos, not the combinations.
  std::ranges::stable_sort(order, {}, [&](std::int32_t k) { return plan.combos[k].enterKey; });
  return order;
}

std::string BunpaiTicket(KaimeBet bet, const BunpaiCombo& combo) {
  const auto& h = combo.horses;
  if (bet == KaimeBet::kTansho || bet == KaimeBet::kFukusho) return MakeKaimeTanFuku(bet, h[0]);
  // Bets on two horses leave the third place at 0, which must not reach the ticket.
  if (KaimeTwoNumbers(bet)) return MakeKaimeFutsuu(bet, {h[0], h[1]});
  return MakeKaimeFutsuu(bet, {h[0], h[1], h[2]});
}

}  // namespace tavrin
