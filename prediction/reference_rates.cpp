/*
 * Turns run counts into percentage texts held in two globals, which a reset puts back to "0000".
 */
#include "prediction/reference_rates.h"

#include <algorithm>

namespace tavrin {

std::string ReferenceRateText(std::int64_t runs, std::int64_t finalRuns) {
  // Multiplying first keeps the tenth: 2 of 3 runs give 2000 / 3 = 666, shown as "66.6". The clamp
  // bounds inconsistent counts.
  const std::int64_t rate = runs <= 0 ? 1000 : std::clamp<std::int64_t>(finalRuns * 1000 / runs, 0, 1000);
  if (rate == 1000) return "100";
  if (rate == 0) return "0";
  const std::string digits = std::to_string(rate);
  return digits.substr(0, digits.size() - 1) + "." + digits.back();
}

void SetReferenceRates(const ReferenceCounts& counts) {
  SeisekiSanshouRitsu = ReferenceRateText(counts.runs, counts.finalRuns);
  ChuuouSanshouRitsu = ReferenceRateText(counts.centralRuns, counts.centralFinalRuns);
}

void ResetReferenceRates() {
  SeisekiSanshouRitsu = "0000";
  ChuuouSanshouRitsu = "0000";
}

}  // namespace tavrin
