#include "betting/win5_shimekiri.h"

namespace tavrin {

void UpdateWin5Shimekiri() {}

}  // namespace tavrin
