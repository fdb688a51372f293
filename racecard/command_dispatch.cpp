#include "racecard/command_dispatch.h"

#include "core/command_form.h"

namespace tavrin {

void ShowCommandMenu() { RunCommandPalette(); }

}  // namespace tavrin
