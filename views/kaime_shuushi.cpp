/*
 * Answers each totals request as if no ticket counted: false, zero sums.
 */
#include "views/kaime_shuushi.h"

namespace tavrin {

bool CalcKaimeShuushi(const std::string&, bool) { return false; }
KaimeTotals ShuushiTotals() { return {}; }

}  // namespace tavrin
