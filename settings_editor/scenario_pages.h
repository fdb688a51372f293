// The scenario pages of the prediction-settings tab: the designed page of
// slot 1, its copies on the pages of slots 2 to 5, and their handlers.
#pragma once

#include <memory>
#include <vector>

#include "ui/control.h"

namespace tavrin {

class TYosouSakuseiTab;

// Makes the controls of slot 1 on their tab, named "S1" + rest, and binds
// their handlers; owned holds them.
void DesignScenarioPage(TYosouSakuseiTab& tab, std::vector<std::unique_ptr<ui::TControl>>& owned);

// Makes the copies of slot 1's controls for slot (2..5), owned by the tab's
// form, without names, taking over the look of their slot-1 control, and
// binds the slot's handlers. Does nothing when the slot has its controls.
void CopyScenarioPage(TYosouSakuseiTab& tab, int slot);

}  // namespace tavrin
