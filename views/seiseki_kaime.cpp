/*
 * Defines two pane-loading functions with empty bodies, so calls change nothing.
 */
#include "views/seiseki_form.h"

namespace tavrin {

void LoadSeisekiKaime() {}
void FillTenkaiMemo() {}

}  // namespace tavrin
