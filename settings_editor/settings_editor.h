// The prediction-settings editor: what the main window calls of it at
// start-up, on tab changes and at closing, and the flag that tells an
// edited setting from its snapshot.
#pragma once

#include "prediction/yosou_settei.h"

namespace tavrin {

// The setting in the editor differs from its snapshot: it is saved before the
// setting, the tab or the program changes.
inline bool YosouSetteiHenkou = false;

// YosouSetteiHenkou := the working setting differs from its snapshot. Every
// control of the editor runs it after it changed the working setting.
inline void CheckSettingsModified() { YosouSetteiHenkou = !(YosouSetteiCur == YosouSetteiSnap); }

void BuildScenarioTabs();
void LoadYosouIndex();
// Writes the working setting to the selected setting's file (a new setting
// asks its name first) and the index; false when nothing was saved.
bool SaveYosouSettings();
void ReloadSettingsPage();

}  // namespace tavrin
