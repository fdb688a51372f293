// The starting state of every tab, set while the main window is created.
#pragma once

namespace tavrin {

class TMainForm;

// Puts every tab into its starting state, in the order of the window's
// creation: labels emptied, grid headers written, pages chosen, boxes set
// from the settings, the run-time labels created and the start-up tables
// filled. REQUIRES: the settings are loaded; called once per main window.
void SetInitialState(TMainForm& form);

}  // namespace tavrin
