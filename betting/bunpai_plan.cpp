// The plan of a budget split: the single combinations of a selection.
#include <algorithm>
#include <bitset>

#include "betting/bunpai_split.h"
#include "core/text_routines.h"

namespace tavrin {
namespace {

using Col = std::vector<std::int32_t>;

const std::string kNoName = "馬名が選択されていません。";
const std::string kPickOne = "１頭以上、馬を選択してください。";
const std::string kNoAxis = "軸馬が選択されていません。";
const std::string kNoPartner = "相手馬が選択されていません。";
const std::vector<std::string> kTooFew = {"軸馬と相手馬の頭数が足りません。", "合わせて３頭以上、馬を選択してください。"};

bool Has(const Col& col, std::int32_t n) { return std::ranges::find(col, n) != col.end(); }
std::string Num(std::int32_t n) { return ZenkakuBelow10(n); }

// A number outside the out table counts as running, so callers may pass any number without
// checking it first.
bool Out(const BunpaiPick& pick, std::int32_t n) {
  return n >= 1 && n < static_cast<std::int32_t>(pick.out.size()) && pick.out[static_cast<std::size_t>(n)] != 0;
}

// col without the horses that no longer run.
Col Running(const BunpaiPick& pick, const Col& col) {
  Col running;
  for (std::int32_t n : col)
    if (!Out(pick, n)) running.push_back(n);
  return running;
}

// The refusal of a wheel whose axis list holds a horse that no longer runs.
std::vector<std::string> OutAxisRefusal(const BunpaiPick& pick, const Col& axis) {
  for (std::int32_t n : axis) {
    if (!Out(pick, n)) continue;
    // Only the first such horse is named, even if several axis horses are out. The code picks the
    // wording: 1 and 2 have their own texts and any other non-zero value gets the third. names is
    // indexed unchecked, so it must reach as far as out.
    const std::uint8_t why = pick.out[static_cast<std::size_t>(n)];
    const std::string what = why == 1 ? "出走取消" : why == 2 ? "発走除外" : "競走除外";
    return {"軸馬の" + Num(n) + "番 " + pick.names[static_cast<std::size_t>(n)] + " は" + what + "となりました。",
            "この馬を軸にした買い目には分配できません。", "軸馬を選び直してから、もう一度ボタンをお押しください。"};
  }
  // An empty list means no refusal; callers test for exactly that.
  return {};
}

// Builds the plan: groups with their headers, combinations in plan order.
class PlanWriter {
 public:
  // Keeps a reference, so the plan must outlive the writer and stay where it is while combinations
  // are being added.
  explicit PlanWriter(BunpaiPlan& plan) : plan_(plan) {}

  // Starts a group; its header shows only when a line follows.
  std::int32_t Group(const std::string& header) {
    plan_.headers.push_back(header);
    return static_cast<std::int32_t>(plan_.headers.size()) - 1;
  }
  // A new entering block (several combinations entered interleaved).
  void Block() { ++block_; }
  // Adds a combination; a trifecta already in the plan is left out.
  void Add(std::int32_t group, std::array<std::int32_t, 3> horses, std::int32_t open, std::int32_t step = 0,
           std::int32_t turn = 0) {
    // The key reads the three numbers as base-19 digits: 1-2-3 gives (1*19+2)*19+3 = 402. Numbers
    // must therefore stay within 0 to 18. The first addition wins, so a repeated order stays under
    // the header that listed it first.
    if (plan_.bet == KaimeBet::kSanrentan) {
      const std::size_t key = (horses[0] * 19 + horses[1]) * 19 + horses[2];
      if (seen_[key]) return;
      seen_[key] = true;
    }
    // The last value stored is an entering order that can differ from the list order. Step 0 gives
    // the combination a block of its own; otherwise it shares the current block and sorts by step,
    // then turn. In block 1, step 3 with turns 1 and 2 gives 281 and 282, and step 4 with turn 1
    // gives 289. Steps must stay below 32 and turns below 8, or the parts run into each other.
    if (step == 0) ++block_;
    plan_.combos.push_back({horses, open, group, (block_ * 32 + step) * 8 + turn});
  }

 private:
  BunpaiPlan& plan_;
  std::bitset<19 * 19 * 19> seen_;
  std::int64_t block_ = 0;
};

// Works on a copy of the plan and drops combinations already added, though headers remain. An
// empty list of lines is a refusal without a message, as when the axis question is not answered.
BunpaiPlan Refused(BunpaiPlan plan, std::vector<std::string> lines) {
  plan.refused = true;
  plan.refusal = std::move(lines);
  plan.combos.clear();
  return plan;
}

// With c at 0 this is a pair, and the 0 has to stay last: 7 and 3 give 3-7-0, where sorting all
// three would put the 0 in front.
std::array<std::int32_t, 3> Sorted(std::int32_t a, std::int32_t b, std::int32_t c = 0) {
  std::array<std::int32_t, 3> h{a, b, c};
  if (c == 0) {
    if (h[0] > h[1]) std::swap(h[0], h[1]);
  } else {
    std::ranges::sort(h);
  }
  return h;
}

// Axis horses are also paired with each other, but only upwards, so that each such pair comes
// once. Axes 3 and 5 with partner 7 give 3-5 and 3-7 under 3, then 5-7 under 5. A box leaves the
// second list empty and gets its pairs from the upward rule alone.
void Pairs(PlanWriter& w, const BunpaiPlan& p, std::int32_t runners) {
  const Col &l1 = p.cols[0], &l2 = p.cols[1];
  for (std::int32_t a : l1) {
    const std::int32_t g = w.Group(KaimeLabel(p.bet) + "：軸馬" + Num(a) + "番から");
    for (std::int32_t i = 1; i <= runners; ++i) {
      if (i != a && ((i > a && Has(l1, i)) || Has(l2, i))) w.Add(g, Sorted(a, i), i);
    }
  }
}

void Exacta(PlanWriter& w, const BunpaiPlan& p, std::int32_t runners, bool multi) {
  const Col& axis = p.cols[p.axis == 1 ? 0 : 1];
  const Col& other = p.cols[p.axis == 1 ? 1 : 0];
  const std::string first = "馬単：１着軸馬", second = "馬単：２着軸馬";
  // Axis 1 puts the axis first, axis 2 second; the multi pass turns it round.
  for (int pass = 0; pass < (multi ? 2 : 1); ++pass) {
    const bool axisFirst = (p.axis == 1) == (pass == 0);
    for (std::int32_t a : axis) {
      const std::int32_t g = w.Group((axisFirst ? first : second) + Num(a) + "番から");
      for (std::int32_t i = 1; i <= runners; ++i) {
        // Axis horses partner each other in the first pass only. Axes 1 and 2 already give both
        // 1-2 and 2-1 there, so the turned pass would list them again.
        if (i == a || !(Has(other, i) || (pass == 0 && Has(axis, i)))) continue;
        w.Add(g, axisFirst ? std::array{a, i, 0} : std::array{i, a, 0}, i);
      }
    }
  }
}

void Trio(PlanWriter& w, const BunpaiPlan& p, std::int32_t runners) {
  const Col &l1 = p.cols[0], &l2 = p.cols[1], &l3 = p.cols[2];
  if (p.axis == 2) {
    // Takes just the first horse of each axis list; Wheels has made sure that both exist and that
    // no partner equals either of them.
    const std::int32_t x = l1[0], y = l2[0];
    const std::int32_t g = w.Group("３連複：軸馬" + Num(std::min(x, y)) + "番と" + Num(std::max(x, y)) + "番から");
    for (std::int32_t c : l3) w.Add(g, Sorted(x, y, c), c);
    return;
  }
  for (std::int32_t a : l1) {
    for (std::int32_t i = 1; i <= runners; ++i) {
      if (i == a || !((i > a && Has(l1, i)) || Has(l3, i))) continue;
      const std::int32_t g = w.Group("３連複：軸馬" + Num(std::min(a, i)) + "番と" + Num(std::max(a, i)) + "番から");
      for (std::int32_t j = 1; j <= runners; ++j) {
        if (j == a || j == i) continue;
        // The third horse must lie above i, and above a as well when it is an axis horse, so each
        // trio appears once. With axes 5 and 6 and partner 3, a=5 and i=3 reach j=6 and add 3-5-6;
        // a=5 with i=6 does not go back to 3, and a=6 does not go back to 5.
        if ((j > a && j > i && Has(l1, j)) || (j > i && Has(l3, j))) w.Add(g, Sorted(a, i, j), j);
      }
    }
  }
}

// One pass of the one-axis trifecta: for each axis horse x and each i, the
// orders of `turns` (0 x at its own place with i, 1 and 2 the multi orders).
void TrifectaPass(PlanWriter& w, const Col& axisCol, const Col& all, std::int32_t runners, bool firstPass,
                  bool multi) {
  for (std::int32_t x : axisCol) {
    for (std::int32_t i = 1; i <= runners; ++i) {
      if (i == x || !Has(all, i)) continue;
      std::array<std::int32_t, 3> g{};
      if (firstPass) {
        g[0] = w.Group("３連単：１着" + Num(x) + "番と２着" + Num(i) + "番から");
        if (multi) g[1] = w.Group("３連単：２着" + Num(x) + "番と１着" + Num(i) + "番から");
        if (multi) g[2] = w.Group("３連単：３着" + Num(x) + "番と１着" + Num(i) + "番から");
      } else {
        g[0] = w.Group("３連単：１着" + Num(i) + "番と２着" + Num(x) + "番から");
        if (multi) g[1] = w.Group("３連単：２着" + Num(i) + "番と１着" + Num(x) + "番から");
        if (multi) g[2] = w.Group("３連単：１着" + Num(i) + "番と３着" + Num(x) + "番から");
      }
      // All turns of one pair share a block. The loops list a whole turn at a time, which keeps
      // each header's lines together, while step j and the turn number make the entering order run
      // through the turns for one j before the next j.
      w.Block();
      for (int turn = 0; turn < (multi ? 3 : 1); ++turn) {
        for (std::int32_t j = 1; j <= runners; ++j) {
          if (j == x || j == i || !Has(all, j)) continue;
          std::array<std::int32_t, 3> h{};
          if (firstPass) h = turn == 0 ? std::array{x, i, j} : turn == 1 ? std::array{i, x, j} : std::array{i, j, x};
          else h = turn == 0 ? std::array{i, x, j} : turn == 1 ? std::array{x, i, j} : std::array{i, j, x};
          // j starts at 1, so the step is never 0 and Add does not open a new block here.
          w.Add(g[turn], h, j, j, turn + 1);
        }
      }
    }
  }
}

void Trifecta(PlanWriter& w, const BunpaiPlan& p, std::int32_t runners, bool multi) {
  const Col &l1 = p.cols[0], &l2 = p.cols[1], &l3 = p.cols[2];
  if (p.axis == 2) {
    const std::int32_t x = l1[0], y = l2[0];
    const std::string a = Num(x), b = Num(y);
    std::array<std::int32_t, 6> g{};
    // The groups are created before any combination so that the headers keep this order, while the
    // loop below enters all orders of one partner before the next. Axes 1 and 2 with partner 5
    // give 1-2-5, 1-5-2, 2-1-5, 5-1-2, 2-5-1 and 5-2-1.
    g[0] = w.Group("３連単：１着" + a + "番と２着" + b + "番から");
    if (multi) {
      g[1] = w.Group("３連単：１着" + a + "番と３着" + b + "番から");
      g[2] = w.Group("３連単：２着" + a + "番と１着" + b + "番から");
      g[3] = w.Group("３連単：２着" + a + "番と３着" + b + "番から");
      g[4] = w.Group("３連単：３着" + a + "番と１着" + b + "番から");
      g[5] = w.Group("３連単：３着" + a + "番と２着" + b + "番から");
    }
    for (std::int32_t c : l3) {
      w.Add(g[0], {x, y, c}, c);
      if (!multi) continue;
      w.Add(g[1], {x, c, y}, c);
      w.Add(g[2], {y, x, c}, c);
      w.Add(g[3], {c, x, y}, c);
      w.Add(g[4], {y, c, x}, c);
      w.Add(g[5], {c, y, x}, c);
    }
    return;
  }
  // Every chosen horse can fill the open places, axis horses included, so the passes can reach the
  // same order twice; the writer drops the repeat. For a box the second and third lists are empty:
  // the first pass yields all orders and the second has no axis to walk.
  Col all;
  for (std::int32_t n = 1; n <= runners; ++n) {
    if (Has(l1, n) || Has(l2, n) || Has(l3, n)) all.push_back(n);
  }
  TrifectaPass(w, l1, all, runners, true, multi);
  TrifectaPass(w, l2, all, runners, false, multi);
}

// The first list's running horses; win, place and boxes need at least
// `least`.
bool ReadFirst(BunpaiPlan& plan, const BunpaiPick& pick, std::size_t least) {
  plan.cols[0] = Running(pick, pick.rows[0]);
  return plan.cols[0].size() >= least;
}

bool Collides(const BunpaiPick& pick) {
  for (std::int32_t i = 1; i <= pick.runners; ++i) {
    const bool s1 = Has(pick.rows[0], i), s2 = Has(pick.rows[1], i), s3 = Has(pick.rows[2], i);
    // A trifecta may have the same horse in its first two lists, which makes it an axis for both
    // first and second place. In the other kinds that overlap would pair a horse with itself.
    if ((s1 && s2 && pick.kind != kSanrentan) || (s1 && s3) || (s2 && s3)) return true;
  }
  return false;
}

// The axis of a trifecta wheel, 0 after a refusal put in plan.
std::int32_t TrifectaAxis(BunpaiPlan& plan) {
  const Col &l1 = plan.cols[0], &l2 = plan.cols[1];
  if (l2.empty()) return 1;
  if (l1.size() == 1 && l2.size() == 1 && l1[0] != l2[0]) return 2;
  // With several horses, the one-axis wheel needs one list to be contained in the other. First
  // {1,2} and second {2} pass as axis 1; {1,2} and {2,3} each hold a horse of their own and are
  // refused.
  const bool oneOnly = std::ranges::any_of(l1, [&](std::int32_t n) { return !Has(l2, n); });
  const bool twoOnly = std::ranges::any_of(l2, [&](std::int32_t n) { return !Has(l1, n); });
  if (oneOnly && twoOnly) {
    plan.refusal = {"１着軸馬と２着軸馬が複数選択されています。", "１頭軸で複数選択の場合、２着軸を空欄にしてください。",
                    "（同じ馬を１着軸･２着軸に選択して１･２着流しにすること", "　は可能です。）",
                    "２頭軸の場合、それぞれの欄に１頭ずつ選択してください。"};
    return 0;
  }
  return 1;
}

BunpaiPlan Boxes(BunpaiPlan plan, const BunpaiPick& pick) {
  PlanWriter w(plan);
  const bool three = pick.kind == kSanrenpuku || pick.kind == kSanrentan;
  if (!ReadFirst(plan, pick, three ? 3 : 2))
    return Refused(plan, {kNoName, three ? "３頭以上、馬を選択してください。" : "２頭以上、馬を選択してください。"});
  if (pick.kind == kUmaren || pick.kind == kWide) Pairs(w, plan, pick.runners);
  else if (pick.kind == kUmatan) Exacta(w, plan, pick.runners, false);
  else if (pick.kind == kSanrenpuku) Trio(w, plan, pick.runners);
  else Trifecta(w, plan, pick.runners, false);
  return plan;
}

BunpaiPlan Wheels(BunpaiPlan plan, const BunpaiPick& pick, bool refresh, std::int32_t lastAxis,
                  const KaimeAxisQuestion& askAxis) {
  PlanWriter w(plan);
  Col& l1 = plan.cols[0];
  Col& l2 = plan.cols[1];
  Col& l3 = plan.cols[2];
  // Axis horses are copied unfiltered so that one that no longer runs causes a refusal, whereas
  // partners that no longer run are quietly dropped.
  l1 = pick.rows[0];
  if (pick.kind == kUmaren || pick.kind == kWide) {
    if (l1.empty()) return Refused(plan, {kNoAxis, kPickOne});
    if (auto refusal = OutAxisRefusal(pick, l1); !refusal.empty()) return Refused(plan, refusal);
    l2 = Running(pick, pick.rows[1]);
    if (l2.empty()) return Refused(plan, {kNoPartner, kPickOne});
    Pairs(w, plan, pick.runners);
  } else if (pick.kind == kUmatan) {
    if (l1.empty()) return Refused(plan, {"１着馬が選択されていません。", kPickOne});
    l2 = pick.rows[1];
    if (l2.empty()) return Refused(plan, {"２着馬が選択されていません。", kPickOne});
    if (refresh) {
      // A refresh reuses the earlier axis, so the question is not asked again and a changed list
      // size cannot turn the wheel round.
      plan.axis = lastAxis;
    } else if (l1.size() > 1 && l1.size() == l2.size()) {
      // Two equally long lists of several horses do not show which is the axis. No answer, or no
      // question function, ends in a refusal without text; answer 1 makes the second list the axis
      // and other answers the first.
      const std::int32_t answer = askAxis ? askAxis() : 0;
      if (answer == 0) return Refused(plan, {});
      plan.axis = answer == 1 ? 2 : 1;
    } else {
      // The shorter list is the axis, and a tie of one against one goes to the first list: three
      // firsts with one second give axis 2. The sizes still include horses that no longer run.
      plan.axis = l2.size() < l1.size() ? 2 : 1;
    }
    Col& axis = plan.axis == 2 ? l2 : l1;
    Col& other = plan.axis == 2 ? l1 : l2;
    if (auto refusal = OutAxisRefusal(pick, axis); !refusal.empty()) return Refused(plan, refusal);
    other = Running(pick, other);
    if (other.empty())
      return Refused(plan, {plan.axis == 2 ? "１着馬が選択されていません。" : "２着馬が選択されていません。", kPickOne});
    Exacta(w, plan, pick.runners, pick.multi);
  } else if (pick.kind == kSanrenpuku) {
    if (l1.empty()) return Refused(plan, {kNoAxis, "１頭以上、軸馬を選択してください。"});
    // Only the first horse of the second list is used, and its presence alone makes this a
    // two-axis wheel.
    if (!pick.rows[1].empty()) l2 = {pick.rows[1][0]};
    if (pick.rows[2].empty()) return Refused(plan, {kNoPartner, kPickOne});
    plan.axis = refresh ? lastAxis : l2.size() == 1 ? 2 : 1;
    // A refresh can bring back axis 2 although the second list is now empty; this check keeps the
    // reads of l2[0] below valid.
    if (plan.axis == 2 && l2.empty()) return Refused(plan, {kNoAxis, "１頭以上、軸馬を選択してください。"});
    if (auto refusal = OutAxisRefusal(pick, plan.axis == 2 ? Col{l1[0], l2[0]} : l1); !refusal.empty())
      return Refused(plan, refusal);
    l3 = Running(pick, pick.rows[2]);
    if (l3.empty()) return Refused(plan, {kNoPartner, kPickOne});
    // One axis and one partner cannot form a trio. Two axes need no such check, since a single
    // partner completes them.
    if (plan.axis == 1 && l1.size() + l3.size() < 3) return Refused(plan, kTooFew);
    Trio(w, plan, pick.runners);
  } else if (pick.kind == kSanrentan) {
    l2 = pick.rows[1];
    if (l1.empty() && l2.empty()) return Refused(plan, {kNoAxis, "１頭以上、軸馬を選択してください。"});
    if (pick.rows[2].empty()) return Refused(plan, {kNoPartner, kPickOne});
    plan.axis = refresh ? lastAxis : TrifectaAxis(plan);
    if (plan.axis == 0) return Refused(plan, plan.refusal);
    if (plan.axis == 2 && (l1.empty() || l2.empty()))
      return Refused(plan, {kNoAxis, "１頭以上、軸馬を選択してください。"});
    Col axes = l1;
    axes.insert(axes.end(), l2.begin(), l2.end());
    // Must follow the check for empty lists above. Only the two horses actually used as axes can
    // cause a refusal here.
    if (plan.axis == 2) axes = {l1[0], l2[0]};
    if (auto refusal = OutAxisRefusal(pick, axes); !refusal.empty()) return Refused(plan, refusal);
    l3 = Running(pick, pick.rows[2]);
    if (l3.empty()) return Refused(plan, {kNoPartner, kPickOne});
    // Each axis list in use is counted with the partners on its own, because each gets its own
    // pass in Trifecta.
    if (plan.axis == 1 && ((!l1.empty() && l1.size() + l3.size() < 3) || (!l2.empty() && l2.size() + l3.size() < 3)))
      return Refused(plan, kTooFew);
    Trifecta(w, plan, pick.runners, pick.multi);
  }
  return plan;
}

}  // namespace

BunpaiPlan ExpandBunpai(const BunpaiPick& pick, bool refresh, std::int32_t lastAxis,
                        const KaimeAxisQuestion& askAxis) {
  BunpaiPlan plan;
  plan.bet = KaimeBetOfKind(pick.kind);
  const bool winOrPlace = pick.kind == kTansho || pick.kind == kFukusho;
  if (winOrPlace) {
    if (!ReadFirst(plan, pick, 2)) return Refused(plan, {kNoName, "２頭以上、馬を選択してください。"});
    PlanWriter w(plan);
    const std::int32_t g = w.Group("");
    for (std::int32_t h : plan.cols[0]) w.Add(g, {h, 0, 0}, h);
  } else if (pick.formation) {
    return Refused(plan, {"フォーメーションの分配には現在対応していません。", "近日対応予定です。"});
  } else if (pick.box) {
    plan = Boxes(std::move(plan), pick);
  }
  if (!pick.box) {
    // Compares the lists as picked, before horses that no longer run are removed. It also applies
    // to win and place, whose combinations are already built by now and are cleared by the
    // refusal.
    if (Collides(pick))
      return Refused(plan, {"無効な買い目（ゾロ目など）が選択されています。", "軸馬と相手馬は重ならないように選択してください。",
                            "修正後、もう一度ボタンをお押しください。"});
    if (!winOrPlace) plan = Wheels(std::move(plan), pick, refresh, lastAxis, askAxis);
  }
  // Has to come before the empty check: a refused plan has no combinations either, and its own
  // message, or deliberate lack of one, would be replaced.
  if (plan.refused) return plan;
  if (plan.combos.empty()) return Refused(plan, {"該当する買い目がありません。"});
  if (std::ssize(plan.combos) > kBunpaiMaxCombos)
    return Refused(plan, {"買い目が多すぎるため、分配できません。", "買い目数を減らしてください。"});
  return plan;
}

}  // namespace tavrin
