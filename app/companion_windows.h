// The companions of the main window as core's windows see them: the open
// windows the busy window repaints and that are minimised and restored with
// the main window, the download window, the live race panel, the live
// window positions the settings file keeps.
#pragma once

namespace tavrin {

// Hands core these windows (Companions, LiveWindowPositions).
void LinkCompanionWindows();

}  // namespace tavrin
