// The prediction-settings editor: what the main window calls of it at
// start-up, on tab changes and at closing.
#pragma once

namespace tavrin {

// A control of the prediction-settings tab changed a value of the setting in the editor.
inline bool YosouSetteiEdited = false;

// Makes the pages of scenario slots 2 to 5 as copies of the page of slot 1.
void BuildScenarioTabs();
void LoadYosouIndex();
void SaveYosouSettings();
// Loads the selected setting, shows it on the tab and takes its snapshot.
void ReloadSettingsPage();
// Sets YosouSetteiEdited when the working setting differs from its snapshot.
void CheckSettingsModified();

}  // namespace tavrin
