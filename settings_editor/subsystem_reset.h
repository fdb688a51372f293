// Puts the prediction settings editor's state back to its start.
#pragma once

namespace tavrin {

void ResetSettingsEditorSubsystem();

}  // namespace tavrin
