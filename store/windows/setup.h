// The set-up: the first import of the service's stored data of past years
// (minimal, 10-year or full), its resume after an interruption, and the
// set-up state shown on the settings tab. What it works out before the
// import (the state, the kinds, the from-times) is in store/setup_plan.h.
#pragma once

namespace tavrin {

// The set-up driver: the resume offer or the choice, the preparation, the
// import and what the user is told. A set-up that replaces the store checks
// the free space first and deletes nothing when it is short.
void RunJVSetup();
// The settings tab's set-up state label from JVSetupLevel.
void ShowSetupState();
// Forgets the index data of persons and of sires and dams with the store
// they were built from: KishuChouIndexFrom and ShubobaIndexFrom to none, and
// the settings tab's progeny box to match. The caller saves the settings.
void ClearIndexStarts();
// Tells the user what to mind during the set-up and closes the companion
// windows (the live race panel stays).
void ShowSetupInfo();
// Deletes the horse-ranking caches of the ages the horse tab lists and the
// ranking's date file (DeleteRankFilesOf), so that the rankings are built
// again.
void DeleteRankFiles();

}  // namespace tavrin
