// The prediction-settings editor: what the main window calls of it at
// start-up, on tab changes and at closing.
#pragma once

namespace tavrin {

// The setting in the editor differs from its snapshot: it is saved before the
// setting, the tab or the program changes.
inline bool YosouSetteiHenkou = false;

void BuildScenarioTabs();
void LoadYosouIndex();
// Writes the working setting to the selected setting's file (a new setting
// asks its name first) and the index; false when nothing was saved.
bool SaveYosouSettings();
void ReloadSettingsPage();

}  // namespace tavrin
