/*
 * Empty definitions satisfy callers of both fillers, whatever items they pass.
 */
#include "analysis/analysis_tab.h"

namespace tavrin {

void FillBKyoriBox(int, int) {}
void FillBKyoriBox2(int, int) {}

}  // namespace tavrin
