// The starting state of every tab, set while the main window is created.
#pragma once

namespace tavrin {

class TMainForm;

void SetInitialState(TMainForm& form);

}  // namespace tavrin
