/*
 * Acts on the floating windows as a group, mostly by passing each request through CallLink to work
 * held in Companions, so core need not know the window classes. The show loops work on the list
 * OpenSubWindows returns, and the help window is handled apart through HelpOpen and HelpForm.
 */
#include "core/sub_windows.h"

#include "core/companion_windows.h"
#include "core/help_forms.h"
#include "core/message_windows.h"
#include "core/run_state.h"

namespace tavrin {

std::vector<ui::TForm*> OpenSubWindows() { return CallLink(Companions.OpenSubWindows); }

void ShowSubWindows() {
  for (ui::TForm* f : OpenSubWindows()) f->Show();
}

void ShowNormalSubWindows() {
  for (ui::TForm* f : OpenSubWindows())
    if (f->WindowState() != ui::wsMinimized) f->Show();
}

void RestoreSubWindows() { CallLink(Companions.RestoreSubWindows); }
void HideSubWindows() { CallLink(Companions.HideSubWindows); }
void MinimizeSubWindows() { CallLink(Companions.MinimizeSubWindows); }

void ShowHelpIfNormal() {
  // Needs HelpOpen to be exactly 1, while ShowHelpIfOpen takes any nonzero value and ignores the
  // minimised state.
  if (HelpOpen == 1 && HelpForm && HelpForm->WindowState() != ui::wsMinimized) HelpForm->Show();
}

void ShowHelpIfOpen() {
  if (HelpOpen && HelpForm) HelpForm->Show();
}

void ReanchorSubWindows() { CallLink(Companions.ReanchorSubWindows); }
void ResetSubWindowPositions() { CallLink(Companions.ResetSubWindowPositions); }

void AskResetSubWindowPositions() {
  // Any answer other than 1 leaves the positions alone.
  if (AskYesNo({"競走馬ウィンドウ、成績ウィンドウ等の位置を", "初期化します。"}) == 1)
    ResetSubWindowPositions();
}

void ShowRaceCardWindow() { CallLink(Companions.ShowRaceCardWindow); }
void RestoreModalWindows() { CallLink(Companions.RestoreModalWindows); }
void ApplicationDeactivated() { CallLink(Companions.ApplicationDeactivated); }
void ApplicationActivated() { AppInactive = false; }

}  // namespace tavrin
