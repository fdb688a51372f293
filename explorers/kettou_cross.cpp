/*
 * Finds repeated male ancestors in a filled pedigree table and writes the texts that show them.
 * FindKettouCrosses walks the males from the parents' generation outward, gathers the other
 * occurrences of each horse and marks the ancestors behind them, so that these do not start
 * crosses of their own. KettouPanelCaptions works separately, over both sexes, and shares only the
 * test for one breeding number.
 */
#include "explorers/kettou_cross.h"

#include "core/text_routines.h"

namespace tavrin {
namespace {

using Marks = std::array<std::array<bool, 17>, kKettouGenerations + 1>;

double Weight(int g) { return 100.0 / static_cast<double>(1 << (g - 1)); }

int MalesIn(int g) { return 1 << (g - 1); }

const KettouEntry& Male(const KettouTable& table, int g, int k) { return table[g][2 * k - 1]; }

// Marks the male ancestors of male entry k of generation g as crossed and done.
void MarkSireLine(int g, int k, Marks& crossed, Marks& done) {
  for (int d = 1; g + d <= kKettouGenerations; ++d) {
    // Sires reached through dams are included, so each step doubles the males: entry k = 2 of
    // generation 3 marks male 3 in generation 4 and males 5 and 6 in generation 5.
    const int first = (1 << d) * (k - 1) + 1;
    for (int j = first; j < first + (1 << (d - 1)); ++j) {
      crossed[g + d][j] = true;
      done[g + d][j] = true;
    }
  }
}

// One horse: the same breeding number. An entry without one (a parent
// whose record is missing) is nobody else.
bool SameHorse(const KettouEntry& a, const KettouEntry& b) { return !a.Number.empty() && a.Number == b.Number; }

}  // namespace

// count must not be zero. 18.75 over 2 is 9.375, which rounds to 938, is padded to four places and
// becomes " 9.38"; for 0.5 the blank before the point turns into a 0.
std::string KettouCrossPercent(double sum, int count) {
  const long n = static_cast<long>(sum / count * 100 + 0.5);
  std::string digits = std::to_string(n);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), ' ');
  if (digits[1] == ' ') digits[1] = '0';
  return digits.substr(0, 2) + "." + digits.substr(2);
}

KettouCrosses FindKettouCrosses(const KettouTable& table) {
  KettouCrosses out;
  Marks done{};
  for (int g = 1; g <= kKettouGenerations; ++g) {
    for (int k = 1; k <= MalesIn(g); ++k) {
      const KettouEntry& e = Male(table, g, k);
      if (e.Name.empty() || done[g][k]) continue;
      int count = 1;
      double sum = Weight(g);
      std::string pattern = ToZenkaku(std::to_string(g));
      for (int mg = g; mg <= kKettouGenerations; ++mg) {
        // Starts at 1, not k + 1: an earlier entry of this generation may have been skipped as
        // done, yet it still counts as an occurrence.
        for (int mk = 1; mk <= MalesIn(mg); ++mk) {
          if (mg == g && mk == k) continue;
          const KettouEntry& m = Male(table, mg, mk);
          if (!SameHorse(m, e)) continue;
          ++count;
          sum += Weight(mg);
          pattern += "x" + ToZenkaku(std::to_string(mg));
          out.Crossed[g][k] = out.Crossed[mg][mk] = true;
          done[mg][mk] = true;
          MarkSireLine(g, k, out.Crossed, done);
          MarkSireLine(mg, mk, out.Crossed, done);
        }
      }
      // Only the list is capped; crosses found after it is full are still marked in Crossed.
      if (count >= 2 && out.Rows.size() < kKettouCrossRows) {
        out.Rows.push_back({e.Name, KettouCrossPercent(sum, count) + "% " + pattern});
      }
    }
  }
  return out;
}

KettouCaptions KettouPanelCaptions(const KettouTable& table) {
  const auto each = [&table](auto visit) {
    for (int g = 1; g <= kKettouGenerations; ++g)
      for (int p = 1; p <= (2 << (g - 1)); ++p) visit(g, p, table[g][p]);
  };
  KettouCaptions captions;
  each([&](int g, int p, const KettouEntry& e) {
    // Other horses of this name, and whether one of them was born the same year.
    bool namesake = false, sameYear = false;
    each([&](int, int, const KettouEntry& o) {
      if (&o == &e || e.Name.empty() || o.Name != e.Name || SameHorse(o, e)) return;
      namesake = true;
      sameYear = sameYear || o.BirthYear == e.BirthYear;
    });
    std::string caption = e.Name;
    if (namesake && e.BirthYear != "0000") {
      caption += "(" + e.BirthYear;
      if (sameYear && !e.Number.empty()) caption += " " + e.Number;
      caption += ")";
    }
    captions[g][p] = caption;
  });
  return captions;
}

}  // namespace tavrin
