#include "store/data_update.h"

namespace tavrin {

void ShowSetupState() {}
void RunJVSetup() {}
void CheckJVUpdate(bool) {}

}  // namespace tavrin
