/*
 * Empty page routines: calling them has no effect, whatever the argument.
 */
#include "home/leading_pages.h"

namespace tavrin {

void OpenSeisekiPage() {}
void OpenUmaRankPage() {}
void OpenKishuPage() {}
void OpenChouPage() {}
void FillRankAgeBox() {}
void LoadNeraiumaPeriods(std::uint8_t) {}

}  // namespace tavrin
