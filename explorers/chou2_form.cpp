#include "explorers/chou2_form.h"

namespace tavrin {

void ShowChou2() {}

}  // namespace tavrin
