/*
 * Turns the horses or frames picked in the ticket window into ticket strings, or into the lines of
 * a refusal. BuildKaime settles win, place, formation and box picks first; what remains is checked
 * for horses in conflicting lists and goes to the routine of its bet type. Those routines write
 * one plain ticket when the pick is a single combination and otherwise wheel tickets, arranged so
 * that axis horses are also combined with each other. BuildWakuren does the same for bracket bets
 * under its own checks.
 */
#include "betting/kaime_builder.h"

#include <algorithm>

#include "prediction/kaime_string.h"

namespace tavrin {
namespace {

using Col = std::vector<std::int32_t>;

bool Has(const Col& col, std::int32_t n) { return std::ranges::find(col, n) != col.end(); }

std::string Nums(const Col& col) {
  std::string s;
  for (std::int32_t n : col) s += KaimeNumberCode(n);
  return s;
}

// Col and its count as a ticket carries them.
std::string Counted(const Col& col) { return KaimeNumberCode(static_cast<std::int32_t>(col.size())) + Nums(col); }

// The lines may be empty: Exacta refuses that way when the axis question is closed, so callers
// must go by refused and not by the text.
KaimeBuild Refuse(std::vector<std::string> lines) {
  KaimeBuild b;
  b.refused = true;
  b.refusal = std::move(lines);
  return b;
}

const std::string kPickOne = "１頭以上、馬を選択してください。";
const std::string kTooFew = "軸馬と相手馬の頭数が足りません。";
const std::string kTooFew2 = "合わせて３頭以上、馬を選択してください。";

// The partners of axis x: numbers other than x in any of cols, or in
// `above` only when larger than x; ascending.
Col Partners(std::int32_t x, std::initializer_list<const Col*> cols, const Col* above = nullptr) {
  Col out;
  // Walking the numbers instead of the lists gives ascending partners without duplicates, whatever
  // order the lists have.
  for (std::int32_t n = 1; n <= 18; ++n) {
    if (n == x) continue;
    bool in = false;
    for (const Col* c : cols) in = in || Has(*c, n);
    if (above && n > x && Has(*above, n)) in = true;
    if (in) out.push_back(n);
  }
  return out;
}

KaimeBuild WinOrPlace(const KaimePick& p) {
  if (p.cols[0].empty()) return Refuse({"馬名が選択されていません。", kPickOne});
  KaimeBuild b;
  for (std::int32_t h : p.cols[0]) b.tickets.push_back(KaimeShurui(KaimeBetOfKind(p.kind)) + KaimeNumberCode(h));
  return b;
}

KaimeBuild Formation(const KaimePick& p) {
  const bool three = p.kind == kSanrenpuku || p.kind == kSanrentan;
  static const char* const kEmpty[] = {"１着馬名が選択されていません。", "２着馬名が選択されていません。",
                                       "３着馬名が選択されていません。"};
  for (int k = 0; k < (three ? 3 : 2); ++k) {
    if (p.cols[k].empty()) return Refuse({kEmpty[k], kPickOne});
  }
  // Bets on two horses still write a third count, 0, with no numbers after it.
  const Col none;
  const Col& c = three ? p.cols[2] : none;
  const std::string ticket = KaimeShurui(KaimeBetOfKind(p.kind)) + "フ" + KaimeNumberCode(static_cast<std::int32_t>(p.cols[0].size())) +
                             KaimeNumberCode(static_cast<std::int32_t>(p.cols[1].size())) +
                             KaimeNumberCode(static_cast<std::int32_t>(c.size())) + Nums(p.cols[0]) + Nums(p.cols[1]) + Nums(c);
  // Lists can be filled and still yield nothing, as when both hold just the same horse, so the
  // finished ticket's points are counted.
  if (CountKaimePoints(ticket) == 0) return Refuse({"有効な買い目がありません。", "（ゾロ目の買い目しかないなど）"});
  KaimeBuild b;
  b.tickets.push_back(ticket);
  return b;
}

KaimeBuild Box(const KaimePick& p) {
  const bool three = p.kind == kSanrenpuku || p.kind == kSanrentan;
  const Col& a = p.cols[0];
  // A box reads the first list alone; picks in the other two are ignored.
  if (a.size() < (three ? 3u : 2u)) {
    return Refuse({"馬名が選択されていません。", three ? "３頭以上、馬を選択してください。" : "２頭以上、馬を選択してください。"});
  }
  KaimeBuild b;
  b.tickets.push_back(KaimeShurui(KaimeBetOfKind(p.kind)) + "ボ" + Counted(a));
  return b;
}

// A row in two lists where the bet type forbids it.
bool Overlaps(const KaimePick& p) {
  const auto& [a, b, c] = p.cols;
  for (std::int32_t n = 1; n <= 18; ++n) {
    // Trifecta may have a horse in both the first and second lists, which asks for a wheel on
    // first and on second place. No other sharing passes.
    if ((p.kind != kSanrentan && Has(a, n) && Has(b, n)) || (Has(a, n) && Has(c, n)) || (Has(b, n) && Has(c, n)))
      return true;
  }
  return false;
}

KaimeBuild Quinella(const KaimePick& p) {
  const auto& [a, b, c] = p.cols;
  if (a.empty()) return Refuse({"軸馬が選択されていません。", kPickOne});
  if (b.empty()) return Refuse({"相手馬が選択されていません。", kPickOne});
  const std::string kind = KaimeShurui(KaimeBetOfKind(p.kind));
  KaimeBuild out;
  if (a.size() == 1 && b.size() == 1) {
    out.tickets.push_back(kind + "普" + KaimeNumberCode(std::min(a[0], b[0])) + KaimeNumberCode(std::max(a[0], b[0])));
    return out;
  }
  // Axis horses pair with each other once, from the smaller number. Axes 3 and 5 with partner 8
  // give 3 with 5 and 8, then 5 with 8.
  for (std::int32_t x : a) out.tickets.push_back(kind + "流" + KaimeNumberCode(x) + Counted(Partners(x, {&b}, &a)));
  return out;
}

KaimeBuild Exacta(const KaimePick& p, const KaimeAxisQuestion& askAxis) {
  const auto& [a, b, c] = p.cols;
  if (a.empty()) return Refuse({"１着馬が選択されていません。", kPickOne});
  if (b.empty()) return Refuse({"２着馬が選択されていません。", kPickOne});
  KaimeBuild out;
  if (a.size() == 1 && b.size() == 1 && !p.multi) {
    out.tickets.push_back("馬単　普" + KaimeNumberCode(a[0]) + KaimeNumberCode(b[0]));
    return out;
  }
  // The shorter list becomes the axis, which needs fewer tickets. The question is asked just for
  // equal lists of two or more, and without a callback the first-place list is taken.
  bool axisB = b.size() < a.size();
  if (a.size() > 1 && a.size() == b.size()) {
    const std::int32_t answer = askAxis ? askAxis() : 2;
    if (answer == 0) return Refuse({});
    axisB = answer == 1;
  }
  const Col& axis = axisB ? b : a;
  const Col& other = axisB ? a : b;
  const std::string method = p.multi ? "マ１" : axisB ? "流２" : "流１";
  for (std::int32_t x : axis) {
    // A multi ticket covers both orders, so a pair of axis horses is written once. Otherwise order
    // counts and each axis takes all the others: axes 3 and 5 give both 3 to 5 and 5 to 3.
    const Col partners = p.multi ? Partners(x, {&other}, &axis) : Partners(x, {&other, &axis});
    out.tickets.push_back("馬単　" + method + KaimeNumberCode(x) + Counted(partners));
  }
  return out;
}

KaimeBuild Trio(const KaimePick& p) {
  const Col& a = p.cols[0];
  // Trio has one second axis at most, so further picks in that list are dropped.
  const Col b = p.cols[1].empty() ? Col{} : Col{p.cols[1][0]};
  const Col& c = p.cols[2];
  if (a.empty()) return Refuse({"軸馬が選択されていません。", "１頭以上、軸馬を選択してください。"});
  if (c.empty()) return Refuse({"相手馬が選択されていません。", kPickOne});
  KaimeBuild out;
  if (a.size() == 1 && b.size() == 1 && c.size() == 1) {
    Col set{a[0], b[0], c[0]};
    std::ranges::sort(set);
    out.tickets.push_back("３連複普" + Nums(set));
    return out;
  }
  if (!b.empty() && a.size() > 1) {
    return Refuse({"軸馬１と軸馬２が複数選択されています。", "１頭軸で複数選択の場合、軸馬２をを空欄にしてください。",
                   "２頭軸の場合、それぞれの欄に１頭ずつ選択してください。"});
  }
  if (!b.empty()) {
    out.tickets.push_back("３連複流" + KaimeNumberCode(std::min(a[0], b[0])) + KaimeNumberCode(std::max(a[0], b[0])) + Counted(c));
    return out;
  }
  if (a.size() + c.size() < 3) return Refuse({kTooFew, kTooFew2});
  for (std::int32_t x : a) {
    const Col partners = Partners(x, {&c}, &a);
    // A later axis can run short of partners without losing a combination. Axes 3 and 5 with
    // partner 8 give 3 with 5 and 8; axis 5 would have 8 alone, and 3-5-8 is already bought.
    if (partners.size() >= 2) out.tickets.push_back("３連複F1" + KaimeNumberCode(x) + Counted(partners));
  }
  return out;
}

KaimeBuild Trifecta(const KaimePick& p) {
  const auto& [a, b, c] = p.cols;
  if (a.empty() && b.empty()) return Refuse({"軸馬が選択されていません。", "１頭以上、軸馬を選択してください。"});
  if (c.empty()) return Refuse({"相手馬が選択されていません。", kPickOne});
  KaimeBuild out;
  if (!b.empty()) {
    if (a.size() == 1 && b.size() == 1 && a[0] != b[0]) {
      if (c.size() == 1 && !p.multi) {
        out.tickets.push_back("３連単普" + KaimeNumberCode(a[0]) + KaimeNumberCode(b[0]) + KaimeNumberCode(c[0]));
      } else {
        out.tickets.push_back((p.multi ? "３連単M2" : "３連単流") + KaimeNumberCode(a[0]) + KaimeNumberCode(b[0]) + Counted(c));
      }
      return out;
    }
    // Two axis lists are accepted here when one contains the other, an empty first list included.
    // If each has a horse the other lacks, it is unclear whether one or two axes are meant.
    const bool aOwn = std::ranges::any_of(a, [&](std::int32_t n) { return !Has(b, n); });
    const bool bOwn = std::ranges::any_of(b, [&](std::int32_t n) { return !Has(a, n); });
    if (aOwn && bOwn) {
      return Refuse({"１着軸馬と２着軸馬が複数選択されています。", "１頭軸で複数選択の場合、２着軸を空欄にしてください。",
                     "（同じ馬を１着軸･２着軸に選択して１･２着流しにすること", "　は可能です。）",
                     "２頭軸の場合、それぞれの欄に１頭ずつ選択してください。"});
    }
  }
  if ((!a.empty() && a.size() + c.size() < 3) || (!b.empty() && b.size() + c.size() < 3)) {
    return Refuse({kTooFew, kTooFew2});
  }
  // First-place axes are written before second-place ones. Horse 3 in both lists with partners 8
  // and 9 gives a T1 and a T2 ticket on 3, or M1 tickets under multi.
  for (int k = 0; k < 2; ++k) {
    for (std::int32_t x : p.cols[k]) {
      const Col partners = Partners(x, {&a, &b, &c});
      if (partners.size() < 2) continue;
      const std::string method = p.multi ? "M1" : k == 0 ? "T1" : "T2";
      out.tickets.push_back("３連単" + method + KaimeNumberCode(x) + Counted(partners));
    }
  }
  return out;
}

}  // namespace

// Any kind not listed counts as trifecta, and the switch at the end of BuildKaime falls back the
// same way.
KaimeBet KaimeBetOfKind(std::int32_t kind) {
  switch (kind) {
    case kTansho: return KaimeBet::kTansho;
    case kFukusho: return KaimeBet::kFukusho;
    case kUmaren: return KaimeBet::kUmaren;
    case kUmatan: return KaimeBet::kUmatan;
    case kWide: return KaimeBet::kWide;
    case kSanrenpuku: return KaimeBet::kSanrenpuku;
    default: return KaimeBet::kSanrentan;
  }
}

KaimeBuild BuildKaime(const KaimePick& pick, const KaimeAxisQuestion& askAxis) {
  if (pick.kind == kTansho || pick.kind == kFukusho) return WinOrPlace(pick);
  if (pick.formation) return Formation(pick);
  if (pick.box) return Box(pick);
  KaimePick p = pick;
  // The cut must come before the overlap check, or a second-axis horse that Trio ignores could
  // cause a refusal. It is made on a copy, so the caller's pick stays as it was.
  if (p.kind == kSanrenpuku && p.cols[1].size() > 1) p.cols[1].resize(1);
  if (Overlaps(p)) {
    return Refuse({"無効な買い目（ゾロ目など）が選択されています。", "軸馬と相手馬は重ならないように選択してください。",
                   "修正後、もう一度ボタンをお押しください。"});
  }
  switch (p.kind) {
    case kUmaren:
    case kWide: return Quinella(p);
    case kUmatan: return Exacta(p, askAxis);
    case kSanrenpuku: return Trio(p);
    default: return Trifecta(p);
  }
}

// Extra runners fill the brackets from 8 downwards. With 10 runners, brackets 1 to 6 hold one
// horse (10 + 6 is below 17) while 7 and 8 hold two.
bool SingleHorseWaku(std::int32_t runners, std::int32_t waku) { return runners + waku < 17; }

KaimeBuild BuildWakuren(std::int32_t runners, bool box, const std::vector<std::int32_t>& left,
                        const std::vector<std::int32_t>& right) {
  for (std::int32_t w : left) {
    if (std::ranges::find(right, w) != right.end()) {
      if (SingleHorseWaku(runners, w)) {
        return Refuse({"単枠（１頭の枠）のゾロ目が選択されています。", "修正後、もう一度ボタンをお押しください。"});
      }
      // One shared bracket is enough to test when left is ascending: if it holds several horses,
      // so does any higher one.
      break;
    }
  }
  KaimeBuild b;
  if (box) {
    if (left.size() < 2) return Refuse({"枠が選択されていません。", "２つ以上、枠を選択してください。"});
    b.tickets.push_back(MakeKaimeBox(KaimeBet::kWakuren, left));
    return b;
  }
  if (left.empty()) return Refuse({"軸枠が選択されていません。", "１つ、枠を選択してください。"});
  if (right.empty()) return Refuse({"相手枠が選択されていません。", "１つ以上、枠を選択してください。"});
  // Further brackets in the left list are ignored outside a box.
  const std::int32_t axis = left[0];
  // A single partner makes a plain ticket, smaller number first. It may equal the axis, since
  // same-bracket pairs with one horse were refused above.
  if (right.size() == 1) {
    b.tickets.push_back(
        MakeKaimeFutsuu(KaimeBet::kWakuren, {std::min(axis, right[0]), std::max(axis, right[0])}));
  } else {
    b.tickets.push_back(MakeKaimeWheel(KaimeBet::kWakuren, kKaimeNagashi, axis, right));
  }
  return b;
}

}  // namespace tavrin
