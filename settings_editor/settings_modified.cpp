/*
 * Derives the edited flag afresh on each call, so reverting an edit clears it.
 */
#include "settings_editor/settings_editor.h"

#include "prediction/yosou_settei.h"

namespace tavrin {

void CheckSettingsModified() { YosouSetteiEdited = !(YosouSetteiCur == YosouSetteiSnap); }

}  // namespace tavrin
