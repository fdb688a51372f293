#include "settings_editor/settings_editor.h"

namespace tavrin {

void BuildScenarioTabs() {}
void LoadYosouIndex() {}
void SaveYosouSettings() { YosouSetteiEdited = false; }
void ReloadSettingsPage() {}

}  // namespace tavrin
