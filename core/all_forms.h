// Minimising and restoring the main window with its open companions as one,
// and the dialogs (the busy and yes/no windows) whose own minimising and
// restoring does it. Which windows take part is app/'s (companion_windows.h).
#pragma once

#include "ui/form.h"

namespace tavrin {

// Minimise / restore the main window with its open companions; the
// download window too unless keepDownload.
void MinimizeAllForms(bool keepDownload);
void RestoreAllForms(bool keepDownload);

// A resize of the busy or yes/no window: minimising it minimises the main
// window with its companions (download window included), restoring it from
// minimised restores them. Nothing while guard is set.
void FollowDialogResize(const ui::TForm& dialog, bool guard, bool& wasMinimized);

}  // namespace tavrin
