// The balance tab as the main window opens it. It comes with the betting
// subsystem; until then it does nothing.
#pragma once

namespace tavrin {

void OpenShuushiPage();

}  // namespace tavrin
