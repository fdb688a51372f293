// The reference rates of the open race's indices: how many of the past runs
// the index computation used have final results, over all runs and over
// the runs at central racecourses, as percentage texts with one decimal.
#pragma once

#include <cstdint>
#include <string>

namespace tavrin {

// Rate over all runs and over central runs; "0000" while there are no
// indices.
inline std::string SeisekiSanshouRitsu = "0000";
inline std::string ChuuouSanshouRitsu = "0000";

// The runs the index computation counts.
struct ReferenceCounts {
  std::int64_t runs = 0;
  std::int64_t finalRuns = 0;  // of runs, those with final results
  std::int64_t centralRuns = 0;
  std::int64_t centralFinalRuns = 0;
};

// The rate r = Trunc(finalRuns / runs × 1000) (1000 when runs is 0) as
// text: "100" for 1000, "0" for 0, otherwise the digits of r with "."
// before the last (987 gives "98.7", 5 gives ".5").
std::string ReferenceRateText(std::int64_t runs, std::int64_t finalRuns);

// Both rates from counts.
void SetReferenceRates(const ReferenceCounts& counts);

void ResetReferenceRates();

}  // namespace tavrin
