// The data-service set-up and update, as the main window uses them. They
// come with the racing-data store; until then they do nothing.
#pragma once

namespace tavrin {

// Writes the set-up state into the settings tab's label.
void ShowSetupState();
// The set-up dialog and run.
void RunJVSetup();
// The update; Probe false skips the probe for new data.
void CheckJVUpdate(bool Probe);

}  // namespace tavrin
