// A run of the program: the main window's creation, its first activation
// with the start-up checks, the welcome message, and closing.
#pragma once

namespace tavrin {

class TMainForm;

// The main window's creation: folders, settings, placement, the set-up of
// every tab. Ends with UIReady set.
void MainFormCreate(TMainForm& form);
void MainFormShow();
// Every activation; the start-up checks run on the first one only.
void MainFormActivate(TMainForm& form);
// At a paint of the main window: the welcome message, once, after the
// first activation, while no data set-up is complete.
void ShowWelcomeIfPending();
// Closing: saves what is open, writes the settings file, releases the
// control; never refuses.
void CloseMainWindow(TMainForm& form);

}  // namespace tavrin
