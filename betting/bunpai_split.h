// Splitting a budget over the single combinations of a ticket-window
// selection so that every combination would pay back about the same: the
// plan of combinations, the hand-out of 100-yen units, and the plan's text.
// Nothing here touches a control.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "betting/kaime_builder.h"
#include "prediction/kaime_string.h"

namespace tavrin {

// The most combinations of one plan: the trifecta orders of 18 runners.
inline constexpr std::int32_t kBunpaiMaxCombos = 4896;
// A plan whose lowest planned payout reaches this many yen is not split.
inline constexpr std::int64_t kBunpaiPayoutCap = 999'999'999;
// The budget in units of an empty (or "0") budget field.
inline constexpr std::int32_t kBunpaiDefaultBudget = 30;

// The ticket window's choice: bet type (KaimeKind), modes, the runner count
// and the horse numbers selected in each of the three lists, ascending.
// Out holds, by horse number, why a horse no longer runs (1 scratched, 2
// excluded before the start, 3 excluded in the race; 0 runs) and names the
// names shown when an axis horse is out.
struct BunpaiPick {
  std::int32_t kind = kTansho;
  bool box = false;
  bool multi = false;
  bool formation = false;
  std::int32_t runners = 0;
  std::array<std::vector<std::int32_t>, 3> rows;
  std::array<std::uint8_t, 19> out{};
  std::array<std::string, 19> names;
};

// One combination of a plan: its horses (in finishing order for exacta and
// trifecta, ascending for the unordered bets; unused places 0), the number
// its listing line names, its listing group and its place in entering order.
struct BunpaiCombo {
  std::array<std::int32_t, 3> horses{};
  std::int32_t open = 0;
  std::int32_t group = 0;
  std::int64_t enterKey = 0;
};

// The combinations of a selection in plan order, the listing groups'
// headers ("" for none) and what the plan was read from; or the lines of a
// refusal (none when the user closed the axis question).
struct BunpaiPlan {
  KaimeBet bet = KaimeBet::kNone;
  std::array<std::vector<std::int32_t>, 3> cols;  // L1..L3 as read
  std::int32_t axis = 1;
  std::vector<BunpaiCombo> combos;
  std::vector<std::string> headers;
  bool refused = false;
  std::vector<std::string> refusal;
};

// The plan of a selection. On a re-plan (refresh) the axis is lastAxis and
// nothing is asked; askAxis answers the exacta question (1 the second-place
// list, 2 the first-place list, 0 closed). A trifecta plan holds every
// combination once. Horses that no longer run are bought on nowhere: a
// wheel whose axis horse is out is refused with a message naming it, other
// horses that are out are left out of the plan.
BunpaiPlan ExpandBunpai(const BunpaiPick& pick, bool refresh, std::int32_t lastAxis,
                        const KaimeAxisQuestion& askAxis);

// The budget in units from the budget field's text (tolerant conversion):
// empty or 0 gives kBunpaiDefaultBudget; empty for a negative budget.
std::optional<std::int32_t> BunpaiBudget(const std::string& text);

// The yen one unit on each combination returns at the open race's odds
// (0 where the odds are missing).
std::vector<std::int32_t> BunpaiUnitPayouts(const BunpaiPlan& plan);

// The units handed out one at a time, each to the combination with the
// lowest planned payout (ties to the earliest): stakes in units, planned
// payouts in yen and the lowest planned payout; or the lines of a refusal.
struct BunpaiAllocation {
  std::vector<std::int32_t> stakes;
  std::vector<std::int64_t> payouts;
  std::int64_t lowest = 0;
  bool refused = false;
  std::vector<std::string> refusal;
};
BunpaiAllocation AllocateBunpai(std::span<const std::int32_t> unitPayouts, std::int32_t budget);

// A return multiple in tenths as the plan shows it: 5 "0.5", 35 "3.5",
// 1234 "123".
std::string BunpaiOddsText(std::int64_t tenths);

// The plan's text: the budget, the synthetic odds and one line per
// combination under its group's header.
std::vector<std::string> BunpaiMemoLines(const BunpaiPlan& plan, const BunpaiAllocation& alloc,
                                         std::int32_t budget);

// The plan's combinations in the order they are entered as tickets.
std::vector<std::int32_t> BunpaiEnterOrder(const BunpaiPlan& plan);

// The single ticket of a combination of the plan.
std::string BunpaiTicket(KaimeBet bet, const BunpaiCombo& combo);

}  // namespace tavrin
