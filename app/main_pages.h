// The main window's own behaviour: switching and refreshing tabs, its keys,
// its paint and its one-second timer.
#pragma once

#include "ui/types.h"

namespace tavrin {

class TMainForm;

// Before a tab switch: saves an edited prediction setting; false (refuse)
// while UIReady is clear.
bool AllowTabChange();
// Refreshes whichever tab is active; UIReady is put back afterwards, also
// when a tab's routine throws.
void RefreshActivePage();
// The settings tab's part of the refresh.
void OpenSetteiPage();
// Keys seen before the controls (only while UIReady): Esc opens the command
// palette once, F11/F12 step races and venues on the race-card tab.
void MainFormKeyDown(TMainForm& form, ui::Word& key, ui::TShiftState shift);
// Refreshes the clock and repaints the race-card tab's visible page.
void PaintMainWindowPages(TMainForm& form);
// Every second: the race-day tick unless busy, downloading or hourglass.
void MainTimerTick();

}  // namespace tavrin
