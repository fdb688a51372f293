// The scenario pages of the prediction-settings tab: the designed page of
// slot 1 (made by the tab, settings_editor_tab.h), its copies on the pages
// of slots 2 to 5, and their handlers.
#pragma once

namespace tavrin {

class TYosouSakuseiTab;

// Makes the copies of slot 1's controls for slot (2..5), owned by the tab's
// form, without names, taking over the look of their slot-1 control, and
// binds the slot's handlers. Does nothing when the slot has its controls.
void CopyScenarioPage(TYosouSakuseiTab& tab, int slot);

}  // namespace tavrin
