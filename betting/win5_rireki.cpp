/*
 * Both functions have empty bodies, so calling them changes nothing.
 */
#include "betting/win5_rireki.h"

namespace tavrin {

void ReadWin5Rireki() {}
void FillWin5Rireki() {}

}  // namespace tavrin
