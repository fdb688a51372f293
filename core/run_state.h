// Flags of the run that every subsystem reads.
#pragma once

namespace tavrin {

// Every user action returns at once while this is clear; long actions clear it.
inline bool UIReady = false;
// The first activation of the main window has run.
inline bool FirstActivateDone = false;
// The welcome message is still to be shown at a paint of the main window.
inline bool WelcomePending = false;
// The whole application is deactivated.
inline bool AppInactive = false;

// Clears UIReady for a scope and puts back the value it had on every way out
// of the scope, early returns and errors included.
class UIReadyGuard {
 public:
  UIReadyGuard() : saved_(UIReady) { UIReady = false; }
  ~UIReadyGuard() { UIReady = saved_; }
  UIReadyGuard(const UIReadyGuard&) = delete;
  UIReadyGuard& operator=(const UIReadyGuard&) = delete;

 private:
  bool saved_;
};

void ResetRunState();

}  // namespace tavrin
