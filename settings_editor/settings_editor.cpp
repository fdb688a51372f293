/*
 * Defines BuildScenarioTabs with an empty body, so calling it changes nothing.
 */
#include "settings_editor/settings_editor.h"

namespace tavrin {

void BuildScenarioTabs() {}

}  // namespace tavrin
