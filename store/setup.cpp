/*
 * Both functions have empty bodies, so a call changes nothing.
 */
#include "store/setup.h"

namespace tavrin {

void RunJVSetup() {}
void ShowSetupState() {}

}  // namespace tavrin
