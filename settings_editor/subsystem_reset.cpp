/*
 * Clears the change flag alone; the settings and their snapshot stay as they are.
 */
#include "settings_editor/subsystem_reset.h"

#include "settings_editor/settings_editor.h"

namespace tavrin {

void ResetSettingsEditorSubsystem() {
  YosouSetteiHenkou = false;
}

}  // namespace tavrin
