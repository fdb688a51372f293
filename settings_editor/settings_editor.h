// The prediction-settings editor: what the main window calls of it at
// start-up, on tab changes and at closing. The editor itself comes with its
// subsystem; until then these do nothing.
#pragma once

namespace tavrin {

// A control of the prediction-settings tab changed a value of the setting in the editor.
inline bool YosouSetteiEdited = false;

void BuildScenarioTabs();
void LoadYosouIndex();
void SaveYosouSettings();
void ReloadSettingsPage();
// Sets YosouSetteiEdited when the working setting differs from its snapshot.
void CheckSettingsModified();

}  // namespace tavrin
