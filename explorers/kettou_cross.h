// The inbreeding crosses of a five-generation pedigree: horses that occur
// more than once among the male ancestors, one horse being one breeding
// number (two horses may share a name). Touches no control.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "explorers/kettou_lookup.h"

namespace tavrin {

struct KettouCrossRow {
  std::string Name;
  std::string Text;  // blood percentage and generations, " 9.38% ４x５"
};

inline constexpr int kKettouCrossRows = 5;

struct KettouCrosses {
  // Male entry k of generation g (table entry (g, 2k - 1)) belongs to a
  // cross: a crossed horse or a male ancestor of one. Index [g][k].
  std::array<std::array<bool, 17>, kKettouGenerations + 1> Crossed{};
  // The first kKettouCrossRows crosses in the order they were found.
  std::vector<KettouCrossRow> Rows;
};

KettouCrosses FindKettouCrosses(const KettouTable& table);

// What each ancestor panel shows, index [g][p] as the table: the entry's
// name; where another entry has the same name but is another horse, the
// name and its birth year, "ノーザンダンサー(1961)" (and its breeding number
// when a namesake was born the same year too), so that namesakes do not
// look like a cross.
using KettouCaptions = std::array<std::array<std::string, 33>, kKettouGenerations + 1>;
KettouCaptions KettouPanelCaptions(const KettouTable& table);

// The mean blood share of sum over count occurrences as the list writes it:
// hundredths of a per cent, "18.75", " 9.38", " 0.50".
std::string KettouCrossPercent(double sum, int count);

}  // namespace tavrin
