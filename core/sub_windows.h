// The floating windows that the user keeps open beside the main window,
// moved as a group: shown, restored, hidden, minimised, re-centred after the
// main window moved, reset; and the program's dialog windows brought back
// when the main window is activated again. The windows belong to the
// subsystems above core: app/ hands over the work that names them
// (companion_windows.h).
#pragma once

#include <cstdint>
#include <vector>

#include "ui/form.h"

namespace tavrin {

// Which of the horse (1) and result (2) windows was used last.
inline std::uint8_t ActiveDetailWin = 0;

// The open floating windows in the group's visiting order.
std::vector<ui::TForm*> OpenSubWindows();

void ShowSubWindows();
void ShowNormalSubWindows();
void RestoreSubWindows();
void HideSubWindows();
void MinimizeSubWindows();
void ShowHelpIfNormal();
void ShowHelpIfOpen();
void ReanchorSubWindows();
void ResetSubWindowPositions();
void AskResetSubWindowPositions();
void ShowRaceCardWindow();
void RestoreModalWindows();
// The application lost / got the focus.
void ApplicationDeactivated();
void ApplicationActivated();

}  // namespace tavrin
