/*
 * Passes minimise and restore requests to the Companions hooks and turns a dialog's change of
 * window state into such requests.
 */
#include "core/all_forms.h"

#include "core/companion_windows.h"

namespace tavrin {

void MinimizeAllForms(bool keepDownload) { CallLink(Companions.MinimizeAll, keepDownload); }
void RestoreAllForms(bool keepDownload) { CallLink(Companions.RestoreAll, keepDownload); }

void FollowDialogResize(const ui::TForm& dialog, bool guard, bool& wasMinimized) {
  bool minimized = dialog.WindowState() == ui::wsMinimized;
  if (!guard) {
    if (minimized)
      MinimizeAllForms(false);
    else if (wasMinimized)
      RestoreAllForms(false);
  }
  // Recorded under guard too, so the next resize compares with the latest state.
  wasMinimized = minimized;
}

}  // namespace tavrin
