// The windows of the subsystems above core that core's own windows deal
// with: the floating windows and modeless dialogs beside the main window,
// the download window, the live race panel. core/ names none of them: app/
// hands these functions over at start-up. Unset, a function does nothing
// and a list is empty.
#pragma once

#include <functional>
#include <vector>

#include "core/links.h"

namespace ui {
class TForm;
}

namespace tavrin {

struct CompanionWindowLinks {
  // Every open companion of the main window (floating windows and modeless
  // dialogs): the busy window repaints them.
  std::function<std::vector<ui::TForm*>()> OpenCompanions;
  // MinimizeAllForms and RestoreAllForms (all_forms.h).
  std::function<void(bool keepDownload)> MinimizeAll;
  std::function<void(bool keepDownload)> RestoreAll;
  // The download window while it is up; nullptr otherwise.
  std::function<ui::TForm*()> ShownDownloadWindow;
  // The race-day picker and the old-format export window back to normal
  // size when they are open (the download window's close).
  std::function<void()> RestorePickerWindows;
  // LowerLivePanel (window_placement.h).
  std::function<void()> LowerLivePanel;
  // The race-day tick's extra run when the busy window closes.
  std::function<void()> RaceDayTick;
  // The floating-window manager's work on the windows (sub_windows.h).
  std::function<std::vector<ui::TForm*>()> OpenSubWindows;
  std::function<void()> RestoreSubWindows;
  std::function<void()> HideSubWindows;
  std::function<void()> MinimizeSubWindows;
  std::function<void()> ReanchorSubWindows;
  std::function<void()> ResetSubWindowPositions;
  std::function<void()> ShowRaceCardWindow;
  std::function<void()> RestoreModalWindows;
  std::function<void()> ApplicationDeactivated;
};
inline CompanionWindowLinks Companions;

}  // namespace tavrin
