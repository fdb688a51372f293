/*
 * Expands a parsed ticket into the combinations it buys and picks out those that concern one
 * horse. KaimeCombinations chooses a loop by bet type and method, and the loops hand their results
 * to one ComboList, which sorts the numbers when the bet ignores order. The list does not look for
 * repeats, so mirrored pairs and triples are skipped in the loops. KaimeCombosOfHorse filters the
 * finished list, which a caller with several horses can pass in to avoid expanding again.
 */
#include <algorithm>

#include "prediction/kaime_payout.h"

namespace tavrin {

namespace {

using Column = std::vector<std::int32_t>;

bool Holds(const Column& column, std::int32_t n) { return std::find(column.begin(), column.end(), n) != column.end(); }

bool Ordered(KaimeBet bet) { return bet == KaimeBet::kUmatan || bet == KaimeBet::kSanrentan; }

class ComboList {
 public:
  explicit ComboList(KaimeBet bet) : sort_(!Ordered(bet)) {}
  // Unused places hold 0 and count says how many are real, so Sort and Holds do not look at the
  // filler.
  void Add(std::int32_t a, std::int32_t b) { Push({{a, b, 0}, 2}); }
  void Add(std::int32_t a, std::int32_t b, std::int32_t c) { Push({{a, b, c}, 3}); }
  void AddOne(std::int32_t a) { Push({{a, 0, 0}, 1}); }
  std::vector<KaimeCombo> Take() { return std::move(list_); }

 private:
  void Push(KaimeCombo combo) {
    if (sort_) combo.Sort();
    list_.push_back(combo);
  }
  bool sort_;
  std::vector<KaimeCombo> list_;
};

// Pairs of a formation, each unordered pair once (馬単: ordered).
void FormationPairs(const Column& a, const Column& b, bool ordered, ComboList& out) {
  for (std::int32_t x : a) {
    const bool xInB = Holds(b, x);
    for (std::int32_t y : b) {
      if (y == x) continue;
      // A pair whose numbers both stand in both columns comes up twice; the pass with the smaller
      // number first is kept. Columns {1, 2} and {1, 2, 3} give 1-2, 1-3 and 2-3, and skip 2-1.
      if (xInB && !ordered && Holds(a, y) && y < x) continue;
      out.Add(x, y);
    }
  }
}

// Triples of a formation; for the trio those of two swapped columns once.
void FormationTriples(const Column& a, const Column& b, const Column& c, bool trio, ComboList& out) {
  for (std::int32_t x : a) {
    const bool xInB = Holds(b, x), xInC = Holds(c, x);
    for (std::int32_t y : b) {
      if (y == x) continue;
      if (trio && xInB && Holds(a, y) && y < x) continue;
      const bool yInC = Holds(c, y);
      for (std::int32_t z : c) {
        if (z == x || z == y) continue;
        // z can trade places with x or with y. For {1}, {2, 3}, {2, 3} the triple 1-2-3 stays and
        // 1-3-2 is skipped, because 3 is also in c and 2 also in b.
        if (trio && ((xInC && Holds(a, z) && z < x) || (yInC && Holds(b, z) && z < y))) continue;
        out.Add(x, y, z);
      }
    }
  }
}

void Box(const KaimeParts& p, ComboList& out) {
  const Column& v = p.numbers;
  const size_t n = v.size();
  const bool ordered = Ordered(p.bet);
  // Ordered bets restart the inner loops at 0 and get permutations: four numbers give 12 pairs or
  // 24 triples, against 6 or 4 when order is ignored.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = ordered ? 0 : i + 1; j < n; ++j) {
      if (j == i) continue;
      if (KaimeTwoNumbers(p.bet)) {
        out.Add(v[i], v[j]);
        continue;
      }
      for (size_t k = ordered ? 0 : j + 1; k < n; ++k)
        if (k != i && k != j) out.Add(v[i], v[j], v[k]);
    }
}

// The method decides where the axis stands and whether partners swap. Three partners give 3
// triples for kKaimeF1, 6 for kKaimeT1 (axis first) or kKaimeT2 (axis second), and 18 for kKaimeM1
// (axis in each place).
void OneAxisTriples(const KaimeParts& p, ComboList& out) {
  const std::int32_t a = p.axis1;
  const Column& v = p.numbers;
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t j = 0; j < v.size(); ++j) {
      if (i == j) continue;
      if (p.method == kKaimeF1) {
        if (j > i) out.Add(a, v[i], v[j]);
      } else if (p.method == kKaimeT2) {
        out.Add(v[i], a, v[j]);
      } else {
        out.Add(a, v[i], v[j]);
        if (p.method == kKaimeM1) {
          out.Add(v[i], a, v[j]);
          out.Add(v[i], v[j], a);
        }
      }
    }
}

}  // namespace

bool KaimeCombo::Holds(std::int32_t x) const { return std::find(n.begin(), n.begin() + count, x) != n.begin() + count; }

void KaimeCombo::Sort() {
  auto order = [this](size_t i, size_t j) {
    if (n[i] > n[j]) std::swap(n[i], n[j]);
  };
  // Three compare-and-swap steps are enough: 5-3-1 becomes 3-5-1, 3-1-5, then 1-3-5.
  if (count >= 2) order(0, 1);
  if (count == 3) {
    order(1, 2);
    order(0, 1);
  }
}

std::vector<KaimeCombo> KaimeCombinations(const KaimeParts& p) {
  ComboList out(p.bet);
  const std::string& m = p.method;
  if (p.bet == KaimeBet::kTansho || p.bet == KaimeBet::kFukusho) {
    out.AddOne(p.axis1);
  } else if (m == kKaimeFutsuu) {
    if (p.numbers.size() == 2) out.Add(p.numbers[0], p.numbers[1]);
    if (p.numbers.size() == 3) out.Add(p.numbers[0], p.numbers[1], p.numbers[2]);
  } else if (m == kKaimeBox) {
    Box(p, out);
  } else if (m == kKaimeFormation) {
    const auto& [a, b, c] = p.columns;
    if (KaimeThreeNumbers(p.bet))
      FormationTriples(a, b, c, p.bet == KaimeBet::kSanrenpuku, out);
    else
      FormationPairs(a, b, p.bet == KaimeBet::kUmatan, out);
  } else if (m == kKaimeF1 || m == kKaimeT1 || m == kKaimeT2 || m == kKaimeM1) {
    OneAxisTriples(p, out);
  } else if (m == kKaimeNagashi || m == kKaimeMulti || m == kKaimeM2) {
    for (std::int32_t x : p.numbers) {
      if (KaimeTwoNumbers(p.bet)) {
        const bool second = p.bet == KaimeBet::kUmatan && m == kKaimeNagashi && p.place == "２";
        if (second) out.Add(x, p.axis1); else out.Add(p.axis1, x);
        if (m == kKaimeMulti) out.Add(x, p.axis1);
        continue;
      }
      std::array<std::int32_t, 3> t{p.axis1, p.axis2, x};
      if (m != kKaimeM2) {
        out.Add(t[0], t[1], t[2]);
        continue;
      }
      // next_permutation stops at the highest order, so it must start from the lowest. Unsorted,
      // 7-2-5 would yield only itself and 7-5-2 instead of all six.
      std::sort(t.begin(), t.end());
      do out.Add(t[0], t[1], t[2]);
      while (std::next_permutation(t.begin(), t.end()));
    }
  }
  return out.Take();
}

std::vector<KaimeCombo> KaimeCombosOfHorse(const KaimeParts& parts, std::int32_t horse) {
  return KaimeCombosOfHorse(parts, KaimeCombinations(parts), horse);
}

std::vector<KaimeCombo> KaimeCombosOfHorse(const KaimeParts& parts, const std::vector<KaimeCombo>& all,
                                           std::int32_t horse) {
  std::vector<KaimeCombo> mine;
  // For a kSanrentan box only the combinations with the horse in first place are its own: 6 of the
  // 24 from four numbers, not the 18 that hold it somewhere.
  const bool firstOnly = parts.bet == KaimeBet::kSanrentan && parts.method == kKaimeBox;
  for (const KaimeCombo& c : all)
    if (firstOnly ? c.n[0] == horse : c.Holds(horse)) mine.push_back(c);
  return mine;
}

}  // namespace tavrin
